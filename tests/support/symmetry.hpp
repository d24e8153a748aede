// Space-group symmetry from gemmi, the tests' independent authority.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "crystal/extinction.hpp"
#include "crystal/reciprocal_cell.hpp"

namespace powder {

/// For the messages of failed tests.
inline void PrintTo(Hkl hkl, std::ostream* out) {
    *out << hkl.h << ' ' << hkl.k << ' ' << hkl.l;
}

}  // namespace powder

namespace powder::test {

constexpr SystemCode ALL_SYSTEMS[] = {MONOCLINIC, ORTHORHOMBIC, TETRAGONAL, HEXAGONAL, CUBIC};

/// A space group in one setting.
struct GroupSetting {
    std::string symbol;
    int number;
    SystemCode system;
    /// Whether any reflection that the lattice lays on top of `hkl` is present.
    std::function<bool(Hkl hkl)> has_powder_line;
};

/// By Hermann-Mauguin symbol.
GroupSetting find_group(const std::string& symbol);

/// The settings of a group (unique axis b; hexagonal axes) whose powder lines up to the index 8
/// are just those that the class allows.
std::vector<GroupSetting> settings_in_class(int group, ExtinctionClass extinction_class);

/// The system's index domain up to `limit`, without 0 0 0.
std::vector<Hkl> index_domain(SystemCode system, int limit);

struct Crystal {
    std::string symbol;  ///< Hermann-Mauguin
    Cell cell;           ///< what the system does not leave free is ignored
};

/// The distinct spacings of the crystal's powder lines down to `least_d`, the largest first.
std::vector<double> powder_spacings(const Crystal& crystal, double least_d);

}  // namespace powder::test
