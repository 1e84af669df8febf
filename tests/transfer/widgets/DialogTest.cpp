/*
 * Drives the import and export dialogs and the import report as a user would, finding widgets by
 * object name. A test prepares the state or the vehicle's files, opens a dialog, changes its
 * choices, and reads the preview, the folder listing or the prompter's recorded boxes. Import
 * tests follow the way from detected format through options to a rebuilt preview. Export tests
 * compare whole CSV files.
 */
#include "transfer/ExportDialog.h"
#include "transfer/ImportDialog.h"

#include "transfer/Fixtures.h"
#include "support/RecordingMainView.h"
#include "support/EuroVehicle.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace tukan::transfer {
namespace {

using test::Find;
using test::Str;
using namespace fixtures;

// First line of the table files that tests write by hand, with the records following it.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

struct Dialogs : test::StateFixture {
    // Bound to the fixture's state, which the base class constructs first and destroys last.
    test::RecordingMainView view{state};
    void SetUp() override { UseVehicle(); }

    static std::vector<std::string> Tabs(QTabWidget* t) {
        std::vector<std::string> v;
        for (int i = 0; i < t->count(); ++i) v.push_back(Str(t->tabText(i)));
        return v;
    }
    // Joins the cells of one row with bars, so an empty cell shows as two bars side by side. The
    // row counts from 0, unlike the rows of state.TableData below, which count from 1.
    static std::string Row(QTableView* t, int r) {
        const QAbstractItemModel* m = t->model();
        std::string s;
        for (int c = 0; c < m->columnCount(); ++c) s += (c ? "|" : "") + Str(m->data(m->index(r, c)).toString());
        return s;
    }
};

TEST_F(Dialogs, ThePreviewShowsTheReadingAndTheRowsThenImportsAndReports) {
    ImportDialog d(state, view, kDrivvo, "drivvo.csv", nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Str(d.windowTitle()), "Tukan:  Import History");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "FormatBox")->currentText()), "Drivvo");
    EXPECT_EQ(Str(Find<QLabel>(&d, "EncodingLabel")->text()), "UTF-8");
    EXPECT_EQ(Str(Find<QLabel>(&d, "SeparatorLabel")->text()), "comma");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "DistanceBox")->currentText()), "Kilometres");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "VolumeBox")->currentText()), "Litres");
    EXPECT_FALSE(Find<QComboBox>(&d, "VehicleBox")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(&d, "ColumnsGroup")->isVisible());
    EXPECT_TRUE(Find<QWidget>(&d, "CategoriesGroup")->isVisible());
    auto* tabs = Find<QTabWidget>(&d, "PreviewTabs");
    EXPECT_EQ(Tabs(tabs), (std::vector<std::string>{"Gasoline (2)", "Maintenance (2)", "Insurance (1)", "Other (1)",
                                                    "Source lines (6)"}));
    // The figures are already the vehicle's: 40000 and 40500 km come to 24854.8 and 25165.5 miles,
    // 40 L to 10.567 gallons, and 1.459 a litre to 5.5229 a gallon.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewGasoline"), 1),
              "3|3/10/2024|24854.8|25165.5|10.567|5.5229|Shell; full tank");
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewLines"), 1),
              "4|new, with a warning|Gasoline|" + std::string("first fill-up: distance since the one before "
                                                              "is not known; partial fill-up"));
    EXPECT_EQ(Str(Find<QLabel>(&d, "SummaryLabel")->text()),
              "6 new rows (1 with a warning), 0 already in the tables, 0 skipped. "
              "Amounts are taken as they stand: currencies are not converted.");
    // Nothing is written while the preview is up.
    EXPECT_EQ(Listing(), "");

    std::string report;
    // Must be set before the click on Import: the report is modal, so the click returns only once
    // this handler has closed it. The text is copied out because the report's widgets are not to
    // be used after that.
    test::OnNextModal([&](QWidget* w) {
        EXPECT_EQ(Str(w->objectName()), "ImportReport");
        report = Str(Find<QPlainTextEdit>(w, "ReportText")->toPlainText());
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(&d, "ImportButton"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Only the start is compared, cut inside "Insurance"; 93 is the length of the expected text.
    EXPECT_EQ(report.substr(0, 93), "Import of \"drivvo.csv\" (Drivvo) into My Car\n\nRows added:\n  Gasoline: 2\n  "
                                    "Maintenance: 2\n  Ins");
    // One file for each of the four tables that took rows, and none for the empty ones.
    EXPECT_EQ(Listing(), "ABC123.1DT;ABC123.2DT;ABC123.3DT;ABC123.6DT;");
}

TEST_F(Dialogs, TheDateOrderIsAskedWhenTheDatesFitBoth) {
    // No number in these dates is above 12, so each reads as month first or day first, and the
    // file alone cannot settle it.
    const std::string file = "Date,Odometer,Gallons,Price\n01/02/2024,100,5,3\n03/04/2024,200,5,3\n";
    ImportDialog d(state, view, file, "log.csv", nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Str(Find<QComboBox>(&d, "FormatBox")->currentText()), "Other CSV file");
    EXPECT_TRUE(Find<QWidget>(&d, "ColumnsGroup")->isVisible());
    EXPECT_FALSE(Find<QWidget>(&d, "CategoriesGroup")->isVisible());
    EXPECT_EQ(Str(Find<QComboBox>(&d, "ColumnBox1")->currentText()), "Date");
    // The boxes are numbered by the field they fill, not by the file's columns: Gallons is the
    // third column here but belongs to box 6.
    EXPECT_EQ(Str(Find<QComboBox>(&d, "ColumnBox6")->currentText()), "Gallons");
    // This pointer and the one to the import button are used again after the preview is rebuilt,
    // so the dialog has to update these widgets in place rather than replace them.
    auto* order = Find<QComboBox>(&d, "DateOrderBox");
    EXPECT_EQ(Str(order->currentText()), "(choose: the dates fit both)");
    auto* import = Find<QPushButton>(&d, "ImportButton");
    EXPECT_FALSE(import->isEnabled());
    EXPECT_NE(Str(Find<QLabel>(&d, "SummaryLabel")->text()).find("Choose the date order"), std::string::npos);

    order->setCurrentIndex(2); // day first
    EXPECT_EQ(Str(order->currentText()), "Day first (d/m/y)");
    // The "choose" entry goes away once an order is picked, which moves the others up: day first
    // was index 2 and is now 1.
    EXPECT_EQ(order->count(), 2);
    EXPECT_TRUE(import->isEnabled());
    // 01/02/2024 read day first is 1 February, shown month first for this vehicle. The first
    // fill-up has no earlier reading, so its start equals its end and the note says the distance
    // is unknown.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewGasoline"), 0), "2|2/1/2024|100|100|5.000|3|[first: distance unknown]");

    // Litres chosen, then the price column mapped away: the rows lose their
    // price and keep the unit and the date order.
    Find<QComboBox>(&d, "VolumeBox")->setCurrentIndex(1);
    // 5 L are 1.321 US gallons, and 3 a litre is 11.3562 a gallon.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewGasoline"), 0), "2|2/1/2024|100|100|1.321|11.3562|[first: distance unknown]");
    // Entry 0 leaves the field without a column. The new mapping rebuilds the rows, which must not
    // reset the litres or the day-first order chosen above.
    Find<QComboBox>(&d, "ColumnBox7")->setCurrentIndex(0);
    EXPECT_EQ(Str(Find<QComboBox>(&d, "VolumeBox")->currentText()), "Litres");
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewGasoline"), 0), "2|2/1/2024|100|100|1.321||[first: distance unknown]");
}

TEST_F(Dialogs, ACategoryMovedToAnotherTable) {
    ImportDialog d(state, view, kDrivvo, "drivvo.csv", nullptr);
    test::ShowActive(&d);
    auto* table = Find<QTableWidget>(&d, "CategoryTable");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(Str(table->item(2, 0)->text()), "Parking");
    // Box names count from 1 and table rows from 0, so CategoryBox3 belongs to the Parking row at
    // index 2.
    auto* box = Find<QComboBox>(&d, "CategoryBox3");
    EXPECT_EQ(Str(box->currentText()), "Other");
    box->setCurrentIndex(box->findText("DMV"));
    // Other loses its only row and with it its tab. DMV gains one, and the tab of source lines
    // stays last.
    EXPECT_EQ(
        Tabs(Find<QTabWidget>(&d, "PreviewTabs")),
        (std::vector<std::string>{"Gasoline (2)", "Maintenance (2)", "Insurance (1)", "DMV (1)", "Source lines (6)"}));
}

// A refused table's tab says how many rows it would have taken, and shows none.
TEST_F(Dialogs, ARefusedTableSaysWhatItWouldHaveTaken) {
    // The last record is short: the Maintenance table cannot be read.
    Write("ABC123.2DT", kHeader + "\"1/5/24\",100,\"Oil\"\r\n");
    ImportDialog d(state, view, kDrivvo, "drivvo.csv", nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Tabs(Find<QTabWidget>(&d, "PreviewTabs")),
              (std::vector<std::string>{"Gasoline (2)", "Maintenance (2) refused", "Insurance (1)", "Other (1)",
                                        "Source lines (6)"}));
    EXPECT_EQ(Find<QTableView>(&d, "PreviewMaintenance")->model()->rowCount(), 0);
    // The lines that were to go to the refused table stay in the list as skipped, with the reason,
    // while the other tables keep their rows.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewLines"), 2),
              "8|skipped|Maintenance|the Maintenance table's file could not be read (Input past end of file)");
}

TEST_F(Dialogs, TheUserOverridesTheDetectedFormat) {
    // A LubeLogger gas file read as a generic one: its columns to map, the same rows.
    ImportDialog d(state, view, fixtures::kLubeLoggerGas, "gas.csv", nullptr);
    test::ShowActive(&d);
    auto* format = Find<QComboBox>(&d, "FormatBox");
    EXPECT_EQ(Str(format->currentText()), "LubeLogger gas records");
    EXPECT_FALSE(Find<QWidget>(&d, "ColumnsGroup")->isVisible());
    format->setCurrentIndex(format->findText("Other CSV file"));
    EXPECT_TRUE(Find<QWidget>(&d, "ColumnsGroup")->isVisible());
    // The headings are matched to fields by name: FuelConsumed lands in the box that held Gallons
    // for the other file.
    EXPECT_EQ(Str(Find<QComboBox>(&d, "ColumnBox6")->currentText()), "FuelConsumed");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "DecimalBox")->currentText()), "Comma (12,5)");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "DateOrderBox")->currentText()), "Day first (d/m/y)");
    // The preview is in the vehicle's own style, month first with a decimal point, although the
    // file is read day first with a comma.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewGasoline"), 0), "2|1/6/2024|1200|1200|41.370|1.720|[first: distance unknown]");
}

TEST_F(Dialogs, TheReportIsSavedAsText) {
    ImportReport r(state, "Line 1\r\nLine 2\r\n", nullptr);
    // The text box holds plain line feeds, so saving has to write the text the report was given,
    // not what the box returns, to keep the CR LF line ends.
    EXPECT_EQ(Str(Find<QPlainTextEdit>(&r, "ReportText")->toPlainText()), "Line 1\nLine 2\n");
    // Calls the save step with a path directly, so no file chooser opens.
    r.OnSave((folder.Path() / "report.txt").string());
    EXPECT_EQ(Read("report.txt"), "Line 1\r\nLine 2\r\n");
}

TEST_F(Dialogs, ExportWritesTheChosenTablesAndSaysSo) {
    Write("ABC123.1DT", kHeader + "\"1/5/24\",210,530.5,10.2,1.159,\"\"\r\n");
    state.CurrentMode = Maintenance;
    // SetText takes the column, then the row: column 1 is the date and column 3 the service. These
    // cells exist only in memory, while the Gasoline row above is only on disk, so the export of
    // all tables has to draw on both.
    state.TableData.SetText(1, 1, "2/2/24");
    state.TableData.SetText(3, 1, "Oil");
    ExportDialog d(state, nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Str(Find<QRadioButton>(&d, "OpenTableOption")->text()), "The open table: Maintenance");
    EXPECT_TRUE(Find<QRadioButton>(&d, "OpenTableOption")->isChecked());
    Find<QRadioButton>(&d, "AllTablesOption")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(&d, "ExportButton"), Qt::LeftButton);
    // Six files, though four of the tables are empty. No .2DT file appears: exporting the open
    // table does not save it.
    EXPECT_EQ(Listing(), "ABC123 - DMV.csv;ABC123 - Gasoline.csv;ABC123 - Insurance.csv;ABC123 - Maintenance.csv;"
                         "ABC123 - Other.csv;ABC123 - Purchase.csv;ABC123.1DT;");
    // The last four columns are worked out: 530.5 - 210 = 320.5 miles, 320.5 / 10.2 = 31.42 MPG,
    // 10.2 x 1.159 = 11.82 cost, and 11.82 / 320.5 = 0.037 a mile.
    EXPECT_EQ(Read("ABC123 - Gasoline.csv"), "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
                                             "2024-01-05,210.0,530.5,10.2,1.159,,320.5,31.42,0.037,11.82\r\n");
    EXPECT_EQ(Read("ABC123 - Maintenance.csv"),
              "Date,Mileage,Service Performed,Mechanic,Cost,Notes\r\n2024-02-02,,Oil,,,\r\n");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // Only the opening words are compared, since the folder after them differs from run to run.
    EXPECT_EQ(prompter.boxes[0].text.substr(0, 12), "Exported to ");
    EXPECT_NE(prompter.boxes[0].text.find("\rABC123 - Gasoline.csv: 1 row\r"), std::string::npos);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Dialogs, ExportAsksBeforeReplacingAndChecksTheRange) {
    state.CurrentMode = Gasoline;
    state.TableData.SetText(1, 1, "2/2/24");
    Write("ABC123 - Gasoline.csv", "old");
    ExportDialog d(state, nullptr);
    test::ShowActive(&d);
    Find<QCheckBox>(&d, "RangeCheck")->setChecked(true);
    // 2024 is a leap year, so 29 February would pass and the 30th does not.
    Find<QLineEdit>(&d, "FromBox")->setText("2/30/24");
    d.OnExport();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "February 2024 has 29 days.");
    // The wrong text stays in the box to be corrected, and the dialog can be asked to export
    // again.
    EXPECT_EQ(Str(Find<QLineEdit>(&d, "FromBox")->text()), "2/30/24");
    Find<QLineEdit>(&d, "FromBox")->setText("1/1/24");
    // Answers are queued before the call that asks for them. The count of boxes shows the order of
    // the checks: the bad range gave one box and no question about replacing, and the good one
    // gives only that question.
    prompter.Queue(Answer::No);
    d.OnExport();
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "These files are there already:\rABC123 - Gasoline.csv\rReplace them?");
    EXPECT_EQ(prompter.boxes[1].caption, "Tukan Warning");
    EXPECT_EQ(Read("ABC123 - Gasoline.csv"), "old");
    prompter.Queue(Answer::Yes);
    d.OnExport();
    // With the To box empty the range has no end, so 2 February passes. A row holding only a date
    // still gets all ten columns, with the worked-out ones blank.
    EXPECT_EQ(Read("ABC123 - Gasoline.csv"), "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
                                             "2024-02-02,,,,,,,,,\r\n");
}

// A day/month/year vehicle types the range in its order: "1/3/24" is 1 March.
TEST_F(Dialogs, ExportReadsTheRangeInTheVehiclesDateOrder) {
    state.CurrentUnits = test::KmEuroUnits();
    state.CurrentMode = Insurance;
    // The table keeps its dates month first whatever the vehicle's order, so these are 2 February,
    // 1 March and 3 April.
    for (const auto& [date, what] : {std::pair{"2/2/24", "Feb"}, {"3/1/24", "Mar"}, {"4/3/24", "Apr"}}) {
        const int r = what[0] == 'F' ? 1 : what[0] == 'M' ? 2 : 3;
        state.TableData.SetText(1, r, date);
        state.TableData.SetText(2, r, what);
        state.TableData.SetText(3, r, "10");
    }
    ExportDialog d(state, nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Str(Find<QLineEdit>(&d, "FromBox")->placeholderText()), "day/month/year, for example 15/4/25");
    EXPECT_EQ(Str(Find<QLineEdit>(&d, "ToBox")->placeholderText()), "day/month/year, for example 15/4/25");
    Find<QCheckBox>(&d, "RangeCheck")->setChecked(true);
    // Points serve as separators too. Read month first, this would be 3 January and would let the
    // February row in.
    Find<QLineEdit>(&d, "FromBox")->setText("1.3.24");
    // As day/month/year this asks for month 13, so it is refused rather than read month first.
    Find<QLineEdit>(&d, "ToBox")->setText("3/13/24");
    d.OnExport();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Type the date as day/month/year, for example 15/4/25.");
    EXPECT_EQ(Str(Find<QLineEdit>(&d, "ToBox")->text()), "3/13/24");
    EXPECT_FALSE(folder.Has("ABC123 - Insurance.csv"));
    Find<QLineEdit>(&d, "ToBox")->setText("31/3/24");
    d.OnExport();
    // The plain form keeps year-first dates and a decimal point even for a vehicle that uses a
    // comma. The 1 March row falls on the From date, which is included.
    EXPECT_EQ(Read("ABC123 - Insurance.csv"), "Date,Description,Cost\r\n2024-03-01,Mar,10.00\r\n");
}

// An export written as the km, comma vehicle writes numbers, its dates all
// fitting both orders, is read in the vehicle's order, and the preview says so
// until the owner chooses the order.
TEST_F(Dialogs, TheVehiclesOwnExportIsReadInItsDateOrder) {
    state.CurrentUnits = test::KmEuroUnits();
    ImportDialog d(state, view, "Date;Description;Cost\r\n3/1/2024;Liability;480,25\r\n", "ABC123 - Insurance.csv",
                   nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(Str(Find<QComboBox>(&d, "FormatBox")->currentText()), "Tukan export");
    EXPECT_EQ(Str(Find<QComboBox>(&d, "DateOrderBox")->currentText()), "Day first (d/m/y)");
    // Day first, 3/1/2024 is 3 January, and the preview writes it back in that same order.
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewInsurance"), 0), "2|3/1/2024|Liability|480,25");
    const std::string note = "The file's dates fit both orders: they are read as day/month/year, the vehicle's order, "
                             "in which Tukan wrote them.";
    EXPECT_NE(Str(Find<QLabel>(&d, "SummaryLabel")->text()).find(note), std::string::npos);
    // Index 0 is month first here because the box has no "choose" entry: the vehicle's order has
    // already settled the question. The same text now means 1 March, which the preview shows as
    // 1/3/2024.
    Find<QComboBox>(&d, "DateOrderBox")->setCurrentIndex(0);
    EXPECT_EQ(Str(Find<QComboBox>(&d, "DateOrderBox")->currentText()), "Month first (m/d/y)");
    EXPECT_EQ(Row(Find<QTableView>(&d, "PreviewInsurance"), 0), "2|1/3/2024|Liability|480,25");
    EXPECT_EQ(Str(Find<QLabel>(&d, "SummaryLabel")->text()).find(note), std::string::npos);
}

// The plain form is chosen until the owner picks the one for a spreadsheet.
TEST_F(Dialogs, ExportAsTheVehicleWritesNumbers) {
    state.CurrentUnits = test::KmEuroUnits();
    state.CurrentMode = Maintenance;
    // Held month first, so this is 2 March and is exported as 2/3/2025.
    state.TableData.SetText(1, 1, "3/2/25");
    state.TableData.SetText(2, 1, "41500");
    state.TableData.SetText(3, 1, "Oil; filter");
    state.TableData.SetText(5, 1, "89.5");
    ExportDialog d(state, nullptr);
    test::ShowActive(&d);
    auto* plain = Find<QRadioButton>(&d, "PlainNumbersOption");
    auto* styled = Find<QRadioButton>(&d, "VehicleStyleOption");
    EXPECT_TRUE(plain->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&d, "OpenTableOption")->isChecked());
    QTest::mouseClick(styled, Qt::LeftButton);
    // The forms do not take turns with the tables' choice.
    EXPECT_TRUE(styled->isChecked());
    EXPECT_FALSE(plain->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&d, "OpenTableOption")->isChecked());
    QTest::mouseClick(Find<QPushButton>(&d, "ExportButton"), Qt::LeftButton);
    // The decimal comma goes with a semicolon between fields, so the text that contains a
    // semicolon is quoted. The odometer is written with one decimal and the cost with two.
    EXPECT_EQ(Read("ABC123 - Maintenance.csv"),
              "Date;Odometer;Service Performed;Mechanic;Cost;Notes\r\n2/3/2025;41500,0;\"Oil; filter\";;89,50;\r\n");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
} // namespace tukan::transfer
