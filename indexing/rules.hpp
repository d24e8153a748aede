// Everything in which the ten system routines compute differently. Each file in systems/ fills
// these in; the loops that use them are the same for all.
#pragma once

#include <optional>

#include "crystal/q_grid.hpp"
#include "indexing/candidate_search.hpp"
#include "indexing/pattern.hpp"
#include "indexing/refinement.hpp"

namespace powder::indexing {

/// How the classes of one assignment of the input axes to the terms begin.
struct AxisSetting {
    WindowedCell start;
    /// The cell for the line counts and the reciprocal volume; none keeps those of the last
    /// setting.
    std::optional<WindowedCell> count_cell;
};

/// The number of reflections that a class allows on the count grid.
using ClassLineCount = Real;

/// The number of reflections to be expected as near to a line by chance: the smaller the better.
using FigureOfMerit = Real;

/// What makes a chance match likelier in one class than in another.
struct ClassWeight {
    ClassLineCount class_count;
    ClassLineCount reference_count;  ///< of the ReferenceClass
    Real reciprocal_volume;
};

struct IndexingRules {
    SystemCode system;
    /// The number of values after line_count in the header, ignored ones included.
    int cell_value_count = 8;

    int axis_settings = 1;
    /// `setting` counts from 0; `left_over` is the cell as the last class left it, at first all 0.
    AxisSetting (*assign_axis_setting)(const StartCell&, int setting,
                                       const WindowedCell& left_over);
    /// Whether a class starts from what the class before it left, even if that one was rejected.
    bool carries_terms = false;

    QGrid (*count_grid)(const Pattern&);
    QGrid (*pattern_grid)(const Pattern&);

    Real (*reciprocal_volume)(const ReciprocalCell&);
    /// The range of Q within which another reflection would have matched as well.
    double (*q_term)(const IndexedLine&, const WindowedCell&);
    FigureOfMerit (*figure_of_merit)(double q_term, Real q, const ClassWeight&);
    /// A candidate with a larger merit is never picked. Without it there is nothing to pick from:
    /// a line has one candidate, whose merit is taken after the refinement.
    std::optional<FigureOfMerit> best_merit_start;

    void (*refine_cell)(NormalSums&, const IndexedLine&, WindowedCell&);

    /// Whether a line without a candidate in the very first class ends the run.
    bool stops_at_unindexed_line = false;
    /// Whether a best score of exactly 0 counts as indexed.
    bool accepts_zero_score = false;
};

}  // namespace powder::indexing
