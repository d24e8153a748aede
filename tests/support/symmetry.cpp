/*
 * Derives from gemmi's space-group tables which powder lines a crystal shows and at which
 * spacings. Each group is paired with the full symmetry of its crystal system, because reflections
 * of equal spacing fall on one line. Index triples are enumerated over a reduced domain, tested
 * for presence, and turned into a sorted list of distinct spacings. The same presence test picks
 * the settings that agree with an extinction class.
 */
#include "tests/support/symmetry.hpp"

#include <algorithm>
#include <cstring>
#include <gemmi/symmetry.hpp>
#include <gemmi/unitcell.hpp>

namespace powder::test {
namespace {

// Each system code is the system's first group number. For group 62 the search stops at 75, and
// the entry before it is 16, orthorhombic. The group must be at least 3, or there is no entry
// before.
SystemCode system_of(int group) {
    return *(std::upper_bound(std::begin(ALL_SYSTEMS), std::end(ALL_SYSTEMS), group) - 1);
}

const char* holohedry(SystemCode system) {
    switch (system) {
        case MONOCLINIC: return "P 1 2/m 1";
        case ORTHORHOMBIC: return "P m m m";
        case TETRAGONAL: return "P 4/m m m";
        case HEXAGONAL: return "P 6/m m m";
        default: return "P m -3 m";
    }
}

// Expects k and l not to be negative. A monoclinic cell needs both signs of h, since h k l and -h
// k l differ in spacing unless beta is 90.
bool in_domain(SystemCode system, Hkl hkl) {
    switch (system) {
        case MONOCLINIC: return true;
        case ORTHORHOMBIC: return hkl.h >= 0;
        case CUBIC: return 0 <= hkl.h && hkl.h <= hkl.k && hkl.k <= hkl.l;
        default: return hkl.h >= hkl.k;
    }
}

GroupSetting setting_of(const gemmi::SpaceGroup& group) {
    const SystemCode system = system_of(group.number);
    const gemmi::GroupOps own = group.operations();
    const gemmi::GroupOps lattice = gemmi::get_spacegroup_by_name(holohedry(system)).operations();
    // One present equivalent is enough for a line. In P a -3, 0 1 2 is absent but 0 2 1 is present
    // at the same spacing, so 0 1 2 has a line. Both sets of operations are captured by value
    // because the function outlives this call.
    return {group.xhm(), group.number, system, [own, lattice](Hkl hkl) {
                return std::ranges::any_of(lattice.sym_ops, [&](const gemmi::Op& op) {
                    return !own.is_systematically_absent(op.apply_to_hkl({hkl.h, hkl.k, hkl.l}));
                });
            }};
}

gemmi::UnitCell unit_cell(SystemCode system, const Cell& cell) {
    const auto [a, b, c, beta] = cell;
    switch (system) {
        case MONOCLINIC: return {a, b, c, 90, beta, 90};
        case ORTHORHOMBIC: return {a, b, c, 90, 90, 90};
        case TETRAGONAL: return {a, a, c, 90, 90, 90};
        case HEXAGONAL: return {a, a, c, 90, 90, 120};
        default: return {a, a, a, 90, 90, 90};
    }
}

}  // namespace

GroupSetting find_group(const std::string& symbol) {
    return setting_of(gemmi::get_spacegroup_by_name(symbol));
}

std::vector<GroupSetting> settings_in_class(int group, ExtinctionClass extinction_class) {
    const std::vector<Hkl> domain = index_domain(system_of(group), 8);
    std::vector<GroupSetting> settings;
    for (const gemmi::SpaceGroup& entry : gemmi::spacegroup_tables::main) {
        // Entries on rhombohedral axes are left out, as the index domain assumes hexagonal ones.
        if (entry.number != group || entry.ext == 'R') continue;
        if (system_of(group) == MONOCLINIC && !std::strchr(entry.qualifier, 'b')) continue;
        const GroupSetting setting = setting_of(entry);
        // Agreement must hold both ways: a line the class forbids counts against a setting as much
        // as one it lacks.
        const bool agrees = std::ranges::all_of(domain, [&](Hkl hkl) {
            return setting.has_powder_line(hkl) == is_reflection_allowed(hkl, extinction_class);
        });
        if (agrees) settings.push_back(setting);
    }
    return settings;
}

std::vector<Hkl> index_domain(SystemCode system, int limit) {
    std::vector<Hkl> domain;
    for (int h = -limit; h <= limit; ++h)
        for (int k = 0; k <= limit; ++k)
            for (int l = 0; l <= limit; ++l)
                if (const Hkl hkl{h, k, l}; hkl != Hkl{} && in_domain(system, hkl))
                    domain.push_back(hkl);
    return domain;
}

std::vector<double> powder_spacings(const Crystal& crystal, double least_d) {
    const GroupSetting group = find_group(crystal.symbol);
    const gemmi::UnitCell cell = unit_cell(group.system, crystal.cell);
    // No spacing exceeds an edge divided by its index, so higher indices cannot reach least_d. An
    // edge of 10 and a least_d of 0.8 give a limit of 12.
    const int limit = static_cast<int>(std::max({cell.a, cell.b, cell.c}) / least_d);
    std::vector<double> spacings;
    for (const Hkl hkl : index_domain(group.system, limit)) {
        const double d = cell.calculate_d({hkl.h, hkl.k, hkl.l});
        if (d >= least_d && group.has_powder_line(hkl)) spacings.push_back(d);
    }
    std::ranges::sort(spacings, std::greater());
    // Different indices can share a spacing, as 3 3 3 and 5 1 1 do in a cubic cell, apart from
    // rounding. The descending order matters: it keeps x - y from being negative, which would pass
    // as equal.
    const auto repeats =
        std::ranges::unique(spacings, [](double x, double y) { return x - y < 1e-9; });
    spacings.erase(repeats.begin(), repeats.end());
    return spacings;
}

}  // namespace powder::test
