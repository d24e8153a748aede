// Extinction classes: the sets of reflection conditions that a powder pattern can tell apart.
#pragma once

#include <string_view>
#include <vector>

#include "crystal/hkl.hpp"
#include "crystal/system_code.hpp"

namespace powder {

/// Numbered through all systems: monoclinic 2..7, orthorhombic 8..40, tetragonal 41..71,
/// hexagonal 72..82 (76 and 77 are not in use), cubic 83..99.
using ExtinctionClass = int;

/// The class against whose number of reflections those of the others are weighed.
using ReferenceClass = ExtinctionClass;

/// In increasing order. The first has no conditions: it is the system's ReferenceClass.
std::vector<ExtinctionClass> extinction_classes(SystemCode system);

/// `hkl` lies in the index domain of the class's system.
bool is_reflection_allowed(Hkl hkl, ExtinctionClass extinction_class);

/// In increasing order.
std::vector<int> space_groups(ExtinctionClass extinction_class);

template <class Writer>
void write_space_group_lines(Writer& report, ExtinctionClass extinction_class,
                             std::string_view label) {
    for (const int group : space_groups(extinction_class)) report.write_free_line(label, group);
}

}  // namespace powder
