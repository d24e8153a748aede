/*
 * Refines the reciprocal terms of a trial cell against the zones of a measured profile. Each cycle
 * lists the reflections of every zone, fits peak amplitudes in the zones of the current stage,
 * solves least-squares equations for term increments and applies those that are small enough.
 * Reflections and amplitudes live in `slots_` and pass from cycle to cycle. `reference_counts_`
 * outlives a trial: a trial of the reference class fills it, and the criterion of later trials is
 * scaled by it, so the order of trials matters.
 */
#include "search/cell_refinement.hpp"

#include <algorithm>
#include <cmath>

#include "search/limits.hpp"

namespace powder::search {
namespace {

constexpr int STAGE_GROWTH = 3;
constexpr int PARTIAL_STAGE_CYCLES = 3;
constexpr int CELL_SWEEPS = 5;

/// A lower peak has no say in the criterion or the cell.
constexpr Real MIN_CRITERION_AMPLITUDE = 1;

/// The first and the last point of a zone count neither in the criterion nor for the cell.
std::span<const double> inner_points(const Curve& curve) {
    // The curve needs at least two points, or the unsigned size would wrap around. Ten points
    // leave indices 1 to 8.
    return std::span(curve).subspan(1, curve.size() - 2);
}

/// No term can change its sign this way.
ReciprocalCell apply_guarded_step(ReciprocalCell terms, const ReciprocalCell& increments,
                                  const ProfileRules& rules) {
    for (const RefinedTerm& refined : rules.refined_terms(terms)) {
        Real& term = terms.*refined.value;
        const Real increment = increments.*refined.value;
        // A step that is too large is dropped whole, not shortened, and the other terms still
        // move. With a fraction of 0.1 and a term of 0.02, an increment of 0.0015 is applied and
        // one of 0.003 is not. A NaN increment fails the comparison too and leaves the term alone.
        if (std::abs(increment) < rules.step_guard_fraction * std::abs(term)) term += increment;
    }
    return terms;
}

}  // namespace

std::vector<RefinementStage> refinement_stages(int zone_count, int final_cycles) {
    std::vector<RefinementStage> stages;
    // Seven zones give stages of 3 and 6 zones with three cycles each, then all 7 with the final
    // cycles. For six zones, sizes 6 and 9 both yield the full stage, so it runs twice.
    for (int size = STAGE_GROWTH; size <= zone_count + STAGE_GROWTH; size += STAGE_GROWTH) {
        stages.push_back(size < zone_count ? RefinementStage{size, PARTIAL_STAGE_CYCLES}
                                           : RefinementStage{zone_count, final_cycles});
    }
    return stages;
}

// The fit of one zone in one cycle; shapes and amplitudes run parallel to the reflections. These
// are a reference into `slots_`, so a model no longer matches its reflections once the zones are
// listed again.
struct CellRefiner::ZoneModel {
    const Zone& zone;
    const std::vector<ZoneReflection>& reflections;
    std::vector<Curve> shapes{};
    std::vector<Real> amplitudes{};  ///< 0 where a peak is not strong
    Curve misfit{};
};

// The peak width comes from the first zone, so the profile must have one. Generators depend on the
// header, the zone and the rules but not on a trial, which lets all trials share them.
CellRefiner::CellRefiner(const ZonedProfile& profile, const ProfileRules& rules)
    : profile_(profile),
      rules_(rules),
      peak_shape_(estimate_peak_width(profile.zones.front())),
      highest_q_(highest_q(profile, rules)),
      slots_(profile.zones.size()),
      reference_counts_(profile.zones.size()) {
    for (const Zone& zone : profile.zones)
        generators_.push_back(generator_for_zone(profile.header, zone, rules.generator));
}

TrialOutcome CellRefiner::refine_trial_cell(TrialCell trial, ReferenceClass reference_class) {
    const int zone_count = static_cast<int>(profile_.zones.size());
    std::optional<std::vector<ZoneModel>> models;
    ReciprocalCell increments;
    for (const RefinementStage stage :
         refinement_stages(zone_count, profile_.header.final_cycles)) {
        for (int cycle = 0; cycle < stage.cycles; ++cycle) {
            // Listed anew in each cycle, because the last step moved the terms and with them the
            // reflections.
            if (auto failure = list_all_zones(trial, trial.trial_class == reference_class))
                return *failure;
            models = fit_zones(stage.zones_used, cycle == 0);
            if (!models) return RejectedTrial{trial.terms};
            increments = solve_increments(*models, trial.terms);
            trial.terms = apply_guarded_step(trial.terms, increments, rules_);
        }
    }

    // Models and increments are from the last cycle, before its step was applied. The criterion
    // thus rates the terms that went into that step, while the returned trial holds the terms
    // after it.
    const ProfileCriterion criterion = accumulate_profile_criterion(*models);
    const auto [dA, dB, dC, dD] = increments;
    // One NaN or infinity makes the whole sum non-finite, so a single test covers all five values.
    // The terms are checked again because the last step came after the last listing.
    if (!std::isfinite(criterion + dA + dB + dC + dD) ||
        !is_listable(rules_.system, trial.terms, highest_q_))
        return RejectedTrial{trial.terms};
    return CompletedTrial{trial, increments, criterion, slots_};
}

/// Every zone must get a reflection, whether or not the stage uses it. Returns what ends the trial.
std::optional<TrialOutcome> CellRefiner::list_all_zones(const TrialCell& trial, bool is_reference) {
    if (!is_listable(rules_.system, trial.terms, highest_q_)) return RejectedTrial{trial.terms};
    for (std::size_t z = 0; z < slots_.size(); ++z) {
        ZoneListing listing =
            list_zone_reflections(profile_.header, profile_.zones[z], trial, generators_[z]);
        if (listing.is_overfull()) return OverfullZone{};
        if (listing.reflections.empty()) return RejectedTrial{trial.terms};
        // Overwritten in every cycle of a reference trial, so the counts of its latest listing
        // remain. The size must be read before the list is moved away below.
        if (is_reference) reference_counts_[z] = listing.reflections.size();
        slots_[z].reflections = std::move(listing.reflections);
    }
    return std::nullopt;
}

/// Nothing if a fit fails.
std::optional<std::vector<CellRefiner::ZoneModel>> CellRefiner::fit_zones(int zones_used,
                                                                          bool starts_stage) {
    const Real background = profile_.background_level;
    std::vector<ZoneModel> models;
    for (int z = 0; z < zones_used; ++z) {
        const Zone& zone = profile_.zones[z];
        // Bound by reference, so the fitted amplitudes stay in the slot and the next cycle of the
        // stage continues from them.
        auto& [reflections, amplitudes] = slots_[z];
        ZoneModel& model = models.emplace_back(ZoneModel{zone, reflections});
        for (const ZoneReflection& reflection : reflections)
            model.shapes.push_back(peak_shape_.in_zone(zone, reflection.position));

        if (starts_stage) set_start_amplitudes(zone, reflections, amplitudes);
        const Real residual =
            fit_zone_amplitudes(zone, model.shapes, background, rules_.zone_fit, amplitudes);
        if (!rate_zone_fit(zone, residual, background, rules_.zone_fit)) return std::nullopt;

        // The slot can hold more amplitudes than there are reflections; those past the list are
        // not read. A fitted 0.8 becomes 0 in the model but stays 0.8 in the slot.
        for (const Real amplitude : std::span(amplitudes).first(reflections.size()))
            model.amplitudes.push_back(amplitude >= MIN_CRITERION_AMPLITUDE ? amplitude : Real());
        model.misfit = zone_misfit(zone, model.shapes, model.amplitudes);
    }
    return models;
}

// A Gauss-Newton step: every zone adds the products of its gradients to one common matrix and
// their products with the misfit to the right side. Terms that are not refined keep the default
// increment.
ReciprocalCell CellRefiner::solve_increments(const std::vector<ZoneModel>& models,
                                             const ReciprocalCell& terms) const {
    const RefinedTerms unknowns = rules_.refined_terms(terms);
    NormalEquations equations(unknowns.size());
    for (const ZoneModel& model : models) {
        std::vector<Gradient> gradients;
        for (const RefinedTerm& term : unknowns)
            gradients.push_back(term_gradient(model, terms, term));
        equations.add_to_matrix(gradients);
        equations.add_to_right_side(gradients, inner_points(model.misfit));
    }

    const std::vector<Real> solution = equations.solve(CELL_SWEEPS);
    ReciprocalCell increments;
    for (std::size_t i = 0; i < unknowns.size(); ++i) increments.*unknowns[i].value = solution[i];
    return increments;
}

/// At the inner points.
Gradient CellRefiner::term_gradient(const ZoneModel& model, const ReciprocalCell& terms,
                                    const RefinedTerm& term) const {
    Curve change(model.zone.point_count());
    for (std::size_t slot = 0; slot < model.reflections.size(); ++slot) {
        const double amplitude = model.amplitudes[slot];
        if (amplitude == 0) continue;
        const auto& [hkl, two_theta, position] = model.reflections[slot];
        const Real moved_position =
            place_reflection(profile_.header, model.zone, hkl, term.perturbed_q(terms, hkl))
                .position;
        // A peak that does not move would add only zeros, so its shape need not be computed.
        if (moved_position == position) continue;

        const Curve moved = peak_shape_.in_zone(model.zone, moved_position);
        for (std::size_t i = 0; i < change.size(); ++i)
            change[i] += amplitude * moved[i] - amplitude * model.shapes[slot][i];
    }

    const std::span<const double> inner = inner_points(change);
    const double value = terms.*term.value;
    Gradient gradient(inner.size());
    // The difference quotient of the calculated profile at fixed amplitudes. The step is relative
    // to the term, so the change is divided by the step and by the term's value, which must not be
    // zero.
    for (std::size_t i = 0; i < inner.size(); ++i) gradient[i] = inner[i] / DERIVATIVE_STEP / value;
    return gradient;
}

ProfileCriterion CellRefiner::accumulate_profile_criterion(
    const std::vector<ZoneModel>& models) const {
    ProfileCriterion criterion;
    for (std::size_t z = 0; z < models.size(); ++z) {
        const Zone& zone = models[z].zone;
        const auto listed = static_cast<double>(models[z].reflections.size());
        // A cell that lists more reflections than the reference class pays for it: 6 listed
        // against 4 turn a misfit of 10 into 15. Without a reference count the zone's own number
        // is used, and the misfit stays as it is.
        const double reference =
            reference_counts_[z] > 0 ? static_cast<double>(reference_counts_[z]) : listed;
        const std::span<const double> counts = inner_points(zone.zone_counts);
        const std::span<const double> misfit = inner_points(models[z].misfit);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            criterion += rules_.weigh_misfit(listed * std::abs(misfit[i]) / reference, counts[i],
                                             zone, profile_);
        }
    }
    return criterion;
}

}  // namespace powder::search
