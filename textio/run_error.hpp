#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace powder {

/// Where a run went wrong. Without a file name it is the program's input file.
struct Place {
    std::string file{};
    std::size_t record = 0;  ///< from 1; 0 if no single record is at fault
};

/// A run-time error: it ends the run with one line on standard error and exit status 1.
class RunError : public std::runtime_error {
public:
    explicit RunError(const std::string& problem, Place place = {})
        : std::runtime_error(problem), place_(std::move(place)) {}

    const Place& place() const { return place_; }

private:
    Place place_;
};

}  // namespace powder
