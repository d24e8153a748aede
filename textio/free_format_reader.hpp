#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace powder {

/// One value of the input file, with what an error message needs to say about it.
template <class Value>
struct Field {
    std::string name;
    Value value = 0;
    std::size_t record = 0;

    /// Unless `holds`, throws the RunError "record 8: line_count is 250; <rule>".
    void require(bool holds, std::string_view rule) const;
    void require_positive() const { require(value > 0, "it must be greater than 0"); }
};

using IntegerField = Field<std::int32_t>;
using RealField = Field<float>;

/// Reads an input file as a sequence of requests, each of which starts on a new record (line).
///
/// Values are separated by blanks, tabs, line ends or one comma. r*v stands for r copies of v.
/// An empty value (between two commas, or r*) leaves its target as it is, and a slash does so for
/// the rest of the request. Whatever cannot be read is a RunError.
class FreeFormatReader {
public:
    explicit FreeFormatReader(std::string text);

    /// A target is a field or a vector of fields. The rest of the last record is ignored.
    template <class... Targets>
    void read_free_values(Targets&... targets) {
        Request request;
        (fill(request, targets), ...);
        if (!request.has_record) skip_line();
    }

    void skip_line();

    /// Skips the three records of free text that stand before every block of values.
    void skip_caption();

private:
    struct Request {
        bool has_record = false;
        bool follows_value = false;  ///< so the next comma is a separator, not an empty value
        std::string_view rest{};     ///< of the current record
        std::string_view value{};
        std::int64_t repeats = 0;  ///< how many more targets `value` is for
    };

    void fill(Request& request, IntegerField& field);
    void fill(Request& request, RealField& field);
    void fill(Request& request, std::vector<RealField>& fields);

    std::string_view next_value(Request& request, std::string_view name);
    void scan_value(Request& request, std::string_view name);
    void skip_blanks(Request& request, std::string_view name);
    std::string_view next_record(std::string_view expected);
    [[noreturn]] void refuse(std::string_view kind, std::string_view name,
                             std::string_view found) const;

    std::string text_;
    std::size_t position_ = 0;
    std::size_t record_ = 0;
};

}  // namespace powder
