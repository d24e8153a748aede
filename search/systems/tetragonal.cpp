// Tetragonal profiles.
#include "search/systems/routines.hpp"
#include "search/systems/uniaxial.hpp"

namespace powder::search {
namespace {

// Binds the system, so that the shared generator fits the function pointer in ReflectionGenerator,
// which has no place for a system code.
void generate_tetragonal_reflections(const TrialCell& trial, Real q, ZoneListing& listing) {
    uniaxial::generate_reflections(TETRAGONAL, trial, q, listing);
}

/// The cell is that of the rerun, and its "errors" are its change from the start cell.
void print_result(ProgramIo& io, const SearchResult& result, const Cell& start) {
    const ReciprocalCell first = reciprocal_terms(TETRAGONAL, start);
    const ReciprocalCell& last = result.rerun.cell.terms;
    // The change is start less rerun, so a term that grew in the search gives a negative value.
    // Only A and C are set, the two terms that this system refines.
    const ReciprocalCell change{.A = first.A - last.A, .C = first.C - last.C};
    io.report.write_free_line();
    io.report.write_free_line();
    uniaxial::print_findings(io.report, result, edges_with_errors(TETRAGONAL, last, change));
}

constexpr ReportForm FORM{
    .print_class_end = show_class_criterion,
    .print_axis_order_end = show_standing,
    .print_result = print_result,
    .overfull_message = "n<20",
};

}  // namespace

// There is a single axis order because a and b are equal and c is the unique axis, so an exchange
// would bring nothing new. With noise_threshold_factor at 10, unlike in the systems that leave it
// empty, a fit can fail in rate_zone_fit.
constexpr ProfileRules TETRAGONAL_RULES{
    .system = TETRAGONAL,
    .start_cell_record = TETRAGONAL,
    .background_margin_factor = 3,
    .zone_run_factor = 1,
    .axis_orders =
        [](const Cell& start) { return std::vector{reciprocal_terms(TETRAGONAL, start)}; },
    .carries_terms = false,
    .generator = {uniaxial::ZONE_Q_TOLERANCE, generate_tetragonal_reflections},
    .zone_fit = {.is_weak_amplitude = is_below_background_noise, .noise_threshold_factor = 10},
    .refined_terms = uniaxial::refined_terms<TETRAGONAL>,
    .step_guard_fraction = 0.3f,
    .weigh_misfit = uniaxial::weigh_misfit,
};

void search_tetragonal_cell(ProgramIo& io) {
    search_cell(io, TETRAGONAL_RULES, FORM);
}

}  // namespace powder::search
