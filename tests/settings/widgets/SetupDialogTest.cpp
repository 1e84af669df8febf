/*
 * Drives the Setup dialog and its advanced companion with mouse clicks and key strokes, then
 * checks captions, shared state, calls to the main view and the data files. A test prepares files
 * or state first, because a dialog takes its values when it opens, then calls Open and finds
 * widgets by name. Colour, fonts and row count take effect as soon as they are chosen, while the
 * data files wait for a Save button. The colour and font dialogs are scripted: a queued answer is
 * a choice, an empty queue a cancel.
 */
#include "settings/SettingsFixture.h"

#include "platform/qt/Translation.h"
#include "platform/qt/Twips.h"
#include "settings/Setup.h"
#include "settings/AdvancedSetupDialog.h"
#include "support/RecordingMainView.h"
#include "support/ScriptedChoiceDialogs.h"
#include "support/WindowHelpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tukan::test {
namespace {

// The first two are the vehicle options, the other eight the mode options. A mode's saved number
// is its index here less one: MM at index 3 is saved as 2, MN at index 9 as 8.
const char* kOptions[] = {"VL", "VN", "MG", "MM", "MI", "MDV", "MP", "MO", "ML", "MN"};

struct SetupDialogTest : SettingsTest {
    RecordingMainView view{state};
    ScriptedChoiceDialogs dialogs;
    QWidget opener;
    // Declared last, so the dialog is destroyed before the view, the dialogs and the opener that
    // it was given.
    std::unique_ptr<tukan::Setup> setup;

    void SetUp() override {
        opener.setGeometry(100, 80, 900, 600);
        opener.show();
    }
    void Open() {
        // The new dialog is built before the assignment deletes the old one. Widget pointers found
        // in the old one dangle afterwards, so they must be looked up again.
        setup = std::make_unique<tukan::Setup>(state, view, dialogs, &opener);
        setup->show();
        // Handles the pending show and layout events, so that the geometry read after Open is that
        // of the shown window.
        QApplication::processEvents();
    }
    void Click(QWidget* root, const char* name) { QTest::mouseClick(Find<QPushButton>(root, name), Qt::LeftButton); }
    // Names of the options shown as chosen.
    std::string Checked() const {
        // Joins the names in the order of kOptions. One choice in each group gives two names, as
        // "VL;ML;"; a group with none or two chosen would change the string and fail the
        // comparison.
        std::string s;
        for (const char* n : kOptions) {
            if (Find<QRadioButton>(setup.get(), n)->isChecked()) s += std::string(n) + ";";
        }
        return s;
    }
};

TEST_F(SetupDialogTest, ShowsItsFramesOptionsAndButtons) {
    Open();
    EXPECT_EQ(Str(setup->windowTitle()), "Tukan Setup");
    std::string frames;
    for (auto* f : setup->findChildren<QGroupBox*>()) frames += Str(f->title()) + ";";
    EXPECT_EQ(frames, "Default Vehicle;Default Mode;Reminders;Language;");
    std::string captions;
    for (const char* n : kOptions) captions += Str(Find<QRadioButton>(setup.get(), n)->text()) + ";";
    EXPECT_EQ(captions, "The last one used;None;Gasoline;Maintenance;Insurance;DMV;Purchase;\"Other\" Expenses;"
                        "Last \"Save Data\";None;");
    std::string buttons;
    for (const char* n : {"ColorButton", "SaveButton", "CloseButton", "AdvSettingsButton"})
        buttons += Str(Find<QPushButton>(setup.get(), n)->text()) + ";";
    EXPECT_EQ(buttons, "Color...;Save;Close;Advanced Settings...;");
}

TEST_F(SetupDialogTest, IsCentredOverTheMainWindowAndBelowItsTop) {
    Open();
    const QRect o = opener.frameGeometry();
    const QRect d = setup->frameGeometry();
    EXPECT_NEAR(d.x() + setup->width() / 2.0, o.x() + o.width() / 2.0, 2);
    // A twip is 1/1440 inch, so at 96 dots per inch 800 twips are 53.3 pixels. The tolerance of 2
    // absorbs the rounding to whole pixels.
    EXPECT_NEAR(d.y(), o.y() + TwipsToPixelsY(800, setup.get()), 2);
}

TEST_F(SetupDialogTest, FirstRunShowsTheLastVehicleAndTableUsedAsTheStartDoes) {
    Open();
    EXPECT_EQ(Checked(), "VL;ML;");
    EXPECT_EQ(setup->Choices(), (SetupChoices{1, 7}));
    Click(setup.get(), "SaveButton");
    EXPECT_TRUE(setup->isVisible());
    // The first two fields are the pair from Choices(), 1 and 7. The last is 0xFFFFFF in decimal,
    // the value state.TableColour has before a colour is chosen.
    EXPECT_EQ(Read(kDefaultSetupFile), "1,7,0,9336,6144,720,720,16777215\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SetupDialogTest, OpensOnTheSavedDefaults) {
    struct Case {
        const char* file;
        const char* checked;
    };
    // The first field picks VL for 1 and VN for 0. In the second, 7 picks ML and 4 picks MDV,
    // while both 9 and 0 end at MN, so a mode option is chosen for each of these lines.
    for (const Case& c :
         {Case{"1,7,0,9000,6000,300,200,255\r\n", "VL;ML;"}, Case{"0,4,2,9000,6000,300,200,\r\n", "VN;MDV;"},
          Case{"1,9,0,9000,6000,300,200,\r\n", "VL;MN;"}, Case{"0,0,0,9000,6000,300,200,\r\n", "VN;MN;"}}) {
        SCOPED_TRACE(c.file);
        Write(kDefaultSetupFile, c.file);
        Open();
        EXPECT_EQ(Checked(), c.checked);
    }
    // Saved again unchanged, the choices are those read.
    Write(kDefaultSetupFile, "1,9,0,9000,6000,300,200,\r\n");
    Open();
    Click(setup.get(), "SaveButton");
    // The 9 that was read selected MN, and MN is written as 8. The later fields are not copied
    // from the old file either: 9000,6000,300,200 becomes 9336,6144,720,720.
    EXPECT_EQ(Read(kDefaultSetupFile), "1,8,0,9336,6144,720,720,16777215\r\n");
}

TEST_F(SetupDialogTest, ClickedOptionsAreSavedAndCloseWithoutSaveKeepsTheFile) {
    Write(kDefaultSetupFile, "0,8,0,9000,6000,300,200,\r\n");
    Open();
    QTest::mouseClick(Find<QRadioButton>(setup.get(), "VL"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>(setup.get(), "MM"), Qt::LeftButton);
    EXPECT_EQ(setup->Choices(), (SetupChoices{1, 2}));
    Click(setup.get(), "CloseButton");
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(Read(kDefaultSetupFile), "0,8,0,9000,6000,300,200,\r\n");
    // The one file is the one this test wrote, so Close has not created the reminders file either.
    EXPECT_EQ(Listing(), "TUKAN1DW.DAT;");

    // The clicks before Close were dropped with that dialog, and the file still says 0 for the
    // vehicle, so VL has to be clicked again.
    Open();
    QTest::mouseClick(Find<QRadioButton>(setup.get(), "VL"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>(setup.get(), "MO"), Qt::LeftButton);
    Click(setup.get(), "SaveButton");
    EXPECT_EQ(Read(kDefaultSetupFile), "1,6,0,9336,6144,720,720,16777215\r\n");
}

TEST_F(SetupDialogTest, TheRemindersDueSoonWindowIsShownAndSavedInItsOwnFile) {
    Open();
    QLineEdit* days = Find<QLineEdit>(setup.get(), "SoonDaysBox");
    QLineEdit* miles = Find<QLineEdit>(setup.get(), "SoonMilesBox");
    EXPECT_EQ(Str(days->text()), "30");
    EXPECT_EQ(Str(miles->text()), "500");
    days->setText("45");
    miles->setText("1,000");
    Click(setup.get(), "SaveButton");
    // The comma typed in "1,000" is dropped on saving, and the reopened box below shows 1000
    // without it.
    EXPECT_EQ(Read("TUKAN1RM.DAT"), "45,1000\r\n");
    EXPECT_TRUE(prompter.boxes.empty());

    Open();
    EXPECT_EQ(Str(Find<QLineEdit>(setup.get(), "SoonDaysBox")->text()), "45");
    EXPECT_EQ(Str(Find<QLineEdit>(setup.get(), "SoonMilesBox")->text()), "1000");
}

// One bad box must stop the whole save. The default choices are valid here, yet their file must
// not appear either, which the empty listings prove.
TEST_F(SetupDialogTest, AWindowThatDoesNotReadIsRefusedBeforeAnythingIsWritten) {
    Open();
    QLineEdit* miles = Find<QLineEdit>(setup.get(), "SoonMilesBox");
    miles->setText("44,1");
    Click(setup.get(), "SaveButton");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{"Type the miles of the due-soon window as a number, as 500.",
                                                         "Tukan", Buttons::OK, Icon::Exclamation}));
    EXPECT_EQ(Str(miles->text()), "44,1");
    EXPECT_EQ(Listing(), "");
    // The miles box still holds "44,1", but the second message is about the days: the days are
    // checked first, and one click shows one message. On the first click the days were still a
    // valid 30.
    Find<QLineEdit>(setup.get(), "SoonDaysBox")->setText("2.5");
    Click(setup.get(), "SaveButton");
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "Type the days of the due-soon window as a whole number from 0 to 3660, as 30.");
    EXPECT_EQ(Listing(), "");
}

TEST_F(SetupDialogTest, ColourCancelledOrChosen) {
    Open();
    Click(setup.get(), "ColorButton");
    // The colour dialog is offered the current table colour, and the empty queue then cancels it,
    // so neither state nor view may change.
    EXPECT_EQ(dialogs.colourPresets, std::vector<std::uint32_t>{0xFFFFFF});
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(state.TableColour, 0xFFFFFFu);

    dialogs.colours.push_back(0xFF8080u);
    Click(setup.get(), "ColorButton");
    EXPECT_EQ(state.TableColour, 0xFF8080u);
    // 16744576 is 0xFF8080 in decimal.
    EXPECT_EQ(view.calls, std::vector<std::string>{"ApplyTableColour 16744576"});
    EXPECT_EQ(Listing(), "");
}

TEST_F(SetupDialogTest, AdvancedSettingsOpensOverTheSetupDialog) {
    Open();
    std::string caption;
    QPoint at, setupAt = setup->frameGeometry().topLeft();
    // Must be set before the click, which returns only after the modal dialog has closed. The
    // callback therefore takes its readings while the window is open and closes it itself;
    // otherwise the test would hang.
    OnNextModal([&](QWidget* w) {
        caption = Str(w->windowTitle());
        at = w->frameGeometry().topLeft();
        EXPECT_NEAR(w->frameGeometry().center().x(), setup->frameGeometry().center().x(), 2);
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    Click(setup.get(), "AdvSettingsButton");
    EXPECT_EQ(caption, "Tukan Advanced Setup");
    EXPECT_EQ(at.y(), setupAt.y());
    EXPECT_TRUE(setup->isVisible());
}

struct AdvancedSetupDialogTest : SettingsTest {
    RecordingMainView view{state};
    ScriptedChoiceDialogs dialogs;
    QWidget opener;
    std::unique_ptr<AdvancedSetupDialog> adv;

    void Open() {
        opener.setGeometry(100, 80, 600, 300);
        opener.show();
        adv = std::make_unique<AdvancedSetupDialog>(state, view, dialogs, &opener);
        adv->show();
        QApplication::processEvents();
    }
    // Looks for a label first and falls back to a line edit, so one helper serves both kinds of
    // widget.
    std::string Text(const char* name) {
        if (auto* l = adv->findChild<QLabel*>(name)) return Str(l->text());
        return Str(Find<QLineEdit>(adv.get(), name)->text());
    }
    std::string Labels() {
        return Text("CurrentTableFontLabel") + ";" + Text("CurrentTableFontSizeLabel") + ";" +
               Text("CurrentPrinterFontLabel") + ";" + Text("CurrentPrinterFontSizeLabel");
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(adv.get(), name), Qt::LeftButton); }
    // Sends real key strokes, because setText would bypass the handling of single keys. An empty
    // string just leaves the box cleared.
    void TypeRows(const QString& keys) {
        auto* box = Find<QLineEdit>(adv.get(), "NewRowsBox");
        box->clear();
        QTest::keyClicks(box, keys);
    }
};

TEST_F(AdvancedSetupDialogTest, ShowsTheNoteFramesAndCurrentValues) {
    state.MaxRows = 750;
    Open();
    EXPECT_EQ(Str(adv->windowTitle()), "Tukan Advanced Setup");
    EXPECT_EQ(Text("NoteLabel"), "These settings have been called \"Advanced\", because careless settings can cause "
                                 "problems with Tukan.  Press \"F1\" for help and information.");
    std::string frames;
    for (auto* f : adv->findChildren<QGroupBox*>()) frames += Str(f->title()) + ";";
    // The space before "Maximum" belongs to the frame's title.
    EXPECT_EQ(frames, "Note;Printer Font;On-Screen Table Font; Maximum Number of Rows in Tables;");
    EXPECT_EQ(Str(Find<QPushButton>(adv.get(), "Command1")->text()), "Change Font...");
    EXPECT_EQ(Str(Find<QPushButton>(adv.get(), "Command3")->text()), "Change Font...");
    EXPECT_EQ(Str(Find<QPushButton>(adv.get(), "RestoreButton")->text()), "Restore \"Factory\" Defaults");
    EXPECT_EQ(Text("CurrentRowsBox"), "750");
    EXPECT_EQ(Labels(), "MS Sans Serif;10;Arial;8");
    EXPECT_EQ(Str(Find<QLabel>(adv.get(), "CurrentTableFontSizeLabel")->accessibleName()), "Current table font size");
    EXPECT_EQ(Str(Find<QLineEdit>(adv.get(), "CurrentRowsBox")->accessibleName()), "Current number of rows");
}

TEST_F(AdvancedSetupDialogTest, RowsBoxTakesFourDigitsOnly) {
    Open();
    // Letters, space, signs, point and slash are dropped, leaving 1, 2, 3, 4 and 5; the 5 is lost
    // because the box is full at four digits.
    TypeRows("a1 -.2+b3/4x5");
    EXPECT_EQ(Text("NewRowsBox"), "1234");
    QTest::keyClick(Find<QLineEdit>(adv.get(), "NewRowsBox"), Qt::Key_Backspace);
    EXPECT_EQ(Text("NewRowsBox"), "123");

    // A pasted whole number loses only its thousands comma; other text
    // stays as pasted (cut to four) and Set refuses it, keeping it.
    auto* box = Find<QLineEdit>(adv.get(), "NewRowsBox");
    box->clear();
    QApplication::clipboard()->setText("1,500");
    box->paste();
    // The comma has to go before the cut to four characters, or "1,500" would end as "1,50".
    EXPECT_EQ(Text("NewRowsBox"), "1500");
    box->clear();
    QApplication::clipboard()->setText("1,5 rows-0.07");
    box->paste();
    EXPECT_EQ(Text("NewRowsBox"), "1,5 ");
    Click("SetButton");
    ExpectMessages({"Use a point for decimals: 44.1"});
    EXPECT_EQ(Text("NewRowsBox"), "1,5 ");
    EXPECT_EQ(Text("CurrentRowsBox"), "2000");
}

TEST_F(AdvancedSetupDialogTest, SetResizesTheGridOrShowsItsLimit) {
    Open();
    TypeRows("500");
    Click("SetButton");
    EXPECT_EQ(Text("CurrentRowsBox"), "500");
    EXPECT_EQ(view.gridRows, 500);
    EXPECT_TRUE(prompter.boxes.empty());

    TypeRows("5");
    Click("SetButton");
    TypeRows("2001");
    Click("SetButton");
    // An empty box counts as below the minimum, hence the third message repeats the first.
    TypeRows("");
    Click("SetButton");
    ExpectMessages(
        {"The minimum number of rows is 6", "The maximum number of rows is 2000", "The minimum number of rows is 6"});
    // The accepted range is 6 to 2000, and a refused number leaves both the shown value and the
    // grid at the last accepted 500.
    EXPECT_EQ(Text("CurrentRowsBox"), "500");
    EXPECT_EQ(view.gridRows, 500);

    Click("SaveButton");
    EXPECT_TRUE(adv->isVisible());
    EXPECT_EQ(Read(kAdvancedSetupFile), "500,\"MS Sans Serif\",\"10\",\"Arial\",\"8\"\r\n");
}

TEST_F(AdvancedSetupDialogTest, FontsChosenFillTheLabelsAndCancelChangesNothing) {
    Open();
    Click("Command1"); // cancelled
    Click("Command3"); // cancelled
    EXPECT_EQ(Labels(), "MS Sans Serif;10;Arial;8");
    EXPECT_TRUE(view.calls.empty());

    dialogs.fonts.push_back(FontChoice{"DejaVu Serif", 14});
    Click("Command1");
    dialogs.fonts.push_back(FontChoice{"Nimbus Mono PS", 9.5});
    Click("Command3");
    EXPECT_EQ(Labels(), "DejaVu Serif;14;Nimbus Mono PS;9.5");
    // Only the table font goes to the view; the printer font is kept in the state. The two
    // cancelled dialogs added no call.
    EXPECT_EQ(view.calls, std::vector<std::string>{"ApplyTableFont DejaVu Serif"});
    EXPECT_EQ(state.PrinterFontName, "Nimbus Mono PS");
    EXPECT_EQ(Listing(), "");
    Click("SaveButton");
    EXPECT_EQ(Read(kAdvancedSetupFile), "2000,\"DejaVu Serif\",\"14\",\"Nimbus Mono PS\",\"9.5\"\r\n");
}

TEST_F(AdvancedSetupDialogTest, RestoreThenCloseChangesNothingRestoreThenSaveWritesFactoryFonts) {
    state.TableFontName = "DejaVu Sans";
    state.TableFontSize = 12;
    state.PrinterFontName = "Nimbus Sans";
    state.PrinterFontSize = 11;
    state.MaxRows = 300;
    Open();
    EXPECT_EQ(Labels(), "DejaVu Sans;12;Nimbus Sans;11");
    Click("RestoreButton");
    // Restore changes the labels alone. The state keeps its own fonts, so closing now loses
    // nothing.
    EXPECT_EQ(Labels(), "MS Sans Serif;10;Arial;8");
    Click("CloseButton");
    EXPECT_FALSE(adv->isVisible());
    EXPECT_EQ(Listing(), "");
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(state.TableFontName, "DejaVu Sans");
    EXPECT_EQ(state.PrinterFontName, "Nimbus Sans");
    EXPECT_EQ(state.PrinterFontSize, 11);

    Open();
    Click("RestoreButton");
    Click("SaveButton");
    // The row count stays at 300, since Restore covers the fonts only.
    EXPECT_EQ(Read(kAdvancedSetupFile), "300,\"MS Sans Serif\",\"10\",\"Arial\",\"8\"\r\n");
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(SetupDialogTest, TheLanguageIsChosenAmongTheDesktopsAndSevenAndKeptForTheUser) {
    // The choice is kept outside the data folder, so it is reset here; the index 0 expected below
    // depends on it.
    SaveLanguageChoice("");
    Open();
    auto* box = Find<QComboBox>(setup.get(), "LanguageBox");
    std::string items;
    for (int i = 0; i < box->count(); ++i) items += Str(box->itemText(i)) + ";";
    EXPECT_EQ(items, "As the desktop;English;Deutsch;Français;Español;Italiano;Nederlands;Português;");
    EXPECT_EQ(box->currentIndex(), 0);
    box->setCurrentIndex(box->findText("Français"));
    Click(setup.get(), "SaveButton");
    // The language code is stored, not the name shown in the box.
    EXPECT_EQ(ReadLanguageChoice(), "fr");
    // The status line says when it shows: this program speaks it from its next start.
    ASSERT_FALSE(view.statuses.empty());
    EXPECT_EQ(view.statuses.back(), "Tukan speaks Français from its next start; the graphs and the help "
                                 "opened from now on speak it already.");
    // No data file holds it: the folder's files are the ones Setup always writes.
    EXPECT_FALSE(state.Files.Exists("Tukan.conf"));
    // Deletes the old dialog before the next is built, so the language shown can only come from
    // the stored choice. The pointer box is invalid from here on.
    setup.reset();
    Open();
    EXPECT_EQ(Str(Find<QComboBox>(setup.get(), "LanguageBox")->currentText()), "Français");
    Find<QComboBox>(setup.get(), "LanguageBox")->setCurrentIndex(0);
    Click(setup.get(), "SaveButton");
    EXPECT_EQ(ReadLanguageChoice(), "");
}

} // namespace
} // namespace tukan::test
