#include "textio/report_writer.hpp"

#include <ostream>

#include "textio/number_text.hpp"

namespace powder {

// Unlike a number, a label may be split, and may fill the column after the last.
void FreeLine::add(std::string_view label) {
    for (const char character : label) {
        if (std::ssize(lines_.back()) > FREE_LINE_WIDTH) lines_.emplace_back(" ");
        lines_.back() += character;
    }
    follows_number_ = false;
}

void FreeLine::add(int value) {
    add_number(std::to_string(value), FREE_INTEGER_WIDTH);
}

void FreeLine::add(double value) {
    add_number(free_real_text(static_cast<float>(value)), FREE_REAL_WIDTH);
}

void FreeLine::add(const std::vector<double>& values) {
    for (const double value : values) add(value);
}

void FreeLine::add_number(const std::string& text, int width) {
    const std::string field = right_justified(text, follows_number_ ? width + 1 : width);
    if (std::ssize(lines_.back()) + std::ssize(field) > FREE_LINE_WIDTH) lines_.emplace_back();
    lines_.back() += field;
    follows_number_ = true;
}

void ScreenWriter::end_line() {
    if (line_is_open_) screen_ << '\n' << std::flush;
    line_is_open_ = false;
}

void ScreenWriter::show(const FreeLine& free_line) {
    for (const std::string_view line : free_line.lines()) {
        end_line();
        screen_ << line.substr(1);
        line_is_open_ = true;
    }
}

}  // namespace powder
