/*
 * Refuses a profile whose zones, Q grids or start cell would make the search run out of bounds.
 * The angles and spacings of the zones are checked first, then the total size of their grids, and
 * last the start cell against the highest Q that those grids reach. The first check that fails
 * throws a RunError, so a later check can count on the earlier ones.
 */
#include "search/limits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "crystal/angles.hpp"
#include "textio/number_text.hpp"
#include "textio/run_error.hpp"

namespace powder::search {
namespace {

/// In Angstrom. Down to this spacing the step of a Q grid is well above the rounding of Q.
constexpr Real MIN_D_SPACING = 0.1f;

/// Of all zones together; a whole pattern of Mo K-alpha radiation has fewer.
constexpr double MAX_GRID_POINTS = 50000;

void check_zone(const ProfileHeader& header, const Zone& zone) {
    const std::string name = "the zone from 2-theta = " + short_text(zone.start_two_theta) +
                             " to " + short_text(zone.end_two_theta);
    if (zone.point_count() > MAX_ZONE_POINTS) {
        throw RunError(name + " has " + std::to_string(zone.point_count()) +
                       " points; a zone may have at most " + std::to_string(MAX_ZONE_POINTS));
    }

    // The angle of the last point follows from step_2theta, not from the measured angles, so it
    // can pass 180 degrees although every angle that was read is within range.
    const double last_angle = two_theta_at(header, zone, zone.point_count());
    if (last_angle > 180) {
        throw RunError("step_2theta is " + short_text(header.step_2theta) + "; with it " + name +
                           " would end beyond 180 degrees",
                       {.record = header.record});
    }

    // The calculated and the measured end of the zone can differ. The larger angle has the higher
    // Q and so the smaller spacing, which makes it the stricter test.
    const Real q = profile_q(std::max<double>(last_angle, zone.end_two_theta), header.wavelength1);
    if (d_of_q(q) < MIN_D_SPACING) {
        throw RunError("wavelength1 is " + short_text(header.wavelength1) + "; with it " + name +
                           " lies below the least spacing, d = " + short_text(MIN_D_SPACING),
                       {.record = header.record});
    }
}

void check_grids(const ZonedProfile& profile, const ProfileRules& rules) {
    const ProfileHeader& header = profile.header;
    // The limit holds for the sum over the zones, and a sum of exactly 50000 still passes.
    double points = 0;
    for (const Zone& zone : profile.zones)
        points += zone_grid(header, zone, rules.generator.zone_q_tolerance).size();
    if (points <= MAX_GRID_POINTS) return;
    throw RunError("wavelength1 is " + short_text(header.wavelength1) + " and step_2theta is " +
                       short_text(header.step_2theta) + "; with them the zones span more than " +
                       short_text(MAX_GRID_POINTS) + " points of the Q grid",
                   {.record = header.record});
}

// One message covers both ways to fail: terms that describe no cell, and edges too long for the
// highest Q.
void check_start_cell(const ZonedProfile& profile, const ProfileRules& rules) {
    const double q = highest_q(profile, rules);
    if (is_listable(rules.system, reciprocal_terms(rules.system, profile.start.cell), q)) return;
    throw RunError("the start cell " + cell_text(rules.system, profile.start.cell) +
                       " is out of all proportion to zones down to d = " + short_text(d_of_q(q)) +
                       "; the Miller indices must stay within the limits of the search",
                   {.record = profile.start.record});
}

}  // namespace

double highest_q(const ZonedProfile& profile, const ProfileRules& rules) {
    const Real tolerance = rules.generator.zone_q_tolerance;
    // Without zones the result stays 0. The tolerance is added to the limit of each grid, since a
    // reflection may lie that far outside a zone.
    double q = 0;
    for (const Zone& zone : profile.zones)
        q = std::max(q, zone_grid(profile.header, zone, tolerance).limit + tolerance);
    return q;
}

// An index is at most edge / d.
bool is_listable(SystemCode system, const ReciprocalCell& terms, double q) {
    // Must come first: edges are computed only from terms that describe a cell.
    if (!describes_cell(system, terms)) return false;
    const Cell edges = cell_edges(system, terms);
    // The longest edge bounds all three indices, and sqrt(q) is 1 / d. An edge of 10 Angstrom at q
    // = 4, which is d = 0.5, gives 10 * 2 = 20 to compare with the limit.
    return std::max({edges.a, edges.b, edges.c}) * std::sqrt(q) <= MAX_MILLER_INDEX;
}

void check_limits(const ZonedProfile& profile, const ProfileRules& rules) {
    for (const Zone& zone : profile.zones) check_zone(profile.header, zone);
    check_grids(profile, rules);
    check_start_cell(profile, rules);
}

}  // namespace powder::search
