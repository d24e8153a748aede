/*
 * Checks which reflections are listed for a zone, and how finely the Q axis is searched for them.
 * The first test places a zone around a known Q and compares the listed indices, in order, with
 * those that the trial class allows. The second moves the highest point about in a zone and checks
 * the tolerance chosen for the generator.
 */
#include "search/zone_listing.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "search/systems/routines.hpp"
#include "tests/support/computed_input.hpp"

namespace powder::search {
namespace {

TEST(ZoneListing, HoldsTheAllowedReflectionsOfEachSystem) {
    const ReciprocalCell uniaxial{.A = 0.01, .C = 0.1434};
    // With D = A, h and -h - l have the same Q.
    const ReciprocalCell monoclinic{0.01, 0.1234, 0.1877, 0.01};
    // The Q values follow from the terms. For 1 1 1 the monoclinic cell gives 0.01 + 0.1234 +
    // 0.1877 + 0.01 = 0.3311, and 2 1 1 shares 0.3711 with -3 1 1. In the tetragonal cell 5 0 0
    // and 4 3 0 share 25 x 0.01, but one of them is listed.
    const struct {
        const ProfileRules& rules;
        TrialCell trial;
        double q;
        std::vector<Hkl> expected;
    } cases[] = {
        {ORTHORHOMBIC_RULES, {8, {0.1, 0.1, 0.1}}, 0.1, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {ORTHORHOMBIC_RULES, {10, {0.1, 0.1, 0.1}}, 0.1, {{0, 0, 1}}},
        {MONOCLINIC_RULES, {2, monoclinic}, 0.1334, {{1, 1, 0}, {-1, 1, 0}}},
        {MONOCLINIC_RULES, {2, monoclinic}, 0.3311, {{1, 1, 1}, {-2, 1, 1}}},
        // A forbidden first root or pair does not hide the second.
        {MONOCLINIC_RULES, {6, monoclinic}, 0.3711, {{-3, 1, 1}}},
        {TETRAGONAL_RULES, {41, uniaxial}, 0.25, {{5, 0, 0}}},
        {TETRAGONAL_RULES, {49, uniaxial}, 0.25, {{4, 3, 0}}},
        {TETRAGONAL_RULES, {41, {.A = 0.01, .C = 0.160003}}, 0.25, {{5, 0, 0}, {3, 0, 1}}},
        {HEXAGONAL_RULES, {72, uniaxial}, 0.6334, {{7, 0, 1}}},
        {HEXAGONAL_RULES, {81, uniaxial}, 0.6334, {{5, 3, 1}}},
    };
    const ProfileHeader header{.step_2theta = 0.01, .wavelength1 = test::CU_KA1, .wavelength2 = 0};
    for (const auto& [rules, trial, q, expected] : cases) {
        SCOPED_TRACE(trial.trial_class);
        Zone zone{};
        // The zone starts 0.15 degrees, or 15 steps, before the reflection, so the position must
        // be 16.
        zone.start_two_theta = test::two_theta_of(1 / std::sqrt(q)) - 0.15;
        zone.zone_counts.resize(31);
        // Nothing passes from one listing to the next, and a finer grid has narrower windows too.
        const Real usual = rules.generator.zone_q_tolerance;
        for (const Real tolerance : {usual, Real(usual / 5)}) {
            const ZoneListing listing = list_zone_reflections(
                header, zone, trial, {tolerance, rules.generator.generate_reflections});

            std::vector<Hkl> listed;
            for (const ZoneReflection& reflection : listing.reflections) {
                listed.push_back(reflection.hkl);
                EXPECT_NEAR(reflection.position, 16, 0.05);
            }
            EXPECT_EQ(listed, expected) << "tolerance " << tolerance;
        }
    }
}

// At 30 degrees 0.01 degrees are 0.000074 in Q. In a zone of 51 such steps the three windows of the
// usual grid reach from point 8.8 to point 49.3.
TEST(ZoneListing, TakesAFinerToleranceOnlyWhereTheGridMissesTheTopOfThePeak) {
    // The windows are twice this wide, 0.001 in Q. A finer tolerance is 1/20 of the zone's range,
    // taken over two steps fewer than it has points: 49 x 0.000074 / 20 = 0.00018. For 200 points
    // this would be 0.0007, so the usual value stays. For a step of 1e-7 it would be about 2e-9,
    // too little to move a single-precision Q near 0.11.
    const double usual = 0.0005;
    const struct {
        const char* what;
        Real step;
        int point_count;
        int highest_point;
        double tolerance;
    } cases[] = {
        {"just inside the first window", 0.01, 51, 11, usual},
        {"just inside the last window", 0.01, 51, 47, usual},
        {"before the first window", 0.01, 51, 10, 49 * 0.000074 / 20},
        {"beyond the last window", 0.01, 51, 48, 49 * 0.000074 / 20},
        {"no grid point", 0.01, 12, 6, 10 * 0.000074 / 20},
        {"never coarser", 0.01, 200, 5, usual},
        {"no range in Q", 0.01, 2, 1, usual},
        {"a grid that would not advance", 1e-7, 51, 25, usual},
    };
    for (const auto& [what, step, point_count, highest_point, tolerance] : cases) {
        const ProfileHeader header{
            .step_2theta = step, .wavelength1 = test::CU_KA1, .wavelength2 = 0};
        Zone zone{};
        zone.start_two_theta = 30;
        zone.zone_counts.resize(point_count);
        // This is the single count above zero, so it alone decides where the top of the peak is.
        zone.zone_counts[highest_point - 1] = 1000;
        EXPECT_NEAR(generator_for_zone(header, zone, ORTHORHOMBIC_RULES.generator).zone_q_tolerance,
                    tolerance, 0.01 * tolerance)
            << what;
    }
}

}  // namespace
}  // namespace powder::search
