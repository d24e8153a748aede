// Hexagonal and trigonal profiles: a lower background, narrower zones and more cautious steps than
// in the other systems.
#include <cmath>

#include "search/systems/routines.hpp"
#include "search/systems/uniaxial.hpp"

namespace powder::search {
namespace {

void generate_hexagonal_reflections(const TrialCell& trial, Real q, ZoneListing& listing) {
    uniaxial::generate_reflections(HEXAGONAL, trial, q, listing);
}

/// Less than three times the counting noise at the top of the peak.
bool is_below_own_noise(Real amplitude, Real background_level) {
    return amplitude < 0 || amplitude < 3 * std::sqrt(background_level + amplitude);
}

/// The errors are the last increments. The factor 4/3 of A is not in the error of a.
void print_result(ProgramIo& io, const SearchResult& result, const Cell& /*start*/) {
    const CompletedTrial& best = result.best;
    io.report.write_free_line();
    uniaxial::print_findings(io.report, result,
                             edges_with_errors(HEXAGONAL, best.cell.terms, best.increments));
}

constexpr ReportForm FORM{
    .print_class_end = [](ScreenWriter& screen,
                          const CompletedTrial&) { screen.write_free_line(); },
    .print_axis_order_end = show_standing,
    .print_result = print_result,
    .overfull_message = "n>20",
};

}  // namespace

constexpr ProfileRules HEXAGONAL_RULES{
    .system = HEXAGONAL,
    .start_cell_record = HEXAGONAL,
    .background_margin_factor = 1,
    .zone_run_factor = 3,
    .axis_orders =
        [](const Cell& start) { return std::vector{reciprocal_terms(HEXAGONAL, start)}; },
    .carries_terms = false,
    .generator = {uniaxial::ZONE_Q_TOLERANCE, generate_hexagonal_reflections},
    .zone_fit = {.is_weak_amplitude = is_below_own_noise, .noise_threshold_factor = 10},
    .refined_terms = uniaxial::refined_terms<HEXAGONAL>,
    .step_guard_fraction = 0.1f,
    .weigh_misfit = uniaxial::weigh_misfit,
};

void search_hexagonal_cell(ProgramIo& io) {
    search_cell(io, HEXAGONAL_RULES, FORM);
}

}  // namespace powder::search
