// From raw counts to zones.
#include "search/zones.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "search/background.hpp"

namespace powder::search {
namespace {

using testing::ElementsAre;

// The true background is a quadratic, which a cubic can follow, and rounding shifts it by at most
// half a count. The peaks fill 30 of every 200 points and must not pull the curve up.
TEST(Background, FollowsACurveUnderThePeaks) {
    std::vector<Count> counts;
    std::vector<Count> peaks;
    for (int i = 1; i <= 1000; ++i) {
        peaks.push_back(i % 200 >= 100 && i % 200 < 130 ? 5000 : 0);
        counts.push_back(std::lround(400 - 0.3 * i + 0.0002 * i * i) + peaks.back());
    }
    const std::vector<Count> net = subtract_background(counts, fit_cubic_background(counts, 3));
    for (std::size_t i = 0; i < net.size(); ++i) ASSERT_LE(std::abs(net[i] - peaks[i]), 5) << i;
}

TEST(Background, IsAnchoredAtTheFirst19AndTheLast20Points) {
    // Points count from 1, so the last 20 of 1000 begin at 981. A spike on an anchor point lifts
    // the fitted curve and so loses more than 5 of its own counts; elsewhere the fit ignores it.
    const std::pair<int, bool> cases[] = {{19, true}, {20, false}, {980, false}, {981, true}};
    for (const auto& [point, is_anchor] : cases) {
        std::vector<Count> counts(1000, 100);
        counts[point - 1] += 50000;
        const Count net = subtract_background(counts, fit_cubic_background(counts, 3))[point - 1];
        EXPECT_EQ(net < 50000 - 5, is_anchor) << "a spike at point " << point << " keeps " << net;
    }
}

// A point stays in a run while its count reaches run_factor times the root of the number of points
// already in it. With equality, the 2 at point 25 meets the root of 4, but the 2 at point 26 is
// below the root of 5, so the zone is 21 to 25. A run still open at the last point gives no zone.
TEST(Zones, AreRunsThatStayAboveTheRootOfTheirLength) {
    const struct {
        const char* what;
        std::vector<Count> from_point_19;
        Real run_factor;
        std::vector<ZoneLimits> zones;
    } cases[] = {
        {"flat", {0, 0, 0, 0, 0, 0, 0}, 1, {}},
        {"1 is below the root of 2", {0, 0, 0, 1, 1, 0}, 1, {{21, 22}}},
        {"cut at point 20", {9, 9, 9, 9, 9, -1}, 1, {{21, 23}}},
        {"split, and open at the end", {0, 0, 9, 9, -1, 9, 9, 1, 9, 9, 9}, 1, {{21, 22}, {24, 25}}},
        {"equality goes on", {0, 0, 9, 9, 9, 9, 2, 2}, 1, {{21, 25}}},
        {"a higher factor", {0, 0, 9, 9, 9, 9, 5, 0}, 3, {{21, 24}}},
    };
    for (const auto& [what, from_point_19, run_factor, zones] : cases) {
        // These 18 zeros make the first listed value point 19.
        std::vector<Count> counts(18);
        counts.insert(counts.end(), from_point_19.begin(), from_point_19.end());
        EXPECT_EQ(find_zones(counts, 2, run_factor), zones) << what;
    }
}

TEST(Zones, CarryTheirQRangeAndDoubletAndAreWeakBelowTheNoise) {
    const Profile profile{.header = {.step_2theta = 0.1, .wavelength1 = 1, .wavelength2 = 1.01},
                          .start = {},
                          .profile_two_theta = {60, 60.1, 90, 90.1, 90.2, 90.3, 91, 91.1},
                          .profile_counts = {99, 102}};
    // The means are taken over the steps: 20 / 2 is not below the root of 100, 19 / 2 is.
    // The sum of the third zone is beyond 32 bits.
    const std::vector<Count> net{5, 10, 5, 5, 9, 5, 2000000000, 2000000000};
    const ZonedProfile zoned = pack_zone_counts(profile, net, {{{1, 3}, {4, 6}, {7, 8}}});
    EXPECT_THAT(check_weak_zones(zoned), ElementsAre(2));

    const Zone& zone = zoned.zones.front();
    EXPECT_THAT(zone.zone_counts, ElementsAre(5, 10, 5));
    EXPECT_NEAR(zone.q_centre, 1.5, 3e-4);  // Q is 1 at 60 degrees and 2 at 90
    EXPECT_NEAR(zone.q_width, 1, 3e-4);
    // 0.011547 radians are 0.6616 degrees, or 6.616 steps of 0.1.
    EXPECT_NEAR(zone.ka2_shift, 6.616, 1e-3);  // 2 tan(30) * 0.01 radians, in steps
}

}  // namespace
}  // namespace powder::search
