/*
 * Each program reads the system code and passes it on with a table of the two searches it offers.
 * The code has to be read before a search starts, because the search goes on in the same input
 * right behind it.
 */
#include "search/programs.hpp"

#include "search/systems/routines.hpp"

namespace powder::search {
namespace {

IntegerField read_system_code(FreeFormatReader& input) {
    IntegerField code{"SystemCode"};
    input.skip_caption();
    input.read_free_values(code);
    return code;
}

}  // namespace

Ending run_velkuran(ProgramIo& io) {
    return run_system_routine(io, read_system_code(io.input),
                              {{MONOCLINIC, [&] { search_monoclinic_cell(io); }},
                               {ORTHORHOMBIC, [&] { search_orthorhombic_cell(io); }}});
}

Ending run_sotimbak(ProgramIo& io) {
    const IntegerField code = read_system_code(io.input);
    // Echoed before the choice of the routine, and in this program only.
    io.report.write_free_line(code.value);
    return run_system_routine(io, code,
                              {{TETRAGONAL, [&] { search_tetragonal_cell(io); }},
                               {HEXAGONAL, [&] { search_hexagonal_cell(io); }}});
}

}  // namespace powder::search
