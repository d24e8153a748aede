// What the best class and its refined cell make of the pattern.
#pragma once

#include <optional>
#include <vector>

#include "indexing/rules.hpp"

namespace powder::indexing {

/// A measured line with all its candidates, of which the final cell may leave none.
struct ListedLine {
    Reflection line;
    std::vector<HklCandidate> candidates;
};

/// An allowed reflection, with the last measured line that has it in its window.
struct CalculatedLine {
    Hkl hkl;
    Real Qcalc;
    std::optional<Reflection> measured;
};

std::vector<ListedLine> list_indexed_lines(const Pattern& pattern, const IndexingRules& rules,
                                           ExtinctionClass extinction_class,
                                           const WindowedCell& cell);

std::vector<CalculatedLine> calculate_pattern(const Pattern& pattern, const IndexingRules& rules,
                                              ExtinctionClass extinction_class,
                                              const ReciprocalCell& terms);

}  // namespace powder::indexing
