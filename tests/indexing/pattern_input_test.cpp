/*
 * Checks how an input file becomes a pattern of lines, and how it is refused. The first test calls
 * the reader directly and compares the converted numbers. The others run whole programs in memory,
 * mostly on a computed input in which with_value replaces one field, so that a refusal can be
 * traced to that field. Records and places count from 1.
 */
#include "indexing/pattern_input.hpp"

#include "indexing/programs.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

using namespace indexing;

TEST(PatternInput, ConvertsWithTwoWavelengthsButTakesErrorsWithTheFirst) {
    // The fields start with both wavelengths; the fourth is the line count, followed by a = 5 and
    // its error. The six values of -7 stand where other systems have their remaining cell values,
    // and must not disturb a cubic run. Text after a position is ignored.
    FreeFormatReader input("\n\n\n1.5406 3.0812 2 2  5 0.01 6*-7\n\n\n\n30\n30 text\n\n\n\n2*0.02");
    const Pattern pattern = read_pattern_input(input, CUBIC, 8, {}, [](const PatternHeader&) {});
    // At 2-theta = 30 the spacing is 1.5406 / (2 sin 15°), about 2.976, and Q is 1 / d^2.
    EXPECT_NEAR(pattern.lines[0].d_spacing, 2.97617, 1e-5);
    EXPECT_NEAR(pattern.lines[0].q_value, 0.112897, 1e-6);
    // An error of 0.02 in 2-theta is 0.01 degrees in theta, and d cot(theta) times that in radians
    // is 0.00194. The window in Q follows as 2 * 0.00194 / d^3.
    EXPECT_NEAR(pattern.lines[0].d_error, 0.0019386, 1e-7);
    EXPECT_NEAR(pattern.lines[0].q_window, 0.00014708, 1e-8);
    EXPECT_NEAR(pattern.lines[1].d_spacing, 2 * 2.97617, 2e-5);
    // The second wavelength is twice the first and doubles d, but the error stays the same because
    // it is converted with the first.
    EXPECT_EQ(pattern.lines[1].d_error, pattern.lines[0].d_error);
}

TEST(PatternInput, HexagonalHeaderHasOneValueLess) {
    // The same zeros at place 9 pass in the hexagonal header but are refused in the tetragonal
    // one, where the values stand at other places.
    for (const auto& [symbol, status] : {std::pair{"P 6/m m m", 0}, {"P 4/m m m", 1}}) {
        const std::string input = line_list_of({symbol, {.a = 4, .c = 5}}, 8).input_for(KEMU);
        EXPECT_EQ(run_in_memory(KEMU, with_value(input, 8, 9, "0 0 0")).status, status) << symbol;
    }
}

TEST(PatternInput, ErrorsNameTheRecordTheValueAndTheRule) {
    // The list is valid as it stands, so each case below fails through its own replacement. One
    // replacement spans several records: it sets both wavelengths to 0, which makes the positions
    // spacings, and its line breaks carry -2 to record 12.
    const LineList list = line_list_of({"P 1 2/m 1", {3, 4, 5, 100}}, 8);
    const struct {
        const Program& program;
        int record;
        int place;
        const char* value;
        const char* error;
    } cases[] = {
        {KEMU, 8, 4, "250", "kemu: c:kemu.txt, record 8: line_count is 250; it must be 1 to 200"},
        {KEMU, 8, 4, "0", "record 8: line_count is 0; it must be 1 to 200"},
        {KEMU, 8, 4, "9", "record 13: expected 2-theta of line 9, found the end of the file"},
        {KEMU, 8, 1, "-1", "record 8: wavelength1 is -1; it must not be negative"},
        {KEMU, 8, 2, "-1", "record 8: wavelength2 is -1; it must not be negative"},
        {KEMU, 8, 2, "0", "record 8: wavelength2 is 0; it must be greater than 0 for the lines"},
        {KEMU, 8, 1, "0 0 1 1 3 0 4 0 5 0 100 0\n\n\n\n-2",
         "record 12: d of line 1 is -2; it must"},
        {KEMU, 8, 7, "0", "record 8: b is 0; it must be greater than 0"},
        {KEMU, 8, 11, "180", "record 8: beta is 180; it must lie between 0 and 180"},
        {KEMU, 8, 6, "1", "record 8: da is 1; with the start cell a = 3, b = 4, c = 5"},
        {KEMU, 8, 5, "5000", "record 8: the start cell a = 5000, b = 4, c = 5, beta = 100 is out"},
        {KEMU, 12, 2, "181", "record 12: 2-theta of line 2 is 181; it must be above 0"},
        {KEMU, 4, 2, "0", "record 4: QTolerance is 0; it must be greater than 0"},
        {KEMU, 4, 2, "0.05", "record 4: QTolerance is 0.05; the window in Q, 0.05, must lie"},
        {DUFALETH, 16, 1, "0.01 7*0", "record 16: measured_error of line 2 is 0; it must be"},
        {DUFALETH, 16, 1, "8*20", "record 16: measured_error of line 1 is 20; the window in Q"},
    };
    for (const auto& [program, record, place, value, error] : cases) {
        const std::string input = with_value(list.input_for(program), record, place, value);
        // The expected texts are parts of the messages, and several stop in the middle of a
        // sentence.
        expect_error(run_in_memory(program, input), error);
    }
}

TEST(PatternInput, RefusesAGridThatWouldNotAdvanceAndErrorsThatWouldOverflow) {
    const std::string input = line_list_of({"P 4/m m m", {4, 4, 5}}, 1).input_for(KEMU);
    // The line lies near Q = 0.04, where neighbouring stored values are about 4e-9 apart, so
    // adding 2e-10 changes nothing.
    expect_error(run_in_memory(KEMU, with_value(input, 4, 2, "1e-10")),
                 "steps of 2e-10 is too fine to reach the highest line, d = 4.99");
    expect_error(run_in_memory(KEMU, with_value(input, 8, 6, "1e30")), "record 8: da is 1e+30; ");
}

// Half a million grid points, at each of which h, k and l could take 41 values.
TEST(PatternInput, RefusesAFineGridOnlyWhereTheSearchHasTwoLoops) {
    // Two nested loops would mean 41 * 41 trials at each point, over 800 million in all; a single
    // loop needs about 20 million.
    for (const SystemCode system : {ORTHORHOMBIC, TETRAGONAL, HEXAGONAL, CUBIC}) {
        const LineList list{.system = system,
                            .wavelength1 = 0,
                            .start = {40, 40, 40},
                            .uncertainty = {},
                            .positions = {40, 1},
                            .tolerance = 1e-6};
        const RunResult run = run_in_memory(KEMU, list.input_for(KEMU));
        if (system == ORTHORHOMBIC) {
            expect_error(run, "steps of 2e-06 is too fine");
        } else {
            EXPECT_THAT(run.report, testing::HasSubstr("spektr")) << system << run.errors;
        }
    }
}

TEST(PatternInput, AnUnknownCodeLeavesTheReportAloneAndSaysSo) {
    for (const Program& program : {DUFALETH, KEMU}) {
        // The input ends with record 4, so the code must be judged before the header is read. The
        // accepted codes are the first space group numbers of their systems; 194 is a valid group
        // but not one of these.
        const RunResult run = run_in_memory(program, "\n\n\n194 0.001\n");
        // An unknown code is reported on the error stream, yet the run counts as successful.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.report + run.screen, "");
        EXPECT_THAT(run.errors,
                    testing::HasSubstr("194; this program handles 3, 16, 75, 143, 195"));
    }
}

}  // namespace
}  // namespace powder::test
