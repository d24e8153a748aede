// Orthorhombic line lists: the three cyclic orders of the edges, every class from the start cell.
#include <array>
#include <cmath>

#include "indexing/index_pattern.hpp"
#include "indexing/systems/routines.hpp"

namespace powder::indexing {
namespace {

/// (a, b, c), (b, c, a) or (c, a, b).
Cell cycled(const Cell& cell, int setting) {
    const std::array edges{cell.a, cell.b, cell.c};
    // `setting` must be 0, 1 or 2, because the first index is not reduced modulo 3. Setting 2
    // reads indices 2, 0 and 1.
    return {edges[setting], edges[(setting + 1) % 3], edges[(setting + 2) % 3]};
}

// Ignores the windowed cell it is handed, so each setting begins from the start cell again.
// Uncertainties go through the same cycle as the edges, which keeps every error with its own edge.
AxisSetting assign_axis_setting(const StartCell& start, int setting, const WindowedCell&) {
    const Cell edge = cycled(start.cell, setting);
    const Cell error = cycled(start.uncertainty, setting);
    const WindowedCell cell{
        reciprocal_terms(ORTHORHOMBIC, edge),
        {term_error(edge.a, error.a), term_error(edge.b, error.b), term_error(edge.c, error.c)}};
    return {cell, cell};
}

Real q_limit(const Pattern& pattern) {
    return pattern.highest().q_value + pattern.highest().q_window;
}

// The axes are at right angles and each term is the square of a reciprocal edge, so the root of
// the product is the volume. Terms 0.01, 0.04 and 0.0025 give 0.1 * 0.2 * 0.05 = 0.001.
Real reciprocal_volume(const ReciprocalCell& terms) {
    return std::sqrt(terms.A * terms.B * terms.C);
}

FigureOfMerit figure_of_merit(double q_term, Real q, const ClassWeight& weight) {
    const Real shell = q_term * std::sqrt(q) * 1.57f;
    return weight.class_count * (shell / weight.reciprocal_volume) / weight.reference_count;
}

// Both routines below build on these rules. `axis_settings` has to agree with the range that
// `cycled` accepts.
constexpr IndexingRules DUFALETH_RULES{
    .system = ORTHORHOMBIC,
    .axis_settings = 3,
    .assign_axis_setting = assign_axis_setting,
    .count_grid =
        [](const Pattern& p) {
            return QGrid{0.002f, q_limit(p), 0.001f};
        },
    .pattern_grid =
        [](const Pattern& p) {
            return QGrid{0.001f, q_limit(p), p.lowest().q_window};
        },
    .reciprocal_volume = reciprocal_volume,
    .q_term = candidate_window,
    .figure_of_merit = figure_of_merit,
    .best_merit_start = 1000,
    .refine_cell = refine_cell_gauss_seidel,
};

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    report.write_free_line();
    write_space_group_lines(report, best_class, "  Groupa");
    report.write_free_line();
    report.write_free_line("  romb.");
}

void print_cell_and_volume(ReportWriter& report, const WindowedCell& cell) {
    // An edge is 1/sqrt(term), so its error is window / (2 term^1.5). A term of 0.01 with a window
    // of 0.0001 gives an edge of 10 and an error of 0.05. The term must be positive.
    const auto error = [](Real term, Real window) -> Real {
        return std::abs(window) / std::pow(term, 1.5) / 2;
    };
    const auto [a, b, c, beta] = cell_edges(ORTHORHOMBIC, cell.terms);
    const Real da = error(cell.terms.A, cell.windows.A);
    const Real db = error(cell.terms.B, cell.windows.B);
    const Real dc = error(cell.terms.C, cell.windows.C);
    const Real volume = a * b * c;

    report.write_fixed_line({"  a=", F(9, 6), "  b=", F(9, 6), "  c=", F(9, 6)}, a, b, c);
    report.write_fixed_line({"  da=", F(8, 6), "  db=", F(8, 6), "  dc=", F(8, 6)}, da, db, dc);
    report.write_free_line();
    // The volume error is the growth of the volume when all three edges grow by their errors at
    // once. Edges of 10 with errors of 0.1 give 1030.30 - 1000 = 30.30.
    report.write_fixed_line({"v=", F(7, 2), "  dv=", F(5, 2)}, volume,
                            std::abs((a + da) * (b + db) * (c + dc) - volume));
}

ReportForm dufaleth_form() {
    return {
        .echo_lines = echo_errors,
        .no_class_message = "  no indeks.",
        .print_title = print_title,
        .two_theta_listing = {.header = "  Ugol    Dexp.   Dcal.    d(D)        h    k    l ",
                              .layout = {4 * F(8, 4), X(4), 3 * I(5)},
                              .starts_with_measured_value = true},
        .d_listing = {"  Dexp.   Dcal.    d(D)        h    k    l", {3 * F(8, 4), X(4), 3 * I(5)}},
        .lists_unindexed_lines = true,
        .print_cell_and_volume = print_cell_and_volume,
        .pattern_title = "   spektr calk.",
    };
}

}  // namespace

void index_orthorhombic_with_errors(ProgramIo& io) {
    index_pattern(io, DUFALETH_RULES, dufaleth_form());
}

void index_orthorhombic_with_tolerance(ProgramIo& io, const RealField& tolerance) {
    // A copy, since the shared rules are constant. It differs in the first value of the pattern
    // grid and in how the Q term is measured.
    IndexingRules rules = DUFALETH_RULES;
    rules.pattern_grid = [](const Pattern& p) {
        return QGrid{0.002f, q_limit(p), p.lowest().q_window};
    };
    rules.q_term = candidate_misfit;

    ReportForm form = dufaleth_form();
    form.echo_lines = echo_q_windows_with_header;
    // Set before the 2-theta listing, which copies this layout. Assigning that listing as a whole
    // also returns `starts_with_measured_value` to its default.
    form.d_listing = {"  Dexp.   Dcal.    d(D)      h    k    l", {3 * F(8, 4), X(2), 3 * I(5)}};
    // The header names a 2-theta column that is not printed.
    form.two_theta_listing = {"  Ugol    Dexp.   Dcal.    d(D)      h    k    l ",
                              form.d_listing.layout};

    index_pattern(io, rules, form, tolerance);
}

}  // namespace powder::indexing
