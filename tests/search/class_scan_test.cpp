// Computed profiles give their class and their cell back.
#include "search/class_scan.hpp"

#include "search/programs.hpp"
#include "search/systems/routines.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

using namespace search;

// A pair is the number of zones in use and the number of cycles. A stage that does not hold all
// zones yet takes 3 cycles, and one with all zones takes the second argument. If the number of
// zones is a multiple of three, the full set comes twice: 6 zones give 3, 6 and again 6.
TEST(RefinementStages, GrowByThreeZonesAndEndWithAll) {
    using Stages = std::vector<RefinementStage>;
    EXPECT_EQ(refinement_stages(3, 9), (Stages{{3, 9}, {3, 9}}));
    EXPECT_EQ(refinement_stages(4, 9), (Stages{{3, 3}, {4, 9}}));
    EXPECT_EQ(refinement_stages(6, 9), (Stages{{3, 3}, {6, 9}, {6, 9}}));
    // A final count of 1 does not shorten the 3 cycles of the partial stages.
    EXPECT_EQ(refinement_stages(8, 1), (Stages{{3, 3}, {6, 3}, {8, 1}}));
}

TEST(ProfileCriterion, WeighsByChanceReflectionsOrByNoise) {
    ZonedProfile profile{{}, {{2, 5, 10, 150}}, 100, {}};
    const Zone zone{.start_two_theta = 0,
                    .end_two_theta = 0,
                    .q_centre = 0.25,
                    .q_width = 0.01,
                    .ka2_shift = 0,
                    .zone_counts = {}};
    const auto weight = [&](const ProfileRules& rules) {
        return rules.weigh_misfit(1, 300, zone, profile);
    };
    // The weight is q_width times the root of q_centre, a factor of the system and the volume of
    // the start cell. The volume is 2 x 5 x 10 = 100 with right angles and 50 with beta = 150,
    // whose sine is one half, so both products come to 0.785.
    EXPECT_NEAR(weight(ORTHORHOMBIC_RULES), 0.01 * 0.5 * 1.57 * 100, 1e-5);
    EXPECT_NEAR(weight(MONOCLINIC_RULES), 0.01 * 0.5 * 3.14 * 50, 1e-5);
    // These weights come from counts: 20 is the root of 300 + 100, the count passed in plus the
    // background level.
    EXPECT_NEAR(weight(TETRAGONAL_RULES), 1.0 / 3 / 20, 1e-7);
    EXPECT_NEAR(weight(HEXAGONAL_RULES), 1.0 / 3 / 20, 1e-7);
}

TEST(ClassScan, SotimbakFindsClassAndCell) {
    const std::tuple<Crystal, double, double> cases[] = {
        {{"P 42/m n m", {4.7382, 4.7382, 3.1871}}, 24, 76},
        {{"P 63 m c", {3.2498, 3.2498, 5.2066}}, 29, 84},
    };
    for (const auto& [crystal, first, last] : cases) {
        const RunResult run = run_in_memory(SOTIMBAK, scan_of(crystal, first, last).input());
        expect_crystal(run.report, crystal, 1e-4);
    }
}

// Both crystals are in the setting of their class, which is the order that the report must give.
TEST(ClassScan, VelkuranFindsClassAndCellWhateverTheOrderOfTheEdges) {
    const Crystal monoclinic{"C 1 2/c 1", {4.684, 3.423, 5.129, 99.54}};
    const Crystal orthorhombic{"P n a m", {9.956, 4.608, 3.022}};
    // The second member of a pair is the cell to start from. The monoclinic starts swap a and c
    // but keep b, the unique axis, in second place.
    const std::pair<Crystal, Cell> cases[] = {
        {monoclinic, monoclinic.cell},         {monoclinic, {5.129, 3.423, 4.684, 99.54}},
        {orthorhombic, orthorhombic.cell},     {orthorhombic, {4.608, 9.956, 3.022}},
        {orthorhombic, {3.022, 9.956, 4.608}},
    };
    for (const auto& [crystal, start] : cases) {
        // A cell listed without an angle has no positive beta, which tells the orthorhombic starts
        // from the monoclinic ones.
        Scan scan = start.beta > 0 ? scan_of(crystal, 30, 77) : scan_of(crystal, 15, 56);
        // The start is off by 0.05 %, about 0.005 on an edge of 9.956. That is five times the
        // error allowed below, so the refinement has to move the cell.
        scan.start = scaled(start, 1.0005);
        const std::string report = run_in_memory(VELKURAN, scan.input()).report;
        expect_crystal(report, crystal, 1e-4);
        // The labels must follow the setting of the class and not the start: from {4.608, 9.956,
        // 3.022} the report still has to give a = 9.956.
        EXPECT_NEAR(value_after(report, "a="), crystal.cell.a, 0.001);
        EXPECT_NEAR(value_after(report, "c="), crystal.cell.c, 0.001);
    }
}

// At these angles a whole zone is narrower in Q than the step of the system's grid.
TEST(ClassScan, FindsALargeCellFromSharpPeaksAtLowAngles) {
    const std::tuple<const Program&, Crystal, double> cases[] = {
        {VELKURAN, {"P 1 2/m 1", {13, 11.3, 9.1, 104}}, 15},
        {VELKURAN, {"P m m m", {13, 11.3, 9.1}}, 15},
        {SOTIMBAK, {"P 4/m m m", {.a = 29, .c = 17}}, 8},
        {SOTIMBAK, {"P 6/m m m", {.a = 29, .c = 17}}, 8.5},
    };
    for (const auto& [program, crystal, last_two_theta] : cases) {
        Scan scan = scan_of(crystal, 2, last_two_theta);
        // Sharp peaks cover few points even at this fine step, since the half width is just two
        // steps, so the minimum for a zone is lowered to 10 as well.
        scan.step = 0.01;
        scan.half_width = 0.02;
        scan.min_zone_points = 10;
        scan.has_noise = false;
        const std::string report = run_in_memory(program, scan.input()).report;
        const Cell found{value_after(report, "a="), value_after(report, "b="),
                         value_after(report, "c=")};
        const Cell& known = crystal.cell;
        // The sum of the edges is the same whichever of them the report calls a, b or c.
        EXPECT_NEAR(found.a + found.b + found.c, known.a + known.b + known.c, 0.005) << report;
    }
}

TEST(ClassScan, LeavesARightAngleAloneButRefinesOneNearIt) {
    Crystal crystal{"C 1 2/c 1", {4.684, 3.423, 5.129, 90}};
    const std::string report = run_in_memory(VELKURAN, scan_of(crystal, 30, 78).input()).report;
    expect_crystal(report, crystal, 1e-4);
    // A beta of exactly 90 is held fixed, so its error is printed as zero.
    EXPECT_THAT(report, testing::HasSubstr("dbeta=   0.000000E+00"));
    EXPECT_LT(value_after(report, "da="), 5e-6) << "the refinement has not settled";

    crystal.cell.beta = 90.2;
    // The scan is computed anew because the peaks move with beta. The start is 0.05 degrees off,
    // and beta has to be refined to reach 90.2.
    Scan scan = scan_of(crystal, 30, 78);
    scan.start.beta = 90.15;
    expect_crystal(run_in_memory(VELKURAN, scan.input()).report, crystal, 1e-4);
}

TEST(ClassScan, CountsNearTheLimitOf32BitsDoNotOverflow) {
    const Crystal crystal{"P 42/m n m", {4.5937, 4.5937, 2.9587}};
    Scan scan = scan_of(crystal, 25, 60);
    // Two such counts add up to 2.4e9, more than the 2147483647 that a signed 32-bit integer
    // holds.
    scan.background = 1.2e9;
    for (Scan::Peak& peak : scan.peaks) peak.height *= 2e5;
    scan.system = ORTHORHOMBIC;  // sotimbak would ask for a fit within the noise of such counts
    const RunResult run = run_in_memory(VELKURAN, scan.input());
    EXPECT_THAT(run.report, testing::Not(testing::HasSubstr("no zona")));
    // The volume does not depend on the order of the edges, which is open here because a
    // tetragonal crystal is searched as orthorhombic.
    EXPECT_NEAR(value_after(run.report, "a=") * value_after(run.report, "b=") *
                    value_after(run.report, "c="),
                4.5937 * 4.5937 * 2.9587, 0.02)
        << run.report;
}

/// Three zones of 41 points, each with 0 0 1, 0 0 2 or 0 0 3 of c = 5 in its middle.
ZonedProfile three_orders() {
    // The other start edges are so short that their reflections stay out of the zones: 1.1 gives Q
    // = 0.83 at the lowest, and the last zone lies at 0.36.
    ZonedProfile profile{.header = {.step_2theta = 0.02,
                                    .wavelength1 = CU_KA1,
                                    .wavelength2 = CU_KA1,
                                    .final_cycles = 2},
                         .start = {{1, 1.1, 5}},
                         .background_level = 100,
                         .zones = {}};
    for (const int l : {1, 2, 3}) {
        // The zone starts 0.4 degrees, or 20 steps of 0.02, before the reflection, which puts it
        // on point 21 counted from 1.
        Zone zone{two_theta_of(5.0 / l) - 0.4, 0, l * l / 25.0, 0.01, 0, std::vector(41, 0.0)};
        zone.zone_counts = PeakShape(3).in_zone(zone, 21);
        for (double& count : zone.zone_counts) count *= 1000 * l;
        profile.zones.push_back(zone);
    }
    return profile;
}

TEST(ProfileCriterion, NeedsNoReferenceCountButMustBeFinite) {
    ZonedProfile profile = three_orders();
    // The profile is captured by reference and a new refiner is made per call, so the change of
    // q_width below reaches the next trial.
    const auto refine = [&](ExtinctionClass reference_class) {
        const TrialCell trial{12, reciprocal_terms(ORTHORHOMBIC, {5, 1, 1.1})};
        return CellRefiner(profile, ORTHORHOMBIC_RULES).refine_trial_cell(trial, reference_class);
    };
    EXPECT_EQ(std::get<CompletedTrial>(refine(8)).criterion,
              std::get<CompletedTrial>(refine(12)).criterion);
    // The weight grows with q_width, and 3e38 is just under the largest single-precision number,
    // about 3.4e38. The criterion then leaves the finite range.
    profile.zones.back().q_width = 3e38;
    EXPECT_TRUE(std::holds_alternative<RejectedTrial>(refine(12)));
}

struct DisturbedScan {
    SearchResult result;
    int completed_reruns;
};

/// Scans the three orders, and changes the last zone just before the final rerun.
DisturbedScan scan_and_disturb_rerun(void (*disturb)(Zone&)) {
    ZonedProfile profile = three_orders();
    // Three different edges can be put in 3 x 2 x 1 = 6 orders. A trial completed after the sixth
    // order has ended is therefore the rerun.
    int orders_left = 6;
    int completed_reruns = 0;
    const auto count_rerun = [&](const CompletedTrial&) {
        if (orders_left == 0) ++completed_reruns;
    };
    const auto end_order = [&](const Standing&) {
        // The search has to read this same profile, not a copy, for the change to show in the
        // rerun.
        if (--orders_left == 0) disturb(profile.zones.back());
    };
    const ScanOutcome outcome =
        scan_extinction_classes(profile, ORTHORHOMBIC_RULES, {count_rerun, end_order});
    return {std::get<SearchResult>(outcome), completed_reruns};
}

TEST(ClassScan, ACompletedRerunGivesItsOwnListsEvenIfItIsNotTheBest) {
    const auto double_peak = [](Zone& zone) {
        for (double& count : zone.zone_counts) count *= 2;
    };
    const SearchResult result = scan_and_disturb_rerun(double_peak).result;
    // The best trial was stored before the counts were doubled and keeps 3000, while the rerun
    // fits 6000.
    EXPECT_NEAR(result.best.zones.back().amplitudes[0], 3000, 30);
    EXPECT_NEAR(result.rerun.zones.back().amplitudes[0], 6000, 60);
}

TEST(ClassScan, ARejectedRerunLeavesTheListsOfTheBestTrial) {
    // Two degrees are 100 steps, and the zone has 41 points, so its reflection now falls outside.
    const auto move_off_reflection = [](Zone& zone) { zone.start_two_theta += 2; };
    const auto [result, completed_reruns] = scan_and_disturb_rerun(move_off_reflection);
    ASSERT_EQ(completed_reruns, 0);
    for (const int l : {1, 2, 3}) {
        const ZoneSlots& zone = result.rerun.zones.at(l - 1);
        ASSERT_EQ(zone.reflections.size(), 1);
        EXPECT_EQ(zone.reflections[0].hkl, result.best.zones[l - 1].reflections[0].hkl);
        EXPECT_NEAR(zone.amplitudes[0], 1000 * l, 10 * l);
    }
}

}  // namespace
}  // namespace powder::test
