/*
 * Reads an input file whole and writes the report through one stream kept open between calls.
 * open_report must come before write_report, which reopens the file under the stored name. Old
 * report content survives until the first write.
 */
#include "textio/disk_files.hpp"

#include <array>
#include <cerrno>
#include <system_error>

#include "textio/run_error.hpp"

namespace powder {
namespace {

/// Creates a missing file and leaves an existing one as it is.
constexpr std::ios::openmode KEEP_CONTENT = std::ios::binary | std::ios::app;

// The reason comes from errno, so call this before anything else can change it.
[[noreturn]] void fail(const std::string& file, const std::string& problem) {
    throw RunError(problem + ": " + std::generic_category().message(errno), {.file = file});
}

}  // namespace

// The drive letter means nothing here: "c:kemu.txt" is a file of exactly that name.
std::filesystem::path DiskFiles::path_of(const std::string& name) const {
    return directory_ / name;
}

std::string DiskFiles::read_input(const std::string& name) {
    std::ifstream file(path_of(name), std::ios::binary);
    // Any other failure to open falls through to the check after the loop.
    if (!file && errno == ENOENT) {
        if (!std::ofstream(path_of(name), KEEP_CONTENT)) fail(name, "cannot be created");
        return {};
    }

    std::string text;
    std::array<char, 4096> block{};
    // The last, shorter block fails the read but still counts: 5000 bytes arrive as 4096 and 904.
    while (file.read(block.data(), block.size()) || file.gcount() > 0)
        text.append(block.data(), file.gcount());
    if (!file.eof()) fail(name, "cannot be read");
    return text;
}

void DiskFiles::open_report(const std::string& name) {
    report_name_ = name;
    report_.open(path_of(name), KEEP_CONTENT);
    check_report();
}

void DiskFiles::write_report(std::string_view text) {
    if (!report_is_begun_) {
        // An open stream cannot be opened again.
        report_.close();
        report_.open(path_of(report_name_), std::ios::binary | std::ios::trunc);
        report_is_begun_ = true;
    }
    report_ << text;
    check_report();
}

void DiskFiles::close_report() {
    // Closing flushes the buffer, so a write error may surface only here.
    report_.close();
    check_report();
}

void DiskFiles::check_report() const {
    if (!report_) fail(report_name_, "cannot be written");
}

}  // namespace powder
