/*
 * Reads the system code, and for kemu the tolerance after it, then hands run_system_routine a
 * table that pairs each code with the routine that reads the rest of the input.
 */
#include "indexing/programs.hpp"

#include "crystal/system_code.hpp"
#include "indexing/systems/routines.hpp"

namespace powder::indexing {

Ending run_dufaleth(ProgramIo& io) {
    IntegerField code{"SystemCode"};
    io.input.skip_caption();
    io.input.read_free_values(code);
    // The routines capture io by reference, so they must run before this function returns.
    return run_system_routine(io, code,
                              {{MONOCLINIC, [&] { index_monoclinic_with_errors(io); }},
                               {ORTHORHOMBIC, [&] { index_orthorhombic_with_errors(io); }},
                               {TETRAGONAL, [&] { index_tetragonal_with_errors(io); }},
                               {HEXAGONAL, [&] { index_hexagonal_with_errors(io); }},
                               {CUBIC, [&] { index_cubic_with_errors(io); }}});
}

Ending run_kemu(ProgramIo& io) {
    IntegerField code{"SystemCode"};
    RealField tolerance{"QTolerance"};
    io.input.skip_caption();
    // The tolerance is passed on as a field, unchecked; read_pattern_input requires it to be
    // positive and compares it with the Q of each line.
    io.input.read_free_values(code, tolerance);
    return run_system_routine(
        io, code,
        {{MONOCLINIC, [&] { index_monoclinic_with_tolerance(io, tolerance); }},
         {ORTHORHOMBIC, [&] { index_orthorhombic_with_tolerance(io, tolerance); }},
         {TETRAGONAL, [&] { index_tetragonal_with_tolerance(io, tolerance); }},
         {HEXAGONAL, [&] { index_hexagonal_with_tolerance(io, tolerance); }},
         {CUBIC, [&] { index_cubic_with_tolerance(io, tolerance); }}});
}

}  // namespace powder::indexing
