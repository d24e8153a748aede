/*
 * Converts, rates and prints cells that are described by one a edge and one c edge. The start
 * edges and their uncertainties become reciprocal terms with windows, and `refined_cell` later
 * turns refined terms and windows back into edges with errors for the printing functions. The
 * system code passed in selects the conversion, and nothing is kept between calls.
 */
#include "indexing/systems/uniaxial.hpp"

#include <cmath>

namespace powder::indexing::uniaxial {

// The factor 4/3 of the hexagonal A is in neither its window term nor the error of a.
AxisSetting start_setting(SystemCode system, const StartCell& start) {
    const WindowedCell cell{reciprocal_terms(system, start.cell),
                            {.A = term_error(start.cell.a, start.uncertainty.a),
                             .C = term_error(start.cell.c, start.uncertainty.c)}};
    return {cell, cell};
}

double stored_candidate_window(const IndexedLine& indexed, const WindowedCell& cell) {
    // The detour through Real limits the result to the precision of Real, although the return type
    // is double.
    return Real(candidate_window(indexed, cell));
}

FigureOfMerit figure_of_merit(double q_term, Real q, const ClassWeight& weight) {
    // With a Q term of 0.002, q = 0.25, a reciprocal volume of 0.0005, 10 classes and a reference
    // count of 20, this is 0.00052 / 0.0005 * 10 / 20 = 0.52.
    return weight.class_count * (q_term * std::sqrt(q) * 0.52f / weight.reciprocal_volume) /
           weight.reference_count;
}

RefinedCell refined_cell(SystemCode system, const WindowedCell& cell) {
    const Cell edges = cell_edges(system, cell.terms);
    return {edges.a, edges.c, edge_error(edges.a, cell.windows.A),
            edge_error(edges.c, cell.windows.C)};
}

ReportForm report_form(decltype(ReportForm::print_title) print_title,
                       decltype(ReportForm::print_cell_and_volume) print_cell_and_volume,
                       std::string_view no_class_message) {
    return {
        .unindexed_line_label = " No  indeks.  Refleks",
        .no_class_message = no_class_message,
        .print_title = print_title,
        .two_theta_listing = {.header = "  Ugol    Dexp    Dcal     d(D)      h    k    l",
                              .layout = {4 * F(8, 4), X(2), 3 * I(5)},
                              .starts_with_measured_value = true},
        .d_listing = {"  Dexp.   Dcal.    d(D)      h    k    l", {3 * F(8, 4), X(2), 3 * I(5)}},
        .lists_unindexed_lines = true,
        .print_cell_and_volume = print_cell_and_volume,
        .pattern_title = "spektr cal.",
    };
}

void print_groups_and_name(ReportWriter& report, ExtinctionClass best_class, const char* name) {
    write_space_group_lines(report, best_class, "  Groupa");
    report.write_free_line();
    report.write_fixed_line({NEW_LINE, NEW_LINE, X(9), name});
}

void print_volume(ReportWriter& report, const RefinedCell& cell, Real base_area) {
    const auto [a, c, da, dc] = cell;
    const Real volume = a * a * c * base_area;
    // Because the errors are signed, opposite signs partly cancel. With a = 4, c = 10 and base
    // area 1, errors of 0.01 and 0.02 give a dv of 1.12, while 0.01 and -0.05 give 0.00.
    report.write_fixed_line({"v=", F(7, 2), "  dv=", F(5, 2)}, volume,
                            std::abs(base_area * (a + da) * (a + da) * (c + dc) - volume));
}

}  // namespace powder::indexing::uniaxial
