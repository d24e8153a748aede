// Monoclinic profiles: the cell as read, then with a and c exchanged.
#include <cmath>

#include "crystal/index_solvers.hpp"
#include "search/search_cell.hpp"
#include "search/systems/routines.hpp"
#include "textio/run_error.hpp"

namespace powder::search {
namespace {

constexpr Real ZONE_Q_TOLERANCE = 0.0005f;
constexpr Real VOLUME_FACTOR_CONSTANT = 3.14f;

/// Below this beta is 90 degrees but for rounding. The derivative by D, whose step is a fraction of
/// D itself, is then pure noise and would only disturb the other terms.
constexpr Real MIN_REFINED_COS_BETA = 1e-6f;

// With Q = A h^2 + B k^2 + C l^2 + D h l, D is twice the product of the reciprocal edges and the
// cosine between them, and beta is the supplement of that angle, hence the minus. A = 0.01, C =
// 0.04 and D = 0.004 give -0.002 / 0.02 = -0.1, a beta of about 95.7 degrees.
double cos_beta(double A, double C, double D) {
    return -(D / 2) / std::sqrt(A * C);
}

std::vector<ReciprocalCell> axis_orders(const Cell& start) {
    const auto [A, B, C, D] = reciprocal_terms(MONOCLINIC, start);
    // D stays in its place because it belongs to the product h l, which is the same after the
    // exchange. B keeps its place as the term of the unique axis.
    return {{A, B, C, D}, {C, B, A, D}};
}

/// Runs over k and l, and takes h from both roots of the quadratic. At l = 0 these are h and -h,
/// so every h k 0 is listed twice.
void generate_monoclinic_reflections(const TrialCell& trial, Real q, ZoneListing& listing) {
    const ReciprocalCell& terms = trial.terms;
    const Real least_c = least_monoclinic_c(terms);
    // B must be positive, for it is the falling remainder that ends this loop while the list has
    // room. With q = 0.1 and B = 0.02, k = 2 leaves 0.02 and k = 3 leaves -0.08, which returns.
    for (int k = 0; !listing.is_overfull(); ++k) {
        const Real remainder = q - square(k) * terms.B;
        const Real upper_edge = remainder + listing.tolerance;
        if (upper_edge < 0) return;

        const auto l_max = truncated(std::sqrt(upper_edge / least_c));
        for (int l = 0; l <= l_max; ++l) {
            // The roots are taken at the upper edge of the window, so each h is only a candidate
            // until its residual has been tested against both edges.
            for (const int h : solve_monoclinic_h(terms, l, upper_edge)) {
                const Real residual = monoclinic_residual(terms, remainder, h, l);
                // The reflection is placed at q - residual, its own calculated Q, and not at the
                // grid point that found it. Otherwise its position would not follow small changes
                // of the cell.
                if (std::abs(residual) < listing.tolerance &&
                    is_reflection_allowed({h, k, l}, trial.trial_class))
                    listing.add_if_inside(listing.place({h, k, l}, q - residual));
            }
        }
    }
}

// Each function returns the Q of a reflection with its own term multiplied by DERIVATIVE_FACTOR
// and the other three unchanged. D has to stay last, since refined_terms drops it by cutting off
// the end.
constexpr RefinedTerm REFINED_TERMS[] = {
    {&ReciprocalCell::A,
     [](const ReciprocalCell& t, Hkl r) {
         return (DERIVATIVE_FACTOR * t.A * r.h + t.D * r.l) * r.h + t.C * square(r.l) +
                t.B * square(r.k);
     }},
    {&ReciprocalCell::C,
     [](const ReciprocalCell& t, Hkl r) {
         return (DERIVATIVE_FACTOR * t.C * r.l + t.D * r.h) * r.l + t.A * square(r.h) +
                t.B * square(r.k);
     }},
    {&ReciprocalCell::B,
     [](const ReciprocalCell& t, Hkl r) {
         return DERIVATIVE_FACTOR * t.B * square(r.k) + t.D * r.h * r.l + t.A * square(r.h) +
                t.C * square(r.l);
     }},
    {&ReciprocalCell::D,
     [](const ReciprocalCell& t, Hkl r) {
         return (DERIVATIVE_FACTOR * t.D * r.l + t.A * r.h) * r.h + t.C * square(r.l) +
                t.B * square(r.k);
     }},
};

RefinedTerms refined_terms(const ReciprocalCell& terms) {
    const RefinedTerms all = REFINED_TERMS;
    // If A C is negative the cosine is not a number, the comparison is false, and D is left out as
    // well.
    const bool d_moves_peaks =
        std::abs(cos_beta(terms.A, terms.C, terms.D)) >= MIN_REFINED_COS_BETA;
    return d_moves_peaks ? all : all.first(3);
}

double weigh_misfit(double misfit, double /*count*/, const Zone& zone,
                    const ZonedProfile& profile) {
    // This is the start cell and not the trial, so the factor is the same for both axis orders and
    // for every trial of a profile.
    const Cell& cell = profile.start.cell;
    // The edges times sin(beta) are the cell volume; at 90 degrees the root is 1 and the plain
    // product of the edges remains.
    const Real volume_factor =
        VOLUME_FACTOR_CONSTANT * cell.a * cell.b * cell.c * std::sqrt(sin_squared_beta(cell));
    return weigh_by_chance(misfit, zone, volume_factor);
}

// Serves both the end of an axis order and the final result. Class 0 gets no group lines, but both
// free lines are written all the same.
void print_space_groups(ProgramIo& io, const Standing& standing) {
    io.report.write_free_line();
    if (standing.best_class != 0)
        write_space_group_lines(io.report, standing.best_class, " Grouppa");
    io.report.write_free_line();
}

/// The error of beta is its change when the last increments are added to the terms.
void print_cell_and_beta(ReportWriter& report, const CompletedTrial& best) {
    const auto degrees = [](double cosine) -> Real { return std::acos(cosine) * 57.2958f; };
    const auto [A, B, C, D] = best.cell.terms;
    const auto [eA, eB, eC, eD] = best.increments;
    const Real beta = degrees(Real(cos_beta(A, C, D)));
    // The increments are added to all terms at once, so changes of A, C and D may partly cancel in
    // the error of beta.
    const Real shifted_beta = degrees(cos_beta(A + eA, C + eC, D + eD));
    // A cosine outside -1 to 1, or a negative product of A and C, ends up here as a value that is
    // not a number. The test comes before the cell is printed, so that no cell lines precede the
    // error.
    if (!std::isfinite(shifted_beta)) {
        throw RunError(
            "the refinement did not settle: its last step describes no cell; check the start cell");
    }
    print_cell_with_errors(report, MONOCLINIC, best);
    report.write_free_line("   beta=", beta, " dbeta=", std::abs(shifted_beta - beta));
}

// The groups and the cell come from the best trial, the reflections from the rerun.
void print_result(ProgramIo& io, const SearchResult& result, const Cell& /*start*/) {
    print_space_groups(io, standing_of(result.best));
    print_zone_reflections(io.report, result.rerun, "2teta  intens.   H   K   L ");
    print_cell_and_beta(io.report, result.best);
}

constexpr ReportForm FORM{
    .print_class_end = show_class_criterion,
    .print_axis_order_end = print_space_groups,
    .print_result = print_result,
    .overfull_message = "n>20",
};

}  // namespace

// The empty noise_threshold_factor makes rate_zone_fit pass every fit, so no trial is turned down
// for its residual there.
constexpr ProfileRules MONOCLINIC_RULES{
    .system = MONOCLINIC,
    .start_cell_record = MONOCLINIC,
    .background_margin_factor = 3,
    .zone_run_factor = 1,
    .axis_orders = axis_orders,
    .carries_terms = true,
    .generator = {ZONE_Q_TOLERANCE, generate_monoclinic_reflections},
    .zone_fit = {.is_weak_amplitude = is_below_background_noise, .noise_threshold_factor = {}},
    .refined_terms = refined_terms,
    .step_guard_fraction = 0.3f,
    .weigh_misfit = weigh_misfit,
};

void search_monoclinic_cell(ProgramIo& io) {
    search_cell(io, MONOCLINIC_RULES, FORM);
}

}  // namespace powder::search
