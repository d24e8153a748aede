/*
 * Runs the program that SOTIMBAK describes and returns its result as exit status.
 */
#include "search/programs.hpp"

int main() {
    return powder::run_program(powder::search::SOTIMBAK);
}
