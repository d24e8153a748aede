// The files of examples/: through the built programs, and with extreme values put into them.
#include "tests/examples/examples.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "tests/support/report_reading.hpp"

namespace powder::test {

/// Names the tests.
void PrintTo(const Example& example, std::ostream* out) {
    *out << example.name();
}

namespace {

namespace fs = std::filesystem;

class ExampleFile : public testing::TestWithParam<Example> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so member initialisers may
    // use it.
    const Example& example = GetParam();
    const fs::path file = fs::path(SOURCE_DIR) / "examples" / (example.name() + ".txt");
};

TEST_P(ExampleFile, GivesItsGroupAndCellThroughTheBuiltProgram) {
    const std::map<std::string_view, std::pair<const char*, const char*>> file_names{
        {"dufaleth", {"c:dufaleth.txt", "c:dufaleth.rez"}},
        {"kemu", {"c:kemu.txt", "c:kemu.rez"}},
        {"velkuran", {"c:velkuran.TXT", "c:velkuran.REZ"}},
        {"sotimbak", {"c:sotimbak.txt", "c:sotimbak.rez"}}};
    const auto [input, report] = file_names.at(example.program.name);
    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path folder = testing::TempDir() + "example_" + std::to_string(getpid());
    const fs::path executable = fs::path(PROGRAM_DIR) / example.program.name;
    // The programs open fixed file names relative to the working directory, hence the cd.
    // Streaming a path puts it in quotes, so a folder with spaces in its name survives the shell.
    const auto run = [&] {
        std::ostringstream command;
        command << "cd " << folder << " && " << executable << " >screen 2>errors";
        const int status = std::system(command.str().c_str());
        return RunResult{WEXITSTATUS(status), read_file(folder / report),
                         read_file(folder / "screen"), read_file(folder / "errors")};
    };
    fs::create_directories(folder);
    // There is no input in the folder yet, so the program must fail and name the file it could not
    // read.
    expect_error(run(), std::string(input) + ", record 1: ");

    fs::copy_file(file, folder / input, fs::copy_options::overwrite_existing);
    const RunResult result = run();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(ended_in_order(result));
    EXPECT_EQ(result.errors, "");
    expect_crystal(result.report, example.crystal, 1e-4);
    fs::remove_all(folder);
}

TEST_P(ExampleFile, EndsInOrderWithAnExtremeValueInAnyField) {
    const std::string input = read_file(file);
    // Rows for line lists leave the range at 0.
    const bool is_profile = example.last_two_theta > 0;
    std::istringstream lines(input);
    std::string line;
    for (int record = 1; std::getline(lines, line); ++record) {
        // Peeking finds the end of the file without taking a character from the next record.
        const bool is_last = lines.peek() == EOF;
        if (record != 4 && record != 8 && record != 12 && record != 16 && !is_last) continue;
        std::istringstream words(line);
        std::string word;
        for (int place = 1; words >> word; ++place) {
            // Keeps a repeat count, so that the extreme value reaches each of the repeated fields:
            // "6*-7" gives "6*". Without an asterisk, npos + 1 wraps round to 0 and the prefix is
            // empty.
            const std::string repeat = word.substr(0, word.find('*') + 1);
            for (const char* value :
                 {"0", "-1", "1e-30", "1e-6", "5000", "1e30", "2147483647", "-2147483648"}) {
                // The run time grows with this field, so 5000, 1e30 and 2147483647 are left out
                // here, while zero, the negative values and the small fractions are still tried.
                const bool is_final_cycles = is_profile && record == 8 && place == 6;
                if (is_final_cycles && std::atof(value) > 1) continue;  // a fair request
                // What counts is the manner of ending; the status and the report may differ from
                // value to value.
                const RunResult run = run_in_memory(
                    example.program, with_value(input, record, place, repeat + value));
                EXPECT_TRUE(ended_in_order(run)) << value << " in record " << record << ", place "
                                                 << place << ": " << run.errors;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ExampleFile, testing::ValuesIn(all_examples()));

}  // namespace
}  // namespace powder::test
