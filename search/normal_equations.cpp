/*
 * Sums up the normal equations of a least-squares fit and solves them by Gauss-Seidel sweeps. The
 * matrix collects the products of the gradients in pairs, the right side those of each gradient
 * with the misfit. Both go on from what is stored, so calls for several zones add up, and clearing
 * the right side alone lets the same matrix serve for a new misfit.
 */
#include "search/normal_equations.hpp"

#include <algorithm>

#include "crystal/gauss_seidel.hpp"

namespace powder::search {
namespace {

// The length of the gradient sets the number of points, so `values` must have at least as many.
template <class Values>
Real add_products(Real sum, const Gradient& gradient, const Values& values) {
    for (std::size_t i = 0; i < gradient.size(); ++i) sum += gradient[i] * values[i];
    return sum;
}

}  // namespace

NormalEquations::NormalEquations(std::size_t unknowns)
    : matrix_(unknowns, std::vector<Real>(unknowns)), right_side_(unknowns) {}

void NormalEquations::add_to_matrix(std::span<const Gradient> gradients) {
    for (std::size_t row = 0; row < gradients.size(); ++row) {
        for (std::size_t column = 0; column <= row; ++column) {
            // The matrix is symmetric, so one triangle is summed and mirrored.
            matrix_[column][row] = matrix_[row][column] =
                add_products(matrix_[row][column], gradients[row], gradients[column]);
        }
    }
}

void NormalEquations::add_to_right_side(std::span<const Gradient> gradients,
                                        std::span<const double> misfit) {
    for (std::size_t row = 0; row < gradients.size(); ++row)
        right_side_[row] = add_products(right_side_[row], gradients[row], misfit);
}

void NormalEquations::clear_right_side() {
    std::ranges::fill(right_side_, Real());
}

std::vector<Real> NormalEquations::solve(int sweeps) const {
    std::vector<Real> increments(right_side_.size());
    solve_gauss_seidel(matrix_, right_side_, increments, sweeps);
    return increments;
}

}  // namespace powder::search
