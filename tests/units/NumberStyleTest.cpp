/*
 * Checks how stored numbers, dates and labels turn into a vehicle's own style, and how typed ones
 * turn back. Stored numbers have a point for decimals and commas between thousands, and stored
 * dates put the month first. ShowNumber, ShowMoney, EditText and ShowDate go outwards, while
 * ReadTypedNumber and ReadTypedDate go inwards and give nothing for input they refuse. The last
 * test covers UnitLabel, which replaces the bracketed words in a label with the vehicle's units.
 */
#include "units/Units.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tukan {
namespace {

// A stored figure through a pattern, for the default vehicle and two others.
struct ShowCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in the list.
    const char* name;
    const char* stored;
    const char* pattern;
    const char* us;
    const char* euro;     // comma, "€" after
    const char* poundish; // point, "£" before
};

// The case in test listings instead of its bytes.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowNumberInStyle : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowNumberInStyle, MarksAndCurrency) {
    const ShowCase& c = GetParam();
    // Differs from the default only in its symbol and date order, yet 0.5 shows as "0.5" here and
    // as ".5" for the default vehicle.
    VehicleUnits pound;
    pound.currency = "£";
    pound.dates = DateOrder::DayMonthYear;
    // The pattern rounds and groups first, then the vehicle's marks are put in: 41234.56 becomes
    // 41,234.6 and, with a comma vehicle, 41.234,6. A $ in the pattern stands for the vehicle's
    // own symbol, and the minus goes before it: -£12.50. Text that is no number comes back
    // unchanged, without a symbol.
    EXPECT_EQ(ShowNumber(c.stored, c.pattern, VehicleUnits{}), c.us);
    EXPECT_EQ(ShowNumber(c.stored, c.pattern, test::KmEuroUnits()), c.euro);
    EXPECT_EQ(ShowNumber(c.stored, c.pattern, pound), c.poundish);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ShowNumberInStyle,
    ::testing::Values(ShowCase{"Mileage", "41234.56", "###,##0.0", "41,234.6", "41.234,6", "41,234.6"},
                      ShowCase{"Thousands", "1,234,567.5", "#,###,##0.0", "1,234,567.5", "1.234.567,5", "1,234,567.5"},
                      ShowCase{"Price", "1.659", "##0.000", "1.659", "1,659", "1.659"},
                      ShowCase{"Cost", "1234.5", "$###,##0.00", "$1,234.50", "1.234,50 €", "£1,234.50"},
                      ShowCase{"NegativeCost", "-12.5", "$###,##0.00", "-$12.50", "-12,50 €", "-£12.50"},
                      ShowCase{"Tenths", "0.5", "###,###.0", ".5", "0,5", "0.5"},
                      ShowCase{"Text", "abc", "$###,##0.00", "abc", "abc", "abc"},
                      ShowCase{"Empty", "", "###,##0.0", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowMoney, NoSymbolLeavesTheBareAmount) {
    // ShowMoney takes an amount that is already formatted and exchanges its marks. With an empty
    // symbol the blank before it goes too.
    VehicleUnits u = test::KmEuroUnits();
    u.currency = "";
    EXPECT_EQ(ShowMoney("-1,234.50", u), "-1.234,50");
    u.currency = "kr";
    EXPECT_EQ(ShowMoney("7.00", u), "7,00 kr");
}

// A typed number, as stored, in each style; nullopt when refused.
struct TypedCase {
    const char* typed;
    DecimalMark mark;
    // The thousands marks are kept, not removed: "1.234,5" is stored as "1,234.5".
    std::optional<std::string> stored;
};

// The case in test listings instead of its bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"' << (c.mark == DecimalMark::Comma ? " comma" : " point");
}

class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, StoredWithPointDecimals) {
    const TypedCase& c = GetParam();
    // In the comma style a point may only part groups of three digits, so "1.234.567" is read
    // while "44.1", "1.23" and "1.2345" are refused instead of being taken for another number. A
    // group needs digits before it, which rules out ".234", and blanks around a number are kept as
    // typed.
    EXPECT_EQ(ReadTypedNumber(c.typed, c.mark), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TypedNumber,
    ::testing::Values(
        TypedCase{"44,1", DecimalMark::Comma, "44.1"}, TypedCase{"1.234,5", DecimalMark::Comma, "1,234.5"},
        TypedCase{"1.234.567", DecimalMark::Comma, "1,234,567"}, TypedCase{"-0,5", DecimalMark::Comma, "-0.5"},
        TypedCase{",5", DecimalMark::Comma, ".5"}, TypedCase{" 12 ", DecimalMark::Comma, " 12 "},
        TypedCase{"44.1", DecimalMark::Comma, std::nullopt}, TypedCase{"1.23", DecimalMark::Comma, std::nullopt},
        TypedCase{"1.2345", DecimalMark::Comma, std::nullopt}, TypedCase{"1.234,5,6", DecimalMark::Comma, std::nullopt},
        TypedCase{"1,234.5", DecimalMark::Comma, std::nullopt}, TypedCase{".234", DecimalMark::Comma, std::nullopt},
        TypedCase{"abc", DecimalMark::Comma, std::nullopt}, TypedCase{"", DecimalMark::Comma, std::nullopt},
        TypedCase{"44.1", DecimalMark::Point, "44.1"}, TypedCase{"12,345.6", DecimalMark::Point, "12,345.6"},
        TypedCase{"x1", DecimalMark::Point, std::nullopt}),
    [](const auto& info) {
        // The index makes the name unique; the typed text itself holds characters that a test name
        // may not have.
        std::string n = (info.param.mark == DecimalMark::Comma ? "Comma_" : "Point_") + std::to_string(info.index);
        return n;
    });

TEST(EditText, StoredNumbersAreEditedInTheVehiclesMarks) {
    EXPECT_EQ(EditText("1,234.5", DecimalMark::Comma), "1.234,5");
    EXPECT_EQ(EditText("44.1", DecimalMark::Comma), "44,1");
    // Only a number has its marks exchanged; a note with a comma and a point in it stays as it was
    // written.
    EXPECT_EQ(EditText("Oil, filter.", DecimalMark::Comma), "Oil, filter.");
    EXPECT_EQ(EditText("1,234.5", DecimalMark::Point), "1,234.5");
    // What is edited reads back as what was stored.
    EXPECT_EQ(ReadTypedNumber(EditText("12,345.678", DecimalMark::Comma), DecimalMark::Comma), "12,345.678");
}

struct DateCase {
    const char* stored;
    DateOrder order;
    const char* shown;
};

// The case in test listings instead of its bytes.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.stored << " order " << static_cast<int>(c.order); }

class DateInOrder : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateInOrder, ShownAndReadBack) {
    const DateCase& c = GetParam();
    // The year is passed in, so the result does not hang on the day the test runs. Day and month
    // trade places and the year keeps its two or four digits, but the year-first form writes it in
    // full and pads the rest: 4/15/25 becomes 2025-04-15.
    EXPECT_EQ(ShowDate(c.stored, c.order, 2026), c.shown);
    EXPECT_EQ(ReadTypedDate(c.shown, c.order, 2026), ParseDate(c.stored, 2026));
}

INSTANTIATE_TEST_SUITE_P(Units, DateInOrder,
                         ::testing::Values(DateCase{"4/15/25", DateOrder::MonthDayYear, "4/15/25"},
                                           DateCase{"4/15/25", DateOrder::DayMonthYear, "15/4/25"},
                                           DateCase{"12/3/1999", DateOrder::DayMonthYear, "3/12/1999"},
                                           DateCase{"4/15/25", DateOrder::YearMonthDay, "2025-04-15"},
                                           DateCase{"12/3/1999", DateOrder::YearMonthDay, "1999-12-03"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TypedDate, EachOrderReadsItsOwnSeparatorsAndRefusesTheOthers) {
    using std::chrono::year;
    const Date april15{year{2025} / 4 / 15};
    // Day first takes points, dashes or slashes, but the same one in both places, so "15.4-25" is
    // refused. Year first does not take points.
    EXPECT_EQ(ReadTypedDate("15.4.25", DateOrder::DayMonthYear, 2026), april15);
    EXPECT_EQ(ReadTypedDate("15-04-2025", DateOrder::DayMonthYear, 2026), april15);
    EXPECT_EQ(ReadTypedDate("25/4/15", DateOrder::YearMonthDay, 2026), april15);
    // Read day first, this would be month 15; it is refused, and day and month are not swapped to
    // make it fit.
    EXPECT_FALSE(ReadTypedDate("4/15/25", DateOrder::DayMonthYear, 2026));
    EXPECT_FALSE(ReadTypedDate("15.4-25", DateOrder::DayMonthYear, 2026));
    EXPECT_FALSE(ReadTypedDate("2025.04.15", DateOrder::YearMonthDay, 2026));
    EXPECT_FALSE(ReadTypedDate("15/4/25", DateOrder::MonthDayYear, 2026));
    EXPECT_EQ(ShowDate("abc", DateOrder::DayMonthYear, 2026), "abc");
    EXPECT_EQ(DateFormHint(DateOrder::DayMonthYear), "day/month/year, for example 15/4/25");
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

TEST(UnitLabel, MarkedWordsSpeakTheVehiclesUnits) {
    const VehicleUnits euro = test::KmEuroUnits();
    // Filled by position, so these values have to follow the order in which VehicleUnits declares
    // its fields.
    VehicleUnits uk{Distance::Miles, Volume::ImperialGallons, Economy::MpgImperial, "£", false, DecimalMark::Point,
                    DateOrder::DayMonthYear};
    struct Case {
        const char* marked;
        const char* label; // as the default vehicle shows it
        const char* euro;
        const char* uk;
    };
    // Miles and gallons change apart from each other: the uk vehicle keeps "Mile" but gets "Imp.
    // Gallon". [Mileage] turns into "Odometer" for a vehicle in kilometres.
    const Case cases[] = {
        {"[Miles Per Gallon]:", "Miles Per Gallon:", "L/100 km:", "MPG (Imp.):"},
        {"Cost Per [Mile]:", "Cost Per Mile:", "Cost Per km:", "Cost Per Mile:"},
        {"Cost Per [Gallon]:", "Cost Per Gallon:", "Cost Per Litre:", "Cost Per Imp. Gallon:"},
        {"[Gallons] Used", "Gallons Used", "Litres Used", "Imp. Gallons Used"},
        {"Avg. [$]/[Mi.]", "Avg. $/Mi.", "Avg. €/km", "Avg. £/Mi."},
        {"Total [$]", "Total $", "Total €", "Total £"},
        {"Starting [Mileage]:", "Starting Mileage:", "Starting Odometer:", "Starting Mileage:"},
        {"Avg. [Miles] Per Year:", "Avg. Miles Per Year:", "Avg. km Per Year:", "Avg. Miles Per Year:"},
        {"[$]/[Gal.]", "$/Gal.", "€/L", "£/Imp. Gal."},
        {"[MPG]", "MPG", "L/100 km", "MPG (Imp.)"},
        {"Notes", "Notes", "Notes", "Notes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitLabel(c.marked, euro), c.euro) << c.marked;
        EXPECT_EQ(UnitLabel(c.marked, uk), c.uk) << c.marked;
        EXPECT_EQ(UnitLabel(c.marked, VehicleUnits{}), c.label) << c.marked;
    }
    // Only the marked words change: a new label cannot speak a unit by accident.
    EXPECT_EQ(UnitLabel("Miles driven per [Gallon]", euro), "Miles driven per Litre");
    EXPECT_EQ(UnitLabel("Total [$] in [Mileage] order", euro), "Total € in Odometer order");
    // A bracketed word that is not known, or a bracket that is never closed, stays in the label
    // just as it is, brackets included.
    EXPECT_EQ(UnitLabel("[Kilometres] [Mi.", euro), "[Kilometres] [Mi.");
    EXPECT_EQ(UnitLabel("[$]", VehicleUnits{}), "$");
}

} // namespace
} // namespace tukan
