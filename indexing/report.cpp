/*
 * Writes the parts of a report: the echo of the lines as read, the table of indexed lines, and the
 * calculated pattern. Headers, layouts and choices that differ between routines come from the
 * ReportForm, while the functions here hold the loops. Positions are kept as Q and turned back
 * into d just before they are written. Each function writes one part, and the caller sets their
 * order.
 */
#include "indexing/report.hpp"

#include "crystal/angles.hpp"

namespace powder::indexing {
namespace {

void print_echo_header(ReportWriter& report, const PatternHeader& header) {
    report.write_free_line(has_two_theta_data(header) ? "   2teta   D(2teta)    d        D(d)"
                                                      : "                       d        D(d)");
}

void print_candidate(ReportWriter& report, const ListingForm& form, const Reflection& line,
                     const HklCandidate& candidate) {
    const auto [h, k, l] = candidate.hkl;
    const Real observed = d_of_q(line.q_value);
    const Real calculated = d_of_q(candidate.Qcalc);
    // The difference is taken before rounding, so it can disagree with the printed values: 2.00004
    // and 1.99996 both print as 2.0000 at four decimals, their difference as 0.0001.
    const Real difference = observed - calculated;
    // The layout of such a form needs one more real column, in front of the others.
    if (form.starts_with_measured_value) {
        report.write_fixed_line(form.layout, line.measured_value, observed, calculated, difference,
                                h, k, l);
    } else {
        report.write_fixed_line(form.layout, observed, calculated, difference, h, k, l);
    }
}

void print_two_theta_pattern(ReportWriter& report, const PatternHeader& header,
                             std::span<const CalculatedLine> calculated) {
    // One wavelength serves the whole table, the second if there is one. This differs from the
    // conversion of the input, which changes wavelength at first_line_wavelength2.
    const Real wavelength = header.wavelength2 > 0 ? header.wavelength2 : header.wavelength1;
    const LineLayout layout{3 * I(4), 4 * F(10, 4)};
    report.write_free_line("  h   k   l   Ug(cal)   Ug(exp)     D(Ug)    d(hkl)");
    report.write_free_line();
    for (const auto& [hkl, q, measured] : calculated) {
        const Real d = d_of_q(q);
        // The argument is the sine of theta. A wavelength of 1.54 and d = 0.7 give 1.1, which
        // belongs to no angle, so such a reflection is left out.
        const std::optional<Real> two_theta = line_two_theta(wavelength / 2 / d);
        if (!two_theta) continue;
        if (measured) {
            // Here the difference is calculated minus measured, the reverse of the table of
            // indexed lines.
            report.write_fixed_line(layout, hkl.h, hkl.k, hkl.l, *two_theta,
                                    measured->measured_value, *two_theta - measured->measured_value,
                                    d);
        } else {
            // A reflection without a measured line fills only the first four of the seven columns.
            report.write_fixed_line(layout, hkl.h, hkl.k, hkl.l, *two_theta);
        }
    }
}

void print_d_pattern(ReportWriter& report, std::span<const CalculatedLine> calculated) {
    const LineLayout layout{3 * I(4), 3 * F(10, 4)};
    report.write_free_line("  h   k   l     Dcal.     Dexp.     Delta");
    report.write_free_line();
    for (const auto& [hkl, q, measured] : calculated) {
        const Real d = d_of_q(q);
        if (measured) {
            // The measured position is taken from Q, so this table does not depend on how the
            // input gave it.
            const Real observed = d_of_q(measured->q_value);
            report.write_fixed_line(layout, hkl.h, hkl.k, hkl.l, d, observed, d - observed);
        } else {
            report.write_fixed_line(layout, hkl.h, hkl.k, hkl.l, d);
        }
    }
}

}  // namespace

void echo_errors(ReportWriter& report, const Pattern& pattern) {
    const LineLayout two_theta_layout{3 * F(9, 3), F(10, 4)};
    // The gap of 18 stands for the two columns of 9 that 2-theta data fill, which keeps d and its
    // error below their headings in both cases.
    const LineLayout d_layout{X(18), F(9, 3), F(10, 4)};
    print_echo_header(report, pattern.header);
    for (const Reflection& line : pattern.lines) {
        if (has_two_theta_data(pattern.header)) {
            report.write_fixed_line(two_theta_layout, line.measured_value, line.measured_error,
                                    line.d_spacing, line.d_error);
        } else {
            report.write_fixed_line(d_layout, line.d_spacing, line.d_error);
        }
    }
}

void echo_q_windows(ReportWriter& report, const Pattern& pattern) {
    for (const Reflection& line : pattern.lines)
        report.write_free_line(line.q_value, line.q_window);
}

// The header names the columns of dufaleth's echo, not these.
void echo_q_windows_with_header(ReportWriter& report, const Pattern& pattern) {
    print_echo_header(report, pattern.header);
    echo_q_windows(report, pattern);
}

void print_indexed_lines(ReportWriter& report, const ReportForm& form, const PatternHeader& header,
                         std::span<const ListedLine> listing) {
    // The choice is made once for the whole listing, so that the header, the rows and the lone
    // values of unindexed lines agree.
    const bool as_two_theta = form.uses_two_theta_listing(header);
    const ListingForm& table = as_two_theta ? form.two_theta_listing : form.d_listing;
    report.write_free_line();
    report.write_free_line(table.header);
    report.write_free_line();
    for (const auto& [line, candidates] : listing) {
        // A line without candidates shows its position alone, or leaves no trace if the form does
        // not list such lines. A line with several candidates gets a row for each.
        if (candidates.empty() && form.lists_unindexed_lines)
            report.write_fixed_line(F(8, 4),
                                    as_two_theta ? line.measured_value : d_of_q(line.q_value));
        for (const HklCandidate& candidate : candidates)
            print_candidate(report, table, line, candidate);
    }
}

void print_calculated_pattern(ReportWriter& report, const ReportForm& form,
                              const PatternHeader& header,
                              std::span<const CalculatedLine> calculated) {
    report.write_free_line();
    report.write_free_line(form.pattern_title);
    report.write_free_line();
    // The form supplies the table; a form that names none gets print_matched_pattern.
    form.print_pattern_table(report, header, calculated);
}

void print_matched_pattern(ReportWriter& report, const PatternHeader& header,
                           std::span<const CalculatedLine> calculated) {
    // The kind of input decides here, not the form's uses_two_theta_listing.
    if (has_two_theta_data(header)) {
        print_two_theta_pattern(report, header, calculated);
    } else {
        print_d_pattern(report, calculated);
    }
}

}  // namespace powder::indexing
