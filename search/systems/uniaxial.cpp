#include "search/systems/uniaxial.hpp"

#include <cmath>

#include "crystal/index_solvers.hpp"

namespace powder::search::uniaxial {

// Runs over l, and takes the nearest index sum. 5 0 l and 4 3 l share an index sum and so a peak,
// which is listed once, under the first of them that the class allows.
void generate_reflections(SystemCode system, const TrialCell& trial, Real q, ZoneListing& listing) {
    const auto [A, B, C, D] = trial.terms;
    for (int l = 0;; ++l) {
        const Real remainder = q - square(l) * C;
        if (remainder + listing.tolerance < 0) return;

        const int sum = rounded(remainder / A);
        const Real residual = remainder - sum * A;
        if (std::abs(residual) > listing.tolerance) continue;
        for (const Hkl pair : decompose_index_sum(system, sum)) {
            const Hkl hkl{pair.h, pair.k, l};
            if (!is_reflection_allowed(hkl, trial.trial_class)) continue;
            const ZoneReflection reflection = listing.place(hkl, q - residual);
            const std::vector<ZoneReflection>& listed = listing.reflections;
            if (listed.empty() || listed.back().two_theta != reflection.two_theta)
                listing.add_if_inside(reflection);
        }
    }
}

// The noise is never 0: beyond its first point a zone has no count below 1.
double weigh_misfit(double misfit, double count, const Zone& /*zone*/,
                    const ZonedProfile& profile) {
    return misfit / 3 / std::sqrt(profile.background_level + count);
}

void print_findings(ReportWriter& report, const SearchResult& result, const EdgesWithErrors& cell) {
    write_space_group_lines(report, result.best.cell.trial_class, "gruppa");
    print_zone_reflections(report, result.rerun);
    report.write_free_line(" a=", cell.edges.a, " da=", cell.errors.a, " c=", cell.edges.c,
                           " dc=", cell.errors.c);
}

}  // namespace powder::search::uniaxial
