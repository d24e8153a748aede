// The two programs that index a list of line positions.
#pragma once

#include "textio/program.hpp"

namespace powder::indexing {

/// Every line comes with its own measured error.
Ending run_dufaleth(ProgramIo& io);

/// One tolerance in Q serves all lines.
Ending run_kemu(ProgramIo& io);

constexpr Program DUFALETH{
    .name = "dufaleth",
    .input_file = "c:dufaleth.txt",
    .report_file = "c:dufaleth.rez",
    .opens_report_first = false,
    .entry = run_dufaleth,
};

constexpr Program KEMU{
    .name = "kemu",
    .input_file = "c:kemu.txt",
    .report_file = "c:kemu.rez",
    .opens_report_first = false,
    .entry = run_kemu,
};

}  // namespace powder::indexing
