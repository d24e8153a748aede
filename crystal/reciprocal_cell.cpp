/*
 * Carries a cell between its edges and angle and the terms A, B, C, D of Q, system by system, and
 * gives each reflection the factors that multiply those terms. reciprocal_terms and cell_edges
 * undo each other up to rounding, apart from beta, so a change to a formula in one needs its
 * counterpart in the other.
 */
#include "crystal/reciprocal_cell.hpp"

#include <cmath>
#include <sstream>

namespace powder {
namespace {

constexpr Real PI = 3.1415925f;

/// sin^2 of the hexagonal angle of 120 degrees.
constexpr Real HEXAGONAL_CELL_FACTOR = 0.75;

double inverse_square(Real edge) {
    return 1 / (edge * edge);
}

double inverse_root(double term) {
    return 1 / std::sqrt(term);
}

Real cos_beta(const Cell& cell) {
    const Real radians = cell.beta * PI / 180;
    return std::cos(radians);
}

// Beta enters A and C through sin^2. D takes the opposite sign of cos(beta): an obtuse angle gives
// a positive D.
ReciprocalCell monoclinic_terms(const Cell& cell) {
    const Real A = inverse_square(cell.a) / sin_squared_beta(cell);
    const Real C = inverse_square(cell.c) / sin_squared_beta(cell);
    return {A, inverse_square(cell.b), C, -(std::sqrt(A * C) * cos_beta(cell) * 2)};
}

}  // namespace

std::vector<CellParameter> cell_parameters(SystemCode system) {
    const auto edge = [](const char* name, Real Cell::*value) {
        // The tests capture nothing, which lets them convert to the plain function pointer in
        // CellParameter.
        return CellParameter{name, value, [](double x) { return x > 0; },
                             "it must be greater than 0"};
    };
    const CellParameter a = edge("a", &Cell::a);
    const CellParameter b = edge("b", &Cell::b);
    const CellParameter c = edge("c", &Cell::c);
    const CellParameter beta{"beta", &Cell::beta, [](double x) { return x > 0 && x < 180; },
                             "it must lie between 0 and 180 degrees"};
    switch (system) {
        case MONOCLINIC: return {a, b, c, beta};
        case ORTHORHOMBIC: return {a, b, c};
        case TETRAGONAL:
        case HEXAGONAL: return {a, c};
        case CUBIC: return {a};
    }
    return {};
}

std::string cell_text(SystemCode system, const Cell& cell) {
    std::ostringstream text;
    // Keeps the decimal point whatever the global locale is.
    text.imbue(std::locale::classic());
    for (const CellParameter& parameter : cell_parameters(system))
        text << (text.view().empty() ? "" : ", ") << parameter.name << " = "
             << cell.*parameter.value;
    return text.str();
}

TermFactors term_factors(SystemCode system, Hkl hkl) {
    const double h = hkl.h;
    const double k = hkl.k;
    const double l = hkl.l;
    switch (system) {
        case MONOCLINIC: return {.A = h * h, .B = k * k, .C = l * l, .D = h * l};
        case ORTHORHOMBIC: return {.A = h * h, .B = k * k, .C = l * l};
        case TETRAGONAL: return {.A = h * h + k * k, .C = l * l};
        case HEXAGONAL: return {.A = h * h + h * k + k * k, .C = l * l};
        case CUBIC: return {.A = h * h + k * k + l * l};
    }
    return {};
}

ReciprocalCell reciprocal_terms(SystemCode system, const Cell& cell) {
    const double A = inverse_square(cell.a);
    switch (system) {
        case MONOCLINIC: return monoclinic_terms(cell);
        case ORTHORHOMBIC: return {A, inverse_square(cell.b), inverse_square(cell.c)};
        case TETRAGONAL: return {.A = A, .C = inverse_square(cell.c)};
        // An edge of 2 gives 0.25 / 0.75 = 0.333; cell_edges multiplies by the same factor before
        // it takes the root and gets 2 back.
        case HEXAGONAL: return {.A = A / HEXAGONAL_CELL_FACTOR, .C = inverse_square(cell.c)};
        case CUBIC: return {.A = A};
    }
    return {};
}

Cell cell_edges(SystemCode system, const ReciprocalCell& terms) {
    const auto [A, B, C, D] = terms;
    switch (system) {
        case MONOCLINIC: return monoclinic_edges(A, B, C, D);
        case ORTHORHOMBIC: return {inverse_root(A), inverse_root(B), inverse_root(C)};
        case TETRAGONAL: return {inverse_root(A), inverse_root(A), inverse_root(C)};
        case HEXAGONAL: {
            const Real a = inverse_root(HEXAGONAL_CELL_FACTOR * A);
            return {a, a, inverse_root(C)};
        }
        case CUBIC: return {inverse_root(A), inverse_root(A), inverse_root(A)};
    }
    return {};
}

Cell monoclinic_edges(double A, double B, double C, double D) {
    // D^2 = 4 A C cos^2(beta), so 4 A - D^2 / C is 4 A sin^2(beta), which is 4 / a^2 and gives
    // back a. The same holds for c with A and C exchanged.
    return {2 / std::sqrt(4 * A - D * D / C), inverse_root(B), 2 / std::sqrt(4 * C - D * D / A)};
}

bool describes_cell(SystemCode system, const ReciprocalCell& terms) {
    // A negative radicand makes the edge NaN and a zero one makes it infinite; both are turned
    // down here.
    const auto is_length = [](double edge) { return edge > 0 && std::isfinite(edge); };
    const Cell edges = cell_edges(system, terms);
    // Monoclinic terms with A and C both negative can give real edges too.
    return terms.A > 0 && is_length(edges.a) && is_length(edges.b) && is_length(edges.c);
}

Real sin_squared_beta(const Cell& cell) {
    return 1 - square(cos_beta(cell));
}

Real term_error(Real edge, Real error_of_edge) {
    // The minus sign of the derivative -2 / edge^3 is dropped. Edge 2 with error 0.04 gives 0.08 /
    // 8 = 0.01, and edge_error turns this back into 0.04.
    return 2 * error_of_edge / std::pow(edge, 3.0);
}

Real edge_error(Real edge, Real error_of_term) {
    return std::pow(edge, 3.0) * error_of_term / 2;
}

}  // namespace powder
