// The two programs that search a step-scanned profile.
#pragma once

#include "textio/program.hpp"

namespace powder::search {

/// Monoclinic and orthorhombic crystals.
Ending run_velkuran(ProgramIo& io);

/// Tetragonal and hexagonal crystals.
Ending run_sotimbak(ProgramIo& io);

constexpr Program VELKURAN{
    .name = "velkuran",
    .input_file = "c:velkuran.TXT",
    .report_file = "c:velkuran.REZ",
    .opens_report_first = true,
    .entry = run_velkuran,
};

constexpr Program SOTIMBAK{
    .name = "sotimbak",
    .input_file = "c:sotimbak.txt",
    .report_file = "c:sotimbak.rez",
    .opens_report_first = true,
    .entry = run_sotimbak,
};

}  // namespace powder::search
