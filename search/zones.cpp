/*
 * Cuts a profile into zones and packs them for the search. find_zones yields limits as point
 * numbers, and pack_zone_counts uses them to copy angles and counts, so the net counts must match
 * the profile point for point. The two checks at the end work on the packed zones alone.
 */
#include "search/zones.hpp"

#include <cmath>

#include "crystal/angles.hpp"
#include "search/background.hpp"

namespace powder::search {
namespace {

/// In degrees: more than storing can add to a difference of angles that is exactly one step.
constexpr Real ANGLE_ROUNDING = 5e-5f;

/// 2 tan(theta) dlambda / lambda, in points. The zone's start angle serves for all of it.
Real compute_ka2_shift(const ProfileHeader& header, Real two_theta) {
    const Real theta = two_theta / TWO_THETA_DIVISOR.profiles;
    const Real difference = header.wavelength2 - header.wavelength1;
    // The factor 57.296 turns radians into degrees and the step turns degrees into points.
    // Wavelengths of 1.5406 and 1.5444 at 2-theta = 40 with a step of 0.02 give 0.103 degrees, or
    // about 5.1 points.
    return difference * 2 / header.wavelength1 * std::sin(theta) / std::cos(theta) /
           header.step_2theta * 57.296f;
}

Zone load_zone(const Profile& profile, std::span<const Count> net_counts, ZoneLimits limits) {
    const Real start = profile.profile_two_theta[limits.first_point - 1];
    const Real end = profile.profile_two_theta[limits.last_point - 1];
    const Real start_q = profile_q(start, profile.header.wavelength1);
    const Real end_q = profile_q(end, profile.header.wavelength1);
    return {
        .start_two_theta = start,
        .end_two_theta = end,
        .q_centre = (start_q + end_q) / 2,
        .q_width = end_q - start_q,
        .ka2_shift = compute_ka2_shift(profile.header, start),
        .zone_counts = {net_counts.begin() + limits.first_point - 1,
                        net_counts.begin() + limits.last_point},
    };
}

/// The sum is divided by the number of steps, not of points.
double mean_count(const Zone& zone) {
    Count sum = 0;
    for (const double count : zone.zone_counts) sum += static_cast<Count>(count);
    // The zone must have at least two points. Counts of 4, 5 and 7 give 16 / 2 = 8.
    const Count mean = sum / (zone.point_count() - 1);
    return static_cast<double>(mean);
}

}  // namespace

std::vector<ZoneLimits> find_zones(std::span<const Count> net_counts, int min_zone_points,
                                   Real run_factor) {
    std::vector<ZoneLimits> zone_limits;
    int run = 0;
    for (int point = ZONE_SEARCH_START + 1; point <= std::ssize(net_counts); ++point) {
        // At run = 0 the threshold is 0, so even a count of 0 opens a run; with a factor of 1 the
        // next point then needs 1, and the fifth needs 2.
        if (static_cast<double>(net_counts[point - 1]) >= run_factor * std::sqrt(run)) {
            ++run;
            continue;
        }
        // The point that breaks a run belongs to no zone and is not tried as the start of a new
        // one. If point 54 ends a run of 3, the limits are 51 and 53.
        if (run >= min_zone_points) zone_limits.push_back({point - run, point - 1});
        run = 0;
    }
    return zone_limits;
}

ZonedProfile pack_zone_counts(const Profile& profile, std::span<const Count> net_counts,
                              std::span<const ZoneLimits> zone_limits) {
    ZonedProfile zoned{profile.header, profile.start, background_level(profile), {}};
    // The zones keep the order of the limits, on which the numbers from check_weak_zones rest.
    for (const ZoneLimits limits : zone_limits)
        zoned.zones.push_back(load_zone(profile, net_counts, limits));
    return zoned;
}

double two_theta_at(const ProfileHeader& header, const Zone& zone, int point) {
    return zone.start_two_theta + (point - 1) * header.step_2theta;
}

std::optional<double> spacing_against_step(const ZonedProfile& profile) {
    for (const Zone& zone : profile.zones) {
        const double expected = two_theta_at(profile.header, zone, zone.point_count());
        // A start of 20, a step of 0.02 and 51 points put the end at 21. An end read as 21.03 is
        // more than a step away and returns 1.03 / 50 = 0.0206.
        if (std::abs(zone.end_two_theta - expected) > profile.header.step_2theta + ANGLE_ROUNDING)
            return (zone.end_two_theta - zone.start_two_theta) / (zone.point_count() - 1);
    }
    return std::nullopt;
}

std::vector<int> check_weak_zones(const ZonedProfile& profile) {
    std::vector<int> weak;
    int number = 0;
    for (const Zone& zone : profile.zones) {
        ++number;
        // With a background of 100 a zone is weak if its mean is below 10.
        if (mean_count(zone) < std::sqrt(profile.background_level)) weak.push_back(number);
    }
    return weak;
}

}  // namespace powder::search
