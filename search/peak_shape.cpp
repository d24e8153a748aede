/*
 * Models the counts of a zone as a sum of doublets, each with its own position and amplitude but
 * all with one half width, and subtracts them from the observed counts.
 */
#include "search/peak_shape.hpp"

#include <algorithm>

namespace powder::search {
namespace {

/// sqrt(2) - 1, which makes the height 1/2 at one half width from the peak.
constexpr Real SHAPE_WIDTH_FACTOR = 0.414f;

/// The area of a squared Lorentzian over its height and half width: pi / 2 / sqrt(0.414).
constexpr Real AREA_TO_HEIGHT_FACTOR = 2.44f;

constexpr Real KA2_INTENSITY_RATIO = 0.5;

// Needs at least one shape, since the first sets the number of points.
Curve evaluate_doublet_profile(std::span<const Curve> shapes, std::span<const Real> amplitudes) {
    Curve sum(shapes.front().size());
    for (std::size_t slot = 0; slot < shapes.size(); ++slot)
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += amplitudes[slot] * shapes[slot][i];
    return sum;
}

}  // namespace

Real estimate_peak_width(const Zone& zone) {
    Real area;
    for (const double count : zone.zone_counts) area += count;
    // An area of 1220 with a highest count of 100 gives 1220 / 2.44 / 100 = 5 points.
    return area / AREA_TO_HEIGHT_FACTOR / Real(std::ranges::max(zone.zone_counts));
}

// A half width of 5 gives 25 / 0.414 = 60.4; five points from the peak the height is then 1 /
// 1.414^2 = 0.5.
PeakShape::PeakShape(Real half_width) : width_term_(square(half_width) / SHAPE_WIDTH_FACTOR) {}

Curve PeakShape::in_zone(const Zone& zone, Real position) const {
    const int point_count = zone.point_count();
    Curve shape(point_count);
    // Points count from 1, as positions do, while the curve is indexed from 0.
    for (int point = 1; point <= point_count; ++point) {
        const double u = point - position;
        // The companion peaks at position + ka2_shift: position 10 and shift 2 put it at point 12.
        const double v = (point - zone.ka2_shift) - position;
        shape[point - 1] = 1 / square(1 + u * u / width_term_) +
                           KA2_INTENSITY_RATIO / square(1 + v * v / width_term_);
    }
    return shape;
}

Curve zone_misfit(const Zone& zone, std::span<const Curve> shapes,
                  std::span<const Real> amplitudes) {
    Curve misfit = evaluate_doublet_profile(shapes, amplitudes);
    for (std::size_t i = 0; i < misfit.size(); ++i)
        misfit[i] = zone.zone_counts[i] - Real(misfit[i]);
    return misfit;
}

}  // namespace powder::search
