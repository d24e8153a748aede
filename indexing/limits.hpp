// Refuses, with a RunError, input that is too far from any real pattern for the searches to end.
#pragma once

#include "indexing/rules.hpp"

namespace powder::indexing {

/// No search of the run looks beyond this Q.
double highest_q(const Pattern& pattern, const IndexingRules& rules);

/// The start cell must keep the indices in bounds, and both grids must be walkable with it.
void check_start_cell(const Pattern& pattern, const IndexingRules& rules);

/// The same must hold for the indices when the window terms widen the search.
void check_uncertainties(const Pattern& pattern, const IndexingRules& rules);

/// The grid must advance, and searching all its points must not take more than seconds.
void check_grid(const QGrid& grid, const Pattern& pattern, SystemCode system,
                const WindowedCell& cell);

}  // namespace powder::indexing
