// A step-scanned profile as it was measured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "crystal/reciprocal_cell.hpp"

namespace powder::search {

constexpr int MAX_PROFILE_POINTS = 10000;

/// Wide enough for any sum or difference of measured counts.
using Count = std::int64_t;

struct ProfileHeader {
    int point_count = 0;
    Real step_2theta;  ///< degrees; it alone turns angles into points
    int min_zone_points = 0;
    Real wavelength1;  ///< K-alpha-1 in Angstrom
    Real wavelength2;  ///< K-alpha-2
    int final_cycles = 0;
    std::size_t record = 0;  ///< where it begins in the input file
};

struct StartCell {
    Cell cell;
    std::size_t record = 0;
};

struct Profile {
    ProfileHeader header;
    StartCell start;
    std::vector<Real> profile_two_theta;
    std::vector<Count> profile_counts;  ///< never empty
};

/// The mean of the first and the last count, truncated. It sets the noise level of the search.
inline Real background_level(const Profile& profile) {
    const Count mean = (profile.profile_counts.back() + profile.profile_counts.front()) / 2;
    return static_cast<double>(mean);
}

}  // namespace powder::search
