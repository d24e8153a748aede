// The suite's arithmetic: reals are stored in single precision, expressions are evaluated in
// double.
#pragma once

#include <cstdint>

namespace powder {

/// A stored real. It takes part in every expression as a double and is rounded on assignment, so
/// `Real r = q - h * h * A;` rounds once. Literals that a float does not hold exactly carry the
/// suffix f.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double value) : value_(static_cast<float>(value)) {}

    constexpr operator double() const { return value_; }
    constexpr Real& operator+=(double term) { return *this = *this + term; }

private:
    float value_ = 0;
};

constexpr double square(double x) {
    return x * x;
}

/// `x` held within -bound..bound, so that its conversion to an integer is defined even for NaN.
constexpr double saturated(double x, double bound) {
    const double capped = x < bound ? x : bound;
    return capped > -bound ? capped : -bound;
}

/// Truncation toward zero. The bound leaves room to add up thousands of results.
constexpr std::int64_t truncated(double x) {
    return static_cast<std::int64_t>(saturated(x, 1e15));
}

/// Beyond every Miller index and index sum, with room for the sums in the reflection conditions.
constexpr double MAX_ROUNDED = 1e8;

/// trunc(x + 0.5): the nearest integer, unless x is negative.
constexpr int rounded(double x) {
    return static_cast<int>(saturated(x + 0.5, MAX_ROUNDED));
}

}  // namespace powder
