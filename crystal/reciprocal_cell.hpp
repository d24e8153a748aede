// The cell in direct space and as the quadratic form Q(hkl) = 1/d^2.
#pragma once

#include <string>
#include <vector>

#include "crystal/hkl.hpp"
#include "crystal/real.hpp"
#include "crystal/system_code.hpp"

namespace powder {

/// Edges in Angstrom and the monoclinic angle in degrees; also serves for their errors.
struct Cell {
    Real a = 0;
    Real b = 0;
    Real c = 0;
    Real beta = 0;
};

struct CellParameter {
    const char* name;
    Real Cell::*value;
    bool (*admits)(double value);
    const char* rule;  ///< the same in words
};

/// Those that the system leaves free, in the order of the input files.
std::vector<CellParameter> cell_parameters(SystemCode system);

/// For messages: "a = 4.75, c = 12.99".
std::string cell_text(SystemCode system, const Cell& cell);

/// The terms of Q in 1/Angstrom^2; those that a system does not have are 0.
///
///     monoclinic     Q = A h^2 + B k^2 + C l^2 + D h l
///     orthorhombic   Q = A h^2 + B k^2 + C l^2
///     tetragonal     Q = A M + C l^2    with the index sum M = h^2 + k^2
///     hexagonal      Q = A M + C l^2                       M = h^2 + h k + k^2
///     cubic          Q = A M                               M = h^2 + k^2 + l^2
struct ReciprocalCell {
    Real A = 0;
    Real B = 0;
    Real C = 0;
    Real D = 0;
};

/// The whole numbers that multiply the terms in Q of one reflection; as doubles they and their
/// products cannot overflow.
struct TermFactors {
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
};

TermFactors term_factors(SystemCode system, Hkl hkl);

/// Uses only the values of `cell` that the system has.
ReciprocalCell reciprocal_terms(SystemCode system, const Cell& cell);

/// All three edges, the equal ones too. Beta is left 0: each report has its own formula for it.
Cell cell_edges(SystemCode system, const ReciprocalCell& terms);

/// For terms that are sums, and so not stored.
Cell monoclinic_edges(double A, double B, double C, double D);

/// Whether the terms are finite and Q is positive for every reflection but 0 0 0.
bool describes_cell(SystemCode system, const ReciprocalCell& terms);

Real sin_squared_beta(const Cell& cell);

/// The first-order change of the term 1/edge^2 with its edge.
Real term_error(Real edge, Real error_of_edge);

/// The first-order change of an edge with its term 1/edge^2; it has the sign of the argument.
Real edge_error(Real edge, Real error_of_term);

/// No search goes beyond this Miller index; real patterns stay far below it.
constexpr int MAX_MILLER_INDEX = 1000;

}  // namespace powder
