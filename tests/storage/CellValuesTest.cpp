#include "storage/CellValues.h"

#include "platform/Failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace tukan {
namespace {

// Commas inside a number are taken as typed, wherever they stand, as the grid
// has always read them.
TEST(CellValues, ANumberAsTypedElseItsLeadingNumber) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {{"530.5", 530.5},
                 {" 15,020 ", 15020},
                 {"-2.5", -2.5},
                 {".5", 0.5},
                 {"12abc", 12},
                 {"abc", 0},
                 {"", 0},
                 {"1e3", 1000},
                 {"3.", 3},
                 {"1,2", 12},
                 {"12,345.6", 12345.6},
                 {"1,234,567", 1234567},
                 {"12,34", 1234},
                 {"$5", 0},
                 {"7 gal", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(CellValue(c.text), c.value) << c.text;
        EXPECT_EQ(CellAmount(c.text), Fixed4::FromDouble(c.value)) << c.text;
    }
    // The fifth decimal is rounded into the fourth, not cut off, which would give 1.2345.
    EXPECT_EQ(CellAmount("1.23456").ToText(), "1.2346");
}

// A reading (a mileage) is the cell's worth, but a blank cell is no reading
// at all, not a reading of 0.
TEST(CellValues, AReadingIsTheCellsWorthAndNoneInABlankCell) {
    struct Case {
        std::string text;
        std::optional<double> reading;
    } cases[] = {{"20,100.5", 20100.5}, {"20900 est.", 20900}, {"abc", 0.0},         {"-5", -5.0},
                 {"", std::nullopt},    {"  \t ", std::nullopt}, {" 0 ", 0.0}};
    for (const auto& c : cases) EXPECT_EQ(CellReading(c.text), c.reading) << '"' << c.text << '"';
}

// The number a text reads as, by the rule for any text.
double ReadThroughText(const std::string& t) { return NumberValue(t) ? *NumberValue(t) : Val(t); }

// Plain decimals are read straight from their digits: each must be the number
// its text reads as, and held in the sums as that number rounded on its
// shortest text.
TEST(CellValues, AnAmountReadFromItsDigitsIsTheAmountOfTheNumberItReadsAs) {
    struct Case {
        const char* text;
        const char* amount;
    } cases[] = {{"1,049.95", "1049.95"},   {" -3.159\t", "-3.159"},  {"1.23455", "1.2346"},
                 {"1.23454999", "1.2345"},  {"0.00015", "0.0002"},    {"-0.00005", "-0.0001"},
                 {"-0.00004", "0"},         {"+12", "12"},            {"007.50", "7.5"},
                 {"12,34", "1234"},         {"99999999999999", "99999999999999"},
                 {"0.000123456789012345", "0.0001"}, {"1.999999999999999999", "2"},
                 {"123456789012.34567", "123456789012.3457"},
                 {"3.", "3"},               {".5", "0.5"},            {"1,", "1"},
                 {"1e3", "1000"},           {"12abc", "12"},          {"--1", "0"},
                 {"", "0"},                 {"abc", "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CellAmount(c.text).ToText(), c.amount) << c.text;
        EXPECT_EQ(CellAmount(c.text), Fixed4::FromDouble(CellValue(c.text))) << c.text;
        EXPECT_EQ(CellValue(c.text), ReadThroughText(c.text)) << c.text;
    }
    EXPECT_EQ(CellValue("0.1"), 0.1);
    EXPECT_EQ(CellValue("-1,049.95"), -1049.95);
    EXPECT_EQ(CellValue("123456789012345"), 123456789012345.0);
    // Beyond the fixed-point range the amount fails as the number would.
    EXPECT_THROW(CellAmount("999999999999999"), Failure);
    // Random decimals of every length agree with the reading through a double.
    std::mt19937 random(32);
    const char* signs[] = {"", "-", "+", " "};
    for (int n = 0; n < 20000; ++n) {
        std::string t = signs[random() % 4];
        const int whole = 1 + static_cast<int>(random() % 16), decimals = static_cast<int>(random() % 9);
        for (int d = 0; d < whole; ++d) {
            t += static_cast<char>('0' + random() % 10);
            if (d + 1 < whole && (whole - d - 1) % 3 == 0 && random() % 2) t += ',';
        }
        if (decimals > 0) t += '.';
        for (int d = 0; d < decimals; ++d) t += static_cast<char>('0' + random() % 10);
        ASSERT_EQ(CellValue(t), ReadThroughText(t)) << t;
        if (std::fabs(CellValue(t)) > 9.0e14) {
            ASSERT_THROW(CellAmount(t), Failure) << t;
        } else {
            ASSERT_EQ(CellAmount(t), Fixed4::FromDouble(CellValue(t))) << t;
        }
    }
}

std::string Text(const std::optional<double>& v) { return v ? std::to_string(*v) : "blank"; }
std::string Text(const std::optional<Fixed4>& v) { return v ? v->ToText() : "blank"; }

// Every table that shows a fill-up's figures takes them, and their blanks, from here.
TEST(CellValues, FillUpFiguresAndTheirBlanks) {
    struct Case {
        const char* what;
        const char *start, *end, *gallons, *price;
        // For the first case: 530.5 - 210 = 320.5 miles, 320.5 / 10.2 = 31.4216 MPG, 10.2 * 1.159
        // = 11.8218 cost, and 11.8218 / 320.5 = 0.0369 per mile.
        const char *miles, *mpg, *perMile, *cost;
        bool measured;
    };
    // Blank and zero are different answers. Empty gallons blank the cost, while "0" or letters
    // give a cost of 0; equal mileages blank the miles but leave an MPG of 0.
    const Case cases[] = {
        {"example fill-up", "210", "530.5", "10.2", "1.159", "320.5", "31.4216", "0.0369", "11.8218", true},
        {"equal mileages", "500", "500", "10", "1.2", "blank", "0", "blank", "12", true},
        {"end below start", "600", "500", "10", "1.2", "-100", "-10", "blank", "12", true},
        {"zero gallons", "100", "400", "0", "1.2", "300", "blank", "0", "0", true},
        {"empty gallons", "100", "400", "", "1.2", "300", "blank", "0", "blank", true},
        {"letters in gallons", "100", "400", "abc", "1.2", "300", "blank", "0", "0", true},
        {"empty price", "100", "400", "10", " ", "300", "30", "0", "blank", true},
        {"gallons but no mileage", "", "", "10", "1.2", "blank", "0", "blank", "12", false},
        {"no start mileage", "", "44135.7", "1", "3", "44135.7", "44135.7", "0.0001", "3", false},
        {"thousands commas as typed", "12,345", "12,645", "10", "2", "300", "30", "0.0667", "20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FillUp<Fixed4> a = FillUpAmounts(c.start, c.end, c.gallons, c.price);
        EXPECT_EQ(Text(a.ShownMiles()), c.miles);
        EXPECT_EQ(Text(a.Mpg()), c.mpg);
        EXPECT_EQ(Text(a.CostPerMile()), c.perMile);
        EXPECT_EQ(Text(a.ShownCost()), c.cost);
        EXPECT_EQ(a.Measured(), c.measured);
        // The double figures blank the same cells.
        const FillUp<double> d = FillUpFigures(c.start, c.end, c.gallons, c.price);
        EXPECT_EQ(d.ShownMiles().has_value(), a.ShownMiles().has_value());
        EXPECT_EQ(d.Mpg().has_value(), a.Mpg().has_value());
        EXPECT_EQ(d.CostPerMile().has_value(), a.CostPerMile().has_value());
        EXPECT_EQ(d.ShownCost().has_value(), a.ShownCost().has_value());
        EXPECT_EQ(d.Measured(), c.measured);
    }
    // The double figures are unrounded.
    EXPECT_EQ(*FillUpFigures("210", "530.5", "10.2", "1.159").Mpg(), 320.5 / 10.2);
}

} // namespace
} // namespace tukan
