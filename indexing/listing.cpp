/*
 * Applies the chosen class and its refined cell to the pattern in two directions. One function
 * gives each measured line its candidates; the other walks a Q grid, collects the allowed
 * reflections and looks up a measured line for each. Both use the same candidate search, but only
 * the first lets the window terms widen it.
 */
#include "indexing/listing.hpp"

#include <algorithm>
#include <cmath>

#include "indexing/limits.hpp"

namespace powder::indexing {
namespace {

// Searches from the back, edges included: for lines at 0.100 and 0.104 with windows of 0.003, a Q
// of 0.102 gives the second.
std::optional<Reflection> last_matching_line(const Pattern& pattern, Real q) {
    const auto line =
        std::find_if(pattern.lines.rbegin(), pattern.lines.rend(),
                     [&](const auto& each) { return each.q_window >= std::abs(each.q_value - q); });
    if (line == pattern.lines.rend()) return std::nullopt;
    return *line;
}

}  // namespace

std::vector<ListedLine> list_indexed_lines(const Pattern& pattern, const IndexingRules& rules,
                                           ExtinctionClass extinction_class,
                                           const WindowedCell& cell) {
    std::vector<ListedLine> listing;
    for (const Reflection& line : pattern.lines) {
        const SearchTarget target{line.q_value, line.q_window, SearchMode::INDEXED_LISTING};
        listing.push_back(
            {line, search_hkl_candidates(rules.system, cell, target, extinction_class)});
    }
    return listing;
}

std::vector<CalculatedLine> calculate_pattern(const Pattern& pattern, const IndexingRules& rules,
                                              ExtinctionClass extinction_class,
                                              const ReciprocalCell& terms) {
    const WindowedCell cell{terms, {}};
    const QGrid grid = rules.pattern_grid(pattern);
    // The refined cell may be larger than the start cell.
    check_grid(grid, pattern, rules.system, cell);

    std::vector<CalculatedLine> calculated;
    for (const Real q : grid) {
        const SearchTarget target{q, grid.tolerance, SearchMode::CALCULATED_PATTERN};
        for (const HklCandidate& found :
             search_hkl_candidates(rules.system, cell, target, extinction_class)) {
            // Near Q = 0 the search also matches 0 0 0, which is no reflection.
            if (found.hkl == Hkl{}) continue;
            // The measured line is looked up by the reflection's own Q, not by the grid point that
            // found it, which may be a tolerance away.
            calculated.push_back(
                {found.hkl, found.Qcalc, last_matching_line(pattern, found.Qcalc)});
        }
    }
    return calculated;
}

}  // namespace powder::indexing
