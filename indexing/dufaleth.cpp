/*
 * Hands DUFALETH to run_program, whose result becomes the exit status.
 */
#include "indexing/programs.hpp"

int main() {
    return powder::run_program(powder::indexing::DUFALETH);
}
