// Least squares after each indexed line. The terms are fitted to the measured Q of the lines so
// far, the window terms to the residuals that these lines had when they were indexed.
#pragma once

#include <array>

#include "crystal/gauss_seidel.hpp"
#include "indexing/candidate_search.hpp"
#include "indexing/pattern.hpp"

namespace powder::indexing {

/// A measured line with one of its candidates.
struct IndexedLine {
    Reflection line;
    HklCandidate candidate;
    TermFactors factors;
};

/// The normal equations of one class; each refinement has its own order of the unknowns.
struct NormalSums {
    SquareMatrix<double, 4> matrix{};
    std::array<Real, 4> q{};
    std::array<Real, 4> residual{};
    int indexed_count = 0;  ///< with the line at hand, whether or not all entered the sums
};

/// Monoclinic: A, C, B, D.
void refine_monoclinic_cell(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell);

/// Orthorhombic: A, B, C, from the seventh line on.
void refine_cell_gauss_seidel(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell);

/// Tetragonal and hexagonal: A and C, as soon as the lines determine both.
void refine_cell_cramer(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell);

void refine_cubic_cell(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell);

}  // namespace powder::indexing
