// The reports of the ten routines, exact to the column.
#include "indexing/programs.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

using indexing::DUFALETH;
using indexing::KEMU;
using testing::HasSubstr;
using testing::Not;

/// A file in pinned/ is an input of a few lines, followed by its report. The numbers there agree
/// with the same steps worked in double precision.
std::string pinned_case(const Program& program, const std::string& system) {
    return read_file(SOURCE_DIR "/tests/indexing/pinned/" + std::string(program.name) + "-" +
                     system + ".txt");
}

TEST(IndexingReport, IsAsPinnedForEveryRoutine) {
    const std::string marker = "The report:\n";
    for (const char* system : {"monoclinic", "orthorhombic", "tetragonal", "hexagonal", "cubic"}) {
        for (const Program& program : {DUFALETH, KEMU}) {
            SCOPED_TRACE(std::string(program.name) + " " + system);
            const std::string text = pinned_case(program, system);
            expect_layout(run_in_memory(program, text).report,
                          text.substr(text.find(marker) + marker.size()));
        }
    }
}

// Up to the last line the cell has 12 reflections: 001, 010, 011, 100, -101, 101, 002, 110, -111,
// 111, 012 and -102. The screw axis forbids one of them, the glide three, the centring seven.
TEST(IndexingReport, ScreenHasTheLineCountsOnlyInDufalethMonoclinic) {
    const std::string stop = "Stop - Program terminated.\n";
    EXPECT_EQ(run_in_memory(DUFALETH, pinned_case(DUFALETH, "monoclinic")).screen,
              "      12.000000       11.000000        9.000000        8.000000\n"
              "       5.000000        4.000000\n" +
                  stop);
    EXPECT_EQ(run_in_memory(KEMU, pinned_case(KEMU, "monoclinic")).screen, stop);
}

/// Two lines, given as d: the first and the second order of an edge of 5 Angstrom.
LineList two_spacings(SystemCode system) {
    return {.system = system,
            .wavelength1 = 0,
            .wavelength2 = 0,
            .start = system == CUBIC ? Cell{5} : Cell{1.5, 1.7, 5, 90},
            .positions = {5, 2.5},
            .error = 0.002};
}

TEST(IndexingReport, HasOtherColumnsForSpacings) {
    const std::string echo_header = "                        d        D(d)\r\n";
    const std::string errors = echo_header + "                      5.000     .0020\r\n";
    const std::string windows = echo_header + "    4.000000E-02    1.000000E-04\r\n";
    const std::string listing = "   Dexp.   Dcal.    d(D)      h    k    l\r\n \r\n";
    const std::string cubic_listing = "   Dexp    Dcal     d(D)      h    k    l\r\n \r\n";
    const std::string row = "  5.0000  5.0000   .0000      0    0    1\r\n";
    const std::string pattern =
        "   h   k   l     Dcal.     Dexp.     Delta\r\n \r\n"
        "   0   0   1    5.0000    5.0000     .0000\r\n";
    const struct {
        const Program& program;
        SystemCode system;
        std::vector<std::string> excerpts;
    } cases[] = {
        {DUFALETH,
         MONOCLINIC,
         {"  Dexp.    Dcal.     d(D)      h    k    l\r\n \r\n 5.0000   5.0000    .0000    ",
          "          Dcal.            h           k           l\r\n \r\n \r\n        5.000000 "}},
        {DUFALETH,
         ORTHORHOMBIC,
         {errors,
          "   Dexp.   Dcal.    d(D)        h    k    l\r\n \r\n  5.0000  5.0000   .0000        "}},
        {KEMU, ORTHORHOMBIC, {windows, listing + "  5.0000  5.0000   .0000      "}},
        {DUFALETH, TETRAGONAL, {listing + row, pattern}},
        {KEMU, HEXAGONAL, {listing + row, pattern}},
        {DUFALETH, CUBIC, {errors, cubic_listing + row, pattern}},
        {KEMU, CUBIC, {windows, cubic_listing + row, pattern}},
    };
    for (const auto& [program, system, excerpts] : cases) {
        const RunResult run = run_in_memory(program, two_spacings(system).input_for(program));
        for (const std::string& excerpt : excerpts) EXPECT_THAT(run.report, HasSubstr(excerpt));
    }
}

TEST(IndexingReport, CalculatedPatternTakesTheSecondWavelengthIfThereIsOne) {
    const auto report_with = [](const char* system, const char* wavelength2) {
        const std::string first_only = with_value(pinned_case(DUFALETH, system), 8, 3, "99");
        return run_in_memory(DUFALETH, with_value(first_only, 8, 2, wavelength2)).report;
    };
    // d = 2.5 lies at 35.892 degrees for 1.5406 Angstrom, and at 60.0002 (by 114.592) for 2.5.
    EXPECT_THAT(report_with("orthorhombic", "0"), HasSubstr("   0   2   0   35.8921\r\n"));
    EXPECT_THAT(report_with("orthorhombic", "2.5"), HasSubstr("   0   2   0   60.0002\r\n"));
    // 5.5 Angstrom reach the lines at d = 3.12 and 3 only.
    const std::string beyond_reach = report_with("orthorhombic", "5.5");
    EXPECT_THAT(beyond_reach, HasSubstr("\n   0   0   1  132.8"));
    EXPECT_THAT(beyond_reach, Not(HasSubstr("\n   0   2   0")));
    EXPECT_THAT(report_with("monoclinic", "0"), Not(HasSubstr("2TETA")));
}

// With a tolerance of 0.006 the first point of the grid, 0.005, has 0 0 0 in its window.
TEST(IndexingReport, CalculatedPatternSkipsTheOriginAndTakesTheLastMatchingLine) {
    LineList list = two_spacings(TETRAGONAL);
    list.positions = {5.01, 4.99, 2.5};
    list.tolerance = 0.006;
    EXPECT_THAT(run_in_memory(KEMU, list.input_for(KEMU)).report,
                HasSubstr("Delta\r\n \r\n   0   0   1    5.0000    4.9900     .0100\r\n"));
}

TEST(IndexingReport, OneMonoclinicLineGivesTheWholePatternOfTheStartCell) {
    const LineList list{.system = MONOCLINIC, .start = {3, 4, 5, 100}, .positions = {22.2}};
    const RunResult run = run_in_memory(DUFALETH, list.input_for(DUFALETH));
    EXPECT_EQ(run.screen, "Stop - Program terminated.\n");
    expect_layout(run.report,
                  " |\n"
                  "    spektr calk.|\n"
                  " |\n"
                  "   2TETA   Dcal.      h      k      l|\n"
                  " |\n"
                  "  18.000  4.9240      0      0      1|\n"
                  "  22.206  4.0000      0      1      0|\n");
}

// The first line, 0 0 1 but for 0.00016 in Q, is indexed within the uncertainty of the start cell;
// the second, 0 0 4, pins c down.
TEST(IndexingReport, ShowsALineThatTheFinalCellMissesOnlyInSomeSystems) {
    const auto report_of = [](const char* symbol) {
        LineList list = as_spacings(line_list_of({symbol, {.a = 4, .c = 5}}, 8));
        list.positions.insert(list.positions.begin(), {4.99, 5.0 / 4});
        list.uncertainty.c = 0.02;
        return run_in_memory(KEMU, list.input_for(KEMU)).report;
    };
    EXPECT_THAT(report_of("P 4/m m m"), HasSubstr("l\r\n \r\n  4.9900\r\n  1.2500  1.2500"));
    EXPECT_THAT(report_of("P 6/m m m"), HasSubstr("l\r\n \r\n  1.2500  1.2500"));
}

}  // namespace
}  // namespace powder::test
