/*
 * Pins down the exact characters of reports: reals in free form, the spacing and breaking of free
 * lines, and fixed layouts. Fixed lines are collected in a string through the writer's callback,
 * so their line ends are compared too.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "textio/number_text.hpp"
#include "textio/report_writer.hpp"
#include "textio/run_error.hpp"

namespace powder::test {
namespace {

using testing::ElementsAre;

template <class... Values>
std::string fixed_line(const LineLayout& layout, const Values&... values) {
    // Text is appended, so the result is the same however many pieces the writer hands over.
    std::string report;
    ReportWriter([&](std::string_view text) {
        report += text;
    }).write_fixed_line(layout, values...);
    return report;
}

TEST(FreeFormat, ShowsSevenDigitsOfAReal) {
    // 12345665 lies halfway between two seven-digit values; rounding to even would give
    // 1.234566E+07.
    const std::pair<float, std::string> cases[] = {
        {0.5f, "5.000000E-01"},        {12.25f, "12.250000"},     {1234567.0f, "1234567.000000"},
        {12345678.0f, "1.234568E+07"}, {-3.0f, "-3.000000"},      {0.0f, "0.000000E+00"},
        {123.4568f, "123.456800"},     {-0.05f, "-5.000000E-02"}, {1234566.5f, "1234567.000000"},
        {12345665.0f, "1.234567E+07"},                           // halves
        {0.01f, "1.000000E-02"},       {1e20f, "1.000000E+20"},  // 0.01f is 0.0099999998
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(free_real_text(value), text);
}

TEST(FreeFormat, SpacesAndBreaksLines) {
    EXPECT_THAT(FreeLine().lines(), ElementsAre(" "));
    EXPECT_THAT(FreeLine("no zona", 75).lines(), ElementsAre(" no zona         75"));
    EXPECT_THAT(FreeLine(INT32_MIN, INT32_MIN).lines(), ElementsAre(" -2147483648 -2147483648"));
    // Five values fill 72 columns; the sixth needs 12 more and moves to a new line.
    EXPECT_THAT(
        FreeLine(1, 2.0, 3, 4.0, 5.0, 6).lines(),
        ElementsAre("           1        2.000000           3        4.000000        5.000000",
                    "           6"));
    // A number is not split: " c=" ends the line at column 78 and its 15-character value follows
    // on the next.
    EXPECT_THAT(
        FreeLine(" a=", 1.0, " da=", 2.0, " b=", 3.0, " db=", 4.0, " c=", 5.0, " dc=", 6.0).lines(),
        ElementsAre("  a=       1.000000 da=       2.000000 b=       3.000000 db=       "
                    "4.000000 c=",
                    "       5.000000 dc=       6.000000"));

    // Text is split: blank, 67 letters and the 11-character integer leave one of 80 columns, which
    // takes the "a".
    const std::string wide(67, 'x');
    EXPECT_THAT(FreeLine(wide, 1, "abc").lines(), ElementsAre(' ' + wide + "          1a", " bc"));
}

TEST(FixedLayout, RoundsARealIntoItsField) {
    // 99.999 fits its field until rounding makes it 100.00, six characters for a width of 5.
    const std::tuple<int, int, double, std::string> cases[] = {
        {8, 4, 0.5, "   .5000"},        {8, 4, 0.0, "   .0000"},       {8, 4, 0.99999, "  1.0000"},
        {9, 6, 12.345679, "12.345680"}, {10, 4, 123.45, "  123.4500"}, {8, 4, 1234.5, "********"},
        {5, 2, 100.0, "*****"},         {5, 2, 99.999, "*****"},       {5, 2, 0.125, "  .13"},
        {5, 2, -0.125, " -.13"},        {8, 4, -1e-9, "  -.0000"},     {8, 4, 0.00006, "   .0001"},
        {5, 2, 1.005, " 1.00"},  // as a float, 1.005 is 1.00499999
    };
    for (const auto& [width, decimals, value, text] : cases)
        EXPECT_EQ(fixed_line(F(width, decimals), value), text + "\r\n");
}

TEST(FixedLayout, EndsWhereTheValuesEnd) {
    EXPECT_EQ(fixed_line({I(5), I(2)}, -12, 100), "  -12**\r\n");
    // The third integer has no value, so the blanks before it and the "!" after it are dropped.
    EXPECT_EQ(fixed_line({2 * LineLayout{I(2), X(1)}, "v=", X(4), I(2), "!"}, 1, 2),
              " 1  2 v=\r\n");
    // Blanks before a line end or at the end of the layout are not written.
    EXPECT_EQ(fixed_line({X(3), NEW_LINE, NEW_LINE, X(2), "name", X(1)}), "\r\n\r\n  name\r\n");
}

TEST(Report, RefusesWhatIsNotANumber) {
    EXPECT_THROW(FreeLine(std::nan("")), RunError);
    // Infinity has to throw rather than show as a field of asterisks.
    EXPECT_THROW(fixed_line(F(8, 4), HUGE_VAL), RunError);
}

}  // namespace
}  // namespace powder::test
