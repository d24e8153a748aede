// Cubic line lists: a line has one index sum, so there is no choice among candidates, and every
// class goes on with the term of the class before it. Both programs compute alike.
#include <cmath>

#include "indexing/index_pattern.hpp"
#include "indexing/systems/routines.hpp"

namespace powder::indexing {
namespace {

AxisSetting assign_axis_setting(const StartCell& start, int, const WindowedCell&) {
    const WindowedCell cell{reciprocal_terms(CUBIC, start.cell),
                            {.A = term_error(start.cell.a, start.uncertainty.a)}};
    return {cell, cell};
}

/// One point for each index sum.
QGrid count_grid(const Pattern& pattern) {
    return {0.002f, pattern.highest().q_value + 2 * pattern.highest().q_window,
            reciprocal_terms(CUBIC, pattern.header.start.cell).A / 2};
}

QGrid pattern_grid(const Pattern& pattern) {
    const Real window = pattern.highest().q_window;
    return {pattern.lowest().q_value - window, pattern.highest().q_value + window, window};
}

/// The candidate's Qcalc is older than the refined term, so its Q is formed anew.
double refined_window(const IndexedLine& indexed, const WindowedCell& cell) {
    return std::abs(shifted_q(indexed, cell) - cell.terms.A * indexed.factors.A) +
           indexed.line.q_window;
}

FigureOfMerit figure_of_merit(double q_term, Real q, const ClassWeight& weight) {
    return q_term * std::sqrt(q) * 0.26f / weight.reciprocal_volume * weight.class_count /
           weight.reference_count;
}

constexpr IndexingRules RULES{
    .system = CUBIC,
    .assign_axis_setting = assign_axis_setting,
    .carries_terms = true,
    .count_grid = count_grid,
    .pattern_grid = pattern_grid,
    .reciprocal_volume = [](const ReciprocalCell& terms) -> Real { return std::pow(terms.A, 1.5); },
    .q_term = refined_window,
    .figure_of_merit = figure_of_merit,
    .best_merit_start = std::nullopt,
    .refine_cell = refine_cubic_cell,
    .stops_at_unindexed_line = true,
    .accepts_zero_score = true,
};

void echo_header(ReportWriter& report, const PatternHeader& header) {
    report.write_fixed_line({2 * F(8, 5), 2 * I(4), 2 * F(8, 4)}, header.wavelength1,
                            header.wavelength2, header.first_line_wavelength2, header.line_count,
                            header.start.cell.a, header.start.uncertainty.a);
    report.write_free_line();
}

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    write_space_group_lines(report, best_class, "  Grupa  ");
    report.write_free_line();
    report.write_free_line("  kybik");
}

/// The error of the edge is printed with its sign.
void print_cell_and_volume(ReportWriter& report, const WindowedCell& cell) {
    const Real a = cell_edges(CUBIC, cell.terms).a;
    const Real da = edge_error(a, cell.windows.A);
    const Real volume = std::pow(a, 3.0);
    report.write_fixed_line({"  a=", F(8, 5), "  da=", F(8, 6)}, a, da);
    report.write_fixed_line({"v=", F(7, 2), "  Dv=", F(5, 2)}, volume,
                            std::abs(std::pow(a + da, 3.0) - volume));
}

ReportForm dufaleth_form() {
    return {
        .echo_header = echo_header,
        .echo_lines = echo_errors,
        .unindexed_line_label = " No indeks   Refleks",
        .no_class_message = "  no indeks.",
        .print_title = print_title,
        .two_theta_listing = {.header = " Ugol     Dexp    Dcal     d(D)      h    k    l",
                              .layout = {4 * F(8, 4), X(2), 3 * I(5)},
                              .starts_with_measured_value = true},
        .d_listing = {"  Dexp    Dcal     d(D)      h    k    l", {3 * F(8, 4), X(2), 3 * I(5)}},
        .lists_unindexed_lines = true,
        .print_cell_and_volume = print_cell_and_volume,
        .pattern_title = "  Difraction spektr calc.",
    };
}

}  // namespace

void index_cubic_with_errors(ProgramIo& io) {
    index_pattern(io, RULES, dufaleth_form());
}

void index_cubic_with_tolerance(ProgramIo& io, const RealField& tolerance) {
    ReportForm form = dufaleth_form();
    form.echo_lines = echo_q_windows_with_header;
    // The header names a 2-theta column that is not printed.
    form.two_theta_listing = {form.two_theta_listing.header, form.d_listing.layout};

    index_pattern(io, RULES, form, tolerance);
}

}  // namespace powder::indexing
