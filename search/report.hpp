// The report and the screen lines of a profile search: how the systems' forms differ, and the
// sections that they share.
#pragma once

#include <string_view>

#include "search/class_scan.hpp"
#include "textio/program.hpp"

namespace powder::search {

struct ReportForm {
    void (*print_class_end)(ScreenWriter&, const CompletedTrial&);
    void (*print_axis_order_end)(ProgramIo&, const Standing&);
    /// All that follows the final rerun.
    void (*print_result)(ProgramIo&, const SearchResult&, const Cell& start);
    std::string_view overfull_message;
};

/// The zones, then a warning for each weak one.
void print_zone_list(ReportWriter& report, const ZonedProfile& profile);

void show_class_criterion(ScreenWriter& screen, const CompletedTrial& trial);

/// The report gets only an empty line.
void show_standing(ProgramIo& io, const Standing& standing);

constexpr std::string_view REFLECTION_HEADER = "2teta  intens.   H   K   L  ";

void print_zone_reflections(ReportWriter& report, const CompletedTrial& trial,
                            std::string_view header = REFLECTION_HEADER);

/// The edges of the terms, and their first-order errors from the errors of the terms.
struct EdgesWithErrors {
    Cell edges;
    Cell errors;
};

EdgesWithErrors edges_with_errors(SystemCode system, const ReciprocalCell& terms,
                                  const ReciprocalCell& term_errors);

/// All three edges of velkuran's best trial, with its last increments for errors.
void print_cell_with_errors(ReportWriter& report, SystemCode system, const CompletedTrial& best);

}  // namespace powder::search
