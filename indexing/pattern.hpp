// A measured line list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "crystal/reciprocal_cell.hpp"

namespace powder::indexing {

constexpr int MAX_PATTERN_LINES = 200;

struct StartCell {
    Cell cell;
    Cell uncertainty;
};

struct PatternHeader {
    Real wavelength1;                ///< Angstrom; 0 if the lines are given as d
    Real wavelength2;                ///< for the later lines, and for the calculated pattern
    int first_line_wavelength2 = 0;  ///< counted from 1
    int line_count = 0;
    StartCell start;
    std::size_t record = 0;  ///< where the start cell stands in the input file
};

inline bool has_two_theta_data(const PatternHeader& header) {
    return header.wavelength1 > 0;
}

/// One measured line.
struct Reflection {
    Real measured_value;  ///< 2-theta in degrees, or d in Angstrom
    Real measured_error;  ///< in the same unit; dufaleth only
    Real d_spacing;
    Real d_error;  ///< dufaleth only
    Real q_value;
    Real q_window;  ///< how far a calculated Q may lie from q_value
};

struct Pattern {
    PatternHeader header;
    std::vector<Reflection> lines;  ///< in input order; never empty

    /// The ends of the pattern in Q. In an ordered list they are the first and the last line, even
    /// if another line has the same Q.
    const Reflection& lowest() const {
        return *std::ranges::min_element(lines, {}, &Reflection::q_value);
    }
    const Reflection& highest() const {
        return *std::ranges::max_element(lines.rbegin(), lines.rend(), {}, &Reflection::q_value);
    }
};

}  // namespace powder::indexing
