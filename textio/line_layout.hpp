// Fixed-layout lines, described as in  LineLayout{3 * F(8, 4), X(2), 3 * I(5)}.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace powder {

/// A number for a report, which shows every real in single precision.
using Number = std::variant<std::int64_t, double>;

class LineLayout {
public:
    LineLayout(std::initializer_list<LineLayout> parts);
    /// Text that is written as it stands.
    LineLayout(const char* text);

    /// The lines for `values`, the last one without its line end. Output stops before the first
    /// field that has no value; a value too wide for its field shows as asterisks.
    std::string format(std::span<const Number> values) const;

    friend LineLayout I(int width);
    friend LineLayout F(int width, int decimals);
    friend LineLayout X(int blanks);
    friend LineLayout operator*(int count, const LineLayout& group);

private:
    struct Item {
        enum Kind { INTEGER, REAL, BLANKS, TEXT } kind;
        int width = 0;
        int decimals = 0;
        std::string text{};
    };

    explicit LineLayout(std::vector<Item> items) : items_(std::move(items)) {}

    std::vector<Item> items_;
};

/// An integer, right-justified.
LineLayout I(int width);
/// A real, right-justified.
LineLayout F(int width, int decimals);
/// Blanks; they are written only if something follows them on the line.
LineLayout X(int blanks);
LineLayout operator*(int count, const LineLayout& group);

/// The line end of a report; as part of a layout it starts a new line.
constexpr const char* NEW_LINE = "\r\n";

}  // namespace powder
