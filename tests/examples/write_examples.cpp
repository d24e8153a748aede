// Computes the files of examples/ anew, in the working directory.
#include <fstream>

#include "tests/examples/examples.hpp"

int main() {
    for (const powder::test::Example& example : powder::test::all_examples()) {
        std::ofstream file(example.name() + ".txt");
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << example.compute_input() << std::flush;
    }
}
