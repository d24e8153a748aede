// Tetragonal line lists: every class starts from the start cell.
#include <cmath>

#include "indexing/systems/routines.hpp"
#include "indexing/systems/uniaxial.hpp"

namespace powder::indexing {
namespace {

// There is one setting, so the setting number has no effect, and the windowed cell is not used
// either.
AxisSetting assign_axis_setting(const StartCell& start, int, const WindowedCell&) {
    return uniaxial::start_setting(TETRAGONAL, start);
}

// The margin above the highest line is a fixed 0.001, not that line's own window as in the
// orthorhombic rules.
Real q_limit(const Pattern& pattern) {
    return pattern.highest().q_value + 0.001f;
}

// A is already the square of the reciprocal a edge and so covers both equal axes; only C needs a
// root. A = 0.01 and C = 0.0025 give 0.05 * 0.01 = 0.0005.
Real reciprocal_volume(const ReciprocalCell& terms) {
    return std::sqrt(terms.C) * terms.A;
}

constexpr IndexingRules DUFALETH_RULES{
    .system = TETRAGONAL,
    .assign_axis_setting = assign_axis_setting,
    .count_grid =
        [](const Pattern& p) {
            return QGrid{0.0025f, q_limit(p), 0.001f};
        },
    .pattern_grid =
        [](const Pattern& p) {
            return QGrid{0.001f, q_limit(p), p.lowest().q_window};
        },
    .reciprocal_volume = reciprocal_volume,
    .q_term = uniaxial::stored_candidate_window,
    .figure_of_merit = uniaxial::figure_of_merit,
    .best_merit_start = 100,
    .refine_cell = refine_cell_cramer,
    .stops_at_unindexed_line = true,
    .accepts_zero_score = true,
};

void echo_header(ReportWriter& report, const PatternHeader& header) {
    const auto& [cell, uncertainty] = header.start;
    // The format takes two reals, two integers and four reals in exactly this order, with each
    // edge followed by its uncertainty.
    report.write_fixed_line({2 * F(8, 5), 2 * I(4), 4 * F(8, 4)}, header.wavelength1,
                            header.wavelength2, header.first_line_wavelength2, header.line_count,
                            cell.a, uncertainty.a, cell.c, uncertainty.c);
}

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    report.write_free_line();
    uniaxial::print_groups_and_name(report, best_class, "                Tetrag. singonij");
}

void print_cell_and_volume(ReportWriter& report, const WindowedCell& refined) {
    const uniaxial::RefinedCell cell = uniaxial::refined_cell(TETRAGONAL, refined);
    report.write_fixed_line({"  a=", F(10, 5), "  c=", F(10, 5)}, cell.a, cell.c);
    // The signs are dropped for printing only. `print_volume` below still gets the signed errors,
    // and a base area of 1 because the base is a square of side a.
    report.write_fixed_line({"  da=", F(8, 6), "  dc=", F(8, 6)}, std::abs(cell.da),
                            std::abs(cell.dc));
    uniaxial::print_volume(report, cell, 1);
}

ReportForm dufaleth_form() {
    ReportForm form = uniaxial::report_form(print_title, print_cell_and_volume, "  no indeks");
    form.echo_header = echo_header;
    return form;
}

}  // namespace

void index_tetragonal_with_errors(ProgramIo& io) {
    index_pattern(io, DUFALETH_RULES, dufaleth_form());
}

void index_tetragonal_with_tolerance(ProgramIo& io, const RealField& tolerance) {
    // Changes the first value of the pattern grid and the Q term; stopping at an unindexed line
    // and accepting a zero score carry over from the shared rules.
    IndexingRules rules = DUFALETH_RULES;
    rules.pattern_grid = [](const Pattern& p) {
        return QGrid{0.005f, q_limit(p), p.lowest().q_window};
    };
    rules.q_term = candidate_misfit;

    ReportForm form = dufaleth_form();
    // The header echo and both listings stay as in the form with errors.
    form.echo_lines = echo_q_windows_with_header;

    index_pattern(io, rules, form, tolerance);
}

}  // namespace powder::indexing
