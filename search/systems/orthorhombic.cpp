// Orthorhombic profiles: all six orders of the edges.
#include "search/search_cell.hpp"
#include "search/systems/routines.hpp"

namespace powder::search {
namespace {

constexpr Real ZONE_Q_TOLERANCE = 0.0005f;
constexpr Real VOLUME_FACTOR_CONSTANT = 1.57f;

// The orders give the same set of Q values, but the extinction rules are tied to h, k and l, so
// each order has to be tried against the classes separately. D plays no part and is left out.
std::vector<ReciprocalCell> axis_orders(const Cell& start) {
    const auto [A, B, C, D] = reciprocal_terms(ORTHORHOMBIC, start);
    return {{A, B, C}, {B, A, C}, {A, C, B}, {B, C, A}, {C, A, B}, {C, B, A}};
}

/// Runs over h, l and k. Unlike the other systems it keeps a reflection just beyond the zone's end.
void generate_orthorhombic_reflections(const TrialCell& trial, Real q, ZoneListing& listing) {
    const auto [A, B, C, D] = trial.terms;
    for (int h = 0; !listing.is_overfull(); ++h) {
        const Real after_h = q - square(h) * A;
        // The terms must be positive: each loop ends when its index has used up what is left of q.
        // Too large an h ends the whole search, whereas too large an l only goes on to the next h.
        if (after_h + listing.tolerance < 0) return;
        for (int l = 0; !listing.is_overfull(); ++l) {
            const Real after_l = after_h - square(l) * C;
            if (after_l + listing.tolerance < 0) break;
            // This loop does not look at the length of the list, and ends by the residual alone.
            // With h = l = 0, q = 0.09 and B = 0.01, k = 3 leaves about 0 and is a hit, and k = 4
            // leaves -0.07 and breaks.
            for (int k = 0;; ++k) {
                const Real residual = after_l - square(k) * B;
                if (residual + listing.tolerance <= 0) break;
                // One side is enough here, since the break above has already removed residuals at
                // or below minus the tolerance.
                if (residual < listing.tolerance &&
                    is_reflection_allowed({h, k, l}, trial.trial_class))
                    listing.reflections.push_back(listing.place({h, k, l}, q - residual));
            }
        }
    }
}

// Each function returns the Q of a reflection with one term multiplied by DERIVATIVE_FACTOR and
// the other two unchanged.
constexpr RefinedTerm REFINED_TERMS[] = {
    {&ReciprocalCell::A,
     [](const ReciprocalCell& t, Hkl r) {
         return t.A * square(r.h) * DERIVATIVE_FACTOR + t.B * square(r.k) + t.C * square(r.l);
     }},
    {&ReciprocalCell::B,
     [](const ReciprocalCell& t, Hkl r) {
         return t.B * square(r.k) * DERIVATIVE_FACTOR + t.A * square(r.h) + t.C * square(r.l);
     }},
    {&ReciprocalCell::C,
     [](const ReciprocalCell& t, Hkl r) {
         return t.C * square(r.l) * DERIVATIVE_FACTOR + t.A * square(r.h) + t.B * square(r.k);
     }},
};

double weigh_misfit(double misfit, double /*count*/, const Zone& zone,
                    const ZonedProfile& profile) {
    const Cell& cell = profile.start.cell;
    // With right angles the product of the edges is the volume. It is that of the start cell and
    // does not depend on the order of the edges, so all six orders are weighed alike.
    const Real volume_factor = cell.a * cell.b * cell.c * VOLUME_FACTOR_CONSTANT;
    return weigh_by_chance(misfit, zone, volume_factor);
}

// Class and cell are those of the best trial, while the reflections are those of the rerun.
void print_result(ProgramIo& io, const SearchResult& result, const Cell& /*start*/) {
    show_standing(io, standing_of(result.best));
    io.report.write_free_line();
    io.report.write_free_line();
    write_space_group_lines(io.report, result.best.cell.trial_class, " GROUPPA");
    print_zone_reflections(io.report, result.rerun);
    print_cell_with_errors(io.report, ORTHORHOMBIC, result.best);
}

constexpr ReportForm FORM{
    .print_class_end = show_class_criterion,
    .print_axis_order_end = show_standing,
    .print_result = print_result,
    .overfull_message = "n>20",
};

}  // namespace

// The start cell comes in the monoclinic record, but axis_orders turns it into orthorhombic terms.
// As noise_threshold_factor is empty, rate_zone_fit passes every fit.
constexpr ProfileRules ORTHORHOMBIC_RULES{
    .system = ORTHORHOMBIC,
    .start_cell_record = MONOCLINIC,
    .background_margin_factor = 3,
    .zone_run_factor = 1,
    .axis_orders = axis_orders,
    .carries_terms = true,
    .generator = {ZONE_Q_TOLERANCE, generate_orthorhombic_reflections},
    .zone_fit = {.is_weak_amplitude = is_below_background_noise, .noise_threshold_factor = {}},
    .refined_terms = [](const ReciprocalCell&) -> RefinedTerms { return REFINED_TERMS; },
    .step_guard_fraction = 0.3f,
    .weigh_misfit = weigh_misfit,
};

void search_orthorhombic_cell(ProgramIo& io) {
    search_cell(io, ORTHORHOMBIC_RULES, FORM);
}

}  // namespace powder::search
