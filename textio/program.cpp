#include "textio/program.hpp"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>

#include "textio/disk_files.hpp"
#include "textio/run_error.hpp"

namespace powder {
namespace {

void complain(std::ostream& errors, const Program& program, const Place& place,
              std::string_view problem) {
    errors << program.name << ": " << (place.file.empty() ? program.input_file : place.file);
    if (place.record != 0) errors << ", record " << std::to_string(place.record);
    errors << ": " << problem << '\n';
}

/// Returns the text of the input file.
std::string open_files(const Program& program, ProgramFiles& files) {
    const std::string report_file(program.report_file);
    if (program.opens_report_first) files.open_report(report_file);
    std::string input = files.read_input(std::string(program.input_file));
    if (!program.opens_report_first) files.open_report(report_file);
    return input;
}

void stop_program(ScreenWriter& screen) {
    screen.write_free_line("Stop - Program terminated.");
    screen.end_line();
}

/// A write to a pipe without a reader, or beyond the limit on a file's size, then merely fails.
void survive_failed_writes() {
#if defined(SIGPIPE) && defined(SIGXFSZ)
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

/// A new file gets the lowest free descriptor, so the report could take that of a closed standard
/// stream and receive its text. These files take such descriptors first, and accept no text.
std::array<std::ifstream, 3> occupy_standard_descriptors() {
    std::array<std::ifstream, 3> placeholders;
    for (std::ifstream& placeholder : placeholders) placeholder.open("/dev/null");
    return placeholders;
}

}  // namespace

Ending run_system_routine(ProgramIo& io, const IntegerField& code,
                          std::initializer_list<SystemRoutine> routines) {
    std::string known_codes;
    for (const SystemRoutine& routine : routines) {
        if (routine.code == code.value) {
            routine.run();
            return Ending::STOP;
        }
        known_codes += (known_codes.empty() ? "" : ", ") + std::to_string(routine.code);
    }
    io.warn(code.name + " is " + std::to_string(code.value) + "; this program handles " +
                known_codes + ", so nothing was computed",
            code.record);
    return Ending::NO_ROUTINE;
}

int run_program(const Program& program, ProgramFiles& files, std::ostream& screen,
                std::ostream& errors) {
    try {
        ProgramIo io{
            .input = FreeFormatReader(open_files(program, files)),
            .report = ReportWriter([&](std::string_view text) { files.write_report(text); }),
            .screen = ScreenWriter(screen),
            .warn = [&](const std::string& problem, std::size_t record) {
                complain(errors, program, {.record = record}, problem);
            }};
        const Ending ending = program.entry(io);
        files.close_report();  // before the stop, which says that the report is complete
        if (ending == Ending::STOP) stop_program(io.screen);
        return EXIT_SUCCESS;
    } catch (const RunError& error) {
        complain(errors, program, error.place(), error.what());
    } catch (const std::bad_alloc&) {
        complain(errors, program, {}, "out of memory");
    }
    return EXIT_FAILURE;
}

int run_program(const Program& program) {
    survive_failed_writes();
    const auto placeholders = occupy_standard_descriptors();
    DiskFiles files(".");
    return run_program(program, files, std::cout, std::cerr);
}

}  // namespace powder
