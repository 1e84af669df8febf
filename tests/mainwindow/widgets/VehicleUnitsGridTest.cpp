/*
 * Opens the main window on a vehicle with its own units and checks what the expense grid shows,
 * accepts and saves. Open writes the units file, builds the window and refreshes it, so a test
 * that needs rows writes its table file before calling Open. Tests then read headings and cells
 * through the grid's model, or enter text through the model or the cell editor. Files and the
 * state's table data hold month-first dates and decimal points, while the grid turns them into the
 * vehicle's style on the way out and back again on the way in.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridLogic.h"
#include "storage/Table.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "units/UnitsFile.h"
#include "support/EuroVehicle.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>

namespace tukan {
namespace {

using test::Str;

const VehicleUnits kEuro = tukan::test::KmEuroUnits();
// Name, start date and start mileage agree with the vehicle that Open sets. The file keeps the
// month first and a decimal point even for a euro vehicle.
const std::string kHeader = "\"Golf\",\"1/15/95\",\"850.0\"\r\n";
// 500 km on 40 L at 1.659 a litre: 8.0 L/100 km, 66.36 for 500 km is 0.13272 a km.
const std::string kFillUp = "\"1/5/25\",41234.5,41734.5,40,1.659,\"Shell\"\r\n";

struct UnitsGridTest : test::StateFixture {
    // Each Open replaces it, so pointers got from Grid() or Model() end with the old window. As a
    // member of the derived fixture it is destroyed before the state it was built on.
    std::unique_ptr<MainWindow> window;

    void Open(int mode, const VehicleUnits& units) {
        state.CurrentVehicle = {"Golf", "M123AB", "1/15/95", "850.0"};
        state.CurrentMode = mode;
        // The units reach the window through the vehicle's file and not through the state, so
        // reading that file is tested as well.
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "M123AB", units));
        window = std::make_unique<MainWindow>(state);
        test::ShowActive(window.get());
        // A fatal assertion in a helper returns only from that helper, so its failure has to be
        // looked for here before the window is used.
        if (HasFatalFailure()) return;
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }
    QAbstractItemModel* Model() { return window->Grid()->model(); }
    // Rows count from 1 here and from 0 in the model. A bar follows each cell, so an empty note
    // shows as two bars in a row. Qt::EditRole gives the text a cell opens with for editing, in
    // place of the one it displays.
    std::string Row(int r, int role = Qt::DisplayRole, int columns = 9) {
        std::string t;
        for (int c = 0; c < columns; ++c) t += Str(Model()->index(r - 1, c).data(role).toString()) + "|";
        return t;
    }
    // Reads nine columns whatever the table, so one with six headings ends in three extra bars.
    std::string Headings() {
        std::string t;
        for (int c = 0; c < 9; ++c) t += Str(Model()->headerData(c, Qt::Horizontal).toString()) + "|";
        return t;
    }
    // Row and column count from 1. setData works in the edit role by default, which hands over the
    // whole text at once and goes past the key filter; a refusal shows up in the prompter's boxes.
    void Enter(int r, int c, const char* typed) { Model()->setData(Model()->index(r - 1, c - 1), QString(typed)); }
};

TEST_F(UnitsGridTest, AKmLitreEuroCommaVehicleShowsItsFillUpsInItsStyle) {
    Write("M123AB.1DT", kHeader + kFillUp);
    Open(Gasoline, kEuro);
    EXPECT_EQ(Headings(), "Date|Start km|End km|L|€/L|Notes|km|L/100 km|€/km|");
    // The stored 1/5/25 is 5 January, hence 5/1/25. The file holds six fields; the last three
    // columns are worked out from them, and 0.13272 is rounded to 0,133 for display only.
    EXPECT_EQ(Row(1), "5/1/25|41.234,5|41.734,5|40,0|1,659|Shell|500,0|8,0|0,133|");
    // A cell opens for editing in the vehicle's marks and order.
    EXPECT_EQ(Row(1, Qt::EditRole), "5/1/25|41234,5|41734,5|40|1,659|Shell|500|8|0,13272|");
}

TEST_F(UnitsGridTest, TypedFiguresAreReadInTheVehiclesStyleAndSavedWithPoints) {
    Write("M123AB.1DT", kHeader + kFillUp);
    Open(Gasoline, kEuro);
    // Points between the parts of a date are taken, and the cell then shows slashes.
    Enter(2, 1, "15.4.25");
    Enter(2, 2, "41.734,5");
    Enter(2, 3, "42.334,5");
    Enter(2, 4, "44,1");
    Enter(2, 5, "1,7");
    EXPECT_TRUE(prompter.boxes.empty());
    // 44.1 L on 600 km is 7.35 L/100 km; 74.97 for 600 km is 0.12495 a km.
    EXPECT_EQ(Row(2), "15/4/25|41.734,5|42.334,5|44,1|1,700||600,0|7,4|0,125|");
    // The row read from the file goes back unchanged. Typed figures are saved in quotes with a
    // comma for the thousands and a point for the decimals, and 15/4/25 returns to 4/15/25.
    ASSERT_TRUE(SaveTable(state));
    EXPECT_EQ(Read("M123AB.1DT"),
              kHeader + kFillUp + "\"4/15/25\",\"41,734.5\",\"42,334.5\",\"44.1\",\"1.7\",\r\n");
}

TEST_F(UnitsGridTest, AMarkOrDateThatDoesNotFitIsRefusedWithTheRightForm) {
    Open(Gasoline, kEuro);
    struct Case {
        int column;
        const char* typed;
        std::string message;
    };
    // In 1.23 the point has two digits after it, so it can't mark thousands, and 4/15/25 would
    // need a fifteenth month. Two decimal commas get the general number message instead of the
    // hint about the comma.
    const Case cases[] = {
        {4, "44.1", kUseCommaMessage},
        {2, "1.23", kUseCommaMessage},
        {2, "1,234.5", kUseCommaMessage},
        {4, "4,4,1", "Error: Invalid number format"},
        {1, "4/15/25", "Type the date as day/month/year, for example 15/4/25."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so that a message counts only for the entry that caused it.
        prompter.boxes.clear();
        Enter(1, c.column, c.typed);
        ExpectMessages({c.message});
        // A refused entry leaves the cell as empty as it was.
        EXPECT_EQ(state.TableData.Text(c.column, 1), "");
    }
    // A thousands point before three digits is taken.
    prompter.boxes.clear();
    Enter(1, 2, "1.234");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.TableData.Text(2, 1), "1,234");
}

TEST_F(UnitsGridTest, KeysTypedIntoTheEditorPassTheVehiclesMarks) {
    Open(Gasoline, kEuro);
    ExpenseGrid* grid = window->Grid();
    grid->SetCurrentCell(1, 4);
    grid->setFocus();
    // This key goes to the grid, which opens the editor with the 4 already in it; the three
    // characters typed next complete 44,1.
    QTest::keyClick(grid, '4');
    QApplication::processEvents();
    auto* editor = grid->findChild<QLineEdit*>("Table1Editor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4,1");
    EXPECT_EQ(Str(editor->text()), "44,1");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(state.TableData.Text(4, 1), "44.1");

    struct Case {
        int column;
        char key;
        // Whether the key passes for the euro vehicle and for one with default units.
        bool euro, us;
    };
    VehicleUnits ymd;
    ymd.dates = DateOrder::YearMonthDay;
    // A point vehicle's comma reaches the check too, which refuses a decimal comma with a message.
    for (Case c : {Case{4, ',', true, true}, Case{4, '.', true, true}, Case{1, '.', true, false},
                   Case{1, '/', true, true}, Case{1, '-', true, true}, Case{4, 'x', false, false}}) {
        SCOPED_TRACE(std::string(1, c.key) + " in column " + std::to_string(c.column));
        EXPECT_EQ(FilterKey(Gasoline, c.column, c.key, true, kEuro).action == KeyVerdict::Pass, c.euro);
        EXPECT_EQ(FilterKey(Gasoline, c.column, c.key, true, VehicleUnits{}).action == KeyVerdict::Pass, c.us);
    }
    // The euro vehicle takes a point in its dates, but one that writes the year first drops it.
    EXPECT_EQ(FilterKey(Gasoline, 1, '.', true, ymd).action, KeyVerdict::Drop);
}

TEST_F(UnitsGridTest, OtherTablesShowTheirCostsInTheVehiclesMoney) {
    Write("M123AB.2DT", kHeader + "\"3/2/25\",41500,\"Oil change\",\"Bosch\",1234.5,\"\"\r\n");
    Open(Maintenance, kEuro);
    EXPECT_EQ(Headings(), "Date|Odometer|Service Performed|Mechanic|Cost|Notes||||");
    // Mileage gets one decimal and money two, with the euro sign after the amount. 3/2/25 is 2
    // March.
    EXPECT_EQ(Row(1, Qt::DisplayRole, 6), "2/3/25|41.500,0|Oil change|Bosch|1.234,50 €||");
}

// The file's figures carry no unit, so the same 500 on 40 is read anew under each case. 40 US
// gallons are about 33.3 imperial ones, giving 15.0, and 40 litres are about 8.8, giving 56.8.
TEST_F(UnitsGridTest, EachEconomyHeadsAndFillsTheEconomyColumn) {
    Write("M123AB.1DT", kHeader + kFillUp);
    struct Case {
        Distance distance;
        Volume volume;
        Economy economy;
        const char* heading;
        const char* shown;
    };
    // 500 on 40: 12.5 per unit of volume, or 8.0 a hundred.
    const Case cases[] = {
        {Distance::Kilometres, Volume::Litres, Economy::KmPerLitre, "km/L", "12.5"},
        {Distance::Kilometres, Volume::Litres, Economy::LitresPer100Km, "L/100 km", "8.0"},
        {Distance::Miles, Volume::ImperialGallons, Economy::MpgImperial, "MPG (Imp.)", "12.5"},
        {Distance::Miles, Volume::UsGallons, Economy::MpgImperial, "MPG (Imp.)", "15.0"},
        {Distance::Miles, Volume::Litres, Economy::MpgImperial, "MPG (Imp.)", "56.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // Marks and date order stay at their defaults, which is why the kilometre cases also
        // expect a decimal point.
        VehicleUnits u;
        u.distance = c.distance;
        u.volume = c.volume;
        u.economy = c.economy;
        Open(Gasoline, u);
        EXPECT_EQ(Str(Model()->headerData(7, Qt::Horizontal).toString()), c.heading);
        EXPECT_EQ(Str(Model()->index(0, 7).data().toString()), c.shown);
    }
}

TEST_F(UnitsGridTest, ADamagedUnitsFileShowsTheVehicleAsBeforeWithAWarning) {
    Write("M123AB.1DT", kHeader + kFillUp);
    // Set up by hand because Open would write a valid units file over the damaged one.
    state.CurrentVehicle = {"Golf", "M123AB", "1/15/95", "850.0"};
    state.CurrentMode = Gasoline;
    Write("M123AB.UDT", "\"km\"\r\n");
    window = std::make_unique<MainWindow>(state);
    test::ShowActive(window.get());
    window->RefreshMainWindow(0);
    EXPECT_EQ(Headings(), "Date|Start Mi.|End Mi.|Gal.|$/Gal.|Notes|Miles|MPG|$/Mi.|");
    EXPECT_EQ(Row(1), "1/5/25|41,234.5|41,734.5|40.0|1.659|Shell|500.0|12.5|.133|");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
}

struct WidthCase {
    const char* name;
    VehicleUnits units;
    // The gasoline grid's nine factory widths, in characters.
    const char* widths;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WidthCase; otherwise a failure prints the parameter as raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

VehicleUnits UnitsOf(Distance d, Volume v, Economy e, const char* currency) {
    VehicleUnits u;
    u.distance = d;
    u.volume = v;
    u.economy = e;
    u.currency = currency;
    return u;
}

std::vector<WidthCase> WidthCases() {
    using D = Distance;
    using V = Volume;
    using E = Economy;
    // Only columns 4, 5, 8 and 9 vary. Column 8 is 5 wide for MPG or km/L, 9 for L/100 km and 11
    // for MPG (Imp.); CHF takes column 9 from 5 to 7.
    return {
        {"Miles", VehicleUnits{}, "10,9,9,5,6,19,7,5,5"},
        {"KmLitresPer100KmEuro", kEuro, "10,9,9,5,6,19,7,9,5"},
        {"KmKmPerLitreEuro", UnitsOf(D::Kilometres, V::Litres, E::KmPerLitre, "\xE2\x82\xAC"), "10,9,9,5,6,19,7,5,5"},
        {"KmLitresPer100KmFranc", UnitsOf(D::Kilometres, V::Litres, E::LitresPer100Km, "CHF"), "10,9,9,5,6,19,7,9,7"},
        {"MilesImperialPound", UnitsOf(D::Miles, V::ImperialGallons, E::MpgImperial, "\xC2\xA3"),
         "10,9,9,10,12,19,7,11,6"},
        {"KmImperialFranc", UnitsOf(D::Kilometres, V::ImperialGallons, E::LitresPer100Km, "CHF"),
         "10,9,9,10,14,19,7,9,7"},
        {"MilesLitresMpgImperial", UnitsOf(D::Miles, V::Litres, E::MpgImperial, "$"), "10,9,9,5,6,19,7,11,5"},
    };
}

class ColumnWidthTest : public UnitsGridTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ColumnWidthTest, EveryHeadingFitsItsColumnAtTheFactoryWidth) {
    const WidthCase& c = GetParam();
    // Counts through the table modes as integers, so they must stay consecutive from Gasoline to
    // Other.
    for (int mode = Gasoline; mode <= Other; ++mode) {
        SCOPED_TRACE(mode);
        Open(mode, c.units);
        ExpenseGrid* grid = window->Grid();
        QHeaderView* header = grid->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics(header->font());
        for (int column = 0; column < 9; ++column) {
            // The headings that speak a unit; Notes and the like keep their narrow factory widths.
            const VehicleUnits other =
                UnitsOf(Distance::Kilometres, Volume::ImperialGallons, Economy::KmPerLitre, "CHF");
            // A heading carries a unit if it changes between the default units and these, which
            // differ from them in distance, volume, economy and currency.
            if (grid->isColumnHidden(column) || Heading(mode, column + 1, other) == Heading(mode, column + 1)) continue;
            const QString heading = Model()->headerData(column, Qt::Horizontal).toString();
            SCOPED_TRACE(Str(heading));
            // The style's margin lies on both sides of the text, hence twice.
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(heading) + 2 * margin);
        }
        if (mode == Gasoline) {
            std::string widths;
            for (int column = 1; column <= 9; ++column)
                widths += (column > 1 ? "," : "") + std::to_string(std::lround(grid->ColumnWidthChars(column)));
            EXPECT_EQ(widths, c.widths);
        }
        // The shown widths are not stored: every vehicle keeps the factory's.
        window->StoreColumnWidths();
        EXPECT_EQ(state.ColumnWidths, FactoryColumnWidths());
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnWidthTest, ::testing::ValuesIn(WidthCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitsGridTest, AStoredWidthIsShownAsStoredAndAChangedOneIsStored) {
    state.ColumnWidths[Gasoline][8] = 7;
    Open(Gasoline, kEuro);
    ExpenseGrid* grid = window->Grid();
    // The stored 7 wins over the 9 this vehicle would otherwise get for L/100 km.
    EXPECT_EQ(std::lround(grid->ColumnWidthChars(8)), 7);
    grid->SetColumnWidthChars(9, 12);
    window->StoreColumnWidths();
    // Just the stored 7 and the new 12 differ from the factory table; columns left alone are kept
    // at its values.
    ColumnWidthTable expected = FactoryColumnWidths();
    expected[Gasoline][8] = 7;
    expected[Gasoline][9] = 12;
    EXPECT_EQ(state.ColumnWidths, expected);
    // Back at the factory's widths, the vehicle's own factory width shows again.
    state.ColumnWidths = FactoryColumnWidths();
    // The refresh takes the widths from the state again, so 7 and 12 give way to 9 and 5.
    window->RefreshMainWindow(0);
    EXPECT_EQ(std::lround(grid->ColumnWidthChars(8)), 9);
    EXPECT_EQ(std::lround(grid->ColumnWidthChars(9)), 5);
}

} // namespace
} // namespace tukan
