/*
 * Builds a Pattern from an input: a header, a block of positions and, unless one tolerance serves
 * all lines, a block of errors. The header comes first because its line count sizes the blocks and
 * its data decide whether positions are taken as 2-theta or as d. Each line is then checked,
 * converted to d and Q, given its window in Q and checked again. Values stay in their fields until
 * the checks are done, so that each check is made on the field that it concerns.
 */
#include "indexing/pattern_input.hpp"

#include <cmath>
#include <string>

#include "crystal/angles.hpp"
#include "textio/number_text.hpp"

namespace powder::indexing {
namespace {

/// A value and an uncertainty for each cell parameter, then the values that are read and ignored.
std::vector<RealField> start_cell_fields(SystemCode system, int count) {
    std::vector<RealField> fields;
    for (const CellParameter& parameter : cell_parameters(system)) {
        fields.push_back({parameter.name});
        fields.push_back({std::string("d") + parameter.name});
    }
    // The count must be at least twice the number of parameters, or this cuts off fields that
    // start_cell_of steps through. With 8 values and one parameter, 2 fields are named and 6 are
    // padding.
    fields.resize(count, {"an unused cell value"});
    return fields;
}

StartCell start_cell_of(SystemCode system, const std::vector<RealField>& fields) {
    StartCell start;
    auto field = fields.begin();
    for (const CellParameter& parameter : cell_parameters(system)) {
        // The field order must be that of start_cell_fields. Only the parameter itself is checked
        // here, before the iterator moves on; its uncertainty is stored as read.
        field->require(parameter.admits(field->value), parameter.rule);
        start.cell.*parameter.value = field++->value;
        start.uncertainty.*parameter.value = field++->value;
    }
    return start;
}

PatternHeader read_header(FreeFormatReader& input, SystemCode system, int cell_value_count) {
    RealField wavelength1{"wavelength1"};
    RealField wavelength2{"wavelength2"};
    IntegerField first_line{"first_line_wavelength2"};
    IntegerField line_count{"line_count"};
    std::vector<RealField> cell = start_cell_fields(system, cell_value_count);
    input.skip_caption();
    input.read_free_values(wavelength1, wavelength2, first_line, line_count, cell);

    wavelength1.require(wavelength1.value >= 0, "it must not be negative");
    wavelength2.require(wavelength2.value >= 0, "it must not be negative");
    // The count is bounded before it sets the size of any block.
    line_count.require(line_count.value >= 1 && line_count.value <= MAX_PATTERN_LINES,
                       "it must be 1 to " + std::to_string(MAX_PATTERN_LINES));
    if (wavelength1.value > 0 && first_line.value <= line_count.value) {
        wavelength2.require(
            wavelength2.value > 0,
            "it must be greater than 0 for the lines from first_line_wavelength2 on");
    }
    // Taking the record of the first cell value requires at least one such value.
    return {wavelength1.value, wavelength2.value,           first_line.value,
            line_count.value,  start_cell_of(system, cell), cell.front().record};
}

/// A caption and one value for each line.
std::vector<RealField> read_block(FreeFormatReader& input, const std::string& what, int count) {
    std::vector<RealField> fields;
    for (int line = 1; line <= count; ++line)
        fields.push_back({what + " of line " + std::to_string(line)});
    input.skip_caption();
    input.read_free_values(fields);
    return fields;
}

/// Everything but the window.
Reflection convert_line(const PatternHeader& header, int number, Real value, Real error) {
    Real d = value;
    Real d_error = error;
    if (has_two_theta_data(header)) {
        const Real s = line_sine(value);
        // Bragg's law, d = wavelength / (2 sin(theta)): 1.54 and a sine of 0.5 give d = 1.54.
        d = (number < header.first_line_wavelength2 ? header.wavelength1 : header.wavelength2) / 2 /
            s;
        // d cot(theta) dtheta, taken with the first wavelength for every line
        d_error = std::sqrt(1 - s * s) * (header.wavelength1 / 2) / (s * s) * error /
                  TWO_THETA_DIVISOR.lines;
    }
    return {value, error, d, d_error, 1 / (d * d), 0};
}

void check_position(const PatternHeader& header, const RealField& position) {
    if (has_two_theta_data(header)) {
        position.require(position.value > 0 && position.value <= 180,
                         "it must be above 0 and at most 180 degrees");
    } else {
        position.require_positive();
    }
}

/// A window that reached Q = 0 would let 0 0 0 index the line.
void check_window(const Reflection& line, const RealField& position, const RealField& width) {
    // Q is checked first because the next check compares the window with it. A very small d makes
    // 1 / (d * d) overflow, a very large one makes it 0.
    position.require(line.q_value > 0 && std::isfinite(line.q_value),
                     "that gives d = " + short_text(line.d_spacing) + ", far from any real line");
    width.require(line.q_window > 0 && line.q_window < line.q_value,
                  "the window in Q, " + short_text(line.q_window) + ", must lie between 0 and " +
                      short_text(line.q_value) + ", the Q at the " + position.name + " (" +
                      short_text(position.value) + ")");
}

std::vector<Reflection> convert_lines_to_q(const PatternHeader& header,
                                           const std::vector<RealField>& positions,
                                           const std::vector<RealField>& errors,
                                           const QTolerance& tolerance) {
    std::vector<Reflection> lines;
    for (int i = 0; i < header.line_count; ++i) {
        // With a common tolerance the errors are empty and must not be indexed.
        const RealField& width = tolerance ? *tolerance : errors[i];
        // Both checks come before the conversion, which divides by the position or its sine.
        check_position(header, positions[i]);
        width.require_positive();

        Reflection line =
            convert_line(header, i + 1, positions[i].value, tolerance ? 0 : width.value);
        // From Q = 1 / d^2 follows dQ = 2 dd / d^3: d = 2 with an error of 0.01 gives Q = 0.25 and
        // a window of 0.02 / 8 = 0.0025. A common tolerance is a width in Q already and is taken
        // as it stands.
        line.q_window = tolerance ? width.value : 2 * line.d_error / std::pow(line.d_spacing, 3.0);
        check_window(line, positions[i], width);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

Pattern read_pattern_input(FreeFormatReader& input, SystemCode system, int cell_value_count,
                           const QTolerance& tolerance,
                           const std::function<void(const PatternHeader&)>& echo_header) {
    const PatternHeader header = read_header(input, system, cell_value_count);
    // Echoing here gets the header out even if a later block fails to read.
    echo_header(header);
    const std::vector<RealField> positions =
        read_block(input, has_two_theta_data(header) ? "2-theta" : "d", header.line_count);
    const std::vector<RealField> errors =
        tolerance ? std::vector<RealField>{}
                  : read_block(input, "measured_error", header.line_count);
    return {header, convert_lines_to_q(header, positions, errors, tolerance)};
}

}  // namespace powder::indexing
