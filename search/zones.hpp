// Zones: the stretches of a profile that stand out of the noise. The search sees nothing else.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "search/profile.hpp"

namespace powder::search {

constexpr int MIN_ZONES = 3;
constexpr int MAX_ZONES = 20;
constexpr int MAX_ZONE_POINTS = 1000;

/// Point numbers of the profile, counted from 1.
struct ZoneLimits {
    int first_point;
    int last_point;

    bool operator==(const ZoneLimits&) const = default;
};

/// The runs of at least `min_zone_points` in which each count is at least `run_factor` times the
/// square root of the run's length so far. A run that is still open at the end is dropped.
std::vector<ZoneLimits> find_zones(std::span<const Count> net_counts, int min_zone_points,
                                   Real run_factor);

struct Zone {
    Real start_two_theta;  ///< of the first point, as read
    Real end_two_theta;    ///< of the last point, as read
    Real q_centre;
    Real q_width;
    Real ka2_shift;                   ///< points from a K-alpha-1 peak up to its K-alpha-2 peak
    std::vector<double> zone_counts;  ///< above the background: whole numbers, none negative

    int point_count() const { return static_cast<int>(zone_counts.size()); }
};

/// All that the class search knows of the measurement.
struct ZonedProfile {
    ProfileHeader header;
    StartCell start;
    Real background_level;
    std::vector<Zone> zones;
};

ZonedProfile pack_zone_counts(const Profile& profile, std::span<const Count> net_counts,
                              std::span<const ZoneLimits> zone_limits);

/// The 2-theta of a zone's point, counted from 1, if every step is step_2theta.
double two_theta_at(const ProfileHeader& header, const Zone& zone, int point);

/// The mean spacing of the points in the first zone whose last point lies more than one step from
/// where step_2theta puts it.
std::optional<double> spacing_against_step(const ZonedProfile& profile);

/// The numbers, from 1, of the zones whose mean count lies below the noise of the background.
std::vector<int> check_weak_zones(const ZonedProfile& profile);

}  // namespace powder::search
