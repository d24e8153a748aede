// The libFuzzer harness: the bytes are the input file of FUZZED_PROGRAM, which runs in memory.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <random>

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

/// Multiplies one number, most often in the header, by a factor near 1 or far from it. Changes of
/// single bytes seldom get past the reader.
std::string with_scaled_number(std::string input, std::minstd_rand& random) {
    const std::size_t reach = random() % 4 == 0 ? input.size() : 800;
    const std::size_t digit = input.find_first_of("0123456789", random() % (reach + 1));
    if (digit == std::string::npos) return input;
    const std::size_t begin = input.find_last_of(" \n*", digit) + 1;
    const std::string number = input.substr(begin, input.find_first_of(" \n*", digit) - begin);

    const double spread = std::pow(4.0, random() % 8) / 1000;
    const double factor = std::exp(std::normal_distribution(0.0, spread)(random));
    const bool is_whole = number.find_first_of(".e") == std::string::npos;
    std::ostringstream scaled;
    (is_whole ? scaled << std::fixed << std::setprecision(0) : scaled << std::showpoint)
        << std::strtod(number.c_str(), nullptr) * factor;
    return input.replace(begin, number.size(), scaled.str());
}

}  // namespace
}  // namespace powder::test

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t capacity, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, capacity);
    return powder::test::with_scaled_number({data, data + size}, random)
        .copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    powder::test::fuzz({data, data + size});
    return 0;
}
