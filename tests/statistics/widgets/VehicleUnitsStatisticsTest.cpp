/*
 * Checks the statistics window and the printed report for a vehicle kept in kilometres, litres and
 * euros, with a comma as decimal mark and the day before the month. The fixture fills the shared
 * state with the vehicle and its tables. The window tests then open a window on that state, press
 * the recalculate button and read the figures back from named labels. The report test skips the
 * window and runs the form and the printer directly on the same state. Messages raised on the way
 * collect in prompter.boxes, so an empty list means the input was accepted.
 */
#include <gtest/gtest.h>

#include "platform/ControlNames.h"
#include "statistics/StatisticsForm.h"
#include "statistics/StatisticsReport.h"
#include "statistics/StatisticsWindow.h"
#include "support/RecordingPrinter.h"
#include "statistics/StatsFixture.h"
#include "support/WindowHelpers.h"
#include "units/UnitsFile.h"
#include "support/EuroVehicle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace tukan {
namespace {

using test::Find;
using test::Str;

const VehicleUnits kEuro = tukan::test::KmEuroUnits();

// A km/litre/euro vehicle from 1/1/2025 at 41,000 km: 500 km on 40 L at 1.50
// (8.0 L/100 km) and 500 km on 30 L at 1.60 (6.0 L/100 km), and an oil change.
struct EuroStatistics : test::StatsFixture {
    // Null until Open() runs, so Label, Cell, Box and Captions may be called only after it.
    std::unique_ptr<StatisticsWindow> window;
    EuroStatistics() {
        // The state holds its text with a decimal point and the month first, whatever the
        // vehicle's own style: 41,000.0 shows in the window as 41.000,0, and the fill-up of 3/1/25
        // falls on 1 March, not 3 January.
        state.CurrentVehicle = {"Golf", "ABC123", "1/1/2025", "41,000.0"};
        state.CurrentUnits = kEuro;
        Table(Gasoline, {{"3/1/25", "41000", "41500", "40", "1.5"}, {"6/1/25", "41500", "42000", "30", "1.6"}});
        Table(Maintenance, {{"4/1/25", "41200", "Oil", "", "1234.5"}});
    }
    // Separate from the constructor, so that a test can put in its own fill-ups before the window
    // is built on the state.
    void Open() {
        window = std::make_unique<StatisticsWindow>(state, nullptr);
        test::ShowActive(window.get());
    }
    QLabel* Label(const std::string& name) { return Find<QLabel>(window.get(), name.c_str()); }
    std::string Cell(const char* array, int i) { return Str(Label(ControlName(array, i))->text()); }
    std::string Box(const char* name) { return Str(Find<QLineEdit>(window.get(), name)->text()); }
    // The distinct captions of the window, sorted.
    std::string Captions() {
        std::set<std::string> captions;
        for (QLabel* l : window->findChildren<QLabel*>()) {
            // Figures are looked up by object name, so taking only unnamed labels leaves the fixed
            // captions. The set sorts by bytes, which puts "Avg. €" after "Avg. km".
            if (l->objectName().isEmpty() && !l->text().isEmpty()) captions.insert(Str(l->text()));
        }
        std::string t;
        for (const std::string& c : captions) t += c + "|";
        return t;
    }
};

TEST_F(EuroStatistics, RangeLabelsAndFiguresAreInTheVehiclesUnitsAndStyle) {
    Open();
    EXPECT_EQ(Box("SDBox"), "1/1/2025");
    // The starting reading keeps the thousands mark of the vehicle's record, while the ending one
    // comes ungrouped, like the 42000 of the last fill-up.
    EXPECT_EQ(Box("SMBox"), "41.000,0");
    EXPECT_EQ(Box("EMBox"), "42000,0");
    EXPECT_EQ(Box("EDBox"), "22/12/2026");
    EXPECT_EQ(Captions(),
              "# of Entries|Annual History|Avg.|Avg. km Per Month:|Avg. km Per Week:|Avg. km Per Year:|"
              "Avg. €/Mo.|Avg. €/Wk.|Avg. €/Yr.|Avg. €/km|Avg./ Year|Avg./Month:|Avg./Week:|"
              "Cost Per Litre:|Cost Per km:|DMV:|Ending Date:|Ending Odometer:|Gasoline|Gasoline:|High|"
              "Insurance:|L/100 km:|Litres Used|Low|Maintenance:|Other Expenses:|Overall Summary|"
              "Purchase:|Starting Date:|Starting Odometer:|Total # of Entries:|Total Months:|Total km:|"
              "Total €|Total:|Totals:|");
    EXPECT_EQ(Str(Label("EconomyNoteLabel")->text()),
              "L/100 km: the lower figure is the better one, so High is the worst fill-up and Low the best.");
    EXPECT_EQ(Str(Label("GS6")->accessibleName()), "L/100 km: High (the worst)");
    EXPECT_EQ(Str(Label("GS7")->accessibleName()), "L/100 km: Low (the best)");
    EXPECT_EQ(Str(Label("OS5")->accessibleName()), "Gasoline: Avg. €/km");

    // Nothing was typed, so this also proves that the window can read back the text it put in its
    // own boxes.
    QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    // 720 days are 23.7 months; 1,000 km between the boxes.
    EXPECT_EQ(Str(Label("TMo")->text()), "23,7");
    EXPECT_EQ(Str(Label("TMi")->text()), "1000,0");
    EXPECT_EQ(Box("SDBox"), "1/1/2025");
    // Recalculating rewrites the box without the thousands mark it opened with.
    EXPECT_EQ(Box("SMBox"), "41000,0");
    // 70 L on the range's 1,000 km is 7.0 L/100 km, not the 7.0 average of
    // 8.0 and 6.0 by chance: see the next test. 108.00 for 1,000 km, 70 L.
    EXPECT_EQ(Cell("GS", 0), "2");
    EXPECT_EQ(Cell("GS", 1), "70,0");
    EXPECT_EQ(Cell("GS", 5), "7,0");
    EXPECT_EQ(Cell("GS", 6), "8,0");
    EXPECT_EQ(Cell("GS", 7), "6,0");
    EXPECT_EQ(Cell("GS", 8), "0,108");
    // 108.00 for 70 L is 1.543 a litre, shown to two decimals.
    EXPECT_EQ(Cell("GS", 11), "1,54");
    // The summary labels run six to a vehicle expense, in the order of the report's columns: 1 and
    // 5 are gasoline's total and cost per km, and 7 is the total of maintenance, the next row. The
    // 0.108 per km shown in full above is rounded to 0,11 here.
    EXPECT_EQ(Cell("OS", 1), "108,00");
    EXPECT_EQ(Cell("OS", 5), "0,11");
    EXPECT_EQ(Cell("OS", 7), "1234,50");
}

TEST_F(EuroStatistics, TheAverageIsTotalVolumeOverDistanceNotAnAverageOfFillUps) {
    // 100 km on 5 L (5.0) and 200 km on 30 L (15.0): the range used 35 L on 300 km.
    Table(Gasoline, {{"3/1/25", "41000", "41100", "5", "1.5"}, {"6/1/25", "41100", "41300", "30", "1.5"}});
    Open();
    // Ends the range at the second fill-up, which fixes the distance at 300 km.
    Find<QLineEdit>(window.get(), "EMBox")->setText("41300");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    // 35 L over 300 km is 11.67 L/100 km; averaging the two fill-ups would give 10,0 instead.
    EXPECT_EQ(Cell("GS", 5), "11,7");
    EXPECT_EQ(Cell("GS", 6), "15,0");
    EXPECT_EQ(Cell("GS", 7), "5,0");
}

TEST_F(EuroStatistics, RangeBoxesTakeTheVehiclesMarksAndOrderAndRefuseTheOthers) {
    Open();
    struct Case {
        const char* box;
        const char* typed;
        std::string message;
    };
    // In this style the point parts thousands, so it must have three digits after it: ".5" and the
    // last ".0" do not. The date fails because 31 cannot be a month.
    const Case cases[] = {
        {"SMBox", "41000.5", "Starting mileage is not in a valid format"},
        {"EMBox", "42.000.0", "Ending mileage is not in a valid format"},
        {"SDBox", "12/31/2025",
         "Starting date is not in a valid format. Type the date as day/month/year, for example 15/4/25."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.boxes.clear();
        // All three boxes get valid text before one is spoilt, so each case yields just its own
        // message. The date with points between its parts has to be accepted too, or the two
        // odometer cases would report it as well.
        Find<QLineEdit>(window.get(), "SMBox")->setText("41.000,0");
        Find<QLineEdit>(window.get(), "EMBox")->setText("42000,0");
        Find<QLineEdit>(window.get(), "SDBox")->setText("1.1.2025");
        Find<QLineEdit>(window.get(), c.box)->setText(c.typed);
        QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
        ExpectMessages({c.message});
    }
    prompter.boxes.clear();
    Find<QLineEdit>(window.get(), "SDBox")->setText("1.3.2025");
    Find<QLineEdit>(window.get(), "EMBox")->clear();
    // Key clicks pass through the box's input filtering, which setText would bypass, so the stray
    // letter is dropped as it is typed. The box is emptied first because keys add to the text
    // already there.
    QTest::keyClicks(Find<QLineEdit>(window.get(), "EMBox"), "41.500,0x");
    EXPECT_EQ(Box("EMBox"), "41.500,0");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    // The date is accepted with points and written back with slashes; it means 1 March.
    EXPECT_EQ(Box("SDBox"), "1/3/2025");
    EXPECT_EQ(Str(Label("TMi")->text()), "500,0");
    // The first fill-up, on 1 March itself, counts, so the starting day belongs to the range. The
    // second is left out because it ends at 42,000 km, past the 41,500 in the box.
    EXPECT_EQ(Cell("GS", 0), "1");
}

TEST_F(EuroStatistics, TheReportSpeaksTheVehiclesUnitsAndMarks) {
    StatisticsForm form(state, {});
    form.Start();
    form.Calculate();
    ASSERT_TRUE(prompter.boxes.empty());
    test::RecordingPrinter printer;
    printer.pageWidth = 20000;
    PrintStatistics(state, printer, form.Sheet());
    // 60.00 for 500 km is 0.120 a km, 48.00 for 500 km 0.096; a month is
    // 4.3 weeks in the summary, so 108.00 over 23.7 months is 1.06 a week.
    std::string all;
    // Lines without text are skipped but still counted, so the numbers in the expected text also
    // pin the blank lines between the sections.
    for (int line = 0; line <= printer.LastLine(); ++line) {
        std::string t;
        for (const std::string& text : printer.LineTexts(line)) t += text + "|";
        if (!t.empty()) all += std::to_string(line) + ": " + t + "\n";
    }
    // The averages divide by the rounded 23.7 months: 108.00 gives 4.557 a month and, times
    // twelve, 54.68 a year. The totals row adds up the rounded rows: 54.68 + 625.06 is 679.74,
    // whereas 1342.50 worked out on its own would round to 679.75. The litres follow the same
    // steps: 70 over 23.7 is 2.95 a month, shown as 3, and 35.4 a year, shown as 35.
    EXPECT_EQ(all,
              "0: Statistics for: Golf, License Plate ABC123|\n"
              "1: Printed 22/12/2026|\n"
              "4: Starting Date: |1/1/2025|\n"
              "5: Ending Date: |22/12/2026|\n"
              "6: Total Months: |23,70|\n"
              "8: Starting Odometer: |41.000,0|\n"
              "9: Ending Odometer: |42.000,0|\n"
              "10: Total km: |1.000,0|\n"
              "13: Summary|\n"
              "14: # of Entries|Total €|Avg.€/Yr.|Avg.€/Mo.|Avg.€/Wk.|Avg.€/km|\n"
              "15: Gasoline:|2|108,00|54,68|4,56|1,06|0,11|\n"
              "16: Maintenance:|1|1234,50|625,06|52,09|12,11|1,23|\n"
              "17: Insurance:|0|0,00|0,00|0,00|0,00|0,00|\n"
              "18: DMV:|0|0,00|0,00|0,00|0,00|0,00|\n"
              "19: Purchase:|0|0,00|0,00|0,00|0,00|0,00|\n"
              "20: Other Expenses:|0|0,00|0,00|0,00|0,00|0,00|\n"
              "21: Totals:|3|1342,50|679,74|56,65|13,17|1,34|\n"
              "25: Annual History|\n"
              "26: 2026|2025|\n"
              "27: Gasoline:|0,00|108,00|\n"
              "28: Maintenance:|0,00|1234,50|\n"
              "29: Insurance:|0,00|0,00|\n"
              "30: DMV:|0,00|0,00|\n"
              "31: Purchase:|0,00|0,00|\n"
              "32: Other Expenses:|0,00|0,00|\n"
              "33: Totals:|0,00|1342,50|\n"
              "37: Litres of Gasoline Used:|\n"
              "39: Total Litres:|70,0|\n"
              "40: Avg. Litres/Year:|35|\n"
              "41: Avg. Litres/Mo.:|3|\n"
              "42: Avg. Litres/Wk.:|0,7|\n"
              "46: \"Fillup\" Stats:|\n"
              "47:  Avg. | High | Low |\n"
              "48: L/100 km:|7,0|8,0|6,0|\n"
              "49: Cost/km:|0,108|0,120|0,096|\n"
              "50: Cost/Litre:|1,54|1,60|1,50|\n"
              "52: L/100 km: the lower figure is the better one, so High is the worst fill-up and Low the best.|\n");
}

} // namespace
} // namespace tukan
