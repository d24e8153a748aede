/*
 * Pairs known crystals with the programs that should find them, and computes an input for each
 * pair. The exact cell produces the lines or the profile, while the program is given a rounded
 * cell to start from, so it has to refine its way back. The name built from program and crystal
 * system also serves as the file name, both where the files are written and where they are tested.
 */
#include "tests/examples/examples.hpp"

#include <cmath>
#include <map>

#include "indexing/programs.hpp"
#include "search/programs.hpp"

namespace powder::test {
namespace {

using indexing::DUFALETH;
using indexing::KEMU;
using search::SOTIMBAK;
using search::VELKURAN;

/// As one might know a cell before it is refined.
Cell roughly(const Cell& cell) {
    // For diopside, a = 9.7456 is 1949.12 steps of 0.005 and becomes 9.745.
    const auto to_step = [](double value, double step) { return std::round(value / step) * step; };
    return {to_step(cell.a, 0.005), to_step(cell.b, 0.005), to_step(cell.c, 0.005),
            to_step(cell.beta, 0.05)};
}

}  // namespace

// A program may have one row for each crystal system, since a second would get the same name and
// overwrite the file of the first. The last two numbers are the range of a profile; rows without
// them describe line lists.
std::vector<Example> all_examples() {
    // clang-format off
    return {
        {DUFALETH, "diopside",    {"C 1 2/c 1",  {9.7456, 8.9198,  5.2516, 105.86}}},
        {DUFALETH, "brookite",    {"P b c a",    {9.1742, 5.4492,  5.1382}}},
        {DUFALETH, "anatase",     {"I 41/a m d", {3.7842, 3.7842,  9.5146}}},
        {DUFALETH, "quartz",      {"P 32 2 1",   {4.9134, 4.9134,  5.4052}}},
        {DUFALETH, "silicon",     {"F d -3 m",   {5.4309, 5.4309,  5.4309}}},
        {KEMU,     "baddeleyite", {"P 1 21/c 1", {5.1505, 5.2116,  5.3173,  99.23}}},
        {KEMU,     "andalusite",  {"P n n m",    {7.7980, 7.9031,  5.5566}}},
        {KEMU,     "scheelite",   {"I 41/a",     {5.2429, 5.2429, 11.3737}}},
        {KEMU,     "calcite",     {"R -3 c",     {4.9896, 4.9896, 17.0610}}},
        {KEMU,     "pyrite",      {"P a -3",     {5.4179, 5.4179,  5.4179}}},
        {VELKURAN, "tenorite",    {"C 1 2/c 1",  {4.6837, 3.4226,  5.1288,  99.54}}, 30, 77},
        {VELKURAN, "goethite",    {"P b n m",    {4.6080, 9.9560,  3.0215}},         15, 56},
        {SOTIMBAK, "rutile",      {"P 42/m n m", {4.5937, 4.5937,  2.9587}},         25, 78},
        {SOTIMBAK, "graphite",    {"P 63/m m c", {2.4612, 2.4612,  6.7079}},         24, 91},
    };
    // clang-format on
}

std::string Example::name() const {
    const std::map<SystemCode, std::string> names{{MONOCLINIC, "monoclinic"},
                                                  {ORTHORHOMBIC, "orthorhombic"},
                                                  {TETRAGONAL, "tetragonal"},
                                                  {HEXAGONAL, "hexagonal"},
                                                  {CUBIC, "cubic"}};
    return std::string(program.name) + "-" + names.at(find_group(crystal.symbol).system);
}

std::string Example::compute_input() const {
    const GroupSetting group = find_group(crystal.symbol);
    const std::string title = "Computed, not measured: " + substance + ", " + crystal.symbol +
                              " (" + std::to_string(group.number) + "), " +
                              cell_text(group.system, crystal.cell);
    // Rows without a range keep the default 0 and so go on to the line list.
    if (last_two_theta > 0) {
        Scan scan = scan_of(crystal, first_two_theta, last_two_theta);
        scan.title = title;
        scan.start = roughly(crystal.cell);
        return scan.input();
    }
    LineList list = line_list_of(crystal, group.system == CUBIC ? 16 : 32);
    list.title = title;
    list.start = roughly(crystal.cell);
    // The same as the steps in roughly(). Rounding moves a value by half a step at most, so the
    // true cell stays within these errors.
    list.uncertainty = {0.005, 0.005, 0.005, 0.05};
    // Programs are told apart by name; kemu gets its lines as spacings.
    return (program.name == KEMU.name ? as_spacings(list) : list).input_for(program);
}

}  // namespace powder::test
