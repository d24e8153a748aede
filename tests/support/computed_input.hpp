// Input files computed from a known crystal. Their captions describe the records, so that they can
// serve as templates too.
#pragma once

#include <string>
#include <vector>

#include "tests/support/symmetry.hpp"
#include "textio/program.hpp"

namespace powder::test {

constexpr double CU_KA1 = 1.5406;
constexpr double CU_KA2 = 1.54439;

/// Bragg's law with the exact constants, in degrees.
double two_theta_of(double d, double wavelength = CU_KA1);

/// Every edge multiplied by `factor`.
Cell scaled(const Cell& cell, double factor);

/// An input of dufaleth or kemu.
struct LineList {
    std::string title = "A computed line list";
    SystemCode system;
    double wavelength1 = CU_KA1;
    double wavelength2 = CU_KA1;
    int first_line_wavelength2 = 1;
    Cell start;
    Cell uncertainty{0.002, 0.002, 0.002, 0.02};
    std::vector<double> positions{};
    double error = 0.01;        ///< of every line, for dufaleth
    double tolerance = 0.0001;  ///< for kemu

    std::string input_for(const Program& program) const;
};

/// The 2-theta of the crystal's first lines, or of all down to d = 0.8 if it has fewer. The start
/// cell is the true one.
LineList line_list_of(const Crystal& crystal, std::size_t line_count);

/// The same lines as spacings, with errors of 0.0005 Angstrom.
LineList as_spacings(LineList list);

/// An input of velkuran or sotimbak: Cu K-alpha doublets on a flat background.
struct Scan {
    struct Peak {
        double two_theta;  ///< of K-alpha-1
        double height;
    };

    std::string title = "A computed profile";
    SystemCode system;
    Cell start;
    double first_two_theta;
    double last_two_theta;
    std::vector<Peak> peaks{};
    double step = 0.02;
    double half_width = 0.07;  ///< in degrees
    double background = 100;
    bool has_noise = true;  ///< counting noise, the same in every run
    int min_zone_points = 16;
    int final_cycles = 4;

    std::string input() const;
};

/// Every line in the range gets an arbitrary height, the same in every run. The start cell is off
/// by 0.05 %.
Scan scan_of(const Crystal& crystal, double first_two_theta, double last_two_theta);

/// The input with one value replaced; the record and the place on it count from 1.
std::string with_value(const std::string& input, int record, int place, const std::string& value);

}  // namespace powder::test
