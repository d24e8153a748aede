/*
 * Runs the search programs in memory on computed scans and checks what they write to the report,
 * the screen and the error output. A scan is built from a crystal or as a plain comb of peaks,
 * turned into input text, and given to the program that handles its system. The first tests
 * compare finished reports and early stops. The later ones damage single values or points in a
 * valid input text and check the error or warning that results. In that text record 4 holds the
 * system code, record 8 the scan settings, record 12 the start cell, and point n stands in record
 * 15 + n.
 */
#include "search/report.hpp"

#include "search/programs.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

using search::SOTIMBAK;
using search::VELKURAN;
using testing::HasSubstr;
using testing::StartsWith;

const Program& program_for(SystemCode system) {
    return system == MONOCLINIC || system == ORTHORHOMBIC ? VELKURAN : SOTIMBAK;
}

RunResult run(const Scan& scan) {
    return run_in_memory(program_for(scan.system), scan.input());
}

/// Without noise, and with every peak 1000 counts high.
Scan clean_scan(const Crystal& crystal, double first_two_theta, double last_two_theta) {
    Scan scan = scan_of(crystal, first_two_theta, last_two_theta);
    scan.has_noise = false;
    for (Scan::Peak& peak : scan.peaks) peak.height = 1000;
    return scan;
}

// The pinned reports have the true indices and angles. The limits of the zones and the intensities
// depend on the tails of the peaks, and a round edge may come out on either side of its value.
TEST(SearchReport, IsAsPinnedInEverySystem) {
    // The digits of the class and the criterion are left open, but their widths of 11 and 16
    // columns are fixed. The second set has no E, so the 1.000000E+20 of a search without a class
    // does not match.
    const std::string scan_end = "gruppa rez\\.,krit\\. rez[ 0-9]{11}[ 0-9.]{16}\n\n";
    const std::string class_end = "gruppa, krit\\.[ 0-9]{11}[ 0-9.]{16}\n\n";
    const struct {
        const char* name;
        Scan scan;
        std::string screen;
    } cases[] = {
        {"monoclinic", clean_scan({"P 1 21/a 1", {3, 4, 5, 100}}, 16, 41.6),
         "(" + class_end + ")+"},
        // Only class 8 allows the three axial reflections, in each order and in the rerun.
        {"orthorhombic", clean_scan({"P m m m", {3, 4, 5}}, 16, 31.5),
         "(" + class_end + scan_end + "){7}"},
        // Fourteen classes allow 101, 002 and 110, and the last of them wins the tie.
        {"tetragonal", clean_scan({"P 4/n n c", {.a = 3.25, .c = 4.95}}, 30, 42),
         "(" + class_end + "){14}" + scan_end + class_end},
        // The classes 72, 75 and 80 allow 100, 002 and 101.
        {"hexagonal", clean_scan({"P 63/m m c", {.a = 3.209, .c = 5.211}}, 30, 39),
         "\n\n\n" + scan_end + "\n"},
    };
    for (const auto& [name, scan, screen] : cases) {
        SCOPED_TRACE(name);
        const RunResult result = run(scan);
        expect_layout(result.report,
                      read_file(SOURCE_DIR "/tests/search/pinned/" + std::string(name) + ".txt"));
        // The pattern must match the whole screen, so the repeat counts are exact: {7} stands for
        // six orders of the edges and the rerun.
        EXPECT_THAT(result.screen,
                    testing::MatchesRegex(screen + "Stop - Program terminated\\.\n"));
    }
}

// The error of an edge x is x^3 / 2 times that of its term.
TEST(SearchReport, TakesTheErrorOfEachEdgeFromItsOwnTerm) {
    const search::TrialCell cell{8, reciprocal_terms(ORTHORHOMBIC, {2, 4, 10})};
    std::string report;
    ReportWriter writer([&](std::string_view text) { report += text; });
    // With a term of 1/x^2 the edge 2 gets 8 / 2 x 1e-4 = 0.0004 and the edge 10 gets 1000 / 2 x
    // 3e-4 = 0.15. The error of the second term is negative, but the report must show it without
    // its sign.
    search::print_cell_with_errors(writer, ORTHORHOMBIC, {cell, {1e-4, -2e-4, 3e-4}, 0, {}});
    EXPECT_NEAR(value_after(report, "da="), 0.0004, 1e-7);
    EXPECT_NEAR(value_after(report, "db="), 0.0064, 1e-7);
    EXPECT_NEAR(value_after(report, "dc="), 0.15, 1e-6);
}

/// A peak at every second degree, whatever the cell.
Scan comb(SystemCode system, const Cell& start, int peak_count) {
    // The scan has 2 degrees of background before the first peak and after the last. Three peaks
    // lie at 30, 32 and 34 in a scan from 28 to 36, which is 401 points at a step of 0.02.
    Scan scan{.system = system,
              .start = start,
              .first_two_theta = 28,
              .last_two_theta = 30.0 + 2 * peak_count,
              .has_noise = false};
    for (int i = 0; i < peak_count; ++i) scan.peaks.push_back({30.0 + 2 * i, 1000});
    return scan;
}

TEST(SearchReport, EndsEarlyWithAMessage) {
    const Cell tiny{1, 1.1, 1.2, 100};
    const Cell huge{150, 160, 170, 100};
    for (const SystemCode system : {MONOCLINIC, ORTHORHOMBIC, TETRAGONAL, HEXAGONAL}) {
        SCOPED_TRACE(system);
        // From 3 to 20 zones are accepted, so 2 and 21 are the nearest counts that stop the run,
        // and the 20 below must get past this check.
        expect_stop(run(comb(system, tiny, 2)), "ZON<3");
        expect_stop(run(comb(system, tiny, 21)), "ZON>20");
        // A huge cell puts too many reflections into a zone. The tetragonal routine words this
        // stop differently.
        expect_stop(run(comb(system, huge, 3)), system == TETRAGONAL ? "n<20" : "n>20");

        // The longest edge, 1.2, first reflects near 80 degrees for 1.5406 Angstrom, and the last
        // peak is at 68, so no class can index the zones.
        const RunResult no_class = run(comb(system, tiny, 20));
        expect_stop(no_class, "  no indeks.");
        EXPECT_TRUE(listed_groups(no_class.report).empty());
        if (system != MONOCLINIC) {
            // Class 0 and 1E+20 are what the line shows when no class has been found.
            EXPECT_THAT(no_class.screen,
                        StartsWith("gruppa rez.,krit. rez          0    1.000000E+20\n"));
        }
    }
}

TEST(SearchReport, WarnsOfAWeakZone) {
    Scan scan = comb(TETRAGONAL, {1, 1, 1}, 4);
    scan.background = 10000;
    // The third peak has 150 counts on a background whose root is 100, against 1000 for the
    // others. The message counts zones from 1, so index 2 is zone 3.
    scan.peaks[2].height = 150;
    EXPECT_THAT(run(scan).report, HasSubstr("E-03\r\n no zona          3\r\n \r\n"));
}

TEST(SearchInput, ErrorsNameTheRecordTheValueAndTheRule) {
    const std::string input = comb(MONOCLINIC, {3, 4, 5, 100}, 3).input();
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {8, 1, "10001",
         "velkuran: c:velkuran.TXT, record 8: point_count is 10001; it must be 1 to"},
        {8, 1, "402", "record 417: expected 2-theta of point 402, found the end of the file"},
        {8, 2, "0", "record 8: step_2theta is 0; it must be greater than 0"},
        {8, 2, "20", "record 8: step_2theta is 20; with it the zone from 2-theta = 29."},
        {8, 3, "1", "record 8: min_zone_points is 1; it must be at least 2"},
        {8, 4, "0", "record 8: wavelength1 is 0; it must be greater than 0"},
        {8, 4, "0.001", "record 8: wavelength1 is 0.001; with it the zone"},
        {8, 5, "1.5", "record 8: wavelength2 is 1.5; it must not be below wavelength1, 1.5406"},
        {8, 6, "0", "record 8: final_cycles is 0; it must be at least 1"},
        {12, 3, "-5", "record 12: c is -5; it must be greater than 0"},
        {12, 4, "0", "record 12: beta is 0; it must lie between 0 and 180"},
        {12, 2, "9000", "record 12: the start cell a = 3, b = 9000, c = 5, beta = 100 is out of"},
        {17, 1, "181", "record 17: 2-theta of point 2 is 181; it must be 0 to 180"},
        {16, 2, "-1", "record 16: count of point 1 is -1; it must not be negative"},
        {416, 2, "-200", "record 416: count of point 401 is -200; background_level"},
    };
    // One value is changed at a time in an input that is otherwise valid, so the message can be
    // due to that value alone.
    for (const auto& [record, place, value, error] : cases)
        expect_error(run_in_memory(VELKURAN, with_value(input, record, place, value)), error);

    // Code 16 makes the same input orthorhombic, where a beta of 0 is accepted although it is an
    // error for a monoclinic cell.
    const std::string orthorhombic = with_value(input, 4, 1, "16");
    EXPECT_EQ(run_in_memory(VELKURAN, with_value(orthorhombic, 12, 4, "0")).status, 0);
    EXPECT_EQ(run_in_memory(VELKURAN, with_value(input, 8, 5, "1.5406")).status, 0)
        << "equal wavelengths";
}

TEST(SearchInput, WarnsOfAStepThatContradictsThePointsOfAZone) {
    Scan scan = comb(TETRAGONAL, {3, 3, 5}, 3);
    const std::string input = scan.input();
    // The points are 0.02 apart, so these steps are double and 5 % too small. Both give a warning,
    // and the run still goes on to its normal end.
    for (const std::string step : {"0.04", "0.019"}) {
        const RunResult result = run_in_memory(SOTIMBAK, with_value(input, 8, 2, step));
        expect_stop(result, "  no indeks.");
        EXPECT_EQ(result.errors, "sotimbak: c:sotimbak.txt, record 8: step_2theta is " + step +
                                     ", but the points of a zone are 0.02 degrees apart on "
                                     "average; the groups and the cell may be wrong\n");
    }

    // Cuts the points from first up to, but not including, next. The line break in the search text
    // ties the match to an angle at the start of a record. At most 15 of the 401 points go, so 370
    // are still there to be read.
    const auto without_points = [&](const char* first, const char* next) {
        const std::string rest =
            input.substr(0, input.find(first)) + input.substr(input.find(next));
        return run_in_memory(SOTIMBAK, with_value(rest, 8, 1, "370")).errors;
    };
    EXPECT_EQ(without_points("\n30.90", "\n31.20"), "") << "a gap between zones";
    EXPECT_EQ(without_points("\n30.00", "\n30.02"), "") << "off by just one step";
    EXPECT_THAT(without_points("\n32.00", "\n32.04"), HasSubstr("step_2theta is 0.02, but"));
    scan.step = 0.0131;
    EXPECT_EQ(run(scan).errors, "") << "angles rounded to 0.01";
}

TEST(SearchInput, ALongZoneIsAnErrorOnlyIfTheNumberOfZonesIsRight) {
    Scan scan = comb(TETRAGONAL, {3, 3, 5}, 2);
    scan.last_two_theta = 100;
    // Peaks 0.1 degrees apart run together into one zone of about 22 degrees, or 1100 points. With
    // the two peaks of the comb that makes three zones.
    for (double angle = 50; angle < 72; angle += 0.1) scan.peaks.push_back({angle, 1000});
    expect_error(run(scan), "points; a zone may have at most 1000");
    // Without its first peak the scan has two zones, and the stop for their number must come
    // instead of the error about the length.
    scan.peaks.front().height = 0;
    expect_stop(run(scan), "ZON<3");
}

TEST(SearchInput, AnUnknownCodeIsEchoedBySotimbakOnly) {
    // The input ends right after the code in record 4, so the program has to decide on the code
    // before it reads further.
    const RunResult velkuran = run_in_memory(VELKURAN, "\n\n\n75\n");
    const RunResult sotimbak = run_in_memory(SOTIMBAK, "\n\n\n16\n");
    EXPECT_EQ(velkuran.status + sotimbak.status, 0);
    EXPECT_EQ(velkuran.report + velkuran.screen + sotimbak.screen, "");
    EXPECT_EQ(sotimbak.report, "          16\r\n");
    EXPECT_THAT(velkuran.errors, HasSubstr("SystemCode is 75; this program handles 3, 16,"));
    EXPECT_THAT(sotimbak.errors, HasSubstr("SystemCode is 16; this program handles 75, 143,"));
}

}  // namespace
}  // namespace powder::test
