// Every window of Tukan on a 1920 x 1080 screen scaled to 200 % (the test
// main sets QT_SCALE_FACTOR=2 and the screen), in English and each
// translation: it opens whole on the screen, and its smallest size fits.
#include "attachments/AttachmentsDialog.h"
#include "attachments/RowAttachments.h"
#include "compare/CompareWindow.h"
#include "graph/GraphWindow.h"
#include "help/HelpViewer.h"
#include "history/EarlierVersions.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/MainWindow.h"
#include "platform/qt/QtRowChooser.h"
#include "platform/qt/Translation.h"
#include "reminders/ReminderDialog.h"
#include "reminders/RemindersWindow.h"
#include "settings/AdvancedSetupDialog.h"
#include "settings/Setup.h"
#include "statistics/StatisticsWindow.h"
#include "storage/Table.h"
#include "support/ScriptedChoiceDialogs.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"
#include "transfer/ExportDialog.h"
#include "transfer/ImportDialog.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/VehicleList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tukan::test {
namespace {

// The parameter is the language code. SetUp builds the same small set of vehicles and an open main
// window for each run, and ExpectFits then measures one window at a time.
struct WindowsFit : StateFixture, ::testing::WithParamInterface<const char*> {
    // Declared before window and so destroyed after it: the main window goes while the
    // translations object is still there.
    Translations translations;
    std::unique_ptr<MainWindow> window;

    // A fatal failure here keeps the test body from running. The translation is installed before
    // any window is made, and files and state are filled before MainWindow is built on them.
    void SetUp() override {
        ASSERT_TRUE(translations.Install(GetParam(), TUKAN_QM_DIR));
        Write(kVehicleListFile, "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\"\r\n\"Truck\",\"TRK1\",\"7/1/20\",\"12000\"\r\n");
        Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/20/95\",850,1100.5,10.2,1.159,\"Shell\"\r\n"
                            "\"2/3/95\",1100.5,1390,9.8,1.199,\"[partial]\"\r\n");
        Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"3/1/95\",1400,\"Oil change\",\"Joe's\",45.5,\"\"\r\n");
        Write("ABC123.RMD", "\"Tukan Reminders\",1\r\n\"Oil change\",2,\"6/1/2027\",20000,6,5000,\"from done\",,,,,\r\n");
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
        state.CurrentMode = Gasoline;
        // A place saved on a larger screen: 1000 x 700 at 100 % is bigger than this one.
        state.MainWindowWidth = 15000;
        // Both sizes count fifteen units to a pixel: 1000 x 15 = 15000 and 700 x 15 = 10500. The
        // screen offers 960 x 540, so this saved size is too big in both directions.
        state.MainWindowHeight = 10500;
        window = std::make_unique<MainWindow>(state);
        window->ShowWithPlacement();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }

    // The window shown as it opens: it lies on the screen whole, frame and
    // all, and could be made no smaller than what the screen holds.
    void ExpectFits(QWidget* w, const char* what) {
        w->show();
        QApplication::processEvents();
        // A real window manager's title bar and border where offscreen draws a line:
        // up to 36 device-independent pixels, as desktops draw it.
        const QMargins wm(2, 36, 2, 2);
        const QRect screen = w->screen()->availableGeometry();
        const std::string where = std::string(GetParam()) + " " + what;
        // Checks the conditions of the run itself: 1920 / 2 = 960 and 1080 / 2 = 540. On a larger
        // screen the checks below could pass for windows that are too big.
        EXPECT_EQ(screen.size(), QSize(960, 540)) << where;
        // The position is the real one, the size is the contents plus the margins: 4 wider and 38
        // higher. Contents of 900 x 500 count as 904 x 538, which fits only if the window starts
        // at most 2 pixels from the top.
        const QRect frame(w->frameGeometry().topLeft(), w->geometry().size().grownBy(wm));
        EXPECT_TRUE(screen.contains(frame)) << where << ": opens at " << frame.width() << "x" << frame.height() << "+"
                                            << frame.x() << "+" << frame.y();
        // Takes the larger of the hinted least size and the one set on the widget, for width and
        // height apart. A widget without a hint reports -1, which the set minimum replaces. The
        // margins are not counted here.
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_LE(least.width(), screen.width()) << where << ": at least " << least.width() << " wide";
        EXPECT_LE(least.height(), screen.height()) << where << ": at least " << least.height() << " high";
        // The object outlives the close: the statistics window is shown and measured a second
        // time, and the main window stays the parent of later dialogs.
        w->close();
    }
};

TEST_P(WindowsFit, EveryWindowOpensWholeOnTheScreen) {
    ExpectFits(window.get(), "main window");
    ScriptedChoiceDialogs dialogs;
    {
        // These windows live on the stack and also have parents, so they must be gone before their
        // parent is, or it would delete them too. Within a block the last one made goes first:
        // advanced before setup.
        tukan::Setup setup(state, *window, dialogs, window.get());
        ExpectFits(&setup, "Setup");
        AdvancedSetupDialog advanced(state, *window, dialogs, &setup);
        ExpectFits(&advanced, "Advanced Setup");
    }
    {
        NewVehicle added(state, window.get());
        ExpectFits(&added, "New Vehicle");
        NewVehicle edited(state, window.get(), 1);
        ExpectFits(&edited, "Edit Vehicle");
        ChooseVehicle list(state, window.get());
        ExpectFits(&list, "vehicle list");
    }
    {
        StatisticsWindow statistics(state, window.get());
        ExpectFits(&statistics, "Statistics");
        // Calculated, with the line that names the rows the range leaves out.
        statistics.show();
        // ExpectFits has closed the window, so it is shown again above to take the click.
        QTest::mouseClick(Find<QAbstractButton>(&statistics, "ReCalcButton"), Qt::LeftButton);
        ExpectFits(&statistics, "Statistics calculated");
        Sorter sorter(state, *window, window.get());
        ExpectFits(&sorter, "Sort Table");
        reminders::RemindersWindow reminders(state, window.get());
        ExpectFits(&reminders, "Reminders");
        reminders::ReminderDialog reminder(state, reminders::Reminder{}, reminders::SoonDefaults{}, window.get());
        ExpectFits(&reminder, "Reminder");
    }
    {
        EarlierVersions versions(state, {"ABC123.1DT", VersionedFile::Kind::Table, Gasoline}, OpenTableRows(state),
                                 [](const std::string&) { return false; }, window.get());
        ExpectFits(&versions, "Earlier Versions");
        attachments::AttachmentsDialog attached(state, *window, *window->Attachments(), 1, window.get());
        ExpectFits(&attached, "Attachments");
        transfer::ExportDialog exporter(state, window.get());
        ExpectFits(&exporter, "Export to CSV");
        // A heading line and one row that adds up: 10 gallons at 3.00 make the 30.00 of the last
        // column.
        transfer::ImportDialog importer(state, *window,
                                        "Date,Odometer,Gallons,Price per unit,Total cost\n2024-01-05,1500,10,3.00,30.00\n",
                                        "logbook.csv", window.get());
        ExpectFits(&importer, "Import History");
        transfer::ImportReport report(state, "Import of \"logbook.csv\"\r\n", window.get());
        ExpectFits(&report, "Import Report");
        AboutBox about(window.get());
        ExpectFits(&about, "About");
    }
    {
        compare::FleetVehicle car, truck;
        car.vehicle = state.CurrentVehicle;
        truck.vehicle = {"Truck", "TRK1", "7/1/20", "12000"};
        compare::CompareWindow comparison(state, {car, truck}, window.get());
        ExpectFits(&comparison, "Compare Vehicles");
    }
    {
        RowQuestion q;
        q.fileName = "ABC123.1DT";
        q.text = "ABC123.1DT was changed by another program after Tukan read it.";
        q.headings = {"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes"};
        q.oursTitle = "Here";
        q.theirsTitle = "There";
        const std::string a = "\"1/5/25\",210,530.5,10.2,1.159,\"A\"";
        // Twelve rows fill the chooser. Each text has six fields, one for each heading, and is the
        // same in all three places of its row.
        for (int i = 0; i < 12; ++i) q.rows.push_back({a, a, a});
        RowChoiceDialog chooser(q, window.get());
        ExpectFits(&chooser, "row chooser");
    }
    // The windows above were opened in Gasoline mode, so the switch to Insurance comes only after
    // them.
    state.CurrentMode = Insurance;
    window->RefreshMainWindow(0);
    {
        TableFiller filler(state, *window, window.get());
        ExpectFits(&filler, "Table Filler");
    }
    {
        GraphVehicle shown{{"My Car", "ABC123", "1/15/95", "850.0"}, {}};
        GraphWindow graphs(shown, ExpenseTables{}, prompter, 2026);
        ExpectFits(&graphs, "Graphs");
        HelpViewer help;
        help.Open(QStringLiteral(TUKAN_MANUAL));
        ExpectFits(&help, "help");
    }
}

// Each language runs the whole test with a fixture of its own. Its code ends the test's name, as
// in EveryWindowOpensWholeOnTheScreen/de.
INSTANTIATE_TEST_SUITE_P(Languages, WindowsFit, ::testing::Values("en", "de", "fr", "es", "it", "nl", "pt"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tukan::test
