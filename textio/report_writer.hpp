// What a program writes: report lines in free format or by a layout, and screen lines.
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textio/line_layout.hpp"

namespace powder {

constexpr int FREE_LINE_WIDTH = 79;
constexpr int FREE_INTEGER_WIDTH = 11;
constexpr int FREE_REAL_WIDTH = 15;

/// Lays out labels, integers and reals after a leading blank, on as many lines as they need.
class FreeLine {
public:
    template <class... Items>
    explicit FreeLine(const Items&... items) {
        (add(items), ...);
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    void add(std::string_view label);
    void add(int value);
    void add(double value);
    void add(const std::vector<double>& values);
    void add_number(const std::string& text, int width);

    std::vector<std::string> lines_{" "};
    bool follows_number_ = false;
};

class ReportWriter {
public:
    /// `write` receives the report as it is written, in whole lines.
    explicit ReportWriter(std::function<void(std::string_view)> write) : write_(std::move(write)) {}

    /// Without items, an "empty" line: it holds the leading blank.
    template <class... Items>
    void write_free_line(const Items&... items) {
        const FreeLine free_line(items...);
        for (const std::string& line : free_line.lines()) write_(line + NEW_LINE);
    }

    template <class... Values>
    void write_fixed_line(const LineLayout& layout, const Values&... values) {
        write_(layout.format(std::array<Number, sizeof...(values)>{Number(values)...}) + NEW_LINE);
    }

private:
    std::function<void(std::string_view)> write_;
};

/// Shows free-format lines without their first column. A line is ended by the start of the next.
class ScreenWriter {
public:
    explicit ScreenWriter(std::ostream& screen) : screen_(screen) {}

    template <class... Items>
    void write_free_line(const Items&... items) {
        show(FreeLine(items...));
    }

    void end_line();

private:
    void show(const FreeLine& free_line);

    std::ostream& screen_;
    bool line_is_open_ = false;
};

}  // namespace powder
