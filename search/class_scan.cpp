/*
 * Refines each extinction class from each axis order through one shared refiner, keeps the
 * completed trial with the lowest criterion, and refines the class of that trial once more. The
 * first class of the list serves as the reference throughout the loops and runs first in each axis
 * order, so the counts that the later classes are weighed against come from its own trial. An
 * overfull zone ends everything at once, in the loops as in the rerun.
 */
#include "search/class_scan.hpp"

namespace powder::search {
namespace {

/// Runs trials and keeps the best.
class Contest {
public:
    Contest(const ZonedProfile& profile, const ProfileRules& rules, const ScanProgress& progress)
        : refiner_(profile, rules), progress_(progress) {}

    const std::optional<CompletedTrial>& best() const { return best_; }
    Standing standing() const { return best_ ? standing_of(*best_) : Standing{}; }

    /// Of equal criteria the later trial wins.
    TrialOutcome run(const TrialCell& trial, ReferenceClass reference_class) {
        TrialOutcome outcome = refiner_.refine_trial_cell(trial, reference_class);
        if (const auto* completed = std::get_if<CompletedTrial>(&outcome)) {
            progress_.class_completed(*completed);
            // While there is no best trial, the standing holds 1e20, so even a first completed
            // trial is kept only if its criterion does not exceed that.
            if (completed->criterion <= standing().best_criterion) best_ = *completed;
        }
        return outcome;
    }

private:
    // One refiner for all trials, because it holds the reference counts that pass from class to
    // class.
    CellRefiner refiner_;
    const ScanProgress& progress_;
    std::optional<CompletedTrial> best_;
};

// The caller must have ruled out OverfullZone, or std::get throws.
ReciprocalCell terms_left_by(const TrialOutcome& outcome) {
    if (const auto* completed = std::get_if<CompletedTrial>(&outcome)) return completed->cell.terms;
    return std::get<RejectedTrial>(outcome).terms;
}

}  // namespace

Standing standing_of(const CompletedTrial& best) {
    return {best.cell.trial_class, best.criterion};
}

ScanOutcome scan_extinction_classes(const ZonedProfile& profile, const ProfileRules& rules,
                                    const ScanProgress& progress) {
    const std::vector<ExtinctionClass> classes = extinction_classes(rules.system);
    const std::vector<ReciprocalCell> axis_orders = rules.axis_orders(profile.start.cell);
    Contest contest(profile, rules, progress);
    // A copy, so carried terms pass between classes but not into the next axis order.
    for (ReciprocalCell terms : axis_orders) {
        for (const ExtinctionClass trial_class : classes) {
            const TrialOutcome outcome = contest.run({trial_class, terms}, classes.front());
            if (std::holds_alternative<OverfullZone>(outcome)) return OverfullZone{};
            if (rules.carries_terms) terms = terms_left_by(outcome);
        }
        progress.axis_order_done(contest.standing());
    }
    if (!contest.best()) return NoClassFits{};

    // As its own reference class, the winner is rated by its misfit alone.
    const auto [best_class, best_terms] = contest.best()->cell;
    // The class and the terms were copied out above because this run may replace the best trial.
    const TrialOutcome outcome = contest.run(
        {best_class, rules.carries_terms ? best_terms : axis_orders.front()}, best_class);
    if (std::holds_alternative<OverfullZone>(outcome)) return OverfullZone{};
    const auto* rerun = std::get_if<CompletedTrial>(&outcome);
    return SearchResult{*contest.best(), rerun ? *rerun : *contest.best()};
}

}  // namespace powder::search
