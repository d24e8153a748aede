// The libFuzzer harness: the bytes are the input file of FUZZED_PROGRAM, which runs in memory.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "indexing/programs.hpp"
#include "search/programs.hpp"
#include "tests/support/memory_run.hpp"
#include "textio/run_error.hpp"

namespace powder::test {
namespace {

constexpr const Program& PROGRAM = FUZZED_PROGRAM;

/// The run time of a profile search grows with final_cycles, as the user asks it to.
bool asks_for_many_cycles(const std::string& input) {
    if (PROGRAM.name != search::VELKURAN.name && PROGRAM.name != search::SOTIMBAK.name)
        return false;
    FreeFormatReader reader(input);
    std::vector<RealField> code(1);
    std::vector<RealField> header(6);
    try {
        reader.skip_caption();
        reader.read_free_values(code);
        reader.skip_caption();
        reader.read_free_values(header);
    } catch (const RunError&) {
        return false;
    }
    return header.back().value > 10;
}

void fuzz(const std::string& input) {
    if (asks_for_many_cycles(input)) return;
    const RunResult result = run_in_memory(PROGRAM, input);
    if (ended_in_order(result)) return;
    std::cerr << "exit status " << result.status << '\n' << result.errors;
    std::abort();
}

}  // namespace
}  // namespace powder::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    powder::test::fuzz({data, data + size});
    return 0;
}
