/*
 * Turns known crystals into complete input texts for the programs under test. A crystal's spacings
 * become the angles of a LineList or the peaks of a Scan; a test may change the fields of either
 * before it asks for the text. Both texts begin with the title and system code, then give a
 * captioned header and captioned data. Random heights and noise come from an engine with a fixed
 * seed, so the same fields give the same text. Single values can afterwards be replaced by their
 * position, which ties such tests to the order of the records written here.
 */
#include "tests/support/computed_input.hpp"

#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>
#include <sstream>

namespace powder::test {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// The inverse of two_theta_of for the same wavelength. At 60 degrees the sine is 0.5, so the
// spacing equals the wavelength.
double spacing_at(double two_theta, double wavelength) {
    return wavelength / 2 / std::sin(two_theta / 2 * RADIANS_PER_DEGREE);
}

/// The standard fixes the numbers of the engine, but not those of its distributions.
class Dice {
public:
    // The engine yields 0 to 2^32 - 1. The added half keeps the result strictly between 0 and 1,
    // so that the logarithm in normal() stays finite.
    double uniform() { return (static_cast<double>(engine_()) + 0.5) / 0x1p32; }

    // The Box-Muller transform, of which only the cosine half is used, so each value costs two
    // draws. The radius has a statement of its own to fix which draw it gets; within one
    // expression the order would be left to the compiler.
    double normal() {
        const double radius = std::sqrt(-2 * std::log(uniform()));
        return radius * std::cos(2 * std::numbers::pi * uniform());
    }

private:
    // Default-seeded, so each new Dice repeats the same sequence.
    std::mt19937 engine_;
};

// Needs the previous record to be ended already: its first line break then makes an empty record,
// and the data follow on the third record after that.
void write_caption(std::ostream& text, const std::string& meaning, const std::string& names) {
    text << '\n' << meaning << '\n' << names << '\n';
}

// Leaves the record of the code open, so that input_for can append the tolerance. The caller must
// end it.
void write_system(std::ostream& text, const std::string& title, const std::string& names,
                  SystemCode system) {
    text << title
         << "\nSystem codes: 3 monoclinic, 16 orthorhombic, 75 tetragonal, 143 hexagonal, 195 "
            "cubic\n"
         << names << '\n'
         << system;
}

// Names and values are collected in one loop over the system's free parameters, so the caption
// always matches the columns.
void write_header(std::ostream& text, const LineList& list) {
    std::ostringstream names;
    std::ostringstream cell;
    const std::vector<CellParameter> parameters = cell_parameters(list.system);
    for (const CellParameter& parameter : parameters) {
        names << "  " << parameter.name << " d" << parameter.name;
        cell << "  " << list.start.*parameter.value << ' ' << list.uncertainty.*parameter.value;
    }
    // A cell has four values at most. With fewer, the slash ends the record in place of the rest.
    if (parameters.size() < 4) {
        names << "  (the slash stands for the unused cell values)";
        cell << "  /";
    }
    write_caption(text,
                  "Wavelengths in Angstrom (wavelength1 0 for lines given as d); start cell with "
                  "uncertainties",
                  "wavelength1  wavelength2  first_line_wavelength2  line_count" + names.str());
    text << list.wavelength1 << "  " << list.wavelength2 << "  " << list.first_line_wavelength2
         << "  " << list.positions.size() << cell.str() << '\n';
}

void write_header(std::ostream& text, const Scan& scan, long point_count) {
    write_caption(
        text, "The step in degrees, the K-alpha wavelengths in Angstrom",
        "point_count  step_2theta  min_zone_points  wavelength1  wavelength2  final_cycles");
    // The stream still has its default format of six significant digits, just enough for 1.54439.
    // The start cell below is rounded in the same way.
    text << point_count << "  " << scan.step << "  " << scan.min_zone_points << "  " << CU_KA1
         << "  " << CU_KA2 << "  " << scan.final_cycles << '\n';

    const auto [a, b, c, beta] = scan.start;
    // Only these two systems have a record of two values; a cubic cell is written with all four.
    if (scan.system == TETRAGONAL || scan.system == HEXAGONAL) {
        write_caption(text, "The start cell in Angstrom", "a  c");
        text << a << "  " << c << '\n';
    } else {
        write_caption(text, "The start cell in Angstrom and degrees", "a  b  c  beta");
        // A cell given without an angle has beta 0, which must reach the program as a right angle.
        text << a << "  " << b << "  " << c << "  " << (beta > 0 ? beta : Real(90)) << '\n';
    }
}

double expected_count(const Scan& scan, double two_theta) {
    // Falls to one half at one half_width from the centre: the offset is then 1, the bracket is
    // the root of 2, and its square is 2.
    const auto shape = [&](double centre) {
        const double offset = (two_theta - centre) / scan.half_width;
        return 1 / square(1 + (std::numbers::sqrt2 - 1) * offset * offset);
    };
    double count = scan.background;
    for (const auto& [ka1, height] : scan.peaks) {
        // The second line of the doublet comes from the same spacing at the longer wavelength,
        // with half the height.
        const double ka2 = two_theta_of(spacing_at(ka1, CU_KA1), CU_KA2);
        count += height * (shape(ka1) + shape(ka2) / 2);
    }
    return count;
}

}  // namespace

// The spacing must be at least half the wavelength; below that the arcsine has no value and the
// result is NaN.
double two_theta_of(double d, double wavelength) {
    return 2 * std::asin(wavelength / 2 / d) / RADIANS_PER_DEGREE;
}

// With beta unchanged the cell keeps its shape, so every spacing grows by the same factor.
Cell scaled(const Cell& cell, double factor) {
    return {cell.a * factor, cell.b * factor, cell.c * factor, cell.beta};
}

// Only dufaleth gets the block of errors at the end; any other program gets the tolerance behind
// the system code instead.
std::string LineList::input_for(const Program& program) const {
    const bool has_errors = program.name == "dufaleth";
    std::ostringstream text;
    write_system(text, title, has_errors ? "code" : "code  QTolerance (in 1/Angstrom^2)", system);
    if (!has_errors) text << "  " << tolerance;
    text << '\n';
    write_header(text, *this);

    const std::string unit = wavelength1 > 0 ? "2-theta in degrees" : "d in Angstrom";
    write_caption(text, "The lines, from the lowest angle up, on as many records as they need",
                  unit);
    // Eight positions fill a record, and the last one always ends its record: nine positions make
    // records of eight and one.
    for (std::size_t i = 1; i <= positions.size(); ++i) {
        text << std::fixed << std::setprecision(wavelength1 > 0 ? 3 : 5) << std::setw(9)
             << positions[i - 1] << (i % 8 == 0 || i == positions.size() ? "\n" : "");
    }
    if (has_errors) {
        write_caption(text, "The error of each line; n*x stands for n times x", unit);
        // The fixed format of the positions must be undone here, or an error of 0.01 would gain
        // trailing zeros.
        text << std::defaultfloat << positions.size() << '*' << error << '\n';
    }
    return text.str();
}

LineList line_list_of(const Crystal& crystal, std::size_t line_count) {
    LineList list{.system = find_group(crystal.symbol).system, .start = crystal.cell};
    // The spacings arrive largest first, so the angles ascend and the lines kept are those at the
    // lowest angles. The limit of 0.8 lies above half of CU_KA1, 0.7703, so every line has an
    // angle.
    for (const double d : powder_spacings(crystal, 0.8))
        if (list.positions.size() < line_count) list.positions.push_back(two_theta_of(d));
    return list;
}

LineList as_spacings(LineList list) {
    // The conversion needs wavelength1, so it must come before the wavelengths are cleared. Their
    // zeros then tell input_for that the positions are spacings.
    for (double& position : list.positions) position = spacing_at(position, list.wavelength1);
    list.wavelength1 = list.wavelength2 = 0;
    list.error = 0.0005;
    return list;
}

std::string Scan::input() const {
    // Both ends count: 10 to 60 degrees in steps of 0.02 gives 2500 + 1 points. Rounding absorbs a
    // quotient that falls just short of a whole number.
    const long point_count = std::lround((last_two_theta - first_two_theta) / step) + 1;
    std::ostringstream text;
    write_system(text, title, "code", system);
    text << '\n';
    write_header(text, *this, point_count);

    write_caption(text, "The profile, one point on each record", "2-theta in degrees  count");
    Dice dice;
    for (long point = 0; point < point_count; ++point) {
        // Multiplying afresh for each point keeps rounding errors from adding up along the scan.
        const double two_theta = first_two_theta + static_cast<double>(point) * step;
        const double count = expected_count(*this, two_theta);
        // The standard deviation is the root of the count, as in counting statistics: 10 on a
        // background of 100.
        const double noise = has_noise ? std::sqrt(count) * dice.normal() : 0;
        text << std::fixed << std::setprecision(2) << two_theta << ' ' << std::lround(count + noise)
             << '\n';
    }
    return text.str();
}

Scan scan_of(const Crystal& crystal, double first_two_theta, double last_two_theta) {
    Scan scan{.system = find_group(crystal.symbol).system,
              .start = scaled(crystal.cell, 1.0005),
              .first_two_theta = first_two_theta,
              .last_two_theta = last_two_theta};
    Dice dice;
    // The last angle sets the least spacing. The first angle sets no limit, so lines below it stay
    // in the list and add their tails. Each height takes one draw, from 600 to 2000, in the order
    // of the spacings.
    for (const double d : powder_spacings(crystal, spacing_at(last_two_theta, CU_KA1)))
        scan.peaks.push_back({two_theta_of(d), 600 + 1400 * dice.uniform()});
    return scan;
}

// Finds the record by its line breaks, then steps over blank-separated values. In a line list,
// record 8, place 4 is the line count. Place 0 inserts the value at the start of the record. The
// record must exist and end with a line break, as those written here do.
std::string with_value(const std::string& input, int record, int place, const std::string& value) {
    std::size_t end = 0;
    for (int i = 1; i < record; ++i) end = input.find('\n', end) + 1;
    std::size_t begin = end;
    for (int i = 0; i < place; ++i) {
        begin = input.find_first_not_of(' ', end);
        end = input.find_first_of(" \n", begin);
    }
    return input.substr(0, begin) + value + input.substr(end);
}

}  // namespace powder::test
