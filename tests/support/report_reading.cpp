/*
 * Takes reports apart and checks them with test expectations. The text is split at an explicit
 * line end; group lines and labelled numbers are then picked out for comparison with a known
 * crystal, or whole lines are held against a pinned layout. Other checks judge how a run ended
 * from its status, screen and error text together.
 */
#include "tests/support/report_reading.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace powder::test {
namespace {

// A remainder without a line end is marked, so that it cannot pass for a complete line: "a|\nb"
// split at "|\n" gives "a" and "b (without a line end)". A text that ends with the line end adds
// no empty line.
std::vector<std::string> split(const std::string& text, const std::string& line_end) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(line_end, begin)) != std::string::npos;) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + line_end.size();
    }
    if (begin < text.size()) lines.push_back(text.substr(begin) + " (without a line end)");
    return lines;
}

// Sorts only edges that may trade names. In a monoclinic cell a and c may be swapped, but b is the
// unique axis and goes last; an orthorhombic cell of 7, 5, 6 becomes 5, 6, 7.
std::vector<double> sorted_edges(const Cell& cell, SystemCode system) {
    if (system == CUBIC) return {cell.a};
    if (system == TETRAGONAL || system == HEXAGONAL) return {cell.a, cell.c};
    if (system == MONOCLINIC) return {std::min(cell.a, cell.c), std::max(cell.a, cell.c), cell.b};
    std::vector<double> edges{cell.a, cell.b, cell.c};
    std::ranges::sort(edges);
    return edges;
}

}  // namespace

std::vector<int> listed_groups(const std::string& report) {
    const auto is_group_line =
        testing::Matches(testing::MatchesRegex(" +([Gg]ro?up+a|GRO?UP+A) +[0-9]+"));
    std::vector<int> groups;
    bool is_in_block = false;
    for (const std::string& line : split(report, NEW_LINE)) {
        const bool is_group = is_group_line(line);
        // Clears at the start of a block rather than at its end, so the last block survives any
        // text after it.
        if (is_group && !is_in_block) groups.clear();
        if (is_group) groups.push_back(std::stoi(line.substr(line.rfind(' '))));
        is_in_block = is_group;
    }
    return groups;
}

double value_after(const std::string& report, const std::string& label) {
    // The blank in front keeps "a=" from being found inside "da=". The first match counts.
    const std::size_t at = report.find(" " + label);
    return at == std::string::npos ? 0 : std::stod(report.substr(at + 1 + label.size()));
}

void expect_crystal(const std::string& report, const Crystal& crystal, double edge_tolerance) {
    SCOPED_TRACE(crystal.symbol);
    const GroupSetting group = find_group(crystal.symbol);
    // A wrong group ends the check here, as comparing the edges would tell nothing more.
    ASSERT_THAT(listed_groups(report), testing::Contains(group.number)) << report;

    const std::vector<double> found = sorted_edges(
        {value_after(report, "a="), value_after(report, "b="), value_after(report, "c=")},
        group.system);
    const std::vector<double> known = sorted_edges(crystal.cell, group.system);
    // Both lists were made for the same system and so have the same length. An edge missing from
    // the report was read as 0 and fails here.
    for (std::size_t i = 0; i < known.size(); ++i)
        EXPECT_NEAR(found[i], known[i], edge_tolerance * known[i]);
    // If the report has no beta, 0 is compared, so the crystal's own beta must then be 0 too.
    EXPECT_NEAR(value_after(report, "beta="), crystal.cell.beta, 0.02);
}

void expect_stop(const RunResult& run, const std::string& message) {
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.screen, testing::EndsWith("Stop - Program terminated.\n"));
    // The added line break lets the message match even as the only line, and the one before the
    // blank makes it fill its whole line.
    EXPECT_THAT("\n" + run.report, testing::EndsWith("\n " + message + NEW_LINE));
}

void expect_error(const RunResult& run, const std::string& text) {
    EXPECT_EQ(run.status, 1) << text;
    EXPECT_TRUE(ended_in_order(run)) << text;
    EXPECT_THAT(run.errors, testing::HasSubstr(text));
}

void expect_layout(const std::string& report, const std::string& pinned) {
    const std::vector<std::string> expected = split(pinned, "|\n");
    std::vector<std::string> found = split(report, NEW_LINE);
    // Covers the lines both texts have; the size check after the loop catches missing or extra
    // ones. Masking changes only the characters under a "#", so a line of another length still
    // fails.
    for (std::size_t i = 0; i < std::min(found.size(), expected.size()); ++i) {
        for (std::size_t at = 0; at < std::min(found[i].size(), expected[i].size()); ++at)
            if (expected[i][at] == '#') found[i][at] = '#';
        EXPECT_EQ(found[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_EQ(found.size(), expected.size()) << report;
}

std::string read_file(const std::string& path) {
    std::ifstream file;
    // Must be set before the file is opened, or a missing file would read as an empty text.
    file.exceptions(std::ios::failbit);
    file.open(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace powder::test
