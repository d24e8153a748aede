#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "crystal/real.hpp"

namespace powder {

template <class Element, std::size_t SIZE>
using SquareMatrix = std::array<std::array<Element, SIZE>, SIZE>;

/// Moves `x` toward the solution of matrix * x = right_side by a fixed number of sweeps; there is
/// no test of convergence. Only the first x.size() rows and columns count. An unknown with a zero
/// diagonal, about which the data say nothing, keeps its value. `Remainder` is the precision in
/// which a row's remainder is held before it is divided.
template <class Remainder = Real, class Matrix>
void solve_gauss_seidel(const Matrix& matrix, std::span<const Real> right_side, std::span<Real> x,
                        int sweeps) {
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (std::size_t row = 0; row < x.size(); ++row) {
            if (matrix[row][row] == 0) continue;
            double remainder = right_side[row];
            for (std::size_t column = 0; column < x.size(); ++column)
                if (column != row) remainder -= matrix[row][column] * x[column];
            x[row] = static_cast<Remainder>(remainder) / matrix[row][row];
        }
    }
}

}  // namespace powder
