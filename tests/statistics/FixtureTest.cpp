/*
 * Runs the whole statistics form over six stored data files and compares the complete sheet with
 * expectations read from a text file. The constructor copies the data into the test folder and
 * selects the matching vehicle; each test then starts the form, calculates and checks a named
 * section. Start has to come before Calculate here, because it fills the four range boxes.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsFixture.h"
#include "support/CommaLocale.h"

#include <filesystem>
#include <fstream>

namespace tukan {
namespace {

// The fixture vehicle: six tables over eight years. Every figure it must show
// was worked out by fixture/expect.py in exact arithmetic from the rules,
// not by running the program.
struct Section {
    // In the order SDBox, EDBox, SMBox, EMBox, as SetRange takes them.
    std::array<std::string, 4> boxes;
    std::map<std::string, std::string> cells;
};

// A section opens with "[name] a | b | c | d" and goes on with one "cell=text" line per cell. A
// file that cannot be opened gives an empty map, which the count of three sections in the first
// test catches.
std::map<std::string, Section> ReadExpected() {
    std::ifstream in(std::filesystem::path(TUKAN_STATS_FIXTURE) / "expected.txt");
    std::map<std::string, Section> sections;
    Section* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("[", 0) == 0) {
            const auto close = line.find(']');
            // The pointer stays valid while further sections are added, because std::map does not
            // move its elements.
            current = &sections[line.substr(1, close - 1)];
            // Skips the bracket and the blank after it; a header without that blank would make
            // substr throw.
            std::string rest = line.substr(close + 2);
            for (std::size_t i = 0; i < 4; ++i) {
                const auto bar = rest.find(" | ");
                current->boxes[i] = rest.substr(0, bar);
                rest = bar == std::string::npos ? "" : rest.substr(bar + 3);
            }
        } else if (current && !line.empty()) {
            // Splits at the first equals sign, so "GS6=" means a cell that must be empty.
            const auto eq = line.find('=');
            current->cells[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

struct FixtureTest : test::StatsFixture {
    std::map<std::string, Section> expected = ReadExpected();

    // Binary mode keeps the line ends of the data files byte for byte. The names FIX8.1DT to
    // FIX8.6DT must match the vehicle's "FIX8" below, or the form would find no tables.
    FixtureTest() {
        for (int mode = 1; mode <= 6; ++mode) {
            const std::string name = "FIX8." + std::to_string(mode) + "DT";
            std::ifstream in(std::filesystem::path(TUKAN_STATS_FIXTURE) / name, std::ios::binary);
            Write(name, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        state.CurrentVehicle = {"Fixture Wagon", "FIX8", "3/15/2019", "12,000.0"};
    }

    // Every cell of the sheet, and nothing the expectation leaves out.
    void ExpectSection(const StatisticsSheet& sheet, const std::string& name) {
        const Section& s = expected.at(name);
        // 122 cells in all. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(s.cells.size(), 42u + 49u + 7u + 14u + 10u);
        SCOPED_TRACE(name);
        ExpectCells(sheet, s.cells);
    }
};

TEST_F(FixtureTest, EveryFigureMatchesTheIndependentExpectation) {
    ASSERT_EQ(expected.size(), 3u);
    StatisticsForm form(state, {});
    form.Start();
    const Section& def = expected.at("default");
    EXPECT_EQ(form.Sheet().SDBox, def.boxes[0]);
    EXPECT_EQ(form.Sheet().EDBox, def.boxes[1]);
    EXPECT_EQ(form.Sheet().SMBox, def.boxes[2]);
    EXPECT_EQ(form.Sheet().EMBox, def.boxes[3]);

    form.Calculate();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    ExpectSection(form.Sheet(), "default");

    // Unticking rows has to change the figures without a new Calculate, and ticking them again
    // must bring back exactly the default section.
    form.SetSummaryRow(1, false);
    form.SetHistoryRow(0, false);
    ExpectSection(form.Sheet(), "unticked");
    form.SetSummaryRow(1, true);
    form.SetHistoryRow(0, true);
    ExpectSection(form.Sheet(), "default");

    const Section& second = expected.at("second");
    SetRange(form.Sheet(), second.boxes[0], second.boxes[1], second.boxes[2], second.boxes[3]);
    form.Calculate();
    ExpectSection(form.Sheet(), "second");
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

TEST_F(FixtureTest, ACommaDecimalLocaleChangesNoFigure) {
    // Declared before the form so that the comma locale covers its construction, reading and
    // formatting. The assertion stops the test where no such locale could be set.
    test::CommaLocale comma;
    ASSERT_TRUE(comma.Active());
    StatisticsForm form(state, {});
    form.Start();
    form.Calculate();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    ExpectSection(form.Sheet(), "default");
}

} // namespace
} // namespace tukan
