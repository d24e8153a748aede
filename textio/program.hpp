// The frame of all four programs: two files, a routine chosen by a code, and the ways a run ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "textio/free_format_reader.hpp"
#include "textio/report_writer.hpp"

namespace powder {

/// Where a program's two files live. Every failure is a RunError.
class ProgramFiles {
public:
    virtual ~ProgramFiles() = default;

    /// A missing file is created empty.
    virtual std::string read_input(const std::string& name) = 0;
    /// A missing file is created empty; an existing one keeps its content until the first write.
    virtual void open_report(const std::string& name) = 0;
    virtual void write_report(std::string_view text) = 0;
    virtual void close_report() = 0;
};

/// What a program reads and writes.
struct ProgramIo {
    FreeFormatReader input;
    ReportWriter report;
    ScreenWriter screen;
    std::function<void(const std::string& problem, std::size_t record)> warn;
};

enum class Ending { STOP, NO_ROUTINE };

struct Program {
    std::string_view name;
    std::string_view input_file;
    std::string_view report_file;
    bool opens_report_first;
    Ending (*entry)(ProgramIo& io);
};

struct SystemRoutine {
    int code;
    std::function<void()> run;
};

/// Runs the routine with the code read. A code without a routine is only warned about.
Ending run_system_routine(ProgramIo& io, const IntegerField& code,
                          std::initializer_list<SystemRoutine> routines);

/// One whole run, and the one handler of run-time errors. Returns the exit status.
int run_program(const Program& program, ProgramFiles& files, std::ostream& screen,
                std::ostream& errors);

/// The same with the files of the working directory and the standard streams. Whatever becomes of
/// these streams changes neither the report nor the exit status.
int run_program(const Program& program);

}  // namespace powder
