/*
 * Converts between 2-theta, sin(theta), d and Q; a sine out of reach, or NaN, gives an empty
 * result instead of an angle.
 */
#include "crystal/angles.hpp"

#include <cmath>

namespace powder {

Real d_of_q(Real q) {
    return 1 / std::sqrt(q);
}

Real line_sine(Real two_theta) {
    const Real theta = two_theta / TWO_THETA_DIVISOR.lines;
    return std::sin(theta);
}

std::optional<Real> line_two_theta(Real sine) {
    // A sine of 1 is refused too: the arctangent form would divide by zero there.
    if (!(sine < 1)) return std::nullopt;
    return std::atan(sine / std::sqrt(1 - sine * sine)) * TWO_THETA_FACTOR;
}

Real profile_q(double two_theta, Real wavelength) {
    return 4 / square(wavelength) * square(std::sin(two_theta / TWO_THETA_DIVISOR.profiles));
}

std::optional<Real> profile_two_theta(Real q, Real wavelength) {
    const double sine = wavelength / 2 * std::sqrt(q);
    if (!(sine <= 1)) return std::nullopt;
    return std::asin(sine) * TWO_THETA_FACTOR;
}

}  // namespace powder
