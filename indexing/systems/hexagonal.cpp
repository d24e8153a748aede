// Hexagonal and trigonal line lists: every class goes on with the terms of the class before it.
#include <cmath>

#include "indexing/systems/routines.hpp"
#include "indexing/systems/uniaxial.hpp"

namespace powder::indexing {
namespace {

// The same factor must serve the reciprocal volume and the printed volume.
constexpr Real SIN_120 = 0.866f;

// Neither the setting nor the left-over cell matters, since the rules keep the default of one axis
// setting.
AxisSetting assign_axis_setting(const StartCell& start, int, const WindowedCell&) {
    return uniaxial::start_setting(HEXAGONAL, start);
}

QGrid pattern_grid(const Pattern& pattern) {
    const Reflection& highest = pattern.highest();
    // The range starts at twice the window of the highest line, not at the lowest line. As windows
    // are positive, it stays above Q = 0.
    return {2 * highest.q_window, highest.q_value, highest.q_window};
}

Real reciprocal_volume(const ReciprocalCell& terms) {
    // A is already the square of a reciprocal edge and enters twice as an edge, so only C needs
    // the root: A = 0.04 and C = 0.01 give 0.1 * 0.04 * 0.866.
    return std::sqrt(terms.C) * terms.A * SIN_120;
}

constexpr IndexingRules DUFALETH_RULES{
    .system = HEXAGONAL,
    .cell_value_count = 7,
    .assign_axis_setting = assign_axis_setting,
    .carries_terms = true,
    .count_grid =
        [](const Pattern& p) {
            return QGrid{0.002f, p.highest().q_value, 0.001f};
        },
    .pattern_grid = pattern_grid,
    .reciprocal_volume = reciprocal_volume,
    .q_term = uniaxial::stored_candidate_window,
    .figure_of_merit = uniaxial::figure_of_merit,
    .best_merit_start = 100,
    .refine_cell = refine_cell_cramer,
    .stops_at_unindexed_line = true,
    .accepts_zero_score = true,
};

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    uniaxial::print_groups_and_name(report, best_class, "                Geksag. singonij");
}

void print_cell_and_volume(ReportWriter& report, const WindowedCell& refined) {
    const uniaxial::RefinedCell cell = uniaxial::refined_cell(HEXAGONAL, refined);
    report.write_free_line(" a=", cell.a, " c=", cell.c);
    // The errors can have either sign, so their size is printed.
    report.write_free_line(" da=", std::abs(cell.da), " dc=", std::abs(cell.dc));
    report.write_free_line();
    uniaxial::print_volume(report, cell, SIN_120);
}

ReportForm dufaleth_form() {
    ReportForm form = uniaxial::report_form(print_title, print_cell_and_volume, "no  indeks.");
    // A line without a candidate gets no row in the listing.
    form.lists_unindexed_lines = false;
    return form;
}

}  // namespace

void index_hexagonal_with_errors(ProgramIo& io) {
    index_pattern(io, DUFALETH_RULES, dufaleth_form());
}

void index_hexagonal_with_tolerance(ProgramIo& io, const RealField& tolerance) {
    // This is a copy with one function replaced, so a change to DUFALETH_RULES reaches this
    // routine too, except for q_term.
    IndexingRules rules = DUFALETH_RULES;
    rules.q_term = candidate_misfit;

    ReportForm form = dufaleth_form();
    form.echo_lines = echo_q_windows;

    index_pattern(io, rules, form, tolerance);
}

}  // namespace powder::indexing
