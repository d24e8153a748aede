/*
 * Checks the table of extinction classes for completeness and for distinct reflection conditions.
 * The first test goes from each system through its classes to their space groups and on to the
 * settings of each group, so the tables have to agree with one another. The second compares the
 * classes of one system by the reflections they allow.
 */
#include "crystal/extinction.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "tests/support/symmetry.hpp"

namespace powder::test {
namespace {

TEST(ExtinctionClasses, HoldEverySpaceGroupOnceAndWithItsOwnAbsences) {
    std::vector<int> listed;
    for (const SystemCode system : ALL_SYSTEMS) {
        for (const ExtinctionClass number : extinction_classes(system)) {
            EXPECT_TRUE(std::ranges::is_sorted(space_groups(number))) << "class " << number;
            for (const int group : space_groups(number)) {
                const std::vector<GroupSetting> settings = settings_in_class(group, number);
                ASSERT_FALSE(settings.empty()) << "group " << group << " in class " << number;
                EXPECT_EQ(settings.front().system, system) << "group " << group;
                listed.push_back(group);
            }
        }
    }
    // Groups 3 to 230; 1 and 2 are triclinic. Comparing sorted lists catches a group that stands
    // in two classes as well as one that stands in none.
    std::vector<int> all_groups(228);
    std::iota(all_groups.begin(), all_groups.end(), 3);
    std::ranges::sort(listed);
    EXPECT_EQ(listed, all_groups);
}

TEST(ExtinctionClasses, DifferInTheirLinesAndStartWithoutConditions) {
    for (const SystemCode system : ALL_SYSTEMS) {
        std::set<std::vector<bool>> patterns;
        for (const ExtinctionClass number : extinction_classes(system)) {
            std::vector<bool> present;
            for (const Hkl hkl : index_domain(system, 8))
                present.push_back(is_reflection_allowed(hkl, number));
            // True for the first class of a system, as each later one finds a pattern already
            // inserted.
            if (patterns.empty()) {
                EXPECT_THAT(present, testing::Each(true)) << "class " << number;
            }
            EXPECT_TRUE(patterns.insert(present).second) << "class " << number;
        }
    }
}

TEST(ExtinctionClasses, SkipTheTwoUnusedNumbers) {
    EXPECT_THAT(extinction_classes(HEXAGONAL),
                testing::ElementsAre(72, 73, 74, 75, 78, 79, 80, 81, 82));
}

}  // namespace
}  // namespace powder::test
