// The way of a profile from the input file to the report.
#pragma once

#include "search/report.hpp"

namespace powder::search {

/// Reads the input from record 5 on and writes the rest of the report.
void search_cell(ProgramIo& io, const ProfileRules& rules, const ReportForm& form);

}  // namespace powder::search
