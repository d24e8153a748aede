// The refinement of the cell under one extinction class: Gauss-Newton cycles against the counts of
// the zones, in stages that reach out to ever higher angles.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "search/normal_equations.hpp"
#include "search/rules.hpp"

namespace powder::search {

struct RefinementStage {
    int zones_used;  ///< the first so many
    int cycles;

    bool operator==(const RefinementStage&) const = default;
};

/// The last stage uses all zones; so does the one before it if their number is a multiple of 3.
std::vector<RefinementStage> refinement_stages(int zone_count, int final_cycles);

/// An amplitude belongs to a place in the zone's list, not to a reflection: when the list changes
/// within a stage, a reflection goes on from whatever was last fitted in its slot.
struct ZoneSlots {
    std::vector<ZoneReflection> reflections;
    std::array<Real, MAX_ZONE_REFLECTIONS> amplitudes{};
};

/// The weighted sum of |observed - calculated| over all zones: the lower the better.
using ProfileCriterion = Real;

/// A class that came through all its cycles, as the last of them left it.
struct CompletedTrial {
    TrialCell cell;
    ReciprocalCell increments;   ///< as solved, whether or not they were applied
    ProfileCriterion criterion;  ///< before that step
    std::vector<ZoneSlots> zones;
};

/// A zone got no reflection or no acceptable fit, or the refinement left all sense.
struct RejectedTrial {
    ReciprocalCell terms;  ///< as far as they came
};

/// A zone got more than MAX_ZONE_REFLECTIONS, which ends the search.
struct OverfullZone {};

using TrialOutcome = std::variant<CompletedTrial, RejectedTrial, OverfullZone>;

/// Refines class after class, and holds what passes from one to the next.
class CellRefiner {
public:
    CellRefiner(const ZonedProfile& profile, const ProfileRules& rules);

    /// The criterion weighs each zone by its number of reflections relative to the number that it
    /// last got under `reference_class`: of two classes that fit, the stricter one wins.
    TrialOutcome refine_trial_cell(TrialCell trial, ReferenceClass reference_class);

private:
    /// A zone with its fitted peaks, the strong ones only.
    struct ZoneModel;

    std::optional<TrialOutcome> list_all_zones(const TrialCell& trial, bool is_reference);
    std::optional<std::vector<ZoneModel>> fit_zones(int zones_used, bool starts_stage);
    ReciprocalCell solve_increments(const std::vector<ZoneModel>& models,
                                    const ReciprocalCell& terms) const;
    Gradient term_gradient(const ZoneModel& model, const ReciprocalCell& terms,
                           const RefinedTerm& term) const;
    ProfileCriterion accumulate_profile_criterion(const std::vector<ZoneModel>& models) const;

    const ZonedProfile& profile_;
    const ProfileRules& rules_;
    const PeakShape peak_shape_;
    const double highest_q_;
    std::vector<ReflectionGenerator> generators_;  ///< one for each zone
    std::vector<ZoneSlots> slots_;
    std::vector<std::size_t> reference_counts_;
};

}  // namespace powder::search
