/*
 * Takes a search from the input to the printed result: the background is fitted to the measured
 * counts and subtracted, zones are found in the net counts, and the scan runs over the packed
 * zones. What differs between crystal systems comes in through the rules and the report form. Ends
 * such as too few zones write one line and return normally, so the warning about the step still
 * follows them, whereas a RunError skips it.
 */
#include "search/search_cell.hpp"

#include <cmath>

#include "search/background.hpp"
#include "search/limits.hpp"
#include "search/profile_input.hpp"
#include "textio/number_text.hpp"

namespace powder::search {
namespace {

void scan_and_report(ProgramIo& io, const ZonedProfile& profile, const ProfileRules& rules,
                     const ReportForm& form) {
    // The callbacks hold references to `io` and `form` and print while the scan is still running.
    const ScanProgress progress{
        .class_completed = [&](const auto& trial) { form.print_class_end(io.screen, trial); },
        .axis_order_done = [&](const auto& standing) { form.print_axis_order_end(io, standing); },
    };
    const ScanOutcome outcome = scan_extinction_classes(profile, rules, progress);
    if (std::holds_alternative<OverfullZone>(outcome))
        return io.report.write_free_line(form.overfull_message);
    if (std::holds_alternative<NoClassFits>(outcome))
        return io.report.write_free_line("  no indeks.");
    // Only a SearchResult is left here, as both other outcomes have returned.
    form.print_result(io, std::get<SearchResult>(outcome), profile.start.cell);
}

void search_zones(ProgramIo& io, const ZonedProfile& profile, const ProfileRules& rules,
                  const ReportForm& form) {
    // The messages spell the bounds out as text, so a change to MIN_ZONES or MAX_ZONES has to be
    // made there too.
    if (profile.zones.size() < MIN_ZONES) return io.report.write_free_line("ZON<3");
    if (profile.zones.size() > MAX_ZONES) return io.report.write_free_line("ZON>20");
    // Comes before the list is printed, so refused input leaves no zones in the report.
    check_limits(profile, rules);
    print_zone_list(io.report, profile);
    scan_and_report(io, profile, rules, form);
}

void warn_of_contradicted_step(ProgramIo& io, const ZonedProfile& profile) {
    const std::optional<double> spacing = spacing_against_step(profile);
    if (!spacing) return;
    // Keeps the digits of an average out of the message: 0.0200049 becomes 2000 / 1e5 = 0.02.
    const double to_five_decimals = std::round(*spacing * 1e5) / 1e5;
    io.warn("step_2theta is " + short_text(profile.header.step_2theta) +
                ", but the points of a zone are " + short_text(to_five_decimals) +
                " degrees apart on average; the groups and the cell may be wrong",
            profile.header.record);
}

}  // namespace

void search_cell(ProgramIo& io, const ProfileRules& rules, const ReportForm& form) {
    const Profile profile = read_profile_input(io, rules.system, rules.start_cell_record);
    const BackgroundPolynomial background =
        fit_cubic_background(profile.profile_counts, rules.background_margin_factor);
    const std::vector<Count> net_counts = subtract_background(profile.profile_counts, background);

    const std::vector<ZoneLimits> zone_limits =
        find_zones(net_counts, profile.header.min_zone_points, rules.zone_run_factor);
    const ZonedProfile zoned = pack_zone_counts(profile, net_counts, zone_limits);
    search_zones(io, zoned, rules, form);
    // Last, so that it does not scroll away with the scan, and an error stays the only line.
    warn_of_contradicted_step(io, zoned);
}

}  // namespace powder::search
