/*
 * Exercises the reminders window, its edit dialog and the main window's banner as live Qt widgets
 * over one vehicle's files. A test writes reminders beside the gasoline log, opens a window on the
 * shared state, and then checks the texts shown, the file contents and the state. The log puts the
 * car at 20,120 miles and today is 22 December 2026, which yields the expected 120 miles overdue
 * and 12 days left. A list has to be written before the window that shows it opens, and a modal
 * handler registered before the click that opens the dialog.
 */
#include "reminders/ReminderBanner.h"
#include "reminders/ReminderDialog.h"
#include "reminders/RemindersWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"
#include "units/UnitsFile.h"
#include "support/EuroVehicle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

namespace tukan::reminders {
namespace {

using namespace std::chrono;
using test::Find;
using test::OnNextModal;
using test::Str;

constexpr Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// Opening line of a data file: vehicle name, start date and start mileage. The gasoline and
// maintenance files below both begin with it. It has to stay above kGas, which copies it during
// static initialisation, in order of definition.
const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// The third field, 20,120, is what the windows show as the current mileage. Changing it shifts the
// expected distances in these tests.
const std::string kGas = kHead + "\"12/20/26\",\"19,800\",\"20,120\",\"9\",\"3\",\"\"\r\n";

// Overdue by distance alone: 20,120 is 120 past the 20,000 due, while the due date of 1 March 2027
// is still 69 days away.
Reminder Oil() {
    Reminder r;
    r.Text = "Oil change";
    r.DueMileage = 20000;
    r.RepeatMonths = 6;
    r.RepeatMiles = 5000;
    r.DueDate = D(2027, 3, 1);
    return r;
}

// Due by date alone, so its Due Mileage cell is blank. From 22 December to 3 January is 12 days,
// close enough to count as the banner's "1 more".
Reminder Registration() {
    Reminder r;
    r.Text = "Registration";
    r.Mode = DMV;
    r.DueDate = D(2027, 1, 3);
    r.RepeatMonths = 12;
    r.Repeat = Schedule::Fixed;
    return r;
}

struct RemindersUi : test::MainWindowFixture {
    // Passed to the windows that tests build directly; as a fixture member it outlives those
    // locals.
    QWidget opener;

    void SetUp() override {
        UseVehicle();
        Write("ABC123.1DT", kGas);
    }
    void Remind(const std::vector<Reminder>& list) { Write("ABC123.RMD", RemindersText(list)); }
    // Parses the file afresh on each call, so it shows what was saved and not what a window holds.
    std::vector<Reminder> Stored() { return ParseReminders(Read("ABC123.RMD"), 2026).List; }
    // Flattens the grid to one string, a bar after each cell and a newline after each row, so a
    // single comparison covers order and content. An empty cell gives two bars in a row, but it
    // still needs an item, since item() returns null without one.
    static std::string Cells(const QTableWidget* grid) {
        std::string s;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) s += Str(grid->item(r, c)->text()) + "|";
            s += "\n";
        }
        return s;
    }
    ReminderBanner* Banner() { return Find<ReminderBanner>(window.get(), "ReminderBanner"); }
};

TEST_F(RemindersUi, TheWindowListsTheRemindersMostUrgentFirstWithItsControls) {
    // Stored with the registration first, so the oil change can reach the top row only through
    // sorting by urgency.
    Remind({Registration(), Oil()});
    RemindersWindow w(state, &opener);
    EXPECT_EQ(Str(w.windowTitle()), "Tukan Reminders");
    EXPECT_EQ(Str(Find<QLabel>(&w, "VNLabel")->text()), "My Car");
    EXPECT_EQ(Str(Find<QLabel>(&w, "CurrentMileageLabel")->text()), "20,120.0");
    EXPECT_EQ(Str(Find<QLabel>(&w, "CurrentMileageLabel")->accessibleName()), "Current mileage");
    QTableWidget* grid = Find<QTableWidget>(&w, "ReminderGrid");
    std::string headings;
    for (int c = 0; c < grid->columnCount(); ++c) headings += Str(grid->horizontalHeaderItem(c)->text()) + "|";
    EXPECT_EQ(headings, "Reminder|Due Date|Due Mileage|Left|Repeats|Table|");
    EXPECT_EQ(Cells(grid), "Oil change|3/1/27|20,000|overdue by 120 miles|every 5,000 miles or 6 months|Maintenance|\n"
                           "Registration|1/3/27||in 12 days|every 12 months|DMV|\n");
    for (auto [name, caption] : std::vector<std::pair<const char*, const char*>>{{"CloseButton", "Close"},
                                                                              {"AddReminderButton", "Add..."},
                                                                              {"EditReminderButton", "Edit..."},
                                                                              {"RemoveReminderButton", "Remove"},
                                                                              {"DoneReminderButton", "Done..."}}) {
        EXPECT_EQ(Str(Find<QPushButton>(&w, name)->text()), caption);
    }
    EXPECT_TRUE(Find<QLabel>(&w, "ReminderNoteLabel")->isHidden());
}

struct WindowUnitsCase {
    const char* name;
    VehicleUnits units;
    const char* banner;
    const char* mileage;
    const char* headings;
    const char* cells;
    // The reminder dialog's distance boxes (label texts and accessible names),
    // then its due date and mileage boxes, the date's form and the window's.
    const char* boxes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// otherwise a failure prints raw bytes.
void PrintTo(const WindowUnitsCase& c, std::ostream* os) { *os << c.name; }

// The cases differ in notation, not in quantity: 20,000 miles becomes 20.000 km with no
// conversion, and the 120 overdue stays 120. Day and month swap, so 1 March reads 3/1/27 in the
// first case and 1/3/27 in the second, and 3 January the other way round.
std::vector<WindowUnitsCase> WindowUnitsCases() {
    const VehicleUnits km = test::KmEuroUnits();
    return {
        {"Miles", VehicleUnits{}, "Oil change overdue by 120 miles (and 1 more) \u2014", "20,120.0",
         "Reminder|Due Date|Due Mileage|Left|Repeats|Table|",
         "Oil change|3/1/27|20,000|overdue by 120 miles|every 5,000 miles or 6 months|Maintenance|\n"
         "Registration|1/3/27||in 12 days|every 12 months|DMV|\n",
         "or (miles):|Repeat every miles|or (miles):|Due soon within miles|3/1/2027|20000|m/d/yyyy|500.5"},
        {"Km", km, "Oil change overdue by 120 km (and 1 more) \u2014", "20.120,0",
         "Reminder|Due Date|Due Odometer|Left|Repeats|Table|",
         "Oil change|1/3/27|20.000|overdue by 120 km|every 5.000 km or 6 months|Maintenance|\n"
         "Registration|3/1/27||in 12 days|every 12 months|DMV|\n",
         "or (km):|Repeat every km|or (km):|Due soon within km|1/3/2027|20000|d/m/yyyy|500,5"},
    };
}

struct RemindersUnitsUi : RemindersUi, ::testing::WithParamInterface<WindowUnitsCase> {};

TEST_P(RemindersUnitsUi, TheBannerTheWindowAndTheDialogSpeakTheVehiclesDistance) {
    const WindowUnitsCase& c = GetParam();
    // The units go to disk before the main window is shown, because the test expects showing it to
    // bring them into state.CurrentUnits.
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", c.units));
    Remind({Registration(), Oil()});
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    EXPECT_EQ(state.CurrentUnits, c.units);
    EXPECT_EQ(Str(Find<QLabel>(Banner(), "ReminderBannerLabel")->text()), c.banner);

    RemindersWindow w(state, &opener);
    EXPECT_EQ(Str(Find<QLabel>(&w, "CurrentMileageLabel")->text()), c.mileage);
    QTableWidget* grid = Find<QTableWidget>(&w, "ReminderGrid");
    std::string headings;
    for (int col = 0; col < grid->columnCount(); ++col) headings += Str(grid->horizontalHeaderItem(col)->text()) + "|";
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(Cells(grid), c.cells);

    // The half mile is there to expose the decimal mark: the placeholder has to read 500.5 in one
    // case and 500,5 in the other.
    ReminderDialog dialog(state, Oil(), SoonDefaults{30, 500.5}, &opener);
    const std::string boxes = Str(Find<QLabel>(&dialog, "RepeatMilesLabel")->text()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "RepeatMilesBox")->accessibleName()) + "|" +
                              Str(Find<QLabel>(&dialog, "SoonMilesLabel")->text()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "SoonMilesBox")->accessibleName()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "DueDateBox")->text()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "DueMileageBox")->text()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "DueDateBox")->placeholderText()) + "|" +
                              Str(Find<QLineEdit>(&dialog, "SoonMilesBox")->placeholderText());
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_TRUE(prompter.boxes.empty());
}

// The last argument names each case in the test's own name, so these names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RemindersUnitsUi, ::testing::ValuesIn(WindowUnitsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemindersUi, ColumnsAreAsWideAsTheirWidestTextsAsTheViewWouldMeasureThem) {
    Reminder longOne = Oil();
    longOne.Text = "Timing belt, water pump and the tensioner, at the dealer's";
    longOne.DueDate = D(2026, 11, 1); // overdue: drawn in bold
    Remind({Registration(), Oil(), longOne});
    RemindersWindow w(state, &opener);
    QTableWidget* grid = w.Grid();
    // The widths are copied first because resizeColumnsToContents overwrites them with the view's
    // own measure, which is what they are compared against.
    std::vector<int> shown;
    for (int c = 0; c < grid->columnCount(); ++c) shown.push_back(grid->columnWidth(c));
    grid->resizeColumnsToContents();
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Never narrower than the view's own measure, and at most a few pixels wider.
        EXPECT_GE(shown[static_cast<std::size_t>(c)], grid->columnWidth(c)) << "column " << c;
        EXPECT_LE(shown[static_cast<std::size_t>(c)], grid->columnWidth(c) + 3) << "column " << c;
    }
}

TEST_F(RemindersUi, AddThroughTheDialogWritesTheFileAndShowsTheNewRow) {
    RemindersWindow w(state, &opener);
    EXPECT_FALSE(Find<QPushButton>(&w, "DoneReminderButton")->isEnabled());
    // Registered ahead of the click on Add, which returns only once the modal dialog has closed.
    // The handler therefore has to end by dismissing the dialog, here through Save.
    OnNextModal([](QWidget* dialog) {
        EXPECT_EQ(Str(dialog->windowTitle()), "Tukan Reminder");
        QTest::keyClicks(Find<QLineEdit>(dialog, "ReminderTextBox"), "Oil \"change\"");
        QTest::keyClicks(Find<QLineEdit>(dialog, "RepeatMonthsBox"), "6");
        QTest::keyClicks(Find<QLineEdit>(dialog, "RepeatMilesBox"), "5,000");
        EXPECT_EQ(Str(Find<QLineEdit>(dialog, "SoonDaysBox")->placeholderText()), "30");
        QTest::mouseClick(Find<QPushButton>(dialog, "SaveReminderButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(&w, "AddReminderButton"), Qt::LeftButton);
    // The due boxes were left empty, so both limits are worked out from today: 22 December plus 6
    // months is 6/22/2027, and 20,120 plus 5,000 is 25,120. Double quotes in the text are stored
    // as single ones, as the field itself is quoted.
    EXPECT_EQ(Read("ABC123.RMD"),
              "\"Tukan Reminders\",1\r\n\"Oil 'change'\",2,\"6/22/2027\",25120,6,5000,\"from done\",,,,,\r\n");
    EXPECT_EQ(Cells(w.Grid()),
              "Oil 'change'|6/22/27|25,120|in 6 months / 5,000 miles|every 5,000 miles or 6 months|Maintenance|\n");
    EXPECT_TRUE(Find<QPushButton>(&w, "DoneReminderButton")->isEnabled());
}

TEST_F(RemindersUi, TheDialogRefusesABoxKeepingItsTextAndFocus) {
    ReminderDialog dialog(state, Reminder{}, SoonDefaults{}, &opener);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(Find<QLineEdit>(&dialog, "ReminderTextBox"), "Tyres");
    // A comma is accepted as a thousands separator, as in the 5,000 typed in the Add test, but
    // 44,1 has only one digit after it and is refused.
    QTest::keyClicks(Find<QLineEdit>(&dialog, "DueMileageBox"), "44,1");
    QTest::mouseClick(Find<QPushButton>(&dialog, "SaveReminderButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{"Type the due mileage as a number of miles, as 25000, or leave "
                                                         "it empty.",
                                                         "Tukan", Buttons::OK, Icon::Exclamation}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Str(Find<QLineEdit>(&dialog, "DueMileageBox")->text()), "44,1");
    EXPECT_TRUE(Find<QLineEdit>(&dialog, "DueMileageBox")->hasFocus());
    EXPECT_FALSE(dialog.Result().has_value());
}

TEST_F(RemindersUi, EditShowsTheReminderAndKeepsItsSchedule) {
    Reminder reg = Registration();
    // The handler below never touches the anchor, so the comparison of the whole record at the end
    // fails if editing drops it.
    reg.Anchor = D(2025, 1, 3);
    Remind({reg});
    RemindersWindow w(state, &opener);
    OnNextModal([](QWidget* dialog) {
        EXPECT_EQ(Str(Find<QLineEdit>(dialog, "ReminderTextBox")->text()), "Registration");
        EXPECT_EQ(Str(Find<QComboBox>(dialog, "ReminderTableBox")->currentText()), "DMV");
        EXPECT_EQ(Str(Find<QLineEdit>(dialog, "DueDateBox")->text()), "1/3/2027");
        EXPECT_TRUE(Find<QCheckBox>(dialog, "FixedScheduleBox")->isChecked());
        QLineEdit* days = Find<QLineEdit>(dialog, "SoonDaysBox");
        days->setText("60");
        QTest::mouseClick(Find<QPushButton>(dialog, "SaveReminderButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(&w, "EditReminderButton"), Qt::LeftButton);
    reg.SoonDays = 60;
    EXPECT_EQ(Stored(), std::vector<Reminder>{reg});
}

TEST_F(RemindersUi, TheBannerShowsTheMostUrgentLineOnSelectingAVehicleAndShowOpensTheWindow) {
    Remind({Registration(), Oil()});
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    ReminderBanner* banner = Banner();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(Str(Find<QLabel>(banner, "ReminderBannerLabel")->text()),
              "Oil change overdue by 120 miles (and 1 more) \u2014");
    EXPECT_EQ(Str(Find<QPushButton>(banner, "ReminderShowButton")->text()), "Show");
    EXPECT_EQ(Str(banner->accessibleName()), "Oil change overdue by 120 miles (and 1 more) \u2014 Show");

    bool opened = false;
    OnNextModal([&](QWidget* dialog) {
        opened = dialog->objectName() == "Reminders";
        QTest::mouseClick(Find<QPushButton>(dialog, "CloseButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(banner, "ReminderShowButton"), Qt::LeftButton);
    EXPECT_TRUE(opened);

    // Closed by the user, it stays away for this vehicle; another vehicle brings its own line.
    QTest::mouseClick(Find<QPushButton>(banner, "ReminderBannerCloseButton"), Qt::LeftButton);
    EXPECT_FALSE(banner->isVisible());
    window->RefreshMainWindow(0);
    EXPECT_FALSE(banner->isVisible());
    // This vehicle has no reminder file, so the banner stays hidden for it. The switch still
    // matters: it ends the dismissal, and on returning to the first car the same line shows again.
    // A refresh with the vehicle unchanged does not do that.
    state.CurrentVehicle = {"Truck", "TRK9", "6/1/98", "12,000.0"};
    window->RefreshMainWindow(0);
    EXPECT_FALSE(banner->isVisible());
    state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    window->RefreshMainWindow(0);
    EXPECT_TRUE(banner->isVisible());
}

TEST_F(RemindersUi, NoBannerWhenNothingIsDue) {
    Reminder later = Oil();
    // Leaves 9,880 miles to go. The date, 69 days off, is also outside the 30 days that the dialog
    // shows as its default, so neither limit brings up the banner.
    later.DueMileage = 30000;
    Remind({later});
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    EXPECT_FALSE(Banner()->isVisible());
}

TEST_F(RemindersUi, TheAnalyzeMenuOpensTheWindow) {
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    QAction* entry = Action("MReminders");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Str(entry->text()), "&Reminders...");
    EXPECT_EQ(entry->parent(), Find<QMenu>(window.get(), "MAnalysis"));
    bool opened = false;
    OnNextModal([&](QWidget* dialog) {
        opened = dialog->objectName() == "Reminders";
        // The window is modal, so trigger() below returns only after this.
        dialog->close();
    });
    entry->trigger();
    EXPECT_TRUE(opened);
}

TEST_F(RemindersUi, DoneOpensAPrefilledMaintenanceRowAndSavingItSchedulesTheNextOne) {
    Remind({Oil()});
    // One earlier row, so that the prefilled one has to be appended as row 2.
    Write("ABC123.2DT", kHead + "\"6/20/26\",\"15,000\",\"Oil change\",\"Joe\",\"45\",\r\n");
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    ASSERT_TRUE(Banner()->isVisible());

    OnNextModal([](QWidget* dialog) {
        QTest::mouseClick(Find<QPushButton>(dialog, "DoneReminderButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(Banner(), "ReminderShowButton"), Qt::LeftButton);

    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Maintenance For My Car");
    // Takes rows and columns counted from 1, while the model and currentIndex() count from 0. The
    // current column 4 checked below is thus the fifth, the cost.
    auto shown = [&](int row, int column) {
        return Str(Grid()->model()->index(row - 1, column - 1).data(Qt::DisplayRole).toString());
    };
    EXPECT_EQ(shown(2, 1), "12/22/26");
    EXPECT_EQ(shown(2, 2), "20,120.0");
    EXPECT_EQ(shown(2, 3), "Oil change");
    EXPECT_EQ(Grid()->currentIndex().row(), 1);
    EXPECT_EQ(Grid()->currentIndex().column(), 4);
    // The prefilled row counts as an unsaved change until the save below.
    EXPECT_EQ(state.DataChanged, 1);

    // The owner types the cost and saves.
    QApplication::setActiveWindow(window.get());
    // Keys go to the application's focus widget, which exists only while one of its windows is
    // active.
    Grid()->setFocus();
    for (char ch : std::string("49.90")) {
        // Looked up again for each key, because typing into the grid can open a cell editor that
        // takes the focus. The grid is the fallback when nothing has it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid();
        QTest::keyClick(target, ch);
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Grid(), Qt::Key_Return);
    QTest::mouseClick(Button("SaveDataButton"), Qt::LeftButton);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    EXPECT_EQ(Read("ABC123.2DT"), kHead + "\"6/20/26\",\"15,000\",\"Oil change\",\"Joe\",\"45\",\r\n" +
                                      "\"12/22/26\",\"20120\",\"Oil change\",,\"49.90\",\r\n");
    ASSERT_EQ(Stored().size(), 1u);
    // The next limits run from the day and mileage of the work, not from the old limits: 22
    // December plus 6 months, and 20,120 plus 5,000. Counting from the old 20,000 would give
    // 25,000 instead.
    EXPECT_EQ(Stored()[0].DueDate, D(2027, 6, 22));
    EXPECT_EQ(Stored()[0].DueMileage, 25120);
    EXPECT_EQ(Stored()[0].LastDoneDate, D(2026, 12, 22));
    EXPECT_FALSE(Banner()->isVisible());
}

TEST_F(RemindersUi, DoneWithUnsavedEditsElsewhereAsksFirstAndNoLeavesEverything) {
    Remind({Oil()});
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    state.DataChanged = 1;
    // The answer has to be queued before the menu entry is triggered, since the question comes up
    // while that call is still running.
    prompter.Queue(Answer::Cancel);
    OnNextModal([](QWidget* dialog) {
        QTest::mouseClick(Find<QPushButton>(dialog, "DoneReminderButton"), Qt::LeftButton);
    });
    Action("MReminders")->trigger();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    // Cancelling leaves the table, the unsaved mark and the pending reminder as they were.
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_FALSE(state.ReminderDone.has_value());
}

} // namespace
} // namespace tukan::reminders
