// Reads and checks a line list, and converts it to Q.
#pragma once

#include <functional>
#include <optional>

#include "indexing/pattern.hpp"
#include "textio/free_format_reader.hpp"

namespace powder::indexing {

/// kemu's window for all lines. dufaleth has none: its input goes on with an error for each line.
using QTolerance = std::optional<RealField>;

/// Reads the input from record 5 on. The header ends with `cell_value_count` values, of which the
/// system uses the first. `echo_header` is called before the lines are read.
Pattern read_pattern_input(FreeFormatReader& input, SystemCode system, int cell_value_count,
                           const QTolerance& tolerance,
                           const std::function<void(const PatternHeader&)>& echo_header);

}  // namespace powder::indexing
