/*
 * Turns floats into report text by way of decimal digits held as characters. decimal_of extracts
 * the digits, rounded_to shortens them and with_point lays them out; the fixed and free forms
 * differ in how many digits they keep and where the point goes.
 */
#include "textio/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "textio/run_error.hpp"

namespace powder {
namespace {

constexpr int FREE_REAL_DECIMALS = 6;

/// The magnitude 0.digits x 10^point: `point` digits stand before the decimal point.
struct Decimal {
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as 0, which supplies both leading and trailing zeros.
    char digit(int place) const {
        return place >= 0 && place < std::ssize(digits) ? digits[place] : '0';
    }
};

Decimal decimal_of(float value) {
    if (!std::isfinite(value))
        throw RunError("a result is not a finite number; the input is far from any real pattern");

    // So many digits that the rounding of the last cannot carry into those that are shown.
    constexpr int PRECISION = 24;
    std::array<char, 40> text{};  // d.ddd...e+xx
    // Widening a float to double is exact, so no digit changes.
    const double magnitude = std::abs(value);
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::scientific, PRECISION)
                                .ptr;
    // The sign follows one digit, the point, PRECISION digits and the e.
    const char* const sign = &text[PRECISION + 3];
    int exponent = 0;
    // from_chars accepts a minus but not a plus.
    std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
    // One digit more than is shown, to decide the rounding. 12.25 is 1.225e+01, so its point is 2.
    return {text[0] + std::string(&text[2], REAL_SIGNIFICANT_DIGITS), exponent + 1};
}

/// `kept` is 0 or less for a number below the last place shown.
Decimal rounded_to(Decimal number, int kept) {
    const bool round_up = number.digit(kept) >= '5';
    number.digits.resize(std::max(kept, 0), '0');
    if (!round_up) return number;

    // Trailing nines become zeros, which digit() supplies: 1299 rounds up to 13.
    const std::size_t last = number.digits.find_last_not_of('9');
    // Nothing but nines, or no digits kept: 0.00006 to four decimals becomes a 1 in the fourth
    // place.
    if (last == std::string::npos) return {"1", number.point + 1};
    number.digits.resize(last + 1);
    ++number.digits.back();
    return number;
}

/// The digits with the decimal point after the first `point` of them.
std::string with_point(bool negative, const Decimal& number, int point, int decimals) {
    std::string text = negative ? "-" : "";
    for (int place = 0; place < point; ++place) text += number.digit(place);
    text += '.';
    for (int place = point; place < point + decimals; ++place) text += number.digit(place);
    return text;
}

}  // namespace

std::string fixed_real_text(float value, int decimals) {
    // decimal_of would give zero a point of 1 and so a digit before the point.
    const Decimal exact = value == 0 ? Decimal{} : decimal_of(value);
    const Decimal number =
        rounded_to(exact, std::min(exact.point + decimals, REAL_SIGNIFICANT_DIGITS));
    // The sign comes from the unrounded value, so -1e-9 shows as -.0000.
    return with_point(value < 0, number, number.point, decimals);
}

std::string free_real_text(float value) {
    // NaN and infinity fail this test and reach decimal_of, which throws.
    if (std::abs(value) >= 1 && std::abs(value) < 1e7f)
        return fixed_real_text(value, FREE_REAL_DECIMALS);

    const Decimal number = rounded_to(decimal_of(value), REAL_SIGNIFICANT_DIGITS);
    // Taken after rounding, which may have raised the point.
    const int exponent = number.point - 1;
    return with_point(value < 0, number, 1, FREE_REAL_DECIMALS) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

std::string short_text(double value) {
    std::array<char, 32> text{};
    char* const end = std::to_chars(text.data(), text.data() + text.size(),
                                    static_cast<float>(value), std::chars_format::general)
                          .ptr;
    return {text.data(), end};
}

std::string right_justified(const std::string& text, int width) {
    // Without the lower bound, a negative count would turn into a huge size.
    return std::string(std::max<std::ptrdiff_t>(width - std::ssize(text), 0), ' ') + text;
}

}  // namespace powder
