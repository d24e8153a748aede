/*
 * Fits a cubic to the low points of a profile by least squares and subtracts it. Accepted points
 * go into running sums, from which an iterative solver improves the curve; the curve in turn
 * decides which points are accepted next. The result therefore depends on the order of the points.
 */
#include "search/background.hpp"

#include <cmath>

#include "crystal/gauss_seidel.hpp"

namespace powder::search {
namespace {

constexpr int BACKGROUND_SWEEPS = 6;

Count background_at(const BackgroundPolynomial& c, double x) {
    // The value is cut to a Count, both for the test in the fit and for the subtraction.
    // Reordering the sum can change its rounding and so the cut value.
    return truncated(c[2] * x * x + c[3] * (x * x * x) + c[1] * x + c[0]);
}

class BackgroundSums {
public:
    void add_point(double x, double y) {
        // Row plus column reaches 3 + 3, hence powers 0 to 6. A point x = 2, y = 5 adds 8 to
        // `matrix_[1][2]` and 20 to `right_side_[2]`.
        std::array<Real, 7> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * x;
        for (std::size_t row = 0; row < right_side_.size(); ++row) {
            right_side_[row] += y * powers[row];
            for (std::size_t column = 0; column < right_side_.size(); ++column)
                matrix_[row][column] += powers[row + column];
        }
    }

    void improve(BackgroundPolynomial& curve) const {
        solve_gauss_seidel(matrix_, right_side_, curve, BACKGROUND_SWEEPS);
    }

private:
    SquareMatrix<Real, 4> matrix_{};
    std::array<Real, 4> right_side_{};
};

}  // namespace

BackgroundPolynomial fit_cubic_background(std::span<const Count> counts, Real margin_factor) {
    const int point_count = static_cast<int>(counts.size());
    const auto count_at = [&](int point) { return static_cast<double>(counts[point - 1]); };
    // There must be at least one count. A first count of 400 and a factor of 2 give a margin of
    // 40. Points below the curve are always accepted.
    const Real margin = margin_factor * std::sqrt(count_at(1));
    BackgroundPolynomial curve{count_at(1)};
    const auto is_background = [&](int point) {
        return count_at(point) - margin <= static_cast<double>(background_at(curve, point));
    };

    // First against the level of the first count, with both ends of the profile as anchors.
    BackgroundSums sums;
    for (int point = 1; point <= point_count; ++point) {
        // With 1000 points the anchors are 1 to 19 and 981 to 1000.
        const bool is_anchor = point < ZONE_SEARCH_START || point > point_count - ZONE_SEARCH_START;
        if (is_anchor || is_background(point)) sums.add_point(point, count_at(point));
    }
    sums.improve(curve);

    // Then, on top of the same sums, against a curve that follows every point it accepts.
    for (int point = 1; point <= point_count; ++point) {
        if (!is_background(point)) continue;
        // A point accepted in both passes is in the sums twice and weighs double.
        sums.add_point(point, count_at(point));
        sums.improve(curve);
    }
    return curve;
}

std::vector<Count> subtract_background(std::span<const Count> counts,
                                       const BackgroundPolynomial& background) {
    std::vector<Count> net;
    int point = 0;
    for (const Count count : counts) net.push_back(count - background_at(background, ++point));
    return net;
}

}  // namespace powder::search
