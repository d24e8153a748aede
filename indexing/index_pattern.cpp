/*
 * Takes a line list from input to finished report. The input is read, checked against the start
 * cell and echoed before any scoring, and the scoring outcome then decides between a one-line
 * message and the full report. The rules steer the calculation, the form the wording and layout.
 */
#include "indexing/index_pattern.hpp"

#include "indexing/limits.hpp"

namespace powder::indexing {

void index_pattern(ProgramIo& io, const IndexingRules& rules, const ReportForm& form,
                   const QTolerance& tolerance) {
    const Pattern pattern = read_and_echo(io, rules, form, tolerance);
    write_report(io.report, pattern, rules, form, score_extinction_classes(pattern, rules));
}

Pattern read_and_echo(ProgramIo& io, const IndexingRules& rules, const ReportForm& form,
                      const QTolerance& tolerance) {
    const auto echo_header = [&](const PatternHeader& header) {
        if (form.echo_header) form.echo_header(io.report, header);
    };
    // The header echo is passed in as a callback, so the reader decides when it runs; a form may
    // leave it out.
    Pattern pattern =
        read_pattern_input(io.input, rules.system, rules.cell_value_count, tolerance, echo_header);
    check_start_cell(pattern, rules);
    if (form.echo_lines) form.echo_lines(io.report, pattern);
    return pattern;
}

void write_report(ReportWriter& report, const Pattern& pattern, const IndexingRules& rules,
                  const ReportForm& form, const Scoring& scoring) {
    if (const auto* line = std::get_if<UnindexedLine>(&scoring.outcome))
        return report.write_free_line(form.unindexed_line_label, line->number);
    if (std::holds_alternative<NoClassFits>(scoring.outcome))
        return report.write_free_line(form.no_class_message);

    // The other two outcomes have returned above, so this get cannot throw.
    const auto& [best_class, score, cell] = std::get<ClassScore>(scoring.outcome);
    form.print_title(report, best_class);
    print_indexed_lines(report, form, pattern.header,
                        list_indexed_lines(pattern, rules, best_class, cell));
    report.write_free_line();
    form.print_cell_and_volume(report, cell);
    // Only the terms go in, without the window terms. This step can still throw a RunError, after
    // the listing and the cell have been written.
    print_calculated_pattern(report, form, pattern.header,
                             calculate_pattern(pattern, rules, best_class, cell.terms));
}

}  // namespace powder::indexing
