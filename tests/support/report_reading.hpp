// Reports read as a user would read them, and held against known answers.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/memory_run.hpp"
#include "tests/support/symmetry.hpp"

namespace powder::test {

/// The last block of space-group lines.
std::vector<int> listed_groups(const std::string& report);

/// The number after a label such as "a=" or "da="; 0 if the report has no such label.
double value_after(const std::string& report, const std::string& label);

/// The report lists the crystal's group and its edges, these in any order and to within the given
/// fraction of themselves, and beta to within 0.02 degrees.
void expect_crystal(const std::string& report, const Crystal& crystal, double edge_tolerance);

/// The run ended with exit status 0, and with this message as the last line of its report.
void expect_stop(const RunResult& run, const std::string& message);

/// The run ended with exit status 1 and one line of error that holds this text.
void expect_error(const RunResult& run, const std::string& text);

/// In `pinned`, "|" marks the end of each line and "#" stands for any one character, where a digit
/// or a sign is rounding noise.
void expect_layout(const std::string& report, const std::string& pinned);

/// The whole of a file; a missing one throws.
std::string read_file(const std::string& path);

}  // namespace powder::test
