// The choice of the extinction class. Every class indexes the lines one after another and earns
// 1 - merit for each, so a class that explains them all with the fewest reflections wins.
#pragma once

#include <variant>
#include <vector>

#include "indexing/rules.hpp"

namespace powder::indexing {

/// In class order.
using ClassLineCounts = std::vector<ClassLineCount>;

struct ClassScore {
    ExtinctionClass extinction_class;
    Real score;
    WindowedCell cell;  ///< after the last line, in the axis order of its setting
};

struct UnindexedLine {
    int number;  ///< from 1
};

struct NoClassFits {};

struct Scoring {
    ClassLineCounts counts;  ///< the last that were made
    std::variant<ClassScore, UnindexedLine, NoClassFits> outcome;
};

Scoring score_extinction_classes(const Pattern& pattern, const IndexingRules& rules);

// Parts of the Q terms that the systems choose from.

/// The candidate's Q with the window terms added to the terms.
double shifted_q(const IndexedLine& indexed, const WindowedCell& cell);
/// The uncertainty of the candidate's Q plus the window of the line.
double candidate_window(const IndexedLine& indexed, const WindowedCell& cell);
/// The distance between the line and the candidate.
double candidate_misfit(const IndexedLine& indexed, const WindowedCell& cell);

}  // namespace powder::indexing
