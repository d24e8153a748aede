/*
 * Adds the index factors of a newly indexed line to running normal sums, then solves them twice
 * with the same matrix: against the measured Q for the terms, against the residuals for the window
 * terms. Monoclinic and orthorhombic cells are improved by Gauss-Seidel sweeps from their present
 * values, two unknowns are solved by Cramer's rule, and one by a division. The sums carry over
 * from call to call, so one set must stay with one refinement, whose order of unknowns it has.
 */
#include "indexing/refinement.hpp"

namespace powder::indexing {
namespace {

constexpr int MONOCLINIC_SWEEPS = 5;
constexpr int ORTHORHOMBIC_SWEEPS = 10;
constexpr int ORTHORHOMBIC_UNREFINED_LINES = 6;

/// `Sum` is the precision of the matrix: a stored real, or a double for exact integer sums.
template <class Sum, std::size_t SIZE>
void add_line(NormalSums& sums, const std::array<double, SIZE>& factors,
              const IndexedLine& indexed) {
    for (std::size_t row = 0; row < SIZE; ++row) {
        sums.q[row] += factors[row] * indexed.line.q_value;
        sums.residual[row] += factors[row] * indexed.candidate.residual;
        for (std::size_t column = 0; column < SIZE; ++column) {
            double& element = sums.matrix[row][column];
            // The cast rounds after each addition, although the element is stored as a double.
            element = static_cast<Sum>(element + factors[row] * factors[column]);
        }
    }
}

void sweep_monoclinic(const NormalSums& sums, std::span<const Real> right_side,
                      ReciprocalCell& fit) {
    std::array x{fit.A, fit.C, fit.B, fit.D};
    solve_gauss_seidel(sums.matrix, right_side, x, 1);
    // The unknowns are ordered A, C, B, D, so B and C change places on the way back.
    fit = {.A = x[0], .B = x[2], .C = x[1], .D = x[3]};
}

void sweep_orthorhombic(const NormalSums& sums, std::span<const Real> right_side,
                        ReciprocalCell& fit) {
    std::array x{fit.A, fit.B, fit.C};
    solve_gauss_seidel<double>(sums.matrix, right_side, x, ORTHORHOMBIC_SWEEPS);
    fit = {x[0], x[1], x[2]};
}

void solve_cramer(const NormalSums& sums, std::span<const Real> right_side, ReciprocalCell& fit) {
    const double aa = sums.matrix[0][0];
    const double ac = sums.matrix[0][1];
    const double cc = sums.matrix[1][1];
    const Real determinant = cc * aa - ac * ac;
    // Lines with proportional factors cannot separate A and C, and the fit stays as it was. One
    // line with factors 1, 1 gives 1 * 1 - 1 * 1 = 0; a second with 4, 0 makes it 1 * 17 - 1 * 1 =
    // 16.
    if (determinant == 0) return;
    fit.A = (cc * right_side[0] - ac * right_side[1]) / determinant;
    fit.C = (right_side[1] * aa - right_side[0] * ac) / determinant;
}

}  // namespace

// The line enters the sums again before every sweep. All lines end up with the same weight.
void refine_monoclinic_cell(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell) {
    const TermFactors& factors = indexed.factors;
    for (int sweep = 0; sweep < MONOCLINIC_SWEEPS; ++sweep) {
        // In the first sweep the new line counts once against five times for each line refined
        // before it.
        add_line<double>(sums, std::array{factors.A, factors.C, factors.B, factors.D}, indexed);
        sweep_monoclinic(sums, sums.q, cell.terms);
        sweep_monoclinic(sums, sums.residual, cell.windows);
    }
}

void refine_cell_gauss_seidel(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell) {
    const TermFactors& factors = indexed.factors;
    // This must be formed before add_line, which rounds the same element; the exact sum is put
    // back afterwards.
    const double sum_of_l4 = sums.matrix[2][2] + square(factors.C);  // the one exact sum
    add_line<Real>(sums, std::array{factors.A, factors.B, factors.C}, indexed);
    sums.matrix[2][2] = sum_of_l4;

    // The early lines are in the sums by now, so the first solution rests on them too.
    if (sums.indexed_count <= ORTHORHOMBIC_UNREFINED_LINES) return;
    sweep_orthorhombic(sums, sums.q, cell.terms);
    sweep_orthorhombic(sums, sums.residual, cell.windows);
}

void refine_cell_cramer(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell) {
    add_line<Real>(sums, std::array{indexed.factors.A, indexed.factors.C}, indexed);
    solve_cramer(sums, sums.q, cell.terms);
    solve_cramer(sums, sums.residual, cell.windows);
}

// No window reaches Q = 0, so the index sum of a line is never 0.
void refine_cubic_cell(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell) {
    add_line<Real>(sums, std::array{indexed.factors.A}, indexed);
    // Factors 1 and 2 with Q = 0.11 and 0.20 give (0.11 + 0.40) / (1 + 4) = 0.102.
    cell.terms.A = sums.q[0] / sums.matrix[0][0];
    cell.windows.A = sums.residual[0] / sums.matrix[0][0];
}

}  // namespace powder::indexing
