/*
 * Lists the peaks that a trial cell puts into a zone. generator_for_zone first settles the
 * tolerance in Q; list_zone_reflections then walks a grid of Q values with it and calls the
 * system's generator at each. The generator adds to the shared ZoneListing, whose tolerance must
 * be that of the grid, or the windows would not match the grid points.
 */
#include "search/zone_listing.hpp"

#include <algorithm>

#include "crystal/angles.hpp"
#include "textio/number_text.hpp"
#include "textio/run_error.hpp"

namespace powder::search {
namespace {

/// The top of a peak is its highest point and so many points on either side.
constexpr int PEAK_TOP_REACH = 2;

/// A finer tolerance is the zone's range in Q divided by this.
constexpr int FINE_TOLERANCE_DIVISOR = 20;

Real q_at(const ProfileHeader& header, const Zone& zone, int point) {
    return profile_q(two_theta_at(header, zone, point), header.wavelength1);
}

bool covers_peak_top(const ProfileHeader& header, const Zone& zone, const QGrid& grid) {
    const std::vector<double>& counts = zone.zone_counts;
    const int highest = 1 + static_cast<int>(std::ranges::max_element(counts) - counts.begin());
    // The first window begins above the Q of the second point, so a peak whose highest point is
    // among the first four does not pass: for point 4 the top begins at point 2.
    if (q_at(header, zone, highest - PEAK_TOP_REACH) < grid.start - grid.tolerance) return false;

    const Real top_end = q_at(header, zone, highest + PEAK_TOP_REACH);
    for (const Real q : grid)
        if (top_end <= q + grid.tolerance) return true;
    return false;
}

}  // namespace

ZoneReflection place_reflection(const ProfileHeader& header, const Zone& zone, Hkl hkl, Real q) {
    const std::optional<Real> two_theta = profile_two_theta(q, header.wavelength1);
    if (!two_theta) {
        throw RunError("the zone from 2-theta = " + short_text(zone.start_two_theta) +
                       " gets a reflection at d = " + short_text(d_of_q(q)) +
                       ", which wavelength1 cannot reach; the profile must end at a lower angle");
    }
    // The 1 is there because points count from 1. A start of 20, a step of 0.02 and a peak at
    // 20.05 give position 3.5.
    return {hkl, *two_theta, (*two_theta - zone.start_two_theta) / header.step_2theta + 1};
}

void ZoneListing::add_if_inside(const ZoneReflection& reflection) {
    if (reflection.position >= 1 && reflection.position <= zone.point_count() - 1)
        reflections.push_back(reflection);
}

QGrid zone_grid(const ProfileHeader& header, const Zone& zone, Real tolerance) {
    // With Q = 0.1 at the second point and a tolerance of 0.0005 the grid starts at 0.101, and its
    // first window reaches down to 0.1005.
    return {q_at(header, zone, 2) + 2 * tolerance, q_at(header, zone, zone.point_count()),
            tolerance};
}

ReflectionGenerator generator_for_zone(const ProfileHeader& header, const Zone& zone,
                                       ReflectionGenerator of_system) {
    const QGrid grid = zone_grid(header, zone, of_system.zone_q_tolerance);
    if (covers_peak_top(header, zone, grid)) return of_system;

    const Real finer = (grid.limit - q_at(header, zone, 2)) / FINE_TOLERANCE_DIVISOR;
    // A zone of two points has no range in Q, and with a tiny step the range is lost in rounding.
    if (!zone_grid(header, zone, finer).advances()) return of_system;
    // The minimum keeps a wide zone from getting a coarser tolerance. A range of 0.004 gives
    // 0.0002, which replaces 0.0005; a range of 0.04 gives 0.002, which does not.
    return {std::min(grid.tolerance, finer), of_system.generate_reflections};
}

ZoneListing list_zone_reflections(const ProfileHeader& header, const Zone& zone,
                                  const TrialCell& trial, const ReflectionGenerator& generator) {
    // The listing refers to the header and the zone without copying them, so both must outlive the
    // list that is returned.
    ZoneListing listing{header, zone, generator.zone_q_tolerance};
    for (const Real q : zone_grid(header, zone, listing.tolerance)) {
        generator.generate_reflections(trial, q, listing);
        if (listing.is_overfull()) break;
    }
    return listing;
}

}  // namespace powder::search
