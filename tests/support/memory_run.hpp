// A whole program run on strings.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "textio/program.hpp"

namespace powder::test {

struct RunResult {
    int status = 0;
    std::string report;
    std::string screen;
    std::string errors;
};

class MemoryFiles : public ProgramFiles {
public:
    explicit MemoryFiles(std::string input) : input_(std::move(input)) {}

    std::string read_input(const std::string&) override { return input_; }
    void open_report(const std::string&) override {}
    void write_report(std::string_view text) override { report += text; }
    void close_report() override {}

    std::string report;

private:
    std::string input_;
};

inline RunResult run_in_memory(const Program& program, std::string input) {
    MemoryFiles files(std::move(input));
    std::ostringstream screen;
    std::ostringstream errors;
    const int status = run_program(program, files, screen, errors);
    return {status, std::move(files.report), screen.str(), errors.str()};
}

}  // namespace powder::test
