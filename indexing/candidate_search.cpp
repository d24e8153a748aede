#include "indexing/candidate_search.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "crystal/index_solvers.hpp"

namespace powder::indexing {
namespace {

/// The half width of the window around the target, given a reflection's share of the window terms.
double window_of(SearchTarget target, double share) {
    const bool is_measured =
        target.mode == SearchMode::CLASS_SCORING || target.mode == SearchMode::INDEXED_LISTING;
    return is_measured ? std::abs(share) + target.tolerance : double{target.tolerance};
}

// The monoclinic and the orthorhombic search solve for one index, first at the upper edge of the
// window. Along a long cell edge the window spans more than one value of that index, and the result
// may pass over a reflection that fits exactly; so the index at the centre is its next rival.

/// Runs over k and l, and takes h from the two roots of the quadratic. Equality is outside.
std::vector<Match> monoclinic_matches(const WindowedCell& cell, SearchTarget target) {
    const ReciprocalCell terms = cell.terms;
    const ReciprocalCell windows = cell.windows;
    const Real least_c = least_monoclinic_c(terms);
    std::vector<Match> matches;
    int row = 0;
    for (int k = 0;; ++k) {
        const Real remainder = target.q - square(k) * terms.B;
        const Real k_share = square(k) * windows.B;
        const double upper_edge = std::abs(k_share) + remainder + target.tolerance;
        if (upper_edge < 0) return matches;

        const auto l_max = truncated(std::sqrt(upper_edge / least_c));
        for (int l = 0; l <= l_max; ++l, ++row) {
            const auto try_h = [&](int h) {
                const Real residual = monoclinic_residual(terms, remainder, h, l);
                const double share =
                    square(h) * windows.A + h * (l * windows.D) + square(l) * windows.C + k_share;
                if (std::abs(residual) < Real(window_of(target, share)))
                    matches.push_back({{{h, k, l}, target.q - residual, residual}, row});
            };
            const auto at_edge = solve_monoclinic_h(terms, l, upper_edge);
            const auto at_centre = solve_monoclinic_h(terms, l, remainder);
            for (const int h : at_edge) try_h(h);
            if (at_centre != at_edge)
                for (const int h : at_centre) try_h(h);
        }
    }
}

/// Runs over h and l, and takes the nearest k.
std::vector<Match> orthorhombic_matches(const WindowedCell& cell, SearchTarget target) {
    const ReciprocalCell terms = cell.terms;
    const ReciprocalCell windows = cell.windows;
    std::vector<Match> matches;
    for (int h = 0;; ++h) {
        const Real remainder = target.q - square(h) * terms.A;
        const Real h_share = square(h) * windows.A;
        if (std::abs(h_share) + remainder + target.tolerance < 0) return matches;

        for (int l = 0;; ++l) {
            const double centre = remainder - square(l) * terms.C;
            const Real upper_edge = centre + target.tolerance;
            const Real l_share = square(l) * windows.C;
            if (std::abs(h_share + l_share) + upper_edge < 0) break;

            const auto try_k = [&](int k) {
                const Real residual = remainder - square(k) * terms.B - square(l) * terms.C;
                const double share = h_share + l_share + square(k) * windows.B;
                if (std::abs(residual) <= Real(window_of(target, share)))
                    matches.push_back({{{h, k, l}, target.q - residual, residual}, h});
            };
            const int at_edge = rounded(std::sqrt(std::abs(upper_edge) / terms.B));
            const int at_centre = rounded(std::sqrt(std::abs(centre) / terms.B));
            try_k(at_edge);
            if (at_centre != at_edge) try_k(at_centre);
        }
    }
}

/// Runs over l, and takes the nearest index sum. 5 0 l and 4 3 l share an index sum and so a
/// powder line: the line is absent only if both are.
std::vector<Match> uniaxial_matches(SystemCode system, const WindowedCell& cell,
                                    SearchTarget target) {
    const auto [A, B, C, D] = cell.terms;
    const auto [dA, dB, dC, dD] = cell.windows;
    std::vector<Match> matches;
    for (int l = 0;; ++l) {
        const Real remainder = target.q - square(l) * C;
        if (std::abs(square(l) * dC) + remainder + target.tolerance < 0) return matches;

        const int sum = rounded(remainder / A);
        const Real residual = remainder - sum * A;
        const Real share = square(l) * dC + sum * dA;
        if (std::abs(residual) > window_of(target, share)) continue;
        for (const Hkl pair : decompose_index_sum(system, sum))
            matches.push_back({{{pair.h, pair.k, l}, target.q - residual, residual}, l});
    }
}

/// Takes the nearest index sum.
std::vector<Match> cubic_matches(const WindowedCell& cell, SearchTarget target) {
    const int sum = rounded(target.q / cell.terms.A);
    const Real residual = target.q - sum * cell.terms.A;
    if (std::abs(residual) > window_of(target, sum * cell.windows.A)) return {};

    const bool takes_all =
        target.mode == SearchMode::INDEXED_LISTING || target.mode == SearchMode::LINE_COUNTING;
    std::vector<Match> matches;
    for (const Hkl hkl : decompose_index_sum(CUBIC, sum)) {
        const int row = takes_all ? static_cast<int>(matches.size()) : 0;
        matches.push_back({{hkl, sum * cell.terms.A, residual}, row});
    }
    return matches;
}

/// The loop over an index ends only if Q outgrows the window, so it runs as far as it would for a
/// term that is smaller by its window term.
ReciprocalCell loop_terms(SystemCode system, const WindowedCell& cell) {
    ReciprocalCell terms = cell.terms;
    if (system == ORTHORHOMBIC) terms.A += -std::abs(cell.windows.A);
    if (system == MONOCLINIC) terms.B += -std::abs(cell.windows.B);
    if (system != MONOCLINIC) terms.C += -std::abs(cell.windows.C);
    return terms;
}

/// How many values each of h, k and l takes up to `q`: an index is at most edge / d.
std::array<double, 3> index_ranges(SystemCode system, const WindowedCell& cell, double q) {
    const Cell edges = cell_edges(system, loop_terms(system, cell));
    const double per_d = std::sqrt(std::max(q, 0.0));
    return {1 + edges.a * per_d, 1 + edges.b * per_d, 1 + edges.c * per_d};
}

}  // namespace

bool is_searchable(SystemCode system, const WindowedCell& cell, double q) {
    const auto [dA, dB, dC, dD] = cell.windows;
    if (!std::isfinite(dA + dB + dC + dD) || !describes_cell(system, loop_terms(system, cell)))
        return false;
    const auto [h, k, l] = index_ranges(system, cell, q);
    return std::max({h, k, l}) <= MAX_MILLER_INDEX &&
           std::max({h * k, h * l, k * l}) <= MAX_SEARCH_STEPS &&
           h * k * l <= MAX_SEARCH_REFLECTIONS;
}

// An index sum is decomposed only where it matches, which is about once in a whole grid.
double search_steps(SystemCode system, const WindowedCell& cell, double q) {
    const auto [h, k, l] = index_ranges(system, cell, q);
    switch (system) {
        case MONOCLINIC: return k * std::max(h, l);
        case ORTHORHOMBIC: return std::max({h * k, h * l, k * l});
        case TETRAGONAL:
        case HEXAGONAL: return l;
        case CUBIC: return 1;
    }
    return 1;
}

std::vector<Match> find_matches(SystemCode system, const WindowedCell& cell, SearchTarget target) {
    if (!is_searchable(system, cell, target.q + target.tolerance)) return {};
    switch (system) {
        case MONOCLINIC: return monoclinic_matches(cell, target);
        case ORTHORHOMBIC: return orthorhombic_matches(cell, target);
        case TETRAGONAL:
        case HEXAGONAL: return uniaxial_matches(system, cell, target);
        case CUBIC: return cubic_matches(cell, target);
    }
    return {};
}

std::vector<HklCandidate> search_hkl_candidates(SystemCode system, const WindowedCell& cell,
                                                SearchTarget target,
                                                ExtinctionClass extinction_class) {
    std::vector<HklCandidate> candidates;
    for_each_allowed(find_matches(system, cell, target), extinction_class,
                     [&](const HklCandidate& candidate) { candidates.push_back(candidate); });
    return candidates;
}

}  // namespace powder::indexing
