#include "textio/free_format_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <utility>

#include "textio/number_text.hpp"
#include "textio/run_error.hpp"

namespace powder {
namespace {

using namespace std::string_view_literals;

/// Beyond every integer, exponent and number of targets that can be read.
constexpr std::int64_t HUGE_INTEGER = 1'000'000'000'000;

/// Removes the leading characters that pass `test` from `text` and returns them.
template <class Test>
std::string_view take_while(std::string_view& text, Test test) {
    const auto count = std::ranges::find_if_not(text, test) - text.begin();
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(count);
    return taken;
}

bool take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

int take_sign(std::string_view& text) {
    if (take(text, '-')) return -1;
    take(text, '+');
    return 1;
}

std::string_view take_digits(std::string_view& text) {
    return take_while(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

/// An optional sign and digits. The magnitude saturates at HUGE_INTEGER.
std::optional<std::int64_t> parse_integer(std::string_view text) {
    const int sign = take_sign(text);
    const std::string_view digits = take_digits(text);
    if (digits.empty() || !text.empty()) return std::nullopt;

    std::int64_t magnitude = 0;
    for (const char digit : digits)
        magnitude = std::min(10 * magnitude + digit - '0', HUGE_INTEGER);
    return sign * magnitude;
}

/// An optional sign, digits with or without a point, and an optional exponent after E or D.
std::optional<double> parse_real(std::string_view text) {
    const int sign = take_sign(text);
    const std::string_view whole = take_digits(text);
    const std::string_view fraction = take(text, '.') ? take_digits(text) : "";
    if (whole.empty() && fraction.empty()) return std::nullopt;

    std::optional<std::int64_t> exponent = 0;
    if (!text.empty()) {
        if ("EeDd"sv.find(text.front()) == std::string_view::npos) return std::nullopt;
        exponent = parse_integer(text.substr(1));
        if (!exponent) return std::nullopt;
    }

    // Written without a decimal point, the number reads the same in every locale.
    const std::int64_t scale = *exponent - std::ssize(fraction);
    const std::string plain = std::string(whole).append(fraction) + 'e' + std::to_string(scale);
    return sign * std::strtod(plain.c_str(), nullptr);
}

/// Input of any length and content, made fit for a one-line message.
std::string quoted(std::string_view text) {
    constexpr std::size_t LONGEST = 40;
    std::string shown(1, '"');
    for (const char c : text.substr(0, LONGEST)) shown += c >= ' ' && c <= '~' ? c : '?';
    return shown + (text.size() > LONGEST ? "...\"" : "\"");
}

}  // namespace

template <class Value>
void Field<Value>::require(bool holds, std::string_view rule) const {
    if (holds) return;
    const std::string shown = std::is_integral_v<Value> ? std::to_string(value) : short_text(value);
    throw RunError(name + " is " + shown + "; " + std::string(rule), {.record = record});
}

template struct Field<std::int32_t>;
template struct Field<float>;

FreeFormatReader::FreeFormatReader(std::string text) : text_(std::move(text)) {
    // Some editors end a file with the byte 0x1A or pad it with NUL bytes.
    text_.erase(text_.find_last_not_of("\x1A\0"sv) + 1);
}

void FreeFormatReader::skip_line() {
    next_record("a record of free text");
}

void FreeFormatReader::skip_caption() {
    for (int i = 0; i < 3; ++i) skip_line();
}

void FreeFormatReader::fill(Request& request, IntegerField& field) {
    const std::string_view text = next_value(request, field.name);
    field.record = record_;
    if (text.empty()) return;

    const std::optional<std::int64_t> value = parse_integer(text);
    if (!value) refuse("an integer", field.name, text);
    if (!std::in_range<std::int32_t>(*value)) refuse("a 32-bit integer", field.name, text);
    field.value = static_cast<std::int32_t>(*value);
}

void FreeFormatReader::fill(Request& request, RealField& field) {
    const std::string_view text = next_value(request, field.name);
    field.record = record_;
    if (text.empty()) return;

    const std::optional<double> value = parse_real(text);
    if (!value) refuse("a real", field.name, text);
    field.value = static_cast<float>(*value);
    if (std::isinf(field.value)) refuse("a real in the single-precision range", field.name, text);
}

void FreeFormatReader::fill(Request& request, std::vector<RealField>& fields) {
    for (RealField& field : fields) fill(request, field);
}

/// The text for the next target; empty if the target is to keep its value.
std::string_view FreeFormatReader::next_value(Request& request, std::string_view name) {
    if (request.repeats == 0) scan_value(request, name);
    --request.repeats;
    return request.value;
}

void FreeFormatReader::scan_value(Request& request, std::string_view name) {
    skip_blanks(request, name);
    if (request.follows_value && take(request.rest, ',')) skip_blanks(request, name);

    // At a comma or a slash the value is empty. The comma is left to be the next separator; the
    // slash is never passed, so every later value is empty too.
    const std::string_view text =
        take_while(request.rest, [](char c) { return !is_blank(c) && c != ',' && c != '/'; });
    request.follows_value = true;
    request.value = text;
    request.repeats = 1;

    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) return;
    request.value = text.substr(star + 1);
    request.repeats = parse_integer(text.substr(0, star)).value_or(0);
    if (request.repeats < 1 || request.value.find('*') != std::string_view::npos)
        refuse("one positive integer as the repeat count", name, text);
}

void FreeFormatReader::skip_blanks(Request& request, std::string_view name) {
    take_while(request.rest, is_blank);
    while (request.rest.empty()) {
        request.rest = next_record(name);
        request.has_record = true;
        take_while(request.rest, is_blank);
    }
}

std::string_view FreeFormatReader::next_record(std::string_view expected) {
    ++record_;
    if (position_ >= text_.size()) {
        throw RunError("expected " + std::string(expected) + ", found the end of the file",
                       {.record = record_});
    }
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    std::string_view line = std::string_view(text_).substr(position_, end - position_);
    position_ = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void FreeFormatReader::refuse(std::string_view kind, std::string_view name,
                              std::string_view found) const {
    throw RunError(
        "expected " + std::string(kind) + " for " + std::string(name) + ", found " + quoted(found),
        {.record = record_});
}

}  // namespace powder
