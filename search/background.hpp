// The background: a cubic in the point number, fitted to the points that do not rise above it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "search/profile.hpp"

namespace powder::search {

/// This many points at the start of a profile count as background and belong to no zone.
constexpr int ZONE_SEARCH_START = 20;

/// c0 + c1 i + c2 i^2 + c3 i^3, where i is 1 at the first point.
using BackgroundPolynomial = std::array<Real, 4>;

/// A point is background if it lies at most `margin_factor` times the noise of the first count
/// above the curve so far.
BackgroundPolynomial fit_cubic_background(std::span<const Count> counts, Real margin_factor);

std::vector<Count> subtract_background(std::span<const Count> counts,
                                       const BackgroundPolynomial& background);

}  // namespace powder::search
