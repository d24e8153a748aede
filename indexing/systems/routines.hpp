// The ten system routines. Each reads the input from record 5 on and writes the whole report.
#pragma once

#include "textio/program.hpp"

namespace powder::indexing {

void index_monoclinic_with_errors(ProgramIo& io);
void index_orthorhombic_with_errors(ProgramIo& io);
void index_tetragonal_with_errors(ProgramIo& io);
void index_hexagonal_with_errors(ProgramIo& io);
void index_cubic_with_errors(ProgramIo& io);

void index_monoclinic_with_tolerance(ProgramIo& io, const RealField& tolerance);
void index_orthorhombic_with_tolerance(ProgramIo& io, const RealField& tolerance);
void index_tetragonal_with_tolerance(ProgramIo& io, const RealField& tolerance);
void index_hexagonal_with_tolerance(ProgramIo& io, const RealField& tolerance);
void index_cubic_with_tolerance(ProgramIo& io, const RealField& tolerance);

}  // namespace powder::indexing
