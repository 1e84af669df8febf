/*
 * Checks the graphs of a vehicle that uses two energies, petrol and electricity, in kilometres and
 * euros. SetUp opens the window over HybridTables, and the tests pick charts by caption through
 * Choose, then read the series, axis titles, labels and accessible descriptions. All expected
 * figures follow from the six rows of HybridTables. The rows hold month/day/year dates and decimal
 * points, while the window shows day/month/year and decimal commas.
 */
#include "graph/GraphWindow.h"

#include "support/EuroVehicle.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "storage/Columns.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QXYSeries>

namespace tukan::test {
namespace {

// Takes the metric euro units as they are and adds electricity as the second energy, measured in
// kWh/100 km.
VehicleUnits PlugInHybrid() {
    VehicleUnits u = KmEuroUnits();
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    return u;
}

// Petrol fill-ups and charges, one at home without a reading: January
// 54 € petrol and 12 € electricity, February 59,20 € and 28,20 €.
ExpenseTables HybridTables() {
    ExpenseTables t;
    // 30 L over 600 km is 5,0 L/100 km and 32 L over 800 km is 4,0.
    t.byMode[Gasoline] = {{"1/10/24", "10000", "10600", "30", "1.80", ""},
                          {"2/20/24", "10600", "11400", "32", "1.85", ""}};
    // The three charges with readings give 15 / 300, 24 / 800 and 36 / 600, that is 5,0, 3,0 and
    // 6,0 kWh/100 km. The one at home has a cost but no distance.
    t.byMode[SecondFuel] = {{"1/5/24", "9800", "10100", "15", "0.40", ""},
                            {"1/25/24", "", "", "20", "0.30", "home"},
                            {"2/5/24", "10100", "10900", "24", "0.50", "public"},
                            {"2/28/24", "10900", "11500", "36", "0.45", ""}};
    return t;
}

struct EnergyGraphs : StateFixture {
    std::unique_ptr<GraphWindow> window;
    void SetUp() override {
        GraphVehicle v{{"Hybrid", "PHEV1", "1/1/24", "9800.0"}, 0xFFFFFF, PlugInHybrid()};
        window = std::make_unique<GraphWindow>(v, HybridTables(), prompter, 2026);
        ShowActive(window.get());
    }
    QComboBox* Charts() { return Find<QComboBox>(window.get(), "ChartBox"); }
    // Picks a chart from the list as the user does.
    void Choose(const std::string& caption) {
        // findText returns -1 for an unknown caption. The assertion then leaves only Choose, and
        // the calling test runs on with the chart it had.
        const int i = Charts()->findText(QString::fromStdString(caption));
        ASSERT_GE(i, 0) << caption;
        Charts()->setCurrentIndex(i);
        // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
        // test has to send it.
        emit Charts()->activated(i);
    }
    std::string Label(const char* name) { return Str(Find<QLabel>(window.get(), name)->text()); }
};

TEST_F(EnergyGraphs, EachEnergyHasItsEconomyAndPriceChartInItsUnits) {
    std::vector<std::string> names;
    for (int i = 0; i < Charts()->count(); ++i) names.push_back(Str(Charts()->itemText(i)));
    // Economy and price come once for each energy, named by a prefix, while cost per km is listed
    // for petrol alone. That makes eight entries, so a list index here is not a ChartKind value.
    EXPECT_EQ(names, (std::vector<std::string>{"Monthly costs by category", "Yearly totals by category",
                                               "Gasoline: L/100 km per fill-up", "Electricity: kWh/100 km per charge",
                                               "Gasoline: Price per litre", "Electricity: Price per kWh",
                                               "Gasoline: Cost per km per fill-up", "Cumulative cost of ownership"}));

    Choose("Electricity: kWh/100 km per charge");
    QChart* chart = window->View()->chart();
    EXPECT_EQ(Str(chart->title()), "Electricity: kWh/100 km per charge");
    auto* line = qobject_cast<QXYSeries*>(chart->series().at(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 3);
    QStringList series;
    for (QAbstractSeries* s : chart->series()) series << s->name();
    // The average is all the energy over all the distance: (15 + 20 + 24 + 36) / (300 + 800 + 600)
    // = 95 / 1700, or 5,6. Without the 20 kWh charged at home it would be 4,4. Best is the lowest
    // figure, since less energy per distance is better.
    EXPECT_EQ(Str(series.join("|")), "Electricity: kWh/100 km per charge|Charges|Average 5,6|Best 3,0|Worst 6,0");
    emit line->hovered(line->at(1), true);
    EXPECT_EQ(Label("ValueLabel"), "5/2/2024: 3,0 kWh/100 km");
    EXPECT_EQ(Str(chart->axes(Qt::Vertical).at(0)->titleText()), "kWh/100 km");
    // The charge at home has no point, but counts in the average, and the window says so.
    EXPECT_EQ(Label("ChartNoteLabel"),
              "1 charge without an odometer reading has no point of its own; the average counts its kWh up to the "
              "last point.");
    EXPECT_TRUE(Find<QLabel>(window.get(), "ChartNoteLabel")->isVisible());
    EXPECT_EQ(Str(window->View()->accessibleDescription()),
              "Electricity: kWh/100 km per charge: 3 points from 5/1/2024 to 28/2/2024, lowest 3,0 kWh/100 km, "
              "highest 6,0 kWh/100 km.");

    Choose("Electricity: Price per kWh");
    // The series is fetched again after each Choose, because another chart has other series.
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    // A price needs no odometer reading, so the charge at home has its own point here, and the
    // note is hidden.
    ASSERT_EQ(line->count(), 4);
    emit line->hovered(line->at(1), true);
    EXPECT_EQ(Label("ValueLabel"), "25/1/2024: 0,300 €");
    EXPECT_EQ(Str(window->View()->chart()->axes(Qt::Vertical).at(0)->titleText()), "€/kWh");
    EXPECT_FALSE(Find<QLabel>(window.get(), "ChartNoteLabel")->isVisible());

    Choose("Gasoline: L/100 km per fill-up");
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    ASSERT_EQ(line->count(), 2);
    emit line->hovered(line->at(0), true);
    EXPECT_EQ(Label("ValueLabel"), "10/1/2024: 5,0 L/100 km");
    EXPECT_EQ(Charts()->currentText(), "Gasoline: L/100 km per fill-up");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(EnergyGraphs, CostsPerMonthAndYearHaveABarForEachEnergy) {
    Choose("Monthly costs by category");
    auto* bars = qobject_cast<QAbstractBarSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(bars, nullptr);
    QStringList names;
    for (QBarSet* set : bars->barSets()) names << set->label();
    EXPECT_EQ(Str(names.join("|")), "Gasoline|Maintenance|Insurance|DMV|Purchase|Other|Electricity");
    // Electricity comes after the six fixed categories, at index 6.
    QBarSet* electricity = bars->barSets().at(6);
    EXPECT_EQ(electricity->at(0), 12.0);
    // 24 x 0.50 + 36 x 0.45 = 12 + 16.20 = 28.20; with 59.20 for petrol, February comes to 87.40.
    EXPECT_EQ(electricity->at(1), 28.2);
    emit electricity->hovered(true, 1);
    EXPECT_EQ(Label("ValueLabel"), "2/2024 Electricity: 28,20 €   (all categories: 87,40 €)");
    EXPECT_EQ(Str(window->View()->accessibleDescription()),
              "Monthly costs by category from 1/2024 to 2/2024: Gasoline 113,20 €, Maintenance 0,00 €, "
              "Insurance 0,00 €, DMV 0,00 €, Purchase 0,00 €, Other 0,00 €, Electricity 40,20 €; all categories "
              "153,40 €.");

    Choose("Yearly totals by category");
    bars = qobject_cast<QAbstractBarSeries*>(window->View()->chart()->series().at(0));
    ASSERT_EQ(bars->barSets().size(), 7);
    // Petrol is 54 + 59.20 = 113.20 and electricity 12 + 28.20 = 40.20, all in the single year
    // 2024.
    EXPECT_EQ(bars->barSets().at(0)->at(0), 113.2);
    EXPECT_EQ(bars->barSets().at(6)->at(0), 40.2);

    // The running total counts the charges, the first of them on 5 January.
    Choose("Cumulative cost of ownership");
    auto* line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(line, nullptr);
    // The first charge cost 15 x 0.40 = 6.00, five days before the first petrol fill-up.
    emit line->hovered(line->at(0), true);
    EXPECT_EQ(Label("ValueLabel"), "5/1/2024: 6,00 €");
    emit line->hovered(line->at(line->count() - 1), true);
    EXPECT_EQ(Label("ValueLabel"), "28/2/2024: 153,40 €");
}

} // namespace
} // namespace tukan::test
