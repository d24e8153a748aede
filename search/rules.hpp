// Everything in which the four searches compute differently. Each file in systems/ fills these in;
// the loops that use them are the same for all.
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "search/zone_fit.hpp"

namespace powder::search {

/// Derivatives are finite differences: a term is raised by this fraction of itself.
constexpr Real DERIVATIVE_STEP = 1e-5f;
constexpr Real DERIVATIVE_FACTOR = 1.00001f;

struct RefinedTerm {
    Real ReciprocalCell::*value;
    /// The Q of a reflection with this term multiplied by DERIVATIVE_FACTOR.
    double (*perturbed_q)(const ReciprocalCell&, Hkl);
};

/// The unknowns of a cycle, in the order of the Gauss-Seidel sweeps.
using RefinedTerms = std::span<const RefinedTerm>;

/// velkuran's weight: the number of reflections that the zone would hold by chance.
inline double weigh_by_chance(double misfit, const Zone& zone, Real volume_factor) {
    return misfit * zone.q_width * std::sqrt(zone.q_centre) * volume_factor;
}

struct ProfileRules {
    SystemCode system;
    /// The system whose cell parameters stand in the start-cell record.
    SystemCode start_cell_record;

    Real background_margin_factor;
    Real zone_run_factor;

    /// The terms that each assignment of the input edges to the axes starts from.
    std::vector<ReciprocalCell> (*axis_orders)(const Cell&);
    /// Whether a class starts from the terms that the class before it left, even if that one was
    /// rejected, and the final rerun from the best terms. Otherwise all start from the start cell.
    bool carries_terms;

    ReflectionGenerator generator;
    ZoneFitRules zone_fit;

    RefinedTerms (*refined_terms)(const ReciprocalCell&);
    /// An increment is applied only if it is less than this fraction of its term.
    Real step_guard_fraction;

    /// What the misfit of a point with this count adds to the criterion.
    double (*weigh_misfit)(double misfit, double count, const Zone&, const ZonedProfile&);
};

}  // namespace powder::search
