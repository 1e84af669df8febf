/*
 * Checks the manual as raw HTML text, without rendering it. Each test loads the file anew through
 * Manual and looks for patterns or exact phrases in it, tags and line breaks included, so even a
 * small rewording or rewrapping of the manual can fail a test. One test goes further and feeds the
 * dates of an example in the manual to tukan::ParseDate, to keep the text and the program in step.
 */
#include "platform/Dates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

// Binary mode keeps line breaks as they are in the file, which matters to the phrases below that
// run over one. A file that cannot be opened gives an empty string.
std::string Manual() {
    std::ifstream in(TUKAN_MANUAL, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects what the first group of the pattern captured, so the pattern needs one. Repeated
// matches fall together: two links to #setup give one entry.
std::set<std::string> Matches(const std::string& text, const std::regex& re) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.insert((*it)[1]);
    return found;
}

TEST(ManualTest, EveryInternalLinkAndHelpTopicHasItsSection) {
    const std::string html = Manual();
    ASSERT_FALSE(html.empty());
    const std::set<std::string> anchors = Matches(html, std::regex("<a name=\"([^\"]+)\""));
    const std::set<std::string> links = Matches(html, std::regex("href=\"([^\"]*)\""));
    // Guards the loop below, which would pass over an empty set without checking a single link.
    ASSERT_GT(links.size(), 30u);
    for (const std::string& link : links) {
        // An empty link is ruled out first, so that link[0] is a real character. After that #setup
        // is cut to setup, the form in which anchors holds it.
        ASSERT_FALSE(link.empty());
        ASSERT_EQ(link[0], '#') << "link out of the manual: " << link;
        EXPECT_TRUE(anchors.count(link.substr(1))) << "no section " << link;
    }
    // Every section can be reached from somewhere.
    for (const std::string& a : anchors) EXPECT_TRUE(links.count("#" + a)) << "unreachable section " << a;
    // These names are written out by hand, apart from the links, so renaming a section in both its
    // anchor and its links still fails here.
    for (const char* topic : {"vehicle-selection", "new-vehicle", "setup", "advanced-setup", "table-filler", "sorter",
                              "statistics", "printing", "graphs", "import", "export", "reminders", "attachments"}) {
        EXPECT_TRUE(anchors.count(topic)) << topic;
    }
}

TEST(ManualTest, NamesEveryMenuEntryButtonAndFile) {
    const std::string html = Manual();
    // The search is for the exact letters in the HTML source. The bold tags narrow a short word
    // down: Gas alone would also be found in Gasoline, but with its tags it has to stand by
    // itself.
    for (const char* words : {"Vehicle...",
                              "Setup...",
                              "Print...",
                              "Exit",
                              "Sort Table...",
                              "Statistics...",
                              "Graphs...",
                              "Tukan Help",
                              "About ...",
                              "Ctrl+V",
                              "Ctrl+S",
                              "Ctrl+P",
                              "Ctrl+X",
                              "F1",
                              "<b>Gas</b>",
                              "<b>Maint.</b>",
                              "<b>Insur.</b>",
                              "<b>DMV</b>",
                              "<b>Purchase</b>",
                              "<b>Other</b>",
                              "Save Data",
                              "Recalculate",
                              "Table Filler",
                              "Delete Row",
                              "<b>Select</b>",
                              "<b>Add...</b>",
                              "<b>Remove</b>",
                              "<b>Close</b>",
                              "Enter New Vehicle",
                              "<b>Cancel</b>",
                              "Color...",
                              "Advanced Settings...",
                              "Change Font...",
                              "<b>Set</b>",
                              "Restore \"Factory\" Defaults",
                              "Test Data",
                              "Enter Data Into Table",
                              "Ascending Sort",
                              "Descending Sort",
                              "<b>Sort</b>",
                              "Calculate",
                              "<b>Summary</b>",
                              "<b>Annual History</b>",
                              "<b>Gasoline</b>",
                              "Save Image...",
                              "<b>Show</b>",
                              "30.41",
                              "4.3 weeks",
                              "4.33",
                              "TUKAN1VS.DAT",
                              "Tukan1LS.DAT",
                              "TUKAN1DW.DAT",
                              "TUKAN1CW.DAT",
                              "TUKAN1SA.DAT",
                              "TUKAN1CC.DAT",
                              "TUKAN1XF.DAT",
                              "TUKAN1.HLP",
                              "Backing up",
                              "Import History...",
                              "Export to CSV...",
                              "Earlier Versions...",
                              "<b>Restore</b>",
                              "<b>Open Folder</b>",
                              "<b>Keep Both</b>",
                              "<b>Reload</b>",
                              "<b>Open Read-Only</b>",
                              "<b>Take Over</b>",
                              "<pre>~$Tukan.lock</pre>",
                              "<b>Choose...</b>",
                              "ABC123.sync-conflict-20270104-013934-CPVCILK.1DT",
                              "rm -r History",
                              "Attach Receipt...",
                              "Attachments...",
                              "Print Service History...",
                              "<b>Find...</b>"}) {
        EXPECT_NE(html.find(words), std::string::npos) << words;
    }
}

TEST(ManualTest, GettingStartedSaysTheLastSaveReopensAtStart) {
    // Without a saved setup the program starts on the last save, so the manual must not say it starts on none.
    const std::string html = Manual();
    EXPECT_EQ(html.find("Tukan starts without a vehicle until you choose otherwise"), std::string::npos);
    // The phrase includes the line break after "(a", so the manual has to be wrapped at just that
    // place.
    EXPECT_NE(html.find("<p>Tukan starts again on the vehicle and table you last saved or selected. To choose otherwise (a\n"
                        "fixed table, or no vehicle), set it in <a href=\"#setup\">Setup</a>"),
              std::string::npos);
}

// The manual's example of the two-digit year window says what the date reader does.
TEST(ManualTest, TheTwoDigitYearExampleAgreesWithTheDateReader) {
    const std::string html = Manual();
    // Group 1 is the year the example is set in, 2 and 3 are the first two-digit year and its full
    // year, 4 and 5 the second such pair, 6 and 7 a whole date and its year.
    const std::regex example(R"(in (\d{4}): (\d\d) is (\d{4}), (\d\d) is (\d{4}), so (\d+/\d+/\d\d) is (\d{4}))");
    // The matches point into html, which therefore has to stay alive and unchanged while m is
    // used.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, example));
    // The example's own year, not today's, goes to the date reader, so the expected years hold
    // whenever the test runs.
    const int now = std::stoi(m[1]);
    // With i = 2, group 2 is put after "1/1/" and the year read must equal group 3; with i = 4,
    // the same goes for groups 4 and 5.
    for (int i : {2, 4}) {
        const auto d = tukan::ParseDate("1/1/" + std::string(m[i]), now);
        ASSERT_TRUE(d);
        EXPECT_EQ(static_cast<int>(d->year()), std::stoi(m[i + 1])) << m[i];
    }
    const auto d = tukan::ParseDate(std::string(m[6]), now);
    ASSERT_TRUE(d);
    EXPECT_EQ(static_cast<int>(d->year()), std::stoi(m[7]));
}

// What the manual says about empty rows: printing and saving both go on past them.
TEST(ManualTest, NoPromiseThatEmptyRowsEndTheTable) {
    const std::string html = Manual();
    for (const char* wrong : {"third empty row", "three empty rows in a row are not saved"})
        EXPECT_EQ(html.find(wrong), std::string::npos) << wrong;
    EXPECT_NE(html.find("Printing goes on to the last row that holds anything"), std::string::npos);
    EXPECT_NE(html.find("Every row that holds anything is saved, however many empty rows stand\nbefore it."),
              std::string::npos);
}

} // namespace
