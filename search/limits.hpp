// Refuses, with a RunError, input that is too far from any real profile for the search to end.
#pragma once

#include "search/rules.hpp"

namespace powder::search {

/// No listing looks beyond this Q.
double highest_q(const ZonedProfile& profile, const ProfileRules& rules);

/// Whether the terms describe a cell whose Miller indices stay within bounds up to `q`.
bool is_listable(SystemCode system, const ReciprocalCell& terms, double q);

/// The zones must be of bounded length and lie at real angles and spacings, where the start cell
/// is listable.
void check_limits(const ZonedProfile& profile, const ProfileRules& rules);

}  // namespace powder::search
