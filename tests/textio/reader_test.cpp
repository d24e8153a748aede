/*
 * Feeds text to the reader and checks what lands in the targets, or which error comes out. The
 * success cases read three reals and then an integer from the following record, so a request that
 * consumes too much or too little shows up in the second read. The failure cases go through
 * failure_of, which turns a RunError into its record number and message.
 */
#include <gmock/gmock.h>

#include "textio/free_format_reader.hpp"
#include "textio/run_error.hpp"

namespace powder::test {
namespace {

using namespace std::string_literals;

// No input below spells this number, so a target that still holds it was left alone.
constexpr float KEPT = -99;

TEST(FreeFormatReader, FillsThreeRealsAndGoesOnWithTheNextRecord) {
    // In "1 99999999999999999999*2" the repeat count saturates instead of overflowing, and the two
    // remaining targets get 2.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"1 2\t3 4 and a comment", {1, 2, 3}},
        {"1\r\n  \r\n\r\n2 3\r", {1, 2, 3}},
        {"1.0 , 2.0,3.0", {1, 2, 3}},
        {"1\n,2,\n3", {1, 2, 3}},
        {"1.0,,3.0", {1, KEPT, 3}},
        {"1,\n ,3", {1, KEPT, 3}},
        {",2,,", {KEPT, 2, KEPT}},
        {"3*0.5", {0.5, 0.5, 0.5}},
        {"2* 3", {KEPT, KEPT, 3}},
        {"2*,3", {KEPT, KEPT, 3}},
        {"1 99999999999999999999*2", {1, 2, 2}},
        {"1.0 / 2 3", {1, KEPT, KEPT}},
        {"1,2/", {1, 2, KEPT}},
        {"+.5 -2. 12", {0.5, -2, 12}},
        {"1.5E2 25d-2 -1D+1", {150, 0.25, -10}},
        {"1e-50 1e-999 3.4028235e38", {0, 0, 3.4028235e38f}},
    };
    for (const auto& [text, expected] : cases) {
        // Where a case ends in \r, the added \n completes a CRLF line end. The integer's magnitude
        // fits 32 bits only with its minus sign.
        FreeFormatReader reader(text + "\n-2147483648");
        std::vector<RealField> reals(3, RealField{"x", KEPT});
        IntegerField next{"n"};
        reader.read_free_values(reals);
        reader.read_free_values(next);
        EXPECT_EQ((std::vector{reals[0].value, reals[1].value, reals[2].value}), expected) << text;
        EXPECT_EQ(next.value, INT32_MIN) << text;
    }
}

/// Skips a record, reads an integer n and a real x, and demands that x be positive.
std::string failure_of(const std::string& text) {
    try {
        FreeFormatReader reader(text);
        IntegerField n{"n"};
        RealField x{"x"};
        // Without targets a request still uses up one record, which is why most inputs below start
        // with \n.
        reader.read_free_values();
        reader.read_free_values(n, x);
        // The record in this error is the one stored in x when it was read, 4 for "\n1\n\n-0.25".
        x.require_positive();
    } catch (const RunError& error) {
        return std::to_string(error.place().record) + ": " + error.what();
    }
    return "none";
}

TEST(FreeFormatReader, SaysWhereAndWhyItFails) {
    // The s suffix keeps the NUL bytes in the text; a plain literal would end at the first one.
    const std::pair<std::string, std::string> cases[] = {
        {"\n1 2\x1A\0\0"s, "none"},
        {"", "1: expected a record of free text, found the end of the file"},
        {"\n1\n \n\x1A", "4: expected x, found the end of the file"},
        {"\n12.0 1", "2: expected an integer for n, found \"12.0\""},
        {"\n1e2 1", "2: expected an integer for n, found \"1e2\""},
        {"\n- 1", "2: expected an integer for n, found \"-\""},
        {"\n2147483648 1", "2: expected a 32-bit integer for n, found \"2147483648\""},
        {"\n1 4e38", "2: expected a real in the single-precision range for x, found \"4e38\""},
        {"\n1 1e999", "2: expected a real in the single-precision range for x, found \"1e999\""},
        {"\n1\n1\r\x01", "3: expected a real for x, found \"1??\""},
        {"\n1\n\n-0.25", "4: x is -0.25; it must be greater than 0"},
        {"\n1 /", "2: x is 0; it must be greater than 0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(failure_of(text), expected);

    // strtod alone would accept nan, inf and 0x10, so these check the reader's own grammar.
    for (const char* real : {"nan", "inf", "0x10", ".", "1e", "e5", "1.2.3", "1+2", "+-1", "1e2.0"})
        EXPECT_THAT(failure_of("\n1 "s + real), testing::HasSubstr("expected a real")) << real;
    for (const char* repeat : {"0*1", "-2*1", "1.5*1", "*1", "2*3*1"})
        EXPECT_THAT(failure_of("\n"s + repeat), testing::HasSubstr("repeat count")) << repeat;
}

}  // namespace
}  // namespace powder::test
