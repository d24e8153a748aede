/*
 * Runs a small demo program against real files in a temporary directory and checks its exit
 * status, report and messages. Each test first puts the input and report into some state, then
 * runs the demo with its screen and error output caught in strings. The last test instead uses the
 * real standard streams, damaged beforehand, in a child process. The demo's two routines differ in
 * that the second can fail after it has written to the report.
 */
#include "textio/program.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/report_reading.hpp"
#include "textio/disk_files.hpp"

namespace powder::test {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

/// Routine 1 writes a report line and two screen lines; routine 2 then skips a record too.
Ending run_demo(ProgramIo& io) {
    IntegerField code{"the code"};
    io.input.read_free_values(code);
    const auto write = [&] {
        io.report.write_free_line("new");
        io.screen.write_free_line("progress", 1);
        io.screen.write_free_line();
    };
    // With an input of one record, routine 2 fails at the skip, after its report line is written.
    // That is how the tests get an error in mid-run.
    return run_system_routine(io, code, {{1, write}, {2, [&] {
                                                          write();
                                                          io.input.skip_line();
                                                      }}});
}

constexpr Program DEMO{"demo", "c:demo.txt", "c:demo.rez", false, run_demo};

class ProgramOnDisk : public testing::Test {
protected:
    // The paths are members and so are ready before this body runs. The old report is longer than
    // the new one, so leftovers of it would show.
    ProgramOnDisk() {
        fs::create_directories(directory);
        std::ofstream(report) << "an old and longer report";
    }
    ~ProgramOnDisk() override { fs::remove_all(directory); }

    RunResult run() const {
        std::ostringstream screen;
        std::ostringstream errors;
        RunResult result;
        {
            // The inner block destroys the files object before the report is read back.
            DiskFiles files(directory);
            result.status = run_program(DEMO, files, screen, errors);
        }
        // Some tests put a directory or a link to a device in place of the report; its text then
        // stays empty.
        if (fs::is_regular_file(report)) {
            std::ifstream file(report, std::ios::binary);
            // The text holds no null character, so this reads all of it; binary mode keeps the
            // \r\n line ends visible.
            std::getline(file, result.report, '\0');
        }
        result.screen = screen.str();
        result.errors = errors.str();
        return result;
    }

    // The process id keeps test processes that run at the same time apart. This member must stay
    // ahead of the two paths built from it.
    const fs::path directory = testing::TempDir() + "program_test_" + std::to_string(getpid());
    const fs::path input = directory / "c:demo.txt";
    const fs::path report = directory / "c:demo.rez";
};

TEST_F(ProgramOnDisk, ReadsAReadOnlyInputReplacesTheReportAndStops) {
    std::ofstream(input) << "1";
    fs::permissions(input, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(report, fs::perms::all);
    // The run may happen under another user, who needs access to the directory as well as to the
    // report.
    fs::permissions(directory, fs::perms::all);
    // Root may write to any file, so it runs this as nobody if it can.
    const bool has_left_root = geteuid() == 0 && seteuid(65534) == 0;
    const RunResult result = run();
    // Only the effective user was changed, so root can be taken back. This must happen before the
    // fixture removes the directory.
    ASSERT_TRUE(!has_left_root || seteuid(0) == 0);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.report, " new\r\n");
    EXPECT_EQ(result.screen, "progress          1\n\nStop - Program terminated.\n");
    EXPECT_EQ(result.errors, "");
}

TEST_F(ProgramOnDisk, CreatesAMissingInputAndKeepsTheOldReport) {
    const RunResult result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              "demo: c:demo.txt, record 1: expected the code, found the end of the file\n");
    // The run itself created the file, and left it empty.
    EXPECT_EQ(fs::file_size(input), 0);
    EXPECT_EQ(result.report, "an old and longer report");
}

TEST_F(ProgramOnDisk, KeepsTheLinesWrittenBeforeAnError) {
    std::ofstream(input) << "2";
    const RunResult result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.report, " new\r\n");
}

TEST_F(ProgramOnDisk, OnlyWarnsOfAnUnknownCode) {
    // 65537 is 65536 + 1, so a code cut down to 16 bits would pass for routine 1.
    std::ofstream(input) << "65537";
    const RunResult result = run();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.report, "an old and longer report");
    EXPECT_EQ(result.screen, "");
    EXPECT_EQ(result.errors,
              "demo: c:demo.txt, record 1: the code is 65537; this program handles 1, 2, so "
              "nothing was computed\n");
}

TEST_F(ProgramOnDisk, NeverStopsNormallyWhenAFileFails) {
    const auto expect_failure = [&](const char* message) {
        const RunResult result = run();
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.errors, StartsWith(message));
        EXPECT_THAT(result.screen, testing::Not(testing::HasSubstr("Stop")));
    };
    // A directory cannot be read as a file. Each later step first clears the obstacle before it,
    // so that just one file fails at a time.
    fs::create_directory(input);
    expect_failure("demo: c:demo.txt: cannot be read: ");

    fs::remove(input);
    std::ofstream(input) << "1";
    fs::remove(report);
    fs::create_directory(report);
    expect_failure("demo: c:demo.rez: cannot be written: ");

    fs::remove(report);
    fs::create_symlink("/dev/full", report);  // a short report fails only at the final flush
    expect_failure("demo: c:demo.rez: cannot be written: No space left on device");
}

// With the reading end closed, any write to the descriptor raises SIGPIPE. The default action is
// restored because a signal ignored by the parent process would stay ignored here and hide a fatal
// one.
void break_pipe_at(int descriptor) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    close(ends[0]);
    dup2(ends[1], descriptor);
    std::signal(SIGPIPE, SIG_DFL);
}

// The position already stands at the limit of 1000 bytes, so the first write has no room and
// raises SIGXFSZ. The limit holds for the report too, but its 6 bytes stay well below it.
void exceed_size_limit_at(int descriptor) {
    const rlimit limit{1000, 1000};
    dup2(fileno(std::tmpfile()), descriptor);
    lseek(descriptor, 1000, SEEK_SET);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(ProgramOnDisk, WritesTheSameReportWhateverBecomesOfTheStandardStreams) {
    const std::pair<const char*, void (*)()> mishaps[] = {
        {"closed output", [] { close(1); }},
        {"closed errors", [] { close(2); }},
        {"all three closed", [] { close(0), close(1), close(2); }},
        {"output without a reader", [] { break_pipe_at(1); }},
        {"errors without a reader", [] { break_pipe_at(2); }},
        {"output to a file at its limit", [] { exceed_size_limit_at(1); }},
    };
    for (const auto& [what, mishap] : mishaps) {
        // Code 1 must still exit with 0 and code 2 with 1, so a broken stream may neither cause
        // nor hide a failure.
        for (const auto& [code, status] : {std::pair{1, 0}, {2, 1}}) {
            SCOPED_TRACE(what);
            std::ofstream(input) << code;
            // Without this, a report left by the previous pass could satisfy the check below.
            fs::remove(report);
            // The statement runs in a child process, so the mishap and the change of directory do
            // not touch the test itself. The directory is changed first because this form of
            // run_program is given no path. The empty pattern accepts any error output.
            EXPECT_EXIT((fs::current_path(directory), mishap(), std::_Exit(run_program(DEMO))),
                        testing::ExitedWithCode(status), "");
            EXPECT_EQ(read_file(report), " new\r\n");
        }
    }
}

}  // namespace
}  // namespace powder::test
