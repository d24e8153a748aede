// An exact pattern of each extinction class gives the class and the cell back.
#include "indexing/programs.hpp"
#include "tests/support/computed_input.hpp"
#include "tests/support/report_reading.hpp"

namespace powder::test {
namespace {

class EveryClass : public testing::TestWithParam<SystemCode> {};

/// Without accidental overlaps: of two reflections within the tolerance a search may see only the
/// wrong one, and in kemu that one residual outweighs all others of an exact pattern.
Cell general_cell(SystemCode system) {
    switch (system) {
        case MONOCLINIC: return {7.213, 8.977, 6.131, 104.37};
        case ORTHORHOMBIC: return {6.994, 8.721, 6.086};
        case CUBIC: return {12.377};
        default: return {.a = 7.213, .c = 9.871};
    }
}

TEST_P(EveryClass, ComesBackFromBothPrograms) {
    for (const ExtinctionClass number : extinction_classes(GetParam())) {
        const std::vector<int> groups = space_groups(number);
        const Crystal crystal{settings_in_class(groups.back(), number).at(0).symbol,
                              general_cell(GetParam())};
        const LineList list = line_list_of(crystal, 50);
        for (const Program& program : {indexing::DUFALETH, indexing::KEMU}) {
            SCOPED_TRACE(std::string(program.name) + ", class " + std::to_string(number));
            const RunResult run = run_in_memory(program, list.input_for(program));
            EXPECT_EQ(listed_groups(run.report), groups);
            expect_crystal(run.report, crystal, 5e-5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, EveryClass, testing::ValuesIn(ALL_SYSTEMS));

}  // namespace
}  // namespace powder::test
