// The reflections whose calculated Q lies near a target.
#pragma once

#include <concepts>
#include <vector>

#include "crystal/extinction.hpp"
#include "crystal/reciprocal_cell.hpp"

namespace powder::indexing {

/// The terms of Q and, beside each, a signed window term (dA, dB, dC, dD): at first the term's
/// uncertainty, after a refinement the least-squares fit of the residuals.
struct WindowedCell {
    ReciprocalCell terms;
    ReciprocalCell windows;
};

struct HklCandidate {
    Hkl hkl;
    Real Qcalc;
    Real residual;  ///< the target minus Qcalc
};

/// For a measured line (the first two) the window terms widen the tolerance by the uncertainty of
/// each calculated Q; for a point of a Q grid (the last two) they do not.
enum class SearchMode { CLASS_SCORING, INDEXED_LISTING, LINE_COUNTING, CALCULATED_PATTERN };

struct SearchTarget {
    Real q;
    Real tolerance;
    SearchMode mode;
};

/// A reflection within the window, whatever the class. Neighbouring matches with the same `row`
/// are rivals, of which a class takes only the first that it allows. A row is
///
///     monoclinic              one pair k, l
///     orthorhombic            one h
///     tetragonal, hexagonal   one l
///     cubic                   the index sum, but in the listing and the counts each reflection
struct Match {
    HklCandidate candidate;
    int row;
};

/// Whether the terms describe a cell with which a search up to `q` ends within the limits below.
bool is_searchable(SystemCode system, const WindowedCell& cell, double q);

/// The loop steps of one search at `q`, roughly, in the slowest axis setting. The cell is
/// searchable.
double search_steps(SystemCode system, const WindowedCell& cell, double q);

/// Beside MAX_MILLER_INDEX: the limits on the products of the two and of the three highest indices.
constexpr double MAX_SEARCH_STEPS = 5e4;
constexpr double MAX_SEARCH_REFLECTIONS = 2e6;

/// The geometry of a search. A cell that is not searchable has no matches.
std::vector<Match> find_matches(SystemCode system, const WindowedCell& cell, SearchTarget target);

/// Hands over the candidates that a class makes of the matches.
void for_each_allowed(const std::vector<Match>& matches, ExtinctionClass extinction_class,
                      std::invocable<HklCandidate> auto take) {
    int taken_row = -1;
    for (const auto& [candidate, row] : matches) {
        if (row == taken_row || !is_reflection_allowed(candidate.hkl, extinction_class)) continue;
        take(candidate);
        taken_row = row;
    }
}

std::vector<HklCandidate> search_hkl_candidates(SystemCode system, const WindowedCell& cell,
                                                SearchTarget target,
                                                ExtinctionClass extinction_class);

}  // namespace powder::indexing
