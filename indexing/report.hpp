// The report of a line list: how the routines' reports differ, and the sections that they share.
#pragma once

#include <span>
#include <string_view>

#include "indexing/listing.hpp"
#include "textio/report_writer.hpp"

namespace powder::indexing {

/// The table of the indexed lines: observed d, calculated d, their difference and h, k, l.
struct ListingForm {
    std::string_view header;
    LineLayout layout;
    bool starts_with_measured_value = false;
};

/// The calculated pattern beside the measured lines that match it.
void print_matched_pattern(ReportWriter& report, const PatternHeader& header,
                           std::span<const CalculatedLine> calculated);

/// The sections in the order of the report; a null echo is left out.
struct ReportForm {
    void (*echo_header)(ReportWriter&, const PatternHeader&) = nullptr;
    void (*echo_lines)(ReportWriter&, const Pattern&) = nullptr;

    /// The two messages that end a report early.
    std::string_view unindexed_line_label{};
    std::string_view no_class_message;

    /// The space groups and the name of the system.
    void (*print_title)(ReportWriter&, ExtinctionClass);

    bool (*uses_two_theta_listing)(const PatternHeader&) = has_two_theta_data;
    ListingForm two_theta_listing;
    ListingForm d_listing;
    bool lists_unindexed_lines;

    void (*print_cell_and_volume)(ReportWriter&, const WindowedCell&);

    std::string_view pattern_title;
    void (*print_pattern_table)(ReportWriter&, const PatternHeader&,
                                std::span<const CalculatedLine>) = print_matched_pattern;
};

// The per-line echoes.
void echo_errors(ReportWriter& report, const Pattern& pattern);
void echo_q_windows(ReportWriter& report, const Pattern& pattern);
void echo_q_windows_with_header(ReportWriter& report, const Pattern& pattern);

void print_indexed_lines(ReportWriter& report, const ReportForm& form, const PatternHeader& header,
                         std::span<const ListedLine> listing);

void print_calculated_pattern(ReportWriter& report, const ReportForm& form,
                              const PatternHeader& header,
                              std::span<const CalculatedLine> calculated);

}  // namespace powder::indexing
