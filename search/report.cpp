/*
 * Writes the parts of the report and the screen lines that the searches have in common: the zones
 * before the scan, the criteria while it runs, and the reflections and the cell with its errors
 * after it. The functions only format what they are given and keep nothing between calls.
 */
#include "search/report.hpp"

#include <cmath>

namespace powder::search {

void print_zone_list(ReportWriter& report, const ZonedProfile& profile) {
    report.write_free_line();
    report.write_free_line("ZONI:");
    int number = 0;
    for (const Zone& zone : profile.zones) {
        report.write_free_line(++number, zone.start_two_theta, zone.end_two_theta, zone.q_centre,
                               zone.q_width);
    }
    // A separate pass, so the warnings stand together below the complete list. The numbers they
    // give are meant to match the count from 1 above.
    for (const int weak : check_weak_zones(profile)) report.write_free_line("no zona", weak);
}

void show_class_criterion(ScreenWriter& screen, const CompletedTrial& trial) {
    screen.write_free_line("gruppa, krit.", trial.cell.trial_class, trial.criterion);
    screen.write_free_line();
}

void show_standing(ProgramIo& io, const Standing& standing) {
    io.report.write_free_line();
    io.screen.write_free_line("gruppa rez.,krit. rez", standing.best_class,
                              standing.best_criterion);
    io.screen.write_free_line();
}

void print_zone_reflections(ReportWriter& report, const CompletedTrial& trial,
                            std::string_view header) {
    // Angle with two decimals, intensity as a whole number in nine columns, then h, k and l in
    // four columns each.
    const LineLayout layout{F(6, 2), I(9), 3 * I(4)};
    int number = 0;
    for (const auto& [reflections, amplitudes] : trial.zones) {
        report.write_free_line();
        report.write_fixed_line({X(2), "ZONA", I(5)}, ++number);
        report.write_free_line();
        report.write_free_line(header);
        // The list of reflections sets the number of lines. The array of amplitudes has a fixed
        // size, and its places beyond the list belong to no reflection.
        for (std::size_t slot = 0; slot < reflections.size(); ++slot) {
            const auto [h, k, l] = reflections[slot].hkl;
            report.write_fixed_line(layout, reflections[slot].two_theta,
                                    truncated(amplitudes[slot]), h, k, l);
        }
    }
}

// Increments carry a sign, but an error is printed as a size, hence the absolute values.
EdgesWithErrors edges_with_errors(SystemCode system, const ReciprocalCell& terms,
                                  const ReciprocalCell& term_errors) {
    const Cell edges = cell_edges(system, terms);
    return {
        edges,
        {std::abs(edge_error(edges.a, term_errors.A)), std::abs(edge_error(edges.b, term_errors.B)),
         std::abs(edge_error(edges.c, term_errors.C))}};
}

// The errors show how far the last cycle still wanted to move the terms, so they measure
// convergence and are not standard deviations.
void print_cell_with_errors(ReportWriter& report, SystemCode system, const CompletedTrial& best) {
    const auto [edges, errors] = edges_with_errors(system, best.cell.terms, best.increments);
    report.write_free_line();
    report.write_free_line(" a=", edges.a, " da=", errors.a, " b=", edges.b, " db=", errors.b,
                           " c=", edges.c, " dc=", errors.c);
}

}  // namespace powder::search
