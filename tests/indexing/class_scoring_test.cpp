// The refinement, and how a run ends when lines do not fit.
#include <algorithm>
#include <array>
#include <cmath>

#include "indexing/programs.hpp"
#include "indexing/refinement.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

using indexing::DUFALETH;
using indexing::KEMU;

RunResult run(const Program& program, const LineList& list) {
    return run_in_memory(program, list.input_for(program));
}

TEST(ClassScoring, RefinementBeginsAtItsOwnLineInEachSystem) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"P 1 2/m 1", 8}, {"P m m m", 7}, {"P 4/m m m", 2}};
    for (const auto& [symbol, first_refined] : cases) {
        const Crystal crystal{symbol, {4.3, 5.9, 3.7, 100}};
        const auto keeps_start_cell = [&](std::size_t line_count) {
            LineList list = line_list_of(crystal, line_count);
            list.start = scaled(crystal.cell, 1.0003);
            const std::string report = run(DUFALETH, list).report;
            EXPECT_THAT(report, testing::HasSubstr(" a="));
            return std::ranges::all_of(std::array{"a=", "b=", "c="}, [&](const char* label) {
                const auto is_edge = [&](double edge) {
                    return std::abs(value_after(report, label) - edge) < 2e-5;
                };
                return is_edge(0) || is_edge(list.start.a) || is_edge(list.start.b) ||
                       is_edge(list.start.c);
            });
        };
        EXPECT_TRUE(keeps_start_cell(first_refined - 1)) << symbol;
        EXPECT_FALSE(keeps_start_cell(first_refined)) << symbol;
    }
}

// The second setting begins with the rough A and C again, but with the narrow windows that the
// first has left, and so misses lines even in the class without conditions.
TEST(ClassScoring, AMissInTheSecondMonoclinicSettingKeepsTheResultOfTheFirst) {
    const Crystal crystal{"P 1 2/m 1", {4.3, 5.9, 3.7, 100}};
    LineList list = line_list_of(crystal, 40);
    list.start.a = 4.31;
    list.uncertainty.a = 0.02;
    expect_crystal(run(DUFALETH, list).report, crystal, 1e-4);
}

// The fourth power of l = 220 is beyond 32 bits.
TEST(ClassScoring, HighIndicesDoNotOverflowTheSums) {
    const LineList list{.system = TETRAGONAL,
                        .wavelength1 = 0,
                        .start = {.a = 1.5, .c = 275.01},
                        .positions = {1.5, 275.0 / 220}};
    EXPECT_NEAR(value_after(run(KEMU, list).report, "c="), 275, 0.001);
}

// The products of M = 4097 and l^2 = 4225 are odd and above 2^24: halfway between two stored reals.
TEST(ClassScoring, TheSumsAreRoundedHoweverTheCodeIsOptimised) {
    indexing::NormalSums sums;
    indexing::WindowedCell cell;
    refine_cell_cramer(sums, {{}, {}, term_factors(TETRAGONAL, {64, 1, 65})}, cell);
    EXPECT_THAT(sums.matrix[0], testing::ElementsAre(4097 * 4097 - 1, 4097 * 4225 - 1, 0, 0));
    EXPECT_THAT(sums.matrix[1], testing::ElementsAre(4097 * 4225 - 1, 4225 * 4225 - 1, 0, 0));
}

TEST(ClassScoring, FindsAGlidePlaneAlongTheOtherMonoclinicAxis) {
    const Crystal crystal{"P 1 21/a 1", {7.213, 8.977, 6.131, 104.37}};
    for (const Program& program : {DUFALETH, KEMU}) {
        const std::string report = run(program, line_list_of(crystal, 30)).report;
        expect_crystal(report, crystal, 5e-5);
        EXPECT_NEAR(value_after(report, "c="), crystal.cell.a, 0.001);
    }
}

// The grids span the lines, wherever the lowest and the highest stand in the list.
TEST(ClassScoring, AnUnorderedListGivesTheSameClassAndCalculatedPattern) {
    const auto pattern_rows = [](const std::string& report) {
        return std::ranges::count(report.substr(report.find("spektr")), '\n');
    };
    const Crystal crystals[] = {{"C 1 2/c 1", {6.994, 8.721, 6.086, 104.37}},
                                {"P b c a", {6.994, 8.721, 6.086}},
                                {"I 41/a", {.a = 6.994, .c = 6.086}},
                                {"R -3 c", {.a = 6.994, .c = 6.086}},
                                {"F d -3 m", {6.994}}};
    for (const Crystal& crystal : crystals) {
        const LineList ordered = line_list_of(crystal, 24);
        LineList unordered = ordered;
        std::ranges::rotate(unordered.positions, unordered.positions.begin() + 1);
        for (const Program& program : {DUFALETH, KEMU}) {
            SCOPED_TRACE(std::string(program.name) + " " + crystal.symbol);
            const std::string report = run(program, unordered).report;
            expect_crystal(report, crystal, 5e-5);
            EXPECT_EQ(pattern_rows(report), pattern_rows(run(program, ordered).report));
        }
    }
}

TEST(ClassScoring, AForeignLineEndsEachRoutineWithItsOwnMessage) {
    const struct {
        const char* symbol;
        const char* of_dufaleth;
        const char* of_kemu;
    } cases[] = {
        {"P 1 2/m 1", " No indeks. Refleks          2", "  no indeks."},
        {"P m m m", "  no indeks.", "  no indeks."},
        {"P 4/m m m", " No  indeks.  Refleks          2", " No  indeks.  Refleks          2"},
        {"P 6/m m m", " No  indeks.  Refleks          2", " No  indeks.  Refleks          2"},
        {"P m -3 m", " No indeks   Refleks          2", " No indeks   Refleks          2"},
    };
    for (const auto& [symbol, of_dufaleth, of_kemu] : cases) {
        SCOPED_TRACE(symbol);
        LineList list = line_list_of({symbol, {3, 4, 5, 100}}, 8);
        list.positions[1] += 1;
        expect_stop(run(DUFALETH, list), of_dufaleth);
        expect_stop(run(KEMU, list), of_kemu);
    }
}

// In so large a cell some reflection matches any line: every merit is above 1, and with the larger
// error above the start value of the pick.
TEST(ClassScoring, ChanceMatchesEarnNoClass) {
    const std::pair<SystemCode, const char*> cases[] = {{MONOCLINIC, "  no indeks."},
                                                        {ORTHORHOMBIC, "  no indeks."},
                                                        {TETRAGONAL, "  no indeks"},
                                                        {HEXAGONAL, "no  indeks."},
                                                        {CUBIC, "  no indeks."}};
    for (const auto& [system, message] : cases) {
        for (const double error : {0.5, 8.0}) {
            SCOPED_TRACE(testing::Message() << "system " << system << ", error " << error);
            const LineList list{.system = system,
                                .start = {40, 41, 42, 100},
                                .positions = {40.5, 40.5},
                                .error = error};
            expect_stop(run(DUFALETH, list), message);
        }
    }
}

// The second line passes for 0 0 1 of so uncertain a cell, but the fit to c = 7.9 leaves C smaller
// than its window term.
TEST(ClassScoring, AClassThatEndsOnUnusableTermsDoesNotWin) {
    const LineList list{.system = TETRAGONAL,
                        .wavelength1 = 0,
                        .start = {.a = 4, .c = 5},
                        .uncertainty = {.c = 2.4},
                        .positions = {4, 7.9}};
    const RunResult result = run(KEMU, list);
    EXPECT_EQ(result.status, 0);
    EXPECT_LT(value_after(result.report, "c="), 7);
}

// Below the first point of the count grid no class has a reflection.
TEST(ClassScoring, AnEmptyCountGridFavoursNoClass) {
    LineList list{.system = HEXAGONAL, .wavelength1 = 0, .start = {.a = 5, .c = 40}};
    list.positions = {40};
    EXPECT_THAT(listed_groups(run(KEMU, list).report), testing::Contains(191));
}

}  // namespace
}  // namespace powder::test
