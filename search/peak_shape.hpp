// The calculated profile of a zone.
#pragma once

#include <span>
#include <vector>

#include "search/zones.hpp"

namespace powder::search {

/// A value for each point of a zone.
using Curve = std::vector<double>;

/// The half width at half maximum in points, from the area and the height of a zone that is taken
/// to hold a single doublet.
Real estimate_peak_width(const Zone& zone);

/// A squared Lorentzian of height 1 for K-alpha-1 and its K-alpha-2 companion of half that height.
class PeakShape {
public:
    explicit PeakShape(Real half_width);

    Curve in_zone(const Zone& zone, Real position) const;

private:
    Real width_term_;
};

/// Observed minus calculated counts; each shape is multiplied by its amplitude.
Curve zone_misfit(const Zone& zone, std::span<const Curve> shapes,
                  std::span<const Real> amplitudes);

}  // namespace powder::search
