#pragma once

#include "search/profile.hpp"
#include "textio/program.hpp"

namespace powder::search {

/// Reads and checks the input from record 5 on, and echoes the header and the start cell. The
/// start-cell record holds the parameters of `record_system`; only those of `system` are used.
Profile read_profile_input(ProgramIo& io, SystemCode system, SystemCode record_system);

}  // namespace powder::search
