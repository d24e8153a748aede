// Linear least squares over the points of zones, for amplitudes and for cell terms alike.
#pragma once

#include <span>
#include <vector>

#include "crystal/real.hpp"

namespace powder::search {

/// The derivative of the calculated count by one unknown, at each point.
using Gradient = std::vector<Real>;

/// The sums are stored reals that grow point by point. There is one gradient for each unknown.
class NormalEquations {
public:
    explicit NormalEquations(std::size_t unknowns);

    void add_to_matrix(std::span<const Gradient> gradients);
    void add_to_right_side(std::span<const Gradient> gradients, std::span<const double> misfit);
    void clear_right_side();

    /// The increments of the unknowns after so many Gauss-Seidel sweeps from 0.
    std::vector<Real> solve(int sweeps) const;

private:
    std::vector<std::vector<Real>> matrix_;
    std::vector<Real> right_side_;
};

}  // namespace powder::search
