// The choice of the extinction class: every class is refined in every axis order, and the one with
// the lowest criterion once more.
#pragma once

#include <functional>
#include <variant>

#include "search/cell_refinement.hpp"

namespace powder::search {

constexpr ProfileCriterion CRITERION_START = 1e20f;

/// The best trial so far; class 0 while there is none.
struct Standing {
    ExtinctionClass best_class = 0;
    ProfileCriterion best_criterion = CRITERION_START;
};

struct ScanProgress {
    /// The final rerun is one of these too.
    std::function<void(const CompletedTrial&)> class_completed;
    std::function<void(const Standing&)> axis_order_done;
};

struct SearchResult {
    CompletedTrial best;   ///< of the scan and the final rerun together
    CompletedTrial rerun;  ///< the best trial again if the rerun was rejected
};

struct NoClassFits {};

using ScanOutcome = std::variant<SearchResult, NoClassFits, OverfullZone>;

ScanOutcome scan_extinction_classes(const ZonedProfile& profile, const ProfileRules& rules,
                                    const ScanProgress& progress);

Standing standing_of(const CompletedTrial& best);

}  // namespace powder::search
