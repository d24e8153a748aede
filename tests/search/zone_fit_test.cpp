/*
 * Checks the steps that turn the counts of a single zone into amplitudes: the peak shape, the
 * start values, the least-squares fit, the test for weak amplitudes and the verdict on the misfit.
 * The zones are made by hand with net counts, and the background level is passed separately.
 * Positions count points from 1, so point n is element n - 1 of a curve.
 */
#include "search/zone_fit.hpp"

#include <gmock/gmock.h>

#include "search/systems/routines.hpp"

namespace powder::search {
namespace {

using testing::ElementsAre;

// The fields that are not set here are zero. The shift of the second wavelength is given in
// points.
Zone zone_of(std::vector<double> counts, Real ka2_shift) {
    Zone zone{};
    zone.ka2_shift = ka2_shift;
    zone.zone_counts = std::move(counts);
    return zone;
}

TEST(PeakShape, HasItsHalfWidthAndAHalfHighCompanion) {
    const Curve shape = PeakShape(2).in_zone(zone_of(std::vector(200, 0.0), 100), 50);
    EXPECT_NEAR(shape[49], 1, 1e-3);
    EXPECT_NEAR(shape[47], 0.5, 1e-3);
    EXPECT_NEAR(shape[149], 0.5, 1e-3);

    // With no shift the companion falls on the main peak, and the estimated width must be that of
    // the shape itself.
    Curve unresolved = PeakShape(4).in_zone(zone_of(std::vector(200, 0.0), 0), 100);
    EXPECT_NEAR(estimate_peak_width(zone_of(unresolved, 0)), 4, 0.01);
}

TEST(ZoneFit, StartsFromStrippedCountsInsideTheZone) {
    const Zone zone = zone_of({11, 20, 300, 400, 500}, 2.3);
    std::vector<ZoneReflection> reflections;
    for (const double position : {-3.0, 2.9, 3.0, 7.5}) reflections.push_back({{}, 0, position});
    std::vector<Real> amplitudes(4);
    set_start_amplitudes(zone, reflections, amplitudes);
    // A position loses its fraction and is held inside the zone: 2.9 takes point 2, -3 the first
    // and 7.5 the last. Half the count two points earlier is taken off for the companion, so the
    // last is 500 - 300 / 2.
    EXPECT_THAT(amplitudes, ElementsAre(11, 20, 300 - 5, 500 - 150));
}

TEST(ZoneFit, SeparatesOverlappingDoubletsAndDropsAWeakOne) {
    Zone zone = zone_of(std::vector(80, 0.0), 3);
    std::vector<Curve> shapes;
    for (const auto& [position, height] : {std::pair{20.0, 900}, {25.5, 400}, {65.0, 15}}) {
        shapes.push_back(PeakShape(2).in_zone(zone, position));
        for (int i = 0; i < 80; ++i) zone.zone_counts[i] += height * shapes.back()[i];
    }
    std::vector<Real> amplitudes(3);
    fit_zone_amplitudes(zone, shapes, 100, TETRAGONAL_RULES.zone_fit, amplitudes);
    EXPECT_NEAR(amplitudes[0], 900, 0.1);
    EXPECT_NEAR(amplitudes[1], 400, 0.1);
    // An amplitude of 15 is below the limit of 20 for this background and is set to exactly zero.
    EXPECT_EQ(amplitudes[2], 0);
}

// On a background of 100: twice its root, and the solution of A = 3 sqrt(100 + A).
TEST(ZoneFit, WeakAmplitudesAreJudgedByTheBackgroundButHexagonalOnesByTheirOwnNoise) {
    const std::pair<const ProfileRules&, double> cases[] = {{MONOCLINIC_RULES, 20},
                                                            {ORTHORHOMBIC_RULES, 20},
                                                            {TETRAGONAL_RULES, 20},
                                                            {HEXAGONAL_RULES, 34.84}};
    for (const auto& [rules, threshold] : cases) {
        SCOPED_TRACE(rules.system);
        const auto is_weak = rules.zone_fit.is_weak_amplitude;
        EXPECT_TRUE(is_weak(threshold - 0.04, 100));
        EXPECT_FALSE(is_weak(threshold + 0.04, 100));
        // For -500 the sum under the root would be negative and its root not a number. Such an
        // amplitude must still count as weak.
        EXPECT_TRUE(is_weak(-500, 100));
    }
}

TEST(ZoneFit, FailsAtTenTimesTheNoiseInSotimbakOnly) {
    const Zone zone = zone_of({0, 300}, 0);  // the noise is 10 + 20 on a background of 100
    for (const ProfileRules& rules : {TETRAGONAL_RULES, HEXAGONAL_RULES}) {
        // Ten times the noise of 30 is 300, and a misfit that reaches it already fails.
        EXPECT_TRUE(rate_zone_fit(zone, 299, 100, rules.zone_fit));
        EXPECT_FALSE(rate_zone_fit(zone, 300, 100, rules.zone_fit));
    }
    EXPECT_TRUE(rate_zone_fit(zone, 1e6, 100, ORTHORHOMBIC_RULES.zone_fit));
}

}  // namespace
}  // namespace powder::search
