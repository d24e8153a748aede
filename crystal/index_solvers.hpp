// From a value of Q back to Miller indices.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "crystal/hkl.hpp"
#include "crystal/reciprocal_cell.hpp"

namespace powder {

/// Every solution in the system's index domain of h^2 + k^2 = sum (tetragonal) or
/// h^2 + h k + k^2 = sum (hexagonal), by increasing k and with l = 0; or of h^2 + k^2 + l^2 = sum
/// (cubic), by increasing h, then k. The other systems have no index sum.
std::vector<Hkl> decompose_index_sum(SystemCode system, int sum);

/// The integers nearest to the two roots h of A h^2 + D l h + C l^2 = target, the larger first.
/// Without real roots there is still an answer, which the caller's residual then judges.
inline std::array<int, 2> solve_monoclinic_h(const ReciprocalCell& terms, int l, Real target) {
    const Real p = l * terms.D;
    const Real root = std::sqrt(std::abs(p * p - 4 * terms.A * (terms.C * square(l) - target)));
    const auto nearest = [](Real x) {
        return static_cast<int>(saturated(x + std::copysign(0.5, x), MAX_ROUNDED));
    };
    return {nearest((-p + root) / 2 / terms.A), nearest((-p - root) / 2 / terms.A)};
}

/// The least Q that l = 1 can add, whatever h: C - D^2 / 4A. It bounds l in a monoclinic search.
inline Real least_monoclinic_c(const ReciprocalCell& terms) {
    return terms.C - terms.D * terms.D / 4 / terms.A;
}

/// What h and l leave of `remainder`, the part of a monoclinic Q that k does not account for.
inline Real monoclinic_residual(const ReciprocalCell& terms, Real remainder, double h, double l) {
    return remainder - h * h * terms.A - l * l * terms.C - h * l * terms.D;
}

}  // namespace powder
