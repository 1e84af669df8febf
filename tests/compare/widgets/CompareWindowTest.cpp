/*
 * Drives the comparison window through its controls, found by object name, and reads the result
 * back from the grid, the labels, the chart description and the recorded message boxes. Most tests
 * hand the vehicles straight to the window and pick the year 2026, so the figures can be worked
 * out by hand. The last two go through CompareMenu instead, which gathers the vehicles from files
 * in the test folder and opens the window itself. Export and print are caught by replacing the
 * window's callbacks before the buttons are clicked.
 */
#include "compare/CompareMenu.h"
#include "compare/CompareChart.h"
#include "compare/CompareWindow.h"

#include "compare/CompareFixture.h"
#include "support/RecordingMainView.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace tukan::compare {
namespace {

using namespace test;
using tukan::test::Find;
using tukan::test::Str;

struct CompareWindowTest : tukan::test::StateFixture {
    // Reads through the model, so a row number means the row as currently sorted and filtered, not
    // the order in which the vehicles were passed in.
    std::string Cell(const CompareWindow& w, int row, int column) const {
        return Str(w.Grid()->model()->index(row, column).data().toString());
    }
    // Totals rows are included and have an empty plate, which is why the expected lists end in "".
    std::vector<std::string> Plates(const CompareWindow& w) const {
        std::vector<std::string> plates;
        for (int r = 0; r < w.Grid()->model()->rowCount(); ++r) plates.push_back(Cell(w, r, Plate));
        return plates;
    }
    // Index 1 selects a calendar year. A spin box sends no signal when it is given the value it
    // already holds, so the change of the period box alone must also bring the grid up to date.
    void ChooseYear(CompareWindow& w, int year) {
        Find<QComboBox>(&w, "PeriodBox")->setCurrentIndex(1);
        Find<QSpinBox>(&w, "YearBox")->setValue(year);
    }
};

TEST_F(CompareWindowTest, ShowsEachVehicleAndTheTotalsForTheYearChosen) {
    CompareWindow w(state, {CarA(), CarB(), CarC()}, nullptr);
    // The last 12 months by default: 12/23/2025 to 12/22/2026, without A's fill-up of 12/1/25.
    EXPECT_EQ(Str(Find<QLabel>(&w, "CompareStatusLabel")->text()), "Compared 3 vehicles from 12/23/2025 to 12/22/2026");
    ChooseYear(w, 2026);
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"AAA1", "BBB2", "CCC3", ""}));
    EXPECT_EQ(Cell(w, 0, VehicleName), "Blue Civic");
    EXPECT_EQ(Cell(w, 0, EconomyOwn), "27.3 MPG");
    EXPECT_EQ(Cell(w, 2, DistanceOwn), kDash);
    EXPECT_EQ(Cell(w, 3, VehicleName), "Totals");
    // $792 + $20,064 + $500 = $21,356.
    EXPECT_EQ(Cell(w, 3, TotalCost), "$21,356.00");
    EXPECT_EQ(Str(w.Grid()->model()->headerData(CostPerDistance, Qt::Horizontal).toString()), "Cost/Mi.");
    // One unit system: no converted columns.
    EXPECT_TRUE(w.Grid()->isColumnHidden(DistanceCommon));
    EXPECT_FALSE(w.Grid()->isColumnHidden(DistanceOwn));
    EXPECT_EQ(Str(Find<QLabel>(&w, "CompareStatusLabel")->text()), "Compared 3 vehicles from 1/1/2026 to 12/31/2026");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(CompareWindowTest, AClickOnAHeadingSortsAndASecondTurnsTheOrder) {
    CompareWindow w(state, {CarA(), CarB(), CarC()}, nullptr);
    ChooseYear(w, 2026);
    QHeaderView* header = w.Grid()->horizontalHeader();
    // Emitting the header's signal stands in for a mouse click. The first click on a cost column
    // puts the highest first: 3,344.00, 66.00, 41.67.
    emit header->sectionClicked(CostPerMonth);
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"BBB2", "AAA1", "CCC3", ""}));
    EXPECT_EQ(Str(Find<QLabel>(&w, "CompareStatusLabel")->text()), "Sorted by Cost/Month, highest first");
    emit header->sectionClicked(CostPerMonth);
    // Only the vehicles turn round; the totals row keeps its place at the end.
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"CCC3", "AAA1", "BBB2", ""}));
    // A vehicle without the figure stays last either way.
    emit header->sectionClicked(CostPerDistance);
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"BBB2", "AAA1", "CCC3", ""}));
    emit header->sectionClicked(CostPerDistance);
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"AAA1", "BBB2", "CCC3", ""}));
    // The order holds through another period.
    ChooseYear(w, 2025);
    EXPECT_EQ(Plates(w).front(), "AAA1");
}

TEST_F(CompareWindowTest, OnlyTheTickedVehiclesWhenAsked) {
    CompareWindow w(state, {CarA(), CarB(), CarC()}, nullptr);
    ChooseYear(w, 2026);
    QAbstractItemModel* model = w.Grid()->model();
    EXPECT_EQ(model->index(1, VehicleName).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Row 1 is BBB2. The tick is set through the model, as the check box in the grid would do it.
    ASSERT_TRUE(model->setData(model->index(1, VehicleName), Qt::Unchecked, Qt::CheckStateRole));
    // Still listed until only the ticked ones are asked for.
    EXPECT_EQ(Plates(w).size(), 4u);
    Find<QCheckBox>(&w, "TickedOnlyBox")->setChecked(true);
    EXPECT_EQ(Plates(w), (std::vector<std::string>{"AAA1", "CCC3", ""}));
    // The totals count only the vehicles listed: $792 + $500 = $1,292, without the truck's
    // $20,064. They have moved up to row 2.
    EXPECT_EQ(Cell(w, 2, TotalCost), "$1,292.00");
    // BBB2 comes back although its tick is still off, because ticks only matter while this box is
    // checked.
    Find<QCheckBox>(&w, "TickedOnlyBox")->setChecked(false);
    EXPECT_EQ(Plates(w).size(), 4u);
}

TEST_F(CompareWindowTest, OtherUnitsShowTheConvertedColumnsAndTheNotesSayWhy) {
    CompareWindow w(state, {CarA(), CarK()}, nullptr);
    ChooseYear(w, 2026);
    EXPECT_FALSE(w.Grid()->isColumnHidden(DistanceCommon));
    EXPECT_EQ(Cell(w, 1, DistanceCommon), "310.7");
    // Two currencies give two totals rows, at 2 and 3 after the two vehicles.
    EXPECT_EQ(Cell(w, 2, VehicleName), "Totals in $");
    EXPECT_EQ(Cell(w, 3, VehicleName), "Totals in \xE2\x82\xAC");
    const std::string notes = Str(Find<QLabel>(&w, "CompareNoteLabel")->text());
    EXPECT_NE(notes.find("The vehicles pay in $ and \xE2\x82\xAC: amounts are never converted"), std::string::npos);
    // Sorting by an amount across currencies adds a ranking note to the same label, so the label
    // must be refreshed after a sort and not just after a change of period.
    emit w.Grid()->horizontalHeader()->sectionClicked(TotalCost);
    EXPECT_NE(Str(Find<QLabel>(&w, "CompareNoteLabel")->text())
                  .find("Ranked by Total across $ and \xE2\x82\xAC: amounts in different currencies are not converted."),
              std::string::npos);
}

TEST_F(CompareWindowTest, ADateRangeThatIsNoDateIsRefusedWithTheFormAndKeptAsTyped) {
    CompareWindow w(state, {CarA(), CarB()}, nullptr);
    ChooseYear(w, 2026);
    // Index 2 selects a typed date range.
    Find<QComboBox>(&w, "PeriodBox")->setCurrentIndex(2);
    QLineEdit* from = Find<QLineEdit>(&w, "FromBox");
    from->setText("13/45/2026");
    // Setting the text from code does not send editingFinished, so the test sends it to have the
    // range read.
    emit from->editingFinished();
    ExpectMessages({"The first date of the period is not a date. Type the date as month/day/year, for example 4/15/25."});
    EXPECT_EQ(Str(from->text()), "13/45/2026");
    from->setText("7/1/2026");
    Find<QLineEdit>(&w, "ToBox")->setText("12/31/2026");
    // The last date was set without a signal of its own; finishing the first box must read both.
    emit from->editingFinished();
    // The insurance was paid in January, before the range. The truck was bought on 7/1, the first
    // day of the range, and still counts.
    EXPECT_EQ(Cell(w, 0, InsuranceCost), kDash);
    EXPECT_EQ(Cell(w, 1, PurchaseCost), "$20,000.00");
}

TEST_F(CompareWindowTest, TheChartShowsCostPerMonthOrPerMileOfEachVehicle) {
    CompareWindow w(state, {CarA(), CarB(), CarC()}, nullptr);
    ChooseYear(w, 2026);
    auto* chart = Find<CompareChart>(&w, "CompareChart");
    const std::string monthly = Str(chart->Description());
    EXPECT_EQ(monthly.substr(0, monthly.find('\n')), "Cost per month");
    // A month without cost is $0.00 here, whereas the grid shows a dash for a missing figure.
    EXPECT_NE(monthly.find("Blue Civic: Jan 2026 $600.00 Feb 2026 $0.00 Mar 2026 $30.00 Apr 2026 $120.00"),
              std::string::npos);
    Find<QComboBox>(&w, "ChartBox")->setCurrentIndex(1);
    // The third vehicle is left out: without fill-ups it has no distance and so no cost per mile.
    EXPECT_EQ(Str(chart->Description()), "Cost per Mile\nBlue Civic: $1.320/Mi.\nRed Truck: $50.160/Mi.");
    EXPECT_EQ(Str(chart->accessibleDescription()), Str(chart->Description()));
    w.resize(900, 600);
    // Qt paints only visible widgets, so without show() the repaint below would do nothing.
    w.show();
    chart->repaint(); // draws without a fault
}

TEST_F(CompareWindowTest, ExportWritesTheShownComparisonAndPrintHandsItOver) {
    CompareWindow w(state, {CarA(), CarK()}, nullptr);
    ChooseYear(w, 2026);
    std::string suggested;
    // Replaces the file dialog: it keeps the suggested name for checking and answers with a path
    // in the test folder.
    w.AskExportPath = [&](const std::string& s) {
        suggested = s;
        return (folder.Path() / "out.csv").string();
    };
    Find<QPushButton>(&w, "ExportButton")->click();
    EXPECT_EQ(std::filesystem::path(suggested).filename(), "Vehicle Comparison 2026-01-01 to 2026-12-31.csv");
    // The file must match the comparison on show, not one computed afresh for another period.
    EXPECT_EQ(Read("out.csv"), ComparisonCsv(w.Shown()));
    EXPECT_EQ(Str(Find<QLabel>(&w, "CompareStatusLabel")->text()), "Wrote 2 vehicles to " + (folder.Path() / "out.csv").string());
    int printed = 0;
    // Replaces the printing, so the test sees which comparison the button hands over and how
    // often.
    w.Print = [&](const Comparison& c) {
        ++printed;
        EXPECT_EQ(c.lines.size(), 2u);
    };
    Find<QPushButton>(&w, "PrintButton")->click();
    EXPECT_EQ(printed, 1);
}

TEST_F(CompareWindowTest, TheMenuReadsEveryListedVehicleFromItsFiles) {
    UseVehicle();
    Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n\"Van\",\"VAN42\",\"1/15/1995\",\"0.0\"\r\n");
    Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"3/1/26\",1000,1300,10,3,\"\"\r\n");
    Write("VAN42.3DT", "\"Van\",\"1/15/95\",\"0.0\"\r\n\"5/1/26\",\"Policy\",400,,,\r\n");
    tukan::test::RecordingMainView view(state);
    std::vector<std::string> seen;
    // Has to be set before CompareMenu is called, since the window is open only during that call.
    // The figures are collected while it exists, and reject() closes it so that the call can
    // return.
    tukan::test::OnNextModal([&](QWidget* modal) {
        auto* w = qobject_cast<CompareWindow*>(modal);
        ASSERT_NE(w, nullptr);
        for (const Line& l : w->Shown().lines) seen.push_back(l.plate + " " + l.texts[TotalCost]);
        w->reject();
    });
    CompareMenu(state, view, nullptr);
    // 10 gallons at $3 make $30.00. Both entries, of 3/1/26 and 5/1/26, lie within the last 12
    // months, the period a new window starts with.
    EXPECT_EQ(seen, (std::vector<std::string>{"ABC123 $30.00", "VAN42 $400.00"}));
    EXPECT_TRUE(prompter.boxes.empty());
}

// No vehicle list is written here, so the menu must answer with a message.
TEST_F(CompareWindowTest, TheMenuWithoutVehiclesSaysSo) {
    tukan::test::RecordingMainView view(state);
    CompareMenu(state, view, nullptr);
    ExpectMessages({"There is no vehicle to compare yet: add one with File, Vehicle..., Add...."});
}

} // namespace
} // namespace tukan::compare
