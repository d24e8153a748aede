/*
 * Reads the header, the start cell and the points, in the order in which they stand in the input,
 * each block behind a caption that is skipped. The header comes first because its point count
 * decides how many points are read. Values are held as named fields until they are checked, so
 * that a complaint can name the one at fault.
 */
#include "search/profile_input.hpp"

#include <algorithm>
#include <string>

#include "textio/number_text.hpp"

namespace powder::search {
namespace {

ProfileHeader read_header(ProgramIo& io) {
    IntegerField points{"point_count"};
    RealField step{"step_2theta"};
    IntegerField zone_points{"min_zone_points"};
    RealField wavelength1{"wavelength1"};
    RealField wavelength2{"wavelength2"};
    IntegerField cycles{"final_cycles"};
    io.input.skip_caption();
    io.input.read_free_values(points, step, zone_points, wavelength1, wavelength2, cycles);

    points.require(points.value >= 1 && points.value <= MAX_PROFILE_POINTS,
                   "it must be 1 to " + std::to_string(MAX_PROFILE_POINTS));
    step.require_positive();
    zone_points.require(zone_points.value >= 2, "it must be at least 2");
    wavelength1.require_positive();
    // Equal wavelengths are accepted.
    wavelength2.require(wavelength2.value >= wavelength1.value,
                        "it must not be below wavelength1, " + short_text(wavelength1.value));
    cycles.require(cycles.value >= 1, "it must be at least 1");

    io.report.write_free_line(points.value, step.value, zone_points.value, wavelength1.value,
                              wavelength2.value, cycles.value);
    return {points.value,      step.value,   zone_points.value, wavelength1.value,
            wavelength2.value, cycles.value, points.record};
}

// The fields are laid out by the record's system but picked by name for the searched one. The rest
// are read and echoed, yet neither checked nor stored in the cell.
StartCell read_start_cell(ProgramIo& io, SystemCode system, SystemCode record_system) {
    std::vector<RealField> fields;
    for (const CellParameter& parameter : cell_parameters(record_system))
        fields.push_back({parameter.name});
    io.input.skip_caption();
    io.input.read_free_values(fields);

    Cell cell;
    for (const CellParameter& parameter : cell_parameters(system)) {
        // The result of the search is used without a test for the end, so every parameter of
        // `system` must also occur, by the same name, among those of `record_system`.
        const RealField& field = *std::ranges::find(fields, parameter.name, &RealField::name);
        field.require(parameter.admits(field.value), parameter.rule);
        cell.*parameter.value = field.value;
    }

    std::vector<double> values(fields.size());
    std::ranges::transform(fields, values.begin(), &RealField::value);
    io.report.write_free_line(values);
    return {cell, fields.front().record};
}

/// The noise of the background is the square root of its first count and of its level.
void read_points(FreeFormatReader& input, Profile& profile) {
    input.skip_caption();
    for (int point = 1; point <= profile.header.point_count; ++point) {
        RealField two_theta{"2-theta of point " + std::to_string(point)};
        IntegerField count{"count of point " + std::to_string(point)};
        input.read_free_values(two_theta, count);
        // Stored before the checks, because background_level takes the last count from the
        // profile.
        profile.profile_two_theta.emplace_back(two_theta.value);
        profile.profile_counts.push_back(count.value);

        two_theta.require(two_theta.value >= 0 && two_theta.value <= 180,
                          "it must be 0 to 180 degrees");
        // Counts between the first and the last may be negative; only these two set the background
        // level. If there is a single point, it has to pass both checks.
        if (point == 1) count.require(count.value >= 0, "it must not be negative");
        if (point == profile.header.point_count) {
            // The mean is truncated toward 0 before the test: counts of 10 and -11 give -1 / 2 = 0
            // and pass, while 10 and -12 give -1 and do not.
            count.require(background_level(profile) >= 0,
                          "background_level, its mean with the first count, must not be negative");
        }
    }
}

}  // namespace

Profile read_profile_input(ProgramIo& io, SystemCode system, SystemCode record_system) {
    Profile profile;
    profile.header = read_header(io);
    profile.start = read_start_cell(io, system, record_system);
    read_points(io.input, profile);
    return profile;
}

}  // namespace powder::search
