// The manual quotes the program's messages; each quote is held here to the
// text the program really shows, so that neither drifts from the other.

#include "app/Startup.h"
#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/GridLogic.h"
#include "mainwindow/MainHandlers.h"
#include "mainwindow/MainWindow.h"
#include "output/Graphs.h"
#include "output/Help.h"
#include "platform/Failure.h"
#include "platform/LockFile.h"
#include "platform/qt/FolderLock.h"
#include "reminders/Reminder.h"
#include "statistics/StatisticsWindow.h"
#include "storage/Columns.h"
#include "storage/Table.h"
#include "storage/UnsavedEdits.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"
#include "vehicles/NewVehicle.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// Blanks, tabs and line breaks (the boxes' "\r" among them) as one blank.
std::string OneBlank(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        // Drops blanks at the start and all but the first of a run, while a single one at the end
        // stays: "a\r\rb " becomes "a b ".
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// The manual as its reader sees the words: tags gone, entities written out.
std::string ManualText(const std::string& html) {
    // Tags go without a blank in their place, so words that only a tag keeps apart run together.
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
    // &amp; comes last: done first, it would turn "&amp;quot;" into "&quot;" and the next pass
    // into a quotation mark. An entity not listed here stays as written, and a quote containing it
    // will not match.
    for (const auto& [entity, ch] : std::vector<std::pair<std::string, std::string>>{
             {"&quot;", "\""}, {"&rarr;", "\u2192"}, {"&mdash;", "\u2014"}, {"&euro;", "\u20ac"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
            text.replace(at, entity.size(), ch);
    }
    return OneBlank(text);
}

std::string Manual() {
    // A manual that cannot be opened reads as an empty text, which the size check in the test
    // catches.
    std::ifstream in(TUKAN_MANUAL, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A quote holds where its words stand in the text in that order; " ... "
// in a quote stands for words it leaves out.
bool Holds(const std::string& text, const std::string& quote) {
    // The place where the next piece may begin. "Another Tukan ... is using this data folder" is
    // looked up as two pieces, the second only behind the end of the first. Taking the earliest
    // match each time leaves the most text for the rest, so no valid match is missed.
    std::size_t from = 0;
    const std::string gap = " ... ";
    for (std::size_t start = 0;;) {
        const std::size_t end = quote.find(gap, start);
        const std::string piece = quote.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t at = text.find(piece, from);
        if (at == std::string::npos) return false;
        from = at + piece.size();
        // No further gap means this was the last piece, and all of them were found in order.
        if (end == std::string::npos) return true;
        start = end + gap.size();
    }
}

struct ManualQuotesTest : test::MainWindowFixture {
    // Starts out empty, so the graphing program and the help file are missing until a case writes
    // one.
    test::TempFolder programFolder;
    RecordingStarter starter;

    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Gasoline;
        state.Programs = &starter;
        state.ProgramDirectory = programFolder.Path();
        ShowMainWindow();
    }
    // The text of the one box a step shows, answered with `answer`.
    std::string BoxOf(const std::function<void()>& step, Answer answer = Answer::Cancel) {
        // Boxes from earlier steps are cleared so that exactly one is counted. The count is an
        // EXPECT because ASSERT cannot be used in a function that returns a value; the empty text
        // then keeps back() away from an empty list.
        prompter.boxes.clear();
        prompter.Queue(answer);
        step();
        EXPECT_EQ(prompter.boxes.size(), 1u);
        return prompter.boxes.empty() ? "" : prompter.boxes.back().text;
    }
    std::string Refusal(int column, const std::string& typed) { return CheckCellText(state, column, typed).refusal; }
    // What the grid shows in the first row's MPG cell.
    std::string MpgShown() {
        // The cell texts are set directly in TableData, so the row count is given by hand before
        // the grid is drawn again. The model counts columns from zero, GasColumn from one.
        state.RowCount = 1;
        window->RefreshGrid();
        const QAbstractItemModel* model = window->Grid()->model();
        return Str(model->index(0, GasColumn::Mpg - 1).data().toString());
    }
};

TEST_F(ManualQuotesTest, EveryMessageTheManualQuotesIsTheProgramsText) {
    struct Case {
        std::string quote; // as the manual writes it
        std::function<std::string()> program;
    };
    // The cases run from top to bottom on one shared state, and some build on what an earlier one
    // left. Moving or removing one can change what the next shows.
    const std::vector<Case> cases = {
        {"Type the date as month/day/year, for example 4/15/25.", [&] { return Refusal(GasColumn::Date, "13/45/25"); }},
        {"Use a point for decimals: 44.1", [&] { return Refusal(GasColumn::Gallons, "44,1"); }},
        {"Error: Invalid number format", [&] { return Refusal(GasColumn::Gallons, "12.3.4"); }},
        {"Use a comma for decimals: 44,1",
         [&] {
             // Put back before returning, because later cases expect numbers with a decimal point.
             state.CurrentUnits.mark = DecimalMark::Comma;
             const std::string refusal = Refusal(GasColumn::Gallons, "44.1");
             state.CurrentUnits = VehicleUnits{};
             return refusal;
         }},
        {"February 2025 has 28 days.", [&] { return Refusal(GasColumn::Date, "2/30/25"); }},
        {"November has 30 days.", [&] { return Refusal(GasColumn::Date, "11/31/24"); }},
        {"End Mi. 4,920.0 is below Start Mi. 49,130.0",
         [&] {
             state.TableData.SetText(GasColumn::Date, 1, "1/5/26");
             state.TableData.SetText(GasColumn::StartMiles, 1, "49130");
             state.TableData.SetText(GasColumn::EndMiles, 1, "4920");
             state.RowCount = 1;
             return MileageSlipNote(state, 1);
         }},
        {"partial",
         [&] {
             // Clears the row of the mileage case, whose end lies below its start. The new one has
             // 200 miles on 4 gallons, which would be 50 MPG, but the note makes the cell show a
             // word instead.
             state.TableData.Clear();
             state.TableData.SetText(GasColumn::Date, 1, "1/5/26");
             state.TableData.SetText(GasColumn::StartMiles, 1, "100");
             state.TableData.SetText(GasColumn::EndMiles, 1, "300");
             state.TableData.SetText(GasColumn::Gallons, 1, "4");
             state.TableData.SetText(GasColumn::Notes, 1, "[partial]");
             return MpgShown();
         }},
        {"missed before",
         [&] {
             // Only the note changes; date, miles and gallons are still those of the case before.
             state.TableData.SetText(GasColumn::Notes, 1, "[missed fill-up before]");
             return MpgShown();
         }},
        {"Delete the highlighted row?", [&] { return BoxOf([&] { DeleteRow(state, *window); }, Answer::No); }},
        {"Data has changed and has not been saved. Save the changes first?",
         [&] {
             // Stays set for the exit question in the next case, which sets no flag itself. BoxOf
             // answers Cancel unless told otherwise, so nothing is saved.
             state.DataChanged = 1;
             return BoxOf([&] { SettleUnsavedEdits(state, *window); });
         }},
        {"Save the changes before exiting?", [&] { return BoxOf([&] { ConfirmExit(state, *window); }); }},
        {"File too large for the file-size limit of this session", [] { return Failure::FromErrno(EFBIG).Text(); }},
        {"(Error # 61- 5)", [] { return ErrorMessage("Error saving data: ", Failure(61), {5}); }},
        {"Kept as MAB1234",
         [&] {
             NewVehicle dialog(state, window.get());
             Find<QLineEdit>(&dialog, "LicenseBox")->setText("M-AB 1234");
             return Str(Find<QLabel>(&dialog, "PlateStoredLabel")->text());
         }},
        {"1 maintenance row after the last fill-up is outside the range.",
         [&] {
             // Ends the unsaved state of the cases above before the table is loaded from the file.
             state.DataChanged = 0;
             Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"3/1/25\",\"1000\",\"1300\",\"10\",\"3\",\r\n");
             // The oil change of 7/1/25 lies after the only fill-up, 3/1/25, and so makes the one
             // row the message counts.
             Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"7/1/25\",\"1500\",\"Oil\",,\"45.00\",\r\n");
             LoadTable(state, Gasoline); // the open table, as the main window holds it
             StatisticsWindow statistics(state, window.get());
             test::ShowActive(&statistics);
             QTest::mouseClick(Find<QPushButton>(&statistics, "ReCalcButton"), Qt::LeftButton);
             return Str(Find<QLabel>(&statistics, "LeftOutLabel")->text());
         }},
        {"in 12 days / 340 miles",
         [&] {
             reminders::Standing soon{reminders::Urgency::Soon, 12, 340.0, 0};
             return reminders::LeftText({}, soon, 2026, state.CurrentUnits);
         }},
        {"due today",
         [&] {
             // Zero days left reads as "today"; without a mileage the text speaks of the date
             // alone.
             reminders::Standing today{reminders::Urgency::Soon, 0, std::nullopt, 0};
             return reminders::LeftText({}, today, 2026, state.CurrentUnits);
         }},
        {"overdue by 2 weeks",
         [&] {
             // Days below zero are overdue, and 14 of them are given as 2 weeks.
             reminders::Standing late{reminders::Urgency::Overdue, -14, std::nullopt, 0};
             return reminders::LeftText({}, late, 2026, state.CurrentUnits);
         }},
        {"Error: Tukan's graphing program, tukang1, is not installed.", [&] { return MissingGraphsMessage(state); }},
        {"Can't find Tukan's help file \"TUKAN1.HLP\".", [&] { return BoxOf([&] { HelpMenu(state); }, Answer::OK); }},
        {"Tukan's help viewer, tukanhelp, is not installed.",
         [&] {
             // With the help file now in place the menu gets one step further and misses the
             // viewer. The case before needs the file absent, so the order matters.
             programFolder.Write("TUKAN1.HLP", "<html></html>");
             return BoxOf([&] { HelpMenu(state); }, Answer::OK);
         }},
        {"Another Tukan ... is using this data folder",
         [&] {
             // A folder of its own keeps this lock away from the fixture's data folder.
             test::TempFolder shared;
             FileSystem sharedFiles{shared.Path()};
             AppState other{sharedFiles, prompter, clock};
             FolderLock lock(shared.Path());
             LockHolder holder = lock.Me();
             // The rest of the holder is this very process, so it counts as alive, and the changed
             // mark makes it another Tukan.
             holder.Mark = "other one";
             shared.Write(kFolderLockFile, LockFileText(holder));
             prompter.boxes.clear();
             prompter.chosen = {1}; // Quit
             OpenDataFolder(other, lock);
             return prompter.boxes.empty() ? std::string() : prompter.boxes.front().text;
         }},
    };
    const std::string manual = ManualText(Manual());
    // Guards against a manual that is missing or cut short, which would otherwise fail every quote
    // below with a misleading message.
    ASSERT_GT(manual.size(), 10000u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quote);
        // Two checks for each quote: the manual must still contain it and the program must still
        // say it. A change on either side alone fails the test.
        EXPECT_TRUE(Holds(manual, c.quote)) << "the manual no longer quotes it";
        const std::string shown = OneBlank(c.program());
        EXPECT_TRUE(Holds(shown, c.quote)) << "the program says: " << shown;
    }

    // Every message the manual's list of common messages quotes is one of those held above.
    const std::string html = Manual();
    // The list runs from its anchor to the next heading. With no heading after it, substr simply
    // takes the rest of the file.
    const std::size_t from = html.find("<a name=\"messages\">"), to = html.find("<h2>", from);
    ASSERT_NE(from, std::string::npos);
    const std::string list = html.substr(from, to - from);
    std::set<std::string> held;
    for (const Case& c : cases) held.insert(c.quote);
    // Matches only italics without a tag inside them.
    const std::regex quoted("<i>([^<]*)</i>");
    int quotes = 0;
    for (std::sregex_iterator it(list.begin(), list.end(), quoted), end; it != end; ++it, ++quotes) {
        // The quote is decoded like the manual's text, since the cases are spelled with real
        // quotation marks and not with entities.
        EXPECT_TRUE(held.count(ManualText((*it)[1]))) << "not held to the program: " << (*it)[1];
    }
    // If the manual's markup changed, the loop might find nothing and pass without checking
    // anything; the minimum prevents that.
    EXPECT_GE(quotes, 8);
}

} // namespace
} // namespace tukan
