/*
 * Finds the extinction class that explains a measured line list best, refining a cell on the way.
 * In each axis setting the classes take turns to walk the lines in order: try_class searches with
 * the trial's current cell, and ClassTrial picks a candidate, updates the score and refines that
 * cell, so each search depends on the lines before it. The merits are weighted by line counts from
 * a Q grid, which must exist before the first trial. A class drops out at its first line without
 * an acceptable candidate.
 */
#include "indexing/class_scoring.hpp"

#include <cmath>

#include "indexing/limits.hpp"

namespace powder::indexing {
namespace {

/// The matches of a grid point are the same for every class.
ClassLineCounts count_class_lines(const Pattern& pattern, const IndexingRules& rules,
                                  const WindowedCell& cell) {
    const std::vector<ExtinctionClass> classes = extinction_classes(rules.system);
    const QGrid grid = rules.count_grid(pattern);
    ClassLineCounts counts(classes.size());
    for (const Real q : grid) {
        const std::vector<Match> matches =
            find_matches(rules.system, cell, {q, grid.tolerance, SearchMode::LINE_COUNTING});
        // One search serves all classes, since only the choice among rivals in a row depends on
        // the class. In a cubic count every reflection has its own row, so all the allowed ones
        // add up.
        for (std::size_t i = 0; i < classes.size(); ++i)
            for_each_allowed(matches, classes[i], [&](const HklCandidate&) { counts[i] += 1; });
    }
    return counts;
}

/// Where the grid met no reflection at all, the counts favour no class.
ClassWeight class_weight(const ClassLineCounts& counts, std::size_t class_index, Real volume) {
    // The first class's count is the reference for the others: with counts {100, 40} the second
    // class gets {40, 100, volume}.
    if (counts.front() == 0) return {1, 1, volume};
    return {counts[class_index], counts.front(), volume};
}

/// One class on its way through the lines.
class ClassTrial {
public:
    ClassTrial(const IndexingRules& rules, const ClassWeight& weight, const WindowedCell& start)
        : rules_(rules), weight_(weight), cell_(start) {}

    const WindowedCell& cell() const { return cell_; }
    Real score() const { return score_; }

    /// False if no candidate is good enough.
    bool index_line(const Reflection& line, const std::vector<HklCandidate>& candidates) {
        // Without a starting merit the first candidate is taken unconditionally, so the list must
        // not be empty; try_class sees to that. Here the merit is earned with the cell already
        // refined by this line, whereas below it is earned with the cell that made the pick.
        // Swapping either order changes the scores.
        if (!rules_.best_merit_start) {
            const IndexedLine only = paired(line, candidates.front());
            refine(only);
            earn(only);
            return true;
        }
        const std::optional<IndexedLine> pick =
            pick_best_candidate(line, candidates, *rules_.best_merit_start);
        if (!pick) return false;
        earn(*pick);
        refine(*pick);
        return true;
    }

private:
    IndexedLine paired(const Reflection& line, const HklCandidate& candidate) const {
        return {line, candidate, term_factors(rules_.system, candidate.hkl)};
    }

    FigureOfMerit merit_of(const IndexedLine& indexed) const {
        return rules_.figure_of_merit(rules_.q_term(indexed, cell_), indexed.line.q_value, weight_);
    }

    /// Of equal merits the later candidate wins.
    std::optional<IndexedLine> pick_best_candidate(const Reflection& line,
                                                   const std::vector<HklCandidate>& candidates,
                                                   FigureOfMerit best_merit) const {
        // The starting merit is also the ceiling: from 1, merits of 0.4, 0.2 and 0.2 pick the
        // third candidate, while a lone 1.2 picks none and ends the class.
        std::optional<IndexedLine> pick;
        for (const HklCandidate& candidate : candidates) {
            const IndexedLine indexed = paired(line, candidate);
            if (const FigureOfMerit merit = merit_of(indexed); merit <= best_merit) {
                best_merit = merit;
                pick = indexed;
            }
        }
        return pick;
    }

    // Merits of 0.2 and 0.5 bring the score to 1.3; a merit above 1 lowers it.
    void earn(const IndexedLine& indexed) { score_ = score_ - merit_of(indexed) + 1; }

    // The count goes up first, so that refine_cell sees it with this line included.
    void refine(const IndexedLine& indexed) {
        ++sums_.indexed_count;
        rules_.refine_cell(sums_, indexed, cell_);
    }

    // Held by reference, so the rules must outlive the trial. The sums belong to one trial, even
    // when its cell is carried over from another class.
    const IndexingRules& rules_;
    ClassWeight weight_;
    WindowedCell cell_;
    NormalSums sums_;
    Real score_;
};

/// How far a class came. It has a score only if it indexed every line and ended on a usable cell.
struct ClassResult {
    // Set on failure too, because the next class or axis setting may start from it.
    WindowedCell cell;
    std::optional<Real> score{};
    std::optional<UnindexedLine> line_without_candidate{};
};

ClassResult try_class(const Pattern& pattern, const IndexingRules& rules,
                      ExtinctionClass extinction_class, ClassTrial trial) {
    int number = 0;
    for (const Reflection& line : pattern.lines) {
        ++number;
        const SearchTarget target{line.q_value, line.q_window, SearchMode::CLASS_SCORING};
        const std::vector<HklCandidate> candidates =
            search_hkl_candidates(rules.system, trial.cell(), target, extinction_class);
        // Only a line with no candidates at all is reported by number; one whose candidates are
        // all too poor just ends the class.
        if (candidates.empty())
            return {.cell = trial.cell(), .line_without_candidate = UnindexedLine{number}};
        if (!trial.index_line(line, candidates)) return {.cell = trial.cell()};
    }
    // The last refinement has not been followed by a search, so the final cell is tested here, up
    // to the highest Q that the listing and the calculated pattern will need.
    if (!is_searchable(rules.system, trial.cell(), highest_q(pattern, rules)))
        return {.cell = trial.cell()};
    return {.cell = trial.cell(), .score = trial.score()};
}

}  // namespace

Scoring score_extinction_classes(const Pattern& pattern, const IndexingRules& rules) {
    check_uncertainties(pattern, rules);
    const std::vector<ExtinctionClass> classes = extinction_classes(rules.system);
    ClassLineCounts counts;
    Real volume;
    // Outlives the loops: it holds the cell on which the latest class ended, and the next axis
    // setting is derived with it at hand.
    WindowedCell cell;
    std::optional<ClassScore> best;

    for (int index = 0; index < rules.axis_settings; ++index) {
        const AxisSetting setting = rules.assign_axis_setting(pattern.header.start, index, cell);
        // A setting without a count cell reuses the earlier counts and volume. The first setting
        // must bring one, as class_weight reads the front of the counts.
        if (setting.count_cell) {
            counts = count_class_lines(pattern, rules, *setting.count_cell);
            volume = rules.reciprocal_volume(setting.count_cell->terms);
        }
        for (std::size_t i = 0; i < classes.size(); ++i) {
            // If terms are carried, a later class starts where the one before it ended, even if
            // that one failed. The trial copies its start, so overwriting the cell afterwards does
            // no harm.
            const WindowedCell& start = rules.carries_terms && i > 0 ? cell : setting.start;
            const ClassResult result = try_class(pattern, rules, classes[i],
                                                 {rules, class_weight(counts, i, volume), start});
            cell = result.cell;
            if (result.line_without_candidate && rules.stops_at_unindexed_line && index == 0 &&
                i == 0)
                return {counts, *result.line_without_candidate};
            // Of equal scores the later class and the later setting win.
            if (result.score && *result.score >= (best ? best->score : Real(0)))
                best = {classes[i], *result.score, cell};
        }
    }
    // Negative scores never get this far, because the first best must reach 0. A score of exactly
    // 0 does, and counts only if the rules accept it.
    if (!best || (best->score == 0 && !rules.accepts_zero_score)) return {counts, NoClassFits{}};
    return {counts, *best};
}

double shifted_q(const IndexedLine& indexed, const WindowedCell& cell) {
    const auto [A, B, C, D] = cell.terms;
    const auto [dA, dB, dC, dD] = cell.windows;
    const TermFactors& factors = indexed.factors;
    return (A + dA) * factors.A + (B + dB) * factors.B + (C + dC) * factors.C +
           (D + dD) * factors.D;
}

// The window terms are signed and may cancel. If they shift Q from 0.160 to 0.164 and the line's
// window is 0.002, the result is 0.006.
double candidate_window(const IndexedLine& indexed, const WindowedCell& cell) {
    return std::abs(shifted_q(indexed, cell) - indexed.candidate.Qcalc) + indexed.line.q_window;
}

// The cell is unused, but keeps the signature the same as that of candidate_window.
double candidate_misfit(const IndexedLine& indexed, const WindowedCell& /*cell*/) {
    return std::abs(indexed.candidate.residual);
}

}  // namespace powder::indexing
