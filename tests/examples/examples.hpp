// The substances of examples/, and how their inputs are computed.
#pragma once

#include <string>
#include <vector>

#include "tests/support/computed_input.hpp"

namespace powder::test {

struct Example {
    const Program& program;
    std::string substance;
    Crystal crystal;
    /// The range of a profile in 2-theta.
    double first_two_theta = 0;
    double last_two_theta = 0;

    /// As in "kemu-cubic".
    std::string name() const;
    std::string compute_input() const;
};

std::vector<Example> all_examples();

}  // namespace powder::test
