/*
 * Builds layouts as flat lists of items and formats numbers by walking such a list once. Groups
 * and repetitions are copied out when the layout is built, so format needs no nesting.
 */
#include "textio/line_layout.hpp"

#include "textio/number_text.hpp"

namespace powder {
namespace {

// Text exactly as wide as the field still fits.
std::string field(const std::string& text, int width) {
    return std::ssize(text) > width ? std::string(width, '*') : right_justified(text, width);
}

}  // namespace

LineLayout::LineLayout(std::initializer_list<LineLayout> parts) {
    for (const LineLayout& part : parts)
        items_.insert(items_.end(), part.items_.begin(), part.items_.end());
}

LineLayout::LineLayout(const char* text) : items_{{.kind = Item::TEXT, .text = text}} {}

LineLayout I(int width) {
    return LineLayout(std::vector<LineLayout::Item>{{LineLayout::Item::INTEGER, width}});
}

LineLayout F(int width, int decimals) {
    return LineLayout(std::vector<LineLayout::Item>{{LineLayout::Item::REAL, width, decimals}});
}

LineLayout X(int blanks) {
    return LineLayout(std::vector<LineLayout::Item>{{LineLayout::Item::BLANKS, blanks}});
}

// A count of 0 or less gives an empty layout.
LineLayout operator*(int count, const LineLayout& group) {
    std::vector<LineLayout::Item> items;
    for (int i = 0; i < count; ++i)
        items.insert(items.end(), group.items_.begin(), group.items_.end());
    return LineLayout(std::move(items));
}

// Each value must hold the type its field asks for, or std::get throws. Values left over after the
// last item are ignored.
std::string LineLayout::format(std::span<const Number> values) const {
    std::string lines;
    // Blanks wait here until something follows them; a line end or the end of output discards
    // them.
    int pending_blanks = 0;
    const auto write = [&](const std::string& text) {
        if (text != NEW_LINE) lines.append(pending_blanks, ' ');
        pending_blanks = 0;
        lines += text;
    };

    auto value = values.begin();
    for (const Item& item : items_) {
        if (item.kind == Item::BLANKS) {
            pending_blanks += item.width;
        } else if (item.kind == Item::TEXT) {
            write(item.text);
        } else if (value == values.end()) {
            break;
        } else if (item.kind == Item::INTEGER) {
            write(field(std::to_string(std::get<std::int64_t>(*value++)), item.width));
        } else {
            // Narrowed first, so that rounding starts from the single-precision value.
            const auto real = static_cast<float>(std::get<double>(*value++));
            write(field(fixed_real_text(real, item.decimals), item.width));
        }
    }
    return lines;
}

}  // namespace powder
