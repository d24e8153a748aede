// The way of a line list from the input file to the report.
#pragma once

#include "indexing/class_scoring.hpp"
#include "indexing/pattern_input.hpp"
#include "indexing/report.hpp"
#include "textio/program.hpp"

namespace powder::indexing {

/// Reads, scores and reports.
void index_pattern(ProgramIo& io, const IndexingRules& rules, const ReportForm& form,
                   const QTolerance& tolerance = {});

// Its first and last step, for a routine that does more in between.

Pattern read_and_echo(ProgramIo& io, const IndexingRules& rules, const ReportForm& form,
                      const QTolerance& tolerance = {});

void write_report(ReportWriter& report, const Pattern& pattern, const IndexingRules& rules,
                  const ReportForm& form, const Scoring& scoring);

}  // namespace powder::indexing
