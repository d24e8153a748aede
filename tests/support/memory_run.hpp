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

/// What every run must do, whatever its input: either stop, with at most the warning about its
/// step, or say in one line why it did not.
inline bool ended_in_order(const RunResult& run) {
    const auto says = [&](const char* text) { return run.errors.find(text) != std::string::npos; };
    const bool is_one_line = !run.errors.empty() && run.errors.find('\n') == run.errors.size() - 1;
    if (run.screen.ends_with("Stop - Program terminated.\n")) {
        const bool warns_of_step = is_one_line && says(", but the points of a zone are ");
        return run.status == 0 && (run.errors.empty() || warns_of_step) && !run.report.empty();
    }

    // The writer's refusal of a NaN is a last guard: an earlier check should have named the cause.
    return is_one_line && !says("not a finite number") &&
           run.status == (says("nothing was computed") ? 0 : 1);
}

}  // namespace powder::test
