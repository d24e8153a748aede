// The heights of a zone's reflections, fitted with their positions and their width held fixed.
#pragma once

#include <optional>
#include <span>

#include "search/peak_shape.hpp"
#include "search/zone_listing.hpp"

namespace powder::search {

struct ZoneFitRules {
    /// Such an amplitude is noise, and is set to 0.
    bool (*is_weak_amplitude)(Real amplitude, Real background_level);
    /// A fit fails if its residual reaches this many times the summed counting noise of the zone.
    /// Without it none fails.
    std::optional<Real> noise_threshold_factor;
};

/// Less than twice the noise of the background.
bool is_below_background_noise(Real amplitude, Real background_level);

/// Each from the count at its position, less the K-alpha-2 peak that lies under it.
void set_start_amplitudes(const Zone& zone, std::span<const ZoneReflection> reflections,
                          std::span<Real> amplitudes);

/// Improves the amplitudes, one for each shape. Returns the sum of |observed - calculated| before
/// their last change.
Real fit_zone_amplitudes(const Zone& zone, std::span<const Curve> shapes, Real background_level,
                         const ZoneFitRules& rules, std::span<Real> amplitudes);

/// Whether a fit with this residual passes.
bool rate_zone_fit(const Zone& zone, Real residual, Real background_level,
                   const ZoneFitRules& rules);

}  // namespace powder::search
