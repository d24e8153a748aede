#include "search/search_cell.hpp"

#include "search/background.hpp"
#include "search/limits.hpp"
#include "search/profile_input.hpp"

namespace powder::search {
namespace {

void scan_and_report(ProgramIo& io, const ZonedProfile& profile, const ProfileRules& rules,
                     const ReportForm& form) {
    const ScanProgress progress{
        .class_completed = [&](const auto& trial) { form.print_class_end(io.screen, trial); },
        .axis_order_done = [&](const auto& standing) { form.print_axis_order_end(io, standing); },
    };
    const ScanOutcome outcome = scan_extinction_classes(profile, rules, progress);
    if (std::holds_alternative<OverfullZone>(outcome))
        return io.report.write_free_line(form.overfull_message);
    if (std::holds_alternative<NoClassFits>(outcome))
        return io.report.write_free_line("  no indeks.");
    form.print_result(io, std::get<SearchResult>(outcome), profile.start.cell);
}

}  // namespace

void search_cell(ProgramIo& io, const ProfileRules& rules, const ReportForm& form) {
    const Profile profile = read_profile_input(io, rules.system, rules.start_cell_record);
    const BackgroundPolynomial background =
        fit_cubic_background(profile.profile_counts, rules.background_margin_factor);
    const std::vector<Count> net_counts = subtract_background(profile.profile_counts, background);

    const std::vector<ZoneLimits> zone_limits =
        find_zones(net_counts, profile.header.min_zone_points, rules.zone_run_factor);
    if (zone_limits.size() < MIN_ZONES) return io.report.write_free_line("ZON<3");
    if (zone_limits.size() > MAX_ZONES) return io.report.write_free_line("ZON>20");

    const ZonedProfile zoned = pack_zone_counts(profile, net_counts, zone_limits);
    check_limits(zoned, rules);
    print_zone_list(io.report, zoned);
    scan_and_report(io, zoned, rules, form);
}

}  // namespace powder::search
