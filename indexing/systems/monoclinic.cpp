// Monoclinic line lists: the cell as read, then with a and c exchanged. The two programs differ
// more here than in any other system.
#include <cmath>
#include <utility>

#include "crystal/angles.hpp"
#include "indexing/index_pattern.hpp"
#include "indexing/systems/routines.hpp"
#include "textio/run_error.hpp"

namespace powder::indexing {
namespace {

/// The uncertainty of a seeds all four window terms; the other uncertainties are not used.
WindowedCell cell_as_read(const StartCell& start) {
    const Real seed = term_error(start.cell.a, start.uncertainty.a);
    return {reciprocal_terms(MONOCLINIC, start.cell), {seed, seed, seed, seed}};
}

Real reciprocal_volume(const ReciprocalCell& terms) {
    // For D = 0 this is the product of the reciprocal edges: A = C = 0.04 and B = 0.01 give 0.2 *
    // 0.2 * 0.1 = 0.004. D * D must stay below 4 * A * C, or there is no real, nonzero volume.
    return std::sqrt((4 * terms.A * terms.C - terms.D * terms.D) * terms.B / 4);
}

/// The uncertainty of the candidate's Q.
Real window_share(const IndexedLine& indexed, const WindowedCell& cell) {
    return std::abs(Real(shifted_q(indexed, cell)) - indexed.candidate.Qcalc);
}

FigureOfMerit figure_of_merit(double q_term, Real q, const ClassWeight& weight) {
    // Since q / sqrt(q) is sqrt(q), Q = 0.25 contributes 3.14 * 0.5 = 1.57. The ratio of the
    // counts favours a class with fewer reflections: half the count halves the merit.
    return weight.class_count *
           (Real(q_term) * q * 3.14f / std::sqrt(q) / weight.reciprocal_volume) /
           weight.reference_count;
}

/// 180 degrees minus beta.
Real reciprocal_angle(double A, double C, double D) {
    // The arc cosine is turned from radians into degrees. A = C = 0.04 and D = 0.04 give 0.02 /
    // 0.04 = 0.5, so 60 degrees and a beta of 120. A quotient beyond 1 in size gives NaN, which
    // print_cell looks for in the shifted cell.
    return std::acos(D / 2 / std::sqrt(A * C)) * 57.3f;
}

/// The errors are the changes of the cell when the window terms are added to the terms.
void print_cell(ReportWriter& report, const WindowedCell& cell) {
    const auto [A, B, C, D] = cell.terms;
    const auto [dA, dB, dC, dD] = cell.windows;
    const Cell edges = cell_edges(MONOCLINIC, cell.terms);
    const Cell shifted = monoclinic_edges(A + dA, B + dB, C + dC, D + dD);
    const Real angle = reciprocal_angle(A, C, D);
    const Real shifted_angle = reciprocal_angle(A + dA, C + dC, D + dD);
    // One NaN or infinity makes the whole sum non-finite, so a single test covers the three edges
    // and the angle. It comes before the first write, so no part of the cell is printed when it
    // fails.
    if (!std::isfinite(shifted.a + shifted.b + shifted.c + shifted_angle))
        throw RunError(
            "the cell's errors are so large that they describe no cell; check da and the lines");

    report.write_free_line(" a=", edges.a, " b=", edges.b, " c=", edges.c, " beta=", 180 - angle);
    // The 180 in beta cancels out, so the change of the reciprocal angle is also that of beta.
    report.write_free_line(
        " da=", std::abs(shifted.a - edges.a), " db=", std::abs(shifted.b - edges.b),
        " dc=", std::abs(shifted.c - edges.c), " dbet=", std::abs(angle - shifted_angle));
}

constexpr std::string_view D_PATTERN_HEADER = "         Dcal.            h           k           l";

// The matched measured lines are not shown; every reflection gets its d and indices in free form.
void print_d_lines(ReportWriter& report, std::span<const CalculatedLine> calculated) {
    report.write_free_line();
    for (const auto& [hkl, q, measured] : calculated)
        report.write_free_line(d_of_q(q), hkl.h, hkl.k, hkl.l);
}

namespace dufaleth {

constexpr int UNREFINED_LINES = 7;

/// The exchange replaces A and C only, and the line counts are made once.
AxisSetting assign_axis_setting(const StartCell& start, int setting,
                                const WindowedCell& left_over) {
    // The first setting both starts from and counts with the cell as read.
    const WindowedCell as_read = cell_as_read(start);
    if (setting == 0) return {as_read, as_read};

    // B, D and all window terms come from the class that ran last, so the second setting depends
    // on the outcome of the first. A and C are taken from the input, not from their refined
    // values.
    WindowedCell exchanged = left_over;
    exchanged.terms.A = as_read.terms.C;
    exchanged.terms.C = as_read.terms.A;
    return {exchanged, std::nullopt};
}

Real q_limit(const Pattern& pattern) {
    // The margin lets both grids reach a little beyond the last line: a highest Q of 0.25 gives a
    // limit of 0.253.
    return pattern.highest().q_value + 0.003f;
}

double q_term(const IndexedLine& indexed, const WindowedCell& cell) {
    // The line's own window is added to the uncertainty of the candidate.
    return window_share(indexed, cell) + indexed.line.q_window;
}

/// The first lines of a class do not even enter the sums.
void refine_cell(NormalSums& sums, const IndexedLine& indexed, WindowedCell& cell) {
    // With a limit of 7 and a strict comparison, the eighth line is the first to enter the sums
    // and to change the cell.
    if (sums.indexed_count > UNREFINED_LINES) refine_monoclinic_cell(sums, indexed, cell);
}

// Both grids start at a fixed Q, whatever the lowest line is. The run can stop at an unindexed
// line, which is why the form of this program has a label for that message.
constexpr IndexingRules RULES{
    .system = MONOCLINIC,
    .axis_settings = 2,
    .assign_axis_setting = assign_axis_setting,
    .carries_terms = true,
    .count_grid =
        [](const Pattern& p) {
            return QGrid{0.002f, q_limit(p), 0.0001f};
        },
    .pattern_grid =
        [](const Pattern& p) {
            return QGrid{0.001f, q_limit(p), 0.0001f};
        },
    .reciprocal_volume = reciprocal_volume,
    .q_term = q_term,
    .figure_of_merit = figure_of_merit,
    .best_merit_start = 100,
    .refine_cell = refine_cell,
    .stops_at_unindexed_line = true,
};

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    write_space_group_lines(report, best_class, "  GRUPA");
}

/// The second wavelength decides, whether the lines were given as 2-theta or as d.
bool shows_two_theta(const PatternHeader& header) {
    // The listing and the pattern table both ask this function, so they show the same kind of
    // position.
    return header.wavelength2 > 0;
}

void print_pattern_table(ReportWriter& report, const PatternHeader& header,
                         std::span<const CalculatedLine> calculated) {
    if (!shows_two_theta(header)) {
        report.write_free_line(D_PATTERN_HEADER);
        // print_d_lines starts with an empty line of its own, so two follow the header here and
        // one in kemu's table.
        report.write_free_line();
        return print_d_lines(report, calculated);
    }
    const LineLayout layout{F(8, 3), F(8, 4), 3 * I(7)};
    report.write_free_line("  2TETA   Dcal.      h      k      l");
    report.write_free_line();
    for (const auto& [hkl, q, measured] : calculated) {
        // The root of Q is 1 / d, so the argument is the sine of theta: Q = 0.25 and a wavelength
        // of 1.54 give 0.5 * 1.54 / 2 = 0.385. Reflections without an angle are skipped.
        if (const auto two_theta = line_two_theta(std::sqrt(q) * header.wavelength2 / 2))
            report.write_fixed_line(layout, *two_theta, d_of_q(q), hkl.h, hkl.k, hkl.l);
    }
}

ReportForm form() {
    // A column is 7 characters and a gap of 2. The 2-theta table has four of them, one more than
    // the d table, for the measured value in front.
    const LineLayout column{F(7, 4), X(2)};
    return {
        .unindexed_line_label = " No indeks. Refleks",
        .no_class_message = "  no indeks.",
        .print_title = print_title,
        .uses_two_theta_listing = shows_two_theta,
        .two_theta_listing = {.header = "2TETA     Dexp.    Dcal.     d(D)      h    k    l",
                              .layout = {4 * column, 3 * I(5)},
                              .starts_with_measured_value = true},
        .d_listing = {" Dexp.    Dcal.     d(D)      h    k    l", {3 * column, 3 * I(5)}},
        .lists_unindexed_lines = false,
        .print_cell_and_volume = print_cell,
        .pattern_title = "   spektr calk.",
        .print_pattern_table = print_pattern_table,
    };
}

}  // namespace dufaleth

namespace kemu {

/// Both settings count with the terms as read, and with the window terms that the last class left.
AxisSetting assign_axis_setting(const StartCell& start, int setting,
                                const WindowedCell& left_over) {
    WindowedCell cell = cell_as_read(start);
    // The count cell must be taken before the exchange, or the second setting would count with A
    // and C swapped. The left-over windows are all 0 for the first setting.
    const WindowedCell count_cell{cell.terms, left_over.windows};
    if (setting == 1) std::swap(cell.terms.A, cell.terms.C);
    return {cell, count_cell};
}

QGrid measured_range(const Pattern& pattern, Real tolerance) {
    // The range has no margin: it ends exactly at the lowest and the highest measured line.
    return {pattern.lowest().q_value, pattern.highest().q_value, tolerance};
}

double q_term(const IndexedLine& indexed, const WindowedCell& cell) {
    // Unlike dufaleth's term, this one grows with the misfit of the candidate, so of two equally
    // uncertain candidates the closer one gets the smaller merit.
    return candidate_misfit(indexed, cell) + window_share(indexed, cell);
}

// carries_terms keeps its default, so each class begins with the cell of its setting, not with
// what a rejected class left. The refinement is used without a threshold and works from the first
// indexed line on.
constexpr IndexingRules RULES{
    .system = MONOCLINIC,
    .axis_settings = 2,
    .assign_axis_setting = assign_axis_setting,
    .count_grid = [](const Pattern& p) { return measured_range(p, 0.001f); },
    .pattern_grid = [](const Pattern& p) { return measured_range(p, 0.0001f); },
    .reciprocal_volume = reciprocal_volume,
    .q_term = q_term,
    .figure_of_merit = figure_of_merit,
    .best_merit_start = 100,
    .refine_cell = refine_monoclinic_cell,
};

void print_title(ReportWriter& report, ExtinctionClass best_class) {
    write_space_group_lines(report, best_class, "     Grupa");
}

void print_cell_and_volume(ReportWriter& report, const WindowedCell& cell) {
    const auto [A, B, C, D] = cell.terms;
    report.write_free_line();
    print_cell(report, cell);
    // The volume is the inverse of the reciprocal one and must keep to the formula of
    // reciprocal_volume: 0.004 there gives 250 here.
    report.write_free_line("    V=", 1 / (std::sqrt((4 * A * C - D * D) * B) / 2));
}

// The header is not used, as the table is in d for either kind of input.
void print_pattern_table(ReportWriter& report, const PatternHeader&,
                         std::span<const CalculatedLine> calculated) {
    report.write_free_line(D_PATTERN_HEADER);
    print_d_lines(report, calculated);
}

ReportForm form() {
    // One table serves both kinds of input. It has three real columns because it does not start
    // with the measured value.
    const ListingForm listing{"       Dexp      Dcal       d(D)      h    k    l ",
                              {X(5), 3 * LineLayout{F(8, 4), X(2)}, 3 * I(5)}};
    return {
        .no_class_message = "  no indeks.",
        .print_title = print_title,
        .two_theta_listing = listing,
        .d_listing = listing,
        .lists_unindexed_lines = false,
        .print_cell_and_volume = print_cell_and_volume,
        .pattern_title = "   spektr calk.",
        .print_pattern_table = print_pattern_table,
    };
}

}  // namespace kemu
}  // namespace

// The steps are called one by one here, because a single line ends the run early and the line
// counts go to the screen between scoring and report.
void index_monoclinic_with_errors(ProgramIo& io) {
    const IndexingRules& rules = dufaleth::RULES;
    const ReportForm form = dufaleth::form();
    const Pattern pattern = read_and_echo(io, rules, form);

    // A single line asks only for the pattern of the start cell up to that line, without absences.
    if (pattern.lines.size() == 1) {
        const ReferenceClass reference_class = extinction_classes(MONOCLINIC).front();
        // The terms come straight from the cell as read; nothing is scored or refined on this
        // path.
        const ReciprocalCell terms = reciprocal_terms(MONOCLINIC, pattern.header.start.cell);
        return print_calculated_pattern(io.report, form, pattern.header,
                                        calculate_pattern(pattern, rules, reference_class, terms));
    }

    const Scoring scoring = score_extinction_classes(pattern, rules);
    const ClassLineCounts& counts = scoring.counts;
    // The counts must hold at least six values. They are written before the report, so they are on
    // the screen even if printing the cell ends in an error.
    io.screen.write_free_line(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
    write_report(io.report, pattern, rules, form, scoring);
}

void index_monoclinic_with_tolerance(ProgramIo& io, const RealField& tolerance) {
    index_pattern(io, kemu::RULES, kemu::form(), tolerance);
}

}  // namespace powder::indexing
