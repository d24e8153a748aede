/*
 * Estimates the cost of the coming searches and throws a RunError if it is out of bounds. The
 * start cell is checked first without uncertainties, together with both Q grids, and then with the
 * uncertainties in every axis setting. Both checks look as far as highest_q, and check_grid also
 * serves later for a refined cell.
 */
#include "indexing/limits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "textio/number_text.hpp"
#include "textio/run_error.hpp"

namespace powder::indexing {
namespace {

// Grid points times steps per search: a million points at 400 steps each make 4e8 and are refused.
constexpr double MAX_GRID_STEPS = 3e8;

/// No loop depends on dA in the systems with an index sum, but the reported errors do, and must
/// stay finite.
constexpr double MAX_WINDOW_TO_TERM = 1e6;

bool is_searchable_in_every_setting(const StartCell& start, const IndexingRules& rules, double q) {
    WindowedCell cell;
    for (int setting = 0; setting < rules.axis_settings; ++setting) {
        // Each setting is derived with the previous one's start cell at hand, so the settings must
        // be visited in order from 0.
        cell = rules.assign_axis_setting(start, setting, cell).start;
        if (!is_searchable(rules.system, cell, q) ||
            std::abs(cell.windows.A) > MAX_WINDOW_TO_TERM * cell.terms.A)
            return false;
    }
    return true;
}

}  // namespace

// Windows and tolerances are included, because a search reaches that far past its target: a line
// at 0.50 with a window of 0.01 counts as 0.51.
double highest_q(const Pattern& pattern, const IndexingRules& rules) {
    double q = 0;
    for (const Reflection& line : pattern.lines) q = std::max(q, line.q_value + line.q_window);
    for (const QGrid& grid : {rules.count_grid(pattern), rules.pattern_grid(pattern)})
        q = std::max(q, grid.limit + grid.tolerance);
    return q;
}

void check_start_cell(const Pattern& pattern, const IndexingRules& rules) {
    const Cell& cell = pattern.header.start.cell;
    const double q = highest_q(pattern, rules);
    // Zero window terms, so a failure here is due to the cell itself and not to its uncertainties.
    const WindowedCell exact{reciprocal_terms(rules.system, cell), {}};
    if (!is_searchable(rules.system, exact, q)) {
        const Real least_d = pattern.highest().d_spacing;
        throw RunError("the start cell " + cell_text(rules.system, cell) +
                           " is out of all proportion to lines down to d = " + short_text(least_d) +
                           "; the Miller indices must stay within the limits of the search",
                       {.record = pattern.header.record});
    }
    check_grid(rules.count_grid(pattern), pattern, rules.system, exact);
    check_grid(rules.pattern_grid(pattern), pattern, rules.system, exact);
}

void check_uncertainties(const Pattern& pattern, const IndexingRules& rules) {
    const double q = highest_q(pattern, rules);
    // They are added one by one, so that the message can name the one at fault.
    StartCell start{pattern.header.start.cell, {}};
    // The uncertainties accumulate, so the one named is the first that tips the balance on top of
    // those before it, not necessarily the largest.
    for (const CellParameter& parameter : cell_parameters(rules.system)) {
        const Real uncertainty = pattern.header.start.uncertainty.*parameter.value;
        start.uncertainty.*parameter.value = uncertainty;
        if (is_searchable_in_every_setting(start, rules, q)) continue;
        throw RunError(std::string("d") + parameter.name + " is " + short_text(uncertainty) +
                           "; with the start cell " + cell_text(rules.system, start.cell) +
                           " that is too uncertain to search for indices",
                       {.record = pattern.header.record});
    }
}

void check_grid(const QGrid& grid, const Pattern& pattern, SystemCode system,
                const WindowedCell& cell) {
    // The test for advancing comes first, so a grid that stands still is refused without its size
    // being asked for. The cost per point is taken at the grid's limit, where the index ranges are
    // widest.
    if (grid.advances() && grid.size() * search_steps(system, cell, grid.limit) <= MAX_GRID_STEPS)
        return;
    // Exact equality is enough to tell whether the tolerance is the window of an end line; it
    // affects only the advice in the message.
    const bool steps_by_window =
        grid.tolerance == pattern.lowest().q_window || grid.tolerance == pattern.highest().q_window;
    throw RunError(
        "with the start cell " + cell_text(system, pattern.header.start.cell) +
        ", a Q grid in steps of " + short_text(2 * grid.tolerance) +
        " is too fine to reach the highest line, d = " + short_text(pattern.highest().d_spacing) +
        (steps_by_window ? "; the step is set by QTolerance or the measured_error of the lowest or "
                           "highest line, which must be larger"
                         : "; the cell must be smaller or the list end at a larger d"));
}

}  // namespace powder::indexing
