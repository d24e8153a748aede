/*
 * Checks which reflections the candidate search returns for a value of Q, given the reciprocal
 * terms, their window terms, an extinction class and a search mode. The tests go through one
 * helper that fixes the tolerance at 0.0001 and keeps just the indices, in the order found. They
 * cover the choice between reflections with the same Q, the width of the window, and terms for
 * which the search has to return nothing.
 */
#include "indexing/candidate_search.hpp"

#include <gmock/gmock.h>

#include "tests/support/symmetry.hpp"

namespace powder::indexing {
namespace {

constexpr SearchMode ALL_MODES[] = {SearchMode::CLASS_SCORING, SearchMode::INDEXED_LISTING,
                                    SearchMode::LINE_COUNTING, SearchMode::CALCULATED_PATTERN};

std::vector<Hkl> search(SystemCode system, const WindowedCell& cell, Real q,
                        ExtinctionClass extinction_class,
                        SearchMode mode = SearchMode::CLASS_SCORING) {
    std::vector<Hkl> found;
    for (const HklCandidate& candidate :
         search_hkl_candidates(system, cell, {q, 0.0001, mode}, extinction_class))
        found.push_back(candidate.hkl);
    return found;
}

TEST(CandidateSearch, TakesTheFirstAllowedOfRivalsOnOneLine) {
    // Q = 0.25 is 25 A, which both 5 0 0 and 4 3 0 give. In the hexagonal system 7 0 1 and 5 3 1
    // share 49 A + C = 0.6134. The second class of each pair below forbids the first rival.
    const ReciprocalCell uniaxial{.A = 0.01, .C = 0.1234};
    // With D = A, h and -h - l have the same Q.
    const ReciprocalCell monoclinic{0.01, 0.1234, 0.1777, 0.01};
    // Along an edge of 100 Angstrom the first order lies at Q = 0.0001, which is the tolerance.
    const ReciprocalCell long_a{0.0001, 0.1234, 0.1777};
    // At Q = 0.17771 the upper edge of the window gives h^2 = 1.1 for long_a, so h = 1, and the
    // centre gives 0.1, so h = 0. At 0.17769 the edge still rounds to 1, but 1 0 1 lies at 0.1778,
    // which is 0.00011 away and outside.
    const ReciprocalCell long_b{0.1234, 0.0001, 0.1777};
    const struct {
        SystemCode system;
        ReciprocalCell terms;
        Real q;
        ExtinctionClass extinction_class;
        Hkl expected;
    } cases[] = {
        {TETRAGONAL, uniaxial, 0.25, 41, {5, 0, 0}},
        {TETRAGONAL, uniaxial, 0.25, 49, {4, 3, 0}},
        {HEXAGONAL, uniaxial, 0.6134, 72, {7, 0, 1}},
        {HEXAGONAL, uniaxial, 0.6134, 81, {5, 3, 1}},
        {MONOCLINIC, monoclinic, 0.3611, 2, {2, 1, 1}},
        {MONOCLINIC, monoclinic, 0.3611, 6, {-3, 1, 1}},
        {ORTHORHOMBIC, {0.1234, 0.01, 0.04}, 0.1634, 8, {1, 2, 0}},
        {ORTHORHOMBIC, {0.1234, 0.01, 0.04}, 0.1634, 34, {1, 0, 1}},
        // The index at the window's upper edge comes first; if it is forbidden, that at the centre.
        {MONOCLINIC, long_a, 0.17771, 2, {1, 0, 1}},
        {MONOCLINIC, long_a, 0.17771, 6, {0, 0, 1}},
        {ORTHORHOMBIC, long_b, 0.12341, 8, {1, 1, 0}},
        {ORTHORHOMBIC, long_b, 0.12341, 27, {1, 0, 0}},
        // The same if it lies outside the window.
        {MONOCLINIC, long_a, 0.17769, 2, {0, 0, 1}},
        {ORTHORHOMBIC, long_b, 0.12339, 8, {1, 0, 0}},
    };
    for (const auto& [system, terms, q, extinction_class, expected] : cases) {
        for (const SearchMode mode : ALL_MODES) {
            // Comparing with a list of one also fails if a mode returns the rival as well.
            EXPECT_EQ(search(system, {terms, {}}, q, extinction_class, mode), std::vector{expected})
                << "class " << extinction_class;
        }
    }
}

TEST(CandidateSearch, ListsAndCountsEveryCubicTripleButScoresOnlyOne) {
    const WindowedCell cell{{.A = 0.01}, {}};
    // Both have h^2 + k^2 + l^2 = 9, and 9 A = 0.09. Class 84 forbids 0 0 3, which leaves the
    // other to be scored.
    const std::vector<Hkl> both{{0, 0, 3}, {1, 2, 2}};
    EXPECT_EQ(search(CUBIC, cell, 0.09, 83, SearchMode::INDEXED_LISTING), both);
    EXPECT_EQ(search(CUBIC, cell, 0.09, 83, SearchMode::LINE_COUNTING), both);
    EXPECT_EQ(search(CUBIC, cell, 0.09, 83, SearchMode::CALCULATED_PATTERN), std::vector{both[0]});
    EXPECT_EQ(search(CUBIC, cell, 0.09, 83), std::vector{both[0]});
    EXPECT_EQ(search(CUBIC, cell, 0.09, 84), std::vector{both[1]});
}

TEST(CandidateSearch, WindowTermsWidenTheWindowOfAMeasuredLineOnly) {
    // 2 0 0 lies at 0.4 and its window term is 4 * 0.001, whatever the sign. With the tolerance
    // the window ends at 0.4041, between the two values tried.
    const WindowedCell cell{{0.1, 0.1234, 0.1777}, {.A = -0.001}};
    EXPECT_EQ(search(ORTHORHOMBIC, cell, 0.404, 8), (std::vector<Hkl>{{2, 0, 0}}));
    EXPECT_TRUE(search(ORTHORHOMBIC, cell, 0.405, 8).empty());
    EXPECT_TRUE(search(ORTHORHOMBIC, cell, 0.404, 8, SearchMode::LINE_COUNTING).empty());

    // 2 0 1 lies at 0.6777, and h l dD is 0.002.
    const WindowedCell oblique{{0.1, 0.1234, 0.1777, 0.05}, {.D = 0.001}};
    // The window ends at 0.6777 + 0.002 + 0.0001 = 0.6798.
    EXPECT_EQ(search(MONOCLINIC, oblique, 0.6797, 2), (std::vector<Hkl>{{2, 0, 1}}));
    EXPECT_TRUE(search(MONOCLINIC, oblique, 0.6799, 2).empty());
}

// Each h from 0 to 29 has 0 1 0 within its window; with k = 0 the window is too narrow.
TEST(CandidateSearch, KeepsMoreThanTwentyCandidates) {
    const WindowedCell cell{{0.0001, 0.1, 0.7}, {.B = 0.085}};
    // For h = 29 the distance is 841 * 0.0001 = 0.0841, still within 0.085.
    EXPECT_GE(search(ORTHORHOMBIC, cell, 0.1, 8).size(), 21);
}

TEST(CandidateSearch, FindsNothingWithTermsThatDescribeNoCellOrWouldNotEnd) {
    // The window term takes C down to 0, so nothing would bound l.
    EXPECT_TRUE(search(TETRAGONAL, {{.A = 0.1, .C = 0.1}, {.C = -0.1}}, 0.1, 41).empty());
    EXPECT_TRUE(search(TETRAGONAL, {{.A = -0.1, .C = 0.1}, {}}, 0.1, 41).empty());
    // D^2 = 0.09 exceeds 4 A C = 0.04.
    EXPECT_TRUE(search(MONOCLINIC, {{0.1, 0.1, 0.1, 0.3}, {}}, 0.1, 2).empty());
    // With A = 1e-20, h could run to about 3e9 before Q reached 0.1.
    EXPECT_TRUE(search(ORTHORHOMBIC, {{1e-20, 0.1, 0.1}, {}}, 0.1, 8).empty());
}

}  // namespace
}  // namespace powder::indexing
