/*
 * Declares the disk-backed implementation of ProgramFiles, which keeps the report's stream and
 * name between calls so that opening, writing and closing act on the same file.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "textio/program.hpp"

namespace powder {

/// A program's files in a directory.
class DiskFiles : public ProgramFiles {
public:
    explicit DiskFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::string read_input(const std::string& name) override;
    void open_report(const std::string& name) override;
    void write_report(std::string_view text) override;
    void close_report() override;

private:
    std::filesystem::path path_of(const std::string& name) const;
    void check_report() const;

    std::filesystem::path directory_;
    std::string report_name_;
    std::ofstream report_;
    // Set by the first write, which empties the file; later writes continue it.
    bool report_is_begun_ = false;
};

}  // namespace powder
