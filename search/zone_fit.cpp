/*
 * Finds the peak heights of a zone by linear least squares, the peak shapes being given. The
 * caller owns the amplitudes: set_start_amplitudes fills them from the counts, and
 * fit_zone_amplitudes then improves the same values in place. rate_zone_fit compares a residual
 * with the counting noise of the whole zone.
 */
#include "search/zone_fit.hpp"

#include <algorithm>
#include <cmath>

#include "search/normal_equations.hpp"

namespace powder::search {
namespace {

constexpr int AMPLITUDE_ITERATIONS = 5;
constexpr int AMPLITUDE_SWEEPS = 10;
constexpr Real WEAK_AMPLITUDE_FACTOR = 2;

/// The count at a point less half the count one K-alpha-2 shift lower, where the zone has one.
double strip_ka2(const Zone& zone, Count point) {
    const double count = zone.zone_counts[point - 1];
    // Adding 0.5 rounds to the nearest point: point 10 with a shift of 2.3 gives 8.2 and so point
    // 8. The K-alpha-2 line has about half the strength of K-alpha-1, and a count of 7 there takes
    // off 3.
    const Count source = truncated(static_cast<double>(point) - zone.ka2_shift + 0.5);
    return source < 1 ? count : count - std::trunc(0.5 * zone.zone_counts[source - 1]);
}

}  // namespace

bool is_below_background_noise(Real amplitude, Real background_level) {
    return amplitude < WEAK_AMPLITUDE_FACTOR * std::sqrt(background_level);
}

void set_start_amplitudes(const Zone& zone, std::span<const ZoneReflection> reflections,
                          std::span<Real> amplitudes) {
    for (std::size_t slot = 0; slot < reflections.size(); ++slot) {
        const Count point = truncated(reflections[slot].position);
        // The clamp keeps the index within the counts, because a listed reflection may lie beyond
        // the end of its zone.
        amplitudes[slot] = strip_ka2(zone, std::clamp<Count>(point, 1, zone.point_count()));
    }
}

Real fit_zone_amplitudes(const Zone& zone, std::span<const Curve> shapes, Real background_level,
                         const ZoneFitRules& rules, std::span<Real> amplitudes) {
    // The profile is linear in the amplitudes, so one matrix serves every iteration.
    std::vector<Gradient> gradients;
    for (const Curve& shape : shapes) gradients.emplace_back(shape.begin(), shape.end());
    NormalEquations equations(shapes.size());
    equations.add_to_matrix(gradients);

    Curve misfit;
    for (int iteration = 0; iteration < AMPLITUDE_ITERATIONS; ++iteration) {
        // Taken anew in each round, since the solver makes a limited number of sweeps and weak
        // amplitudes were set to 0 after the last solution.
        misfit = zone_misfit(zone, shapes, amplitudes);
        equations.clear_right_side();
        equations.add_to_right_side(gradients, misfit);
        const std::vector<Real> increments = equations.solve(AMPLITUDE_SWEEPS);
        for (std::size_t slot = 0; slot < shapes.size(); ++slot) {
            amplitudes[slot] += increments[slot];
            // A zeroed peak keeps its slot and its equation, so a later round can raise it again
            // once its neighbours have changed.
            if (rules.is_weak_amplitude(amplitudes[slot], background_level)) amplitudes[slot] = 0;
        }
    }

    Real residual;
    for (const double difference : misfit) residual += std::abs(difference);
    return residual;
}

bool rate_zone_fit(const Zone& zone, Real residual, Real background_level,
                   const ZoneFitRules& rules) {
    if (!rules.noise_threshold_factor) return true;
    double threshold = 0;
    // With a factor of 10, three points whose count plus background is 100 give a threshold of
    // 300. A residual of 299 passes and one of 300 fails.
    for (const double count : zone.zone_counts)
        threshold += *rules.noise_threshold_factor * std::sqrt(count + background_level);
    return residual < Real(threshold);
}

}  // namespace powder::search
