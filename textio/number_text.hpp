// Numbers as text, whatever the locale.
#pragma once

#include <string>

namespace powder {

constexpr int REAL_SIGNIFICANT_DIGITS = 7;

// The two forms of a real in a report. Both round the exact decimal value of the float, halves
// away from zero, and show digits beyond the significant ones as 0. Infinity and NaN are a
// RunError: they never reach a report.

/// No zero before the point: .5000, -.0000, 12.345680.
std::string fixed_real_text(float value, int decimals);

/// Six decimals from 1 up to 10^7, otherwise d.ddddddE+xx.
std::string free_real_text(float value);

/// For messages: the shortest text that reads back as the same single-precision value.
std::string short_text(double value);

/// Text that is too long stays as it is.
std::string right_justified(const std::string& text, int width);

}  // namespace powder
