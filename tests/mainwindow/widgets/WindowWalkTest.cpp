#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "history/EarlierVersions.h"
#include "platform/History.h"
#include "compare/CompareWindow.h"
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
#include "units/UnitsFile.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/VehicleList.h"
#include "support/EuroVehicle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTabWidget>

#include <fstream>
#include <regex>
#include <set>

namespace tukan {
namespace {

using test::Str;

const VehicleUnits kEuro = tukan::test::KmEuroUnits();

// Every text a window shows: titles, labels, buttons, boxes and their
// placeholders, list entries, group titles, tabs, the cells and headings of
// its grids and lists and the text of its text areas. The controls named in
// `theFiles` say what a file being read holds (its units, its date order)
// and are left out.
std::vector<std::string> TextsOf(QWidget* window, const std::set<QString>& theFiles = {}) {
    std::vector<std::string> t{Str(window->windowTitle())};
    auto put = [&](const QString& s) {
        if (!s.isEmpty()) t.push_back(Str(s));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (theFiles.count(w->objectName())) continue;
        put(w->accessibleName());
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) put(p->toPlainText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) put(tabs->tabText(i));
        }
        if (auto* l = qobject_cast<QLabel*>(w)) put(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) put(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) put(g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            put(e->text());
            put(e->placeholderText());
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) put(c->itemText(i));
        }
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* m = v->model();
            if (!m) continue;
            for (int c = 0; c < m->columnCount(); ++c) put(m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < std::min(m->rowCount(), 20); ++r) {
                for (int c = 0; c < m->columnCount(); ++c) put(m->index(r, c).data().toString());
            }
        }
    }
    return t;
}

// The US words, the dollar, a month/day/year date (a day above 12 in the
// middle) or form, and a decimal point (one that no thousands group follows)
// that a km / € / comma / day.month.year vehicle never shows.
void ExpectNoUsTexts(QWidget* window, const std::string& which, const std::set<QString>& theFiles = {}) {
    static const std::regex us(R"(\$|\bMi\.|\bmiles?\b|\bMiles?\b|\bgallons?\b|\bGallons?\b|\bGal\.|\bMPG\b|)"
                               R"(\b\d{1,2}/(1[3-9]|2\d|3[01])/\d{2,4}\b|\bm/d/y|\bmonth/day/year\b|)"
                               R"(\b\d+\.(\d{1,2}|\d{4,})\b)");
    for (const std::string& text : TextsOf(window, theFiles)) {
        EXPECT_FALSE(std::regex_search(text, us)) << which << ": \"" << text << "\"";
    }
}

struct WindowWalkTest : test::StateFixture {
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // Started on 21 June 2010 at 46 km; fill-ups on 21 June and 23 July 2010.
        Write(kVehicleListFile, "\"Golf\",\"M123AB\",\"6/21/10\",\"46.0\"\r\n");
        Write("M123AB.1DT", "\"Golf\",\"6/21/10\",\"46.0\"\r\n"
                            "\"6/21/10\",46,612,40,1.427,\"Shell\"\r\n"
                            "\"7/23/10\",612,1140.5,38.5,1.459,\"[partial]\"\r\n");
        Write("M123AB.2DT", "\"Golf\",\"6/21/10\",\"46.0\"\r\n\"6/25/10\",700,\"Oil\",\"\",89.5,\"\"\r\n");
        // A version of the fill-ups replaced at 13:05:40 on 22 December 2026, before the second was typed.
        const auto kept = VersionFolder(folder.Path(), "M123AB.1DT");
        std::filesystem::create_directories(kept);
        std::ofstream(kept / VersionName(std::chrono::local_days{std::chrono::year{2026} / 12 / 22} +
                                         std::chrono::hours{13} + std::chrono::minutes{5} + std::chrono::seconds{40}),
                      std::ios::binary)
            << "\"Golf\",\"6/21/10\",\"46.0\"\r\n\"6/21/10\",46,612,40.12,1.427,\"Shell\"\r\n";
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "M123AB", kEuro));
        state.CurrentVehicle = {"Golf", "M123AB", "6/21/10", "46.0"};
        state.CurrentUnits = kEuro;
        state.CurrentMode = Gasoline;
        window = std::make_unique<MainWindow>(state);
        test::ShowActive(window.get());
        if (HasFatalFailure()) return;
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }
};

TEST_F(WindowWalkTest, EveryWindowOfAKmEuroCommaDayMonthYearVehicleSpeaksItsStyle) {
    // The grid and the status line after a sort by a heading.
    window->Grid()->horizontalHeader()->sectionClicked(GasColumn::Gallons - 1);
    QApplication::processEvents();
    EXPECT_EQ(Str(window->statusBar()->currentMessage()), "Sorted by L, ascending");
    ExpectNoUsTexts(window.get(), "main window");

    state.CurrentMode = Insurance;
    window->RefreshMainWindow(0);
    TableFiller filler(state, *window, window.get());
    filler.show();
    ExpectNoUsTexts(&filler, "Table Filler");
    filler.close();

    state.CurrentMode = Gasoline;
    window->RefreshMainWindow(0);
    Sorter sorter(state, *window, window.get());
    sorter.show();
    ExpectNoUsTexts(&sorter, "Sort Table");
    sorter.close();

    test::ScriptedChoiceDialogs dialogs;
    tukan::Setup setup(state, *window, dialogs, window.get());
    setup.show();
    ExpectNoUsTexts(&setup, "Setup");
    setup.close();

    StatisticsWindow statistics(state, window.get());
    statistics.show();
    QTest::mouseClick(test::Find<QAbstractButton>(&statistics, "ReCalcButton"), Qt::LeftButton);
    ExpectNoUsTexts(&statistics, "Statistics");
    statistics.close();

    ChooseVehicle list(state, window.get());
    list.show();
    QApplication::processEvents();
    ExpectNoUsTexts(&list, "vehicle list");
    list.close();

    EarlierVersions versions(state, {"M123AB.1DT", VersionedFile::Kind::Table, Gasoline}, OpenTableRows(state),
                             [](const std::string&) { return false; }, window.get());
    versions.show();
    QApplication::processEvents();
    EXPECT_EQ(Str(test::Find<QTreeWidget>(&versions, "VersionList")->topLevelItem(0)->text(0)), "22/12/2026 13:05:40");
    EXPECT_EQ(Str(test::Find<QPlainTextEdit>(&versions, "VersionChanges")->toPlainText()),
              "+ 23/7/10 | 612 | 1140,5 | 38,5 | 1,459 | [partial]\n"
              "~ 21/6/10 | 46 | 612 | 40,12 | 1,427 | Shell\n"
              "  now 21/6/10 | 46 | 612 | 40 | 1,427 | Shell\n");
    ExpectNoUsTexts(&versions, "Earlier Versions");
    versions.close();

    transfer::ExportDialog exporter(state, window.get());
    exporter.show();
    // The plain form says how it writes numbers and dates for any program; the other is the vehicle's.
    EXPECT_EQ(Str(test::Find<QAbstractButton>(&exporter, "VehicleStyleOption")->text()),
              "As this vehicle writes numbers, for a spreadsheet: 1234,5 and 15/4/2025, semicolons between the fields");
    ExpectNoUsTexts(&exporter, "Export to CSV", {"PlainNumbersOption"});
    exporter.close();

    // A phone app's fill-up of 14 August 2010: 38,50 L for 54,94 EUR at 1.650 km.
    transfer::ImportDialog importer(state, *window,
                                    "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Note;Company\n"
                                    "\"14.08.2010\";\"1.650\";\"509,5\";\"38,50\";\"54,94\";\"EUR\";\"1\";\"\";\"Aral\"\n",
                                    "spritmonitor.csv", window.get());
    importer.show();
    QApplication::processEvents();
    std::string report;
    const QAbstractItemModel* rows = test::Find<QAbstractItemView>(&importer, "PreviewGasoline")->model();
    EXPECT_EQ(Str(rows->index(0, 1).data().toString()) + " " + Str(rows->index(0, 5).data().toString()), "14/8/2010 1,427");
    // The boxes that say what the file holds name its units and order, whatever the vehicle's.
    ExpectNoUsTexts(&importer, "Import History", {"DistanceBox", "VolumeBox", "DateOrderBox", "DecimalBox"});
    // The report after the import.
    test::OnNextModal([&](QWidget* w) {
        ExpectNoUsTexts(w, "Import Report");
        report = Str(test::Find<QPlainTextEdit>(w, "ReportText")->toPlainText());
        w->close();
    });
    QTest::mouseClick(test::Find<QAbstractButton>(&importer, "ImportButton"), Qt::LeftButton);
    EXPECT_NE(report.find("Gasoline: 1"), std::string::npos) << report;
    window->RefreshMainWindow(0);

    // Reminders: an oil change due on 13 June 2027 or at 20.000 km, every 6 months or 5.000 km.
    Write("M123AB.RMD", "\"Tukan Reminders\",1\r\n"
                        "\"Oil change\",2,\"6/13/2027\",20000,6,5000.5,\"from done\",,250.5,\"12/14/2026\",15000.5,\r\n");
    reminders::RemindersWindow remindersWindow(state, window.get());
    remindersWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(Str(test::Find<QLabel>(&remindersWindow, "CurrentMileageLabel")->text()), "1.650,0");
    ExpectNoUsTexts(&remindersWindow, "Reminders");
    remindersWindow.close();
    reminders::Reminder oil;
    oil.Text = "Oil change";
    oil.DueDate = std::chrono::year{2027} / 6 / 13;
    oil.DueMileage = 20000;
    oil.RepeatMiles = 5000.5;
    oil.SoonMiles = 250.5;
    reminders::ReminderDialog reminder(state, oil, reminders::SoonDefaults{30, 500.5}, window.get());
    reminder.show();
    ExpectNoUsTexts(&reminder, "Reminder");
    reminder.close();

    AdvancedSetupDialog advanced(state, *window, dialogs, window.get());
    advanced.show();
    ExpectNoUsTexts(&advanced, "Advanced Setup");
    advanced.close();

    NewVehicle edit(state, window.get(), 1);
    edit.show();
    // The units' boxes offer every unit, mark and order there is.
    ExpectNoUsTexts(&edit, "Edit Vehicle",
                    {"EnergyBox", "DistanceBox", "VolumeBox", "EconomyBox", "SecondEconomyBox", "CurrencyPlaceBox",
                     "DecimalMarkBox", "DateOrderBox"});
    edit.close();

    compare::CompareWindow comparison(
        state, compare::ReadFleet(files, compare::ListedVehicles(state), state.CurrentYear()), window.get());
    comparison.show();
    QApplication::processEvents();
    ExpectNoUsTexts(&comparison, "Compare Vehicles");
    comparison.close();
}

} // namespace
} // namespace tukan
