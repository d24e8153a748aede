// The four system routines, each of which reads the input from record 5 on and writes the report,
// and the rules that they search by.
#pragma once

#include "search/rules.hpp"
#include "textio/program.hpp"

namespace powder::search {

void search_monoclinic_cell(ProgramIo& io);
void search_orthorhombic_cell(ProgramIo& io);
void search_tetragonal_cell(ProgramIo& io);
void search_hexagonal_cell(ProgramIo& io);

extern const ProfileRules MONOCLINIC_RULES;
extern const ProfileRules ORTHORHOMBIC_RULES;
extern const ProfileRules TETRAGONAL_RULES;
extern const ProfileRules HEXAGONAL_RULES;

}  // namespace powder::search
