// Bragg's law between 2-theta (degrees), d (Angstrom) and Q = 1/d^2. The line-list programs and
// the profile programs each have their own rounded constants, which the reports depend on.
#pragma once

#include <optional>

#include "crystal/real.hpp"

namespace powder {

/// theta in radians = 2-theta in degrees / divisor.
struct TwoThetaDivisor {
    Real lines;
    Real profiles;
};
constexpr TwoThetaDivisor TWO_THETA_DIVISOR{.lines = 114.59f, .profiles = 114.6f};

/// 2-theta in degrees = theta in radians * factor.
constexpr Real TWO_THETA_FACTOR = 114.592f;

Real d_of_q(Real q);

/// sin(theta) of a measured line.
Real line_sine(Real two_theta);

/// 2-theta of a calculated line. There is none beyond the reach of the wavelength.
std::optional<Real> line_two_theta(Real sine);

/// Q at an angle of a profile.
Real profile_q(double two_theta, Real wavelength);

/// 2-theta of a reflection in a profile. There is none beyond the reach of the wavelength.
std::optional<Real> profile_two_theta(Real q, Real wavelength);

}  // namespace powder
