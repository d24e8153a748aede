/*
 * Checks small numerical helpers with inputs whose results can be worked out by hand. They cover
 * the rounding of Real, the solving for indices, the conversion to angles, the grid in Q and a
 * linear solver. The tests share no state.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "crystal/angles.hpp"
#include "crystal/gauss_seidel.hpp"
#include "crystal/index_solvers.hpp"
#include "crystal/q_grid.hpp"
#include "tests/support/symmetry.hpp"

namespace powder::test {
namespace {

using testing::ElementsAre;

TEST(Real, RoundsOnlyWhenItIsStored) {
    const Real large = 16777216;
    const Real one = 1;
    // 16777217 lies halfway between two stored values; the conversion in the next line rounds it
    // to the even one, 16777216.
    EXPECT_EQ(large + one - large, 1);
    EXPECT_EQ(Real(large + one) - large, 0);
}

TEST(DecomposeIndexSum, FindsEverySolutionInOrder) {
    for (const SystemCode system : {TETRAGONAL, HEXAGONAL, CUBIC}) {
        std::map<int, std::vector<Hkl>> by_sum{{0, {Hkl{}}}};
        for (const Hkl hkl : index_domain(system, 20))
            if (system == CUBIC || hkl.l == 0)
                by_sum[static_cast<int>(term_factors(system, hkl).A)].push_back(hkl);

        // No sum up to 400 needs an index above 20, so the domain above is wide enough. For a sum
        // without solutions the map supplies an empty list.
        for (int sum = -2; sum <= 400; ++sum) {
            if (system != CUBIC) std::ranges::sort(by_sum[sum], {}, &Hkl::k);
            EXPECT_EQ(decompose_index_sum(system, sum), by_sum[sum]) << system << ": " << sum;
        }
    }
}

TEST(SolveMonoclinicH, RoundsHalvesAwayFromZero) {
    const ReciprocalCell cube{1, 1, 1, 0};
    EXPECT_THAT(solve_monoclinic_h(cube, 0, 0.16), ElementsAre(0, 0));
    EXPECT_THAT(solve_monoclinic_h(cube, 0, 0.25), ElementsAre(1, -1));
    EXPECT_THAT(solve_monoclinic_h(cube, 0, 6.25), ElementsAre(3, -3));
    // h^2 + 2 h + 4 = 12, and h^2 + 9 = 5, which has no real root
    EXPECT_THAT(solve_monoclinic_h({1, 1, 1, 1}, 2, 12), ElementsAre(2, -4));
    EXPECT_THAT(solve_monoclinic_h(cube, 3, 5), ElementsAre(2, -2));
}

TEST(ReciprocalCell, DescribesACellOnlyWhileQIsPositive) {
    // 4 A C - D^2 must be positive. It is 0.39 here and 0 with D = 2, where 1 0 -1 would have Q =
    // 1 + 1 - 2 = 0.
    EXPECT_TRUE(describes_cell(MONOCLINIC, {1, 1, 1, -1.9}));
    EXPECT_FALSE(describes_cell(MONOCLINIC, {1, 1, 1, 2}));
    EXPECT_FALSE(describes_cell(MONOCLINIC, {-1, 1, -1, 3}));
    EXPECT_FALSE(describes_cell(ORTHORHOMBIC, {1, 0, 1}));
    EXPECT_FALSE(describes_cell(TETRAGONAL, {.A = 1, .C = HUGE_VAL}));
    EXPECT_FALSE(describes_cell(CUBIC, {.A = NAN}));
}

TEST(Angles, EndAtTheReachOfTheWavelength) {
    EXPECT_NEAR(*line_two_theta(0.5), 60, 0.001);
    EXPECT_NEAR(*profile_two_theta(0.25, 2), 60, 0.001);
    EXPECT_FALSE(line_two_theta(1));
    EXPECT_FALSE(profile_two_theta(1.01, 2));
}

TEST(QGrid, IncludesItsLimitAndKnowsWhenItWouldStall) {
    std::vector<double> points;
    for (const Real q : QGrid{.start = 1, .limit = 2, .tolerance = 0.25}) points.push_back(q);
    EXPECT_THAT(points, ElementsAre(1, 1.5, 2));
    // The step is twice the tolerance, and 2e-8 added to a value just below 1 is lost when the sum
    // is stored.
    EXPECT_FALSE((QGrid{.start = 0, .limit = 1, .tolerance = 1e-8}).advances());
}

TEST(GaussSeidel, UsesTheNewestValuesAndSkipsAnEmptyRow) {
    const SquareMatrix<Real, 3> matrix{{{2, 1, 0}, {1, 2, 0}, {0, 0, 0}}};
    std::array<Real, 3> x{0, 0, 7};
    // One sweep gives x0 = 4 / 2 = 2 and then x1 = (5 - 2) / 2 = 1.5; with the old x0 it would be
    // 2.5.
    solve_gauss_seidel(matrix, std::array<Real, 3>{4, 5, 0}, x, 1);
    EXPECT_THAT(x, ElementsAre(2.0, 1.5, 7.0));
}

}  // namespace
}  // namespace powder::test
