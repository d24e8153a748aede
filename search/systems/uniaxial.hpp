// What tetragonal and hexagonal profiles share: Q = A M + C l^2 and one axis order.
#pragma once

#include "search/search_cell.hpp"

namespace powder::search::uniaxial {

constexpr Real ZONE_Q_TOLERANCE = 0.0001f;

void generate_reflections(SystemCode system, const TrialCell& trial, Real q, ZoneListing& listing);

template <SystemCode SYSTEM>
RefinedTerms refined_terms(const ReciprocalCell& /*terms*/) {
    static constexpr RefinedTerm TERMS[] = {
        {&ReciprocalCell::A,
         [](const ReciprocalCell& t, Hkl r) {
             return t.C * square(r.l) + t.A * term_factors(SYSTEM, r).A * DERIVATIVE_FACTOR;
         }},
        {&ReciprocalCell::C,
         [](const ReciprocalCell& t, Hkl r) {
             return t.C * square(r.l) * DERIVATIVE_FACTOR + t.A * term_factors(SYSTEM, r).A;
         }},
    };
    return TERMS;
}

/// In units of three times the counting noise of the point.
double weigh_misfit(double misfit, double count, const Zone& zone, const ZonedProfile& profile);

/// The space groups, the reflections of the rerun and the cell.
void print_findings(ReportWriter& report, const SearchResult& result, const EdgesWithErrors& cell);

}  // namespace powder::search::uniaxial
