/*
 * Checks the logic behind the advanced setup form: turning settings into label texts, taking a
 * typed row limit, choosing the table and printer fonts, and saving. Scripted dialogs answer the
 * font questions, and the recording view shows what reached the grid. Row and font choices take
 * effect in the state at once, while writing the settings file is a separate step, which takes its
 * values from the row count and labels passed to it. Failures end as messages in the prompter,
 * with the previous settings kept.
 */
#include "SettingsFixture.h"

#include "settings/AdvancedSetupLogic.h"
#include "support/RecordingMainView.h"
#include "support/ScriptedChoiceDialogs.h"

#include <cerrno>

namespace tukan::test {
namespace {

// GoogleTest builds a new fixture for each test, so recorded calls and scripted answers do not
// carry over. The inherited state is constructed before the view that takes it.
struct AdvancedSetupLogicTest : SettingsTest {
    RecordingMainView view{state};
    ScriptedChoiceDialogs dialogs;
};

TEST_F(AdvancedSetupLogicTest, OpeningLabelsShowArialAndEightWhileNoPrinterFontIsSet) {
    EXPECT_EQ(OpeningLabels(state), (FontLabels{"MS Sans Serif", "10", "Arial", "8"}));

    state.TableFontName = "DejaVu Sans";
    state.TableFontSize = 9.75;
    state.PrinterFontName = "Courier New";
    state.PrinterFontSize = 11.5;
    EXPECT_EQ(OpeningLabels(state), (FontLabels{"DejaVu Sans", "9.75", "Courier New", "11.5"}));

    // Each printer field falls back on its own.
    state.PrinterFontName = "";
    EXPECT_EQ(OpeningLabels(state).PrinterFont, "Arial");
    EXPECT_EQ(OpeningLabels(state).PrinterFontSize, "11.5");
    state.PrinterFontName = "Courier New";
    state.PrinterFontSize = 0;
    EXPECT_EQ(OpeningLabels(state).PrinterFont, "Courier New");
    EXPECT_EQ(OpeningLabels(state).PrinterFontSize, "8");
}

TEST_F(AdvancedSetupLogicTest, SaveWithNothingSetWritesTheShownDefaults) {
    // The fonts in the file come from the labels, not from the state: the printer font is still
    // unset there, yet Arial and 8 are written. Rows go out bare, the font fields in quotes, and
    // the line ends in CR LF.
    SaveAdvancedSetup(state, state.MaxRows, OpeningLabels(state));
    EXPECT_EQ(Read(kAdvancedSetupFile), "2000,\"MS Sans Serif\",\"10\",\"Arial\",\"8\"\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(AdvancedSetupLogicTest, RowLimits) {
    struct Case {
        std::string typed;
        int rows; // in effect afterwards
        std::string message;
    };
    // Both limits, 6 and 2000, are themselves accepted. A comma passes as a thousands mark only
    // where the digit groups allow it, so 1,500 becomes 1500 while 1,50 and 12,5 get the decimal
    // message. Fractions are rounded, 12.5 to 13, and an empty text is refused just like 0.
    const std::vector<Case> cases = {
        {"5", 2000, "The minimum number of rows is 6"},
        {"6", 6, ""},
        {"2000", 2000, ""},
        {"2001", 2000, "The maximum number of rows is 2000"},
        {"", 2000, "The minimum number of rows is 6"},
        {"0", 2000, "The minimum number of rows is 6"},
        {"9999", 2000, "The maximum number of rows is 2000"},
        {"500", 500, ""},
        // Pasted texts: a comma is a decimal mark here, never dropped.
        {"1,50", 2000, "Use a point for decimals: 44.1"},
        {"12,5", 2000, "Use a point for decimals: 44.1"},
        {"1,500", 1500, ""},
        {"12.5", 13, ""},
        {"-12.", 2000, "The minimum number of rows is 6"},
        {"abc", 2000, "Type the number of rows in digits, for example 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        // An accepted case leaves its own count behind, so state and grid go back to 2000 before
        // the next text is tried.
        state.MaxRows = 2000;
        view.gridRows = 2000;
        view.calls.clear();
        prompter.Clear();
        EXPECT_EQ(SetRows(state, view, c.typed), c.rows);
        EXPECT_EQ(state.MaxRows, c.rows);
        EXPECT_EQ(view.gridRows, c.rows);
        if (c.message.empty()) {
            EXPECT_TRUE(prompter.boxes.empty());
            // An accepted count reaches the grid in exactly one call, even when it equals the
            // present one, as with 2000.
            EXPECT_EQ(view.calls, std::vector<std::string>{"SetGridRows " + std::to_string(c.rows)});
        } else {
            ExpectMessages({c.message});
            EXPECT_TRUE(view.calls.empty());
        }
    }
    EXPECT_EQ(Listing(), "");
}

TEST_F(AdvancedSetupLogicTest, RowsKeyFilterLetsOnlyDigitsAndControlKeysThrough) {
    for (int code = 0; code < 256; ++code) {
        // Codes below 32 pass so that editing keys such as Backspace, code 8, keep working. A
        // blocked key comes back as 0, and that includes the point, the comma and the minus sign.
        const bool passes = code < 32 || (code >= '0' && code <= '9');
        EXPECT_EQ(FilterRowsKey(code), passes ? code : 0) << "code " << code;
    }
}

TEST_F(AdvancedSetupLogicTest, PastedRowsLoseOnlyTheThousandsCommasOfAWholeNumber) {
    EXPECT_EQ(CleanRowsEntry("1,500"), "1500");
    EXPECT_EQ(CleanRowsEntry("1500"), "1500");
    // Dropping this comma would turn 12,5 into 125, a valid count that was not meant. The text
    // stays as it is, so that the message about decimals can be given.
    EXPECT_EQ(CleanRowsEntry("12,5"), "12,5");
    EXPECT_EQ(CleanRowsEntry("1,500 rows"), "1,500 rows");
    EXPECT_EQ(CleanRowsEntry("-12.5e3"), "-12.5e3");
    EXPECT_EQ(CleanRowsEntry("abc"), "abc");
}

TEST_F(AdvancedSetupLogicTest, RestoreThenSaveWritesTheFactoryFontsWithTheCurrentRows) {
    state.TableFontName = "DejaVu Sans";
    state.TableFontSize = 12;
    state.PrinterFontName = "Courier New";
    state.PrinterFontSize = 9;
    state.MaxRows = 500;
    FontLabels labels = OpeningLabels(state);
    labels = FactoryLabels();
    EXPECT_EQ(labels, (FontLabels{"MS Sans Serif", "10", "Arial", "8"}));
    // Only the labels change.
    EXPECT_EQ(state.TableFontName, "DejaVu Sans");
    EXPECT_EQ(state.PrinterFontName, "Courier New");
    EXPECT_EQ(state.PrinterFontSize, 9);
    // Rows are passed from the state and fonts from the labels, so restoring the factory fonts
    // keeps the 500 rows.
    SaveAdvancedSetup(state, state.MaxRows, labels);
    EXPECT_EQ(Read(kAdvancedSetupFile), "500,\"MS Sans Serif\",\"10\",\"Arial\",\"8\"\r\n");
}

TEST_F(AdvancedSetupLogicTest, TableFontChosenReachesTheGridAndTheLabels) {
    state.TableFontName = "DejaVu Sans";
    state.TableFontSize = 10;
    FontLabels labels = OpeningLabels(state);
    dialogs.fonts.push_back(FontChoice{"DejaVu Serif", 14.5});
    ChooseTableFont(state, view, dialogs, labels);
    ASSERT_EQ(dialogs.fontsAsked.size(), 1u);
    EXPECT_EQ(dialogs.fontsAsked[0].preset, (FontChoice{"DejaVu Sans", 10}));
    EXPECT_EQ(dialogs.fontsAsked[0].kind, FontKind::Screen);
    EXPECT_EQ(labels, (FontLabels{"DejaVu Serif", "14.5", "Arial", "8"}));
    EXPECT_EQ(state.TableFontName, "DejaVu Serif");
    EXPECT_EQ(state.TableFontSize, 14.5);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ApplyTableFont DejaVu Serif"});
    EXPECT_EQ(Listing(), "");
}

TEST_F(AdvancedSetupLogicTest, PrinterFontChosenIsInEffectButChangesNothingOnScreen) {
    FontLabels labels = OpeningLabels(state);
    dialogs.fonts.push_back(FontChoice{"Liberation Mono", 9});
    ChoosePrinterFont(state, dialogs, labels);
    ASSERT_EQ(dialogs.fontsAsked.size(), 1u);
    // The dialog opens on the font shown in the labels, Arial 8, although the state holds an empty
    // name and size 0 at this point.
    EXPECT_EQ(dialogs.fontsAsked[0].preset, (FontChoice{"Arial", 8}));
    EXPECT_EQ(dialogs.fontsAsked[0].kind, FontKind::Printer);
    EXPECT_EQ(labels, (FontLabels{"MS Sans Serif", "10", "Liberation Mono", "9"}));
    EXPECT_EQ(state.PrinterFontName, "Liberation Mono");
    EXPECT_EQ(state.PrinterFontSize, 9);
    EXPECT_EQ(state.TableFontName, "MS Sans Serif");
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(AdvancedSetupLogicTest, CancelledFontDialogsChangeNothing) {
    FontLabels labels = OpeningLabels(state);
    // With no answer queued, the scripted dialogs act as if the user had cancelled. The later
    // count of 2 proves that both dialogs were really asked.
    ChooseTableFont(state, view, dialogs, labels);
    ChoosePrinterFont(state, dialogs, labels);
    EXPECT_EQ(dialogs.fontsAsked.size(), 2u);
    EXPECT_EQ(labels, OpeningLabels(state));
    EXPECT_EQ(state.TableFontName, "MS Sans Serif");
    EXPECT_EQ(state.TableFontSize, 10);
    EXPECT_EQ(state.PrinterFontName, "");
    EXPECT_EQ(state.PrinterFontSize, 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(AdvancedSetupLogicTest, FailedSaveLeavesTheOldFileAndIsReported) {
    const std::string old = "100,\"Arial\",\"12\",\"\",\"0\"\r\n";
    struct Case {
        FileSystem::Op op;
        int errnoValue;
        std::string message;
    };
    const std::vector<Case> cases = {
        {FileSystem::Op::Open, EACCES,
         "Error saving advanced setup settings to disk: Permission denied (Error # 70- 2)"},
        {FileSystem::Op::Write, ENOSPC, "Error saving advanced setup settings to disk: Disk full (Error # 61- 2)"},
        {FileSystem::Op::Rename, EIO, "Error saving advanced setup settings to disk: Device I/O error (Error # 57- 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Write(kAdvancedSetupFile, old);
        prompter.Clear();
        files.FailAt(c.op, 1, c.errnoValue);
        SaveAdvancedSetup(state, 500, FactoryLabels());
        EXPECT_EQ(Read(kAdvancedSetupFile), old);
        ExpectMessages({c.message});
        // The rename among the failing steps means that the new text goes to another file first
        // and replaces the old one at the end. A work file left behind by a failed step would be
        // listed here too.
        EXPECT_EQ(Listing(), "TUKAN1SA.DAT;");
    }
}

} // namespace
} // namespace tukan::test

namespace tukan::test {
namespace {

TEST_F(AdvancedSetupLogicTest, FailuresOfTheFontDialogsAndTheGridAreReported) {
    FontLabels labels = OpeningLabels(state);
    dialogs.failWith = err::OutOfMemory;
    ChooseTableFont(state, view, dialogs, labels);
    ChoosePrinterFont(state, dialogs, labels);
    // 500 is a valid count, so the refusal comes from the grid alone. The limit in the state must
    // then still be 2000, or state and grid would disagree.
    view.refuseRows = err::OutOfMemory;
    EXPECT_EQ(SetRows(state, view, "500"), 2000);
    ExpectMessages({"Error setting table font: Out of memory (Error # 7- 1)",
                    "Error setting printer font: Out of memory (Error # 7- 1)",
                    "Error setting new rows: Out of memory (Error # 7 4)"});
    EXPECT_EQ(labels, OpeningLabels(state));
    EXPECT_EQ(state.MaxRows, 2000);
    EXPECT_EQ(state.TableFontName, "MS Sans Serif");
}

} // namespace
} // namespace tukan::test
