/*
 * Checks the filler for a vehicle that writes decimals with a comma and dates with the day first.
 * The fixture prepares an empty Insurance table with those units; one test then runs the checks
 * alone on several entries and the other writes rows. Input and captions follow the vehicle's
 * style, while the stored rows keep month/day/year and a decimal point.
 */
#include "tools/FillerLogic.h"

#include "ToolsFixture.h"
#include "support/EuroVehicle.h"

namespace tukan {
namespace {

struct FillerInVehicleStyle : test::ToolsFixture {
    void SetUp() override {
        UseOldVehicle();
        state.CurrentMode = Insurance;
        state.CurrentUnits = test::KmEuroUnits();
        SetRows({});
    }
};

TEST_F(FillerInVehicleStyle, TheBoxesTakeTheVehiclesMarksAndDateOrder) {
    struct Case {
        FillerEntry entry;
        std::vector<std::string> messages;
        const char* caption; // "" when refused
    };
    // "02/31/2011" reads as day 2 of month 31, so the message explains the order; 31.4.2011 names
    // a real month and is told its length.
    const Case cases[] = {
        // 612 over 12 months is 51 a month, shown as the vehicle writes money.
        {{"Tax", "612,00", "01.01.2011", "12"}, {}, "51,00 €"},
        {{"Tax", "1.224,50", "1/2/2011", "12"}, {}, "102,04 €"},
        {{"Tax", "612.00", "01.01.2011", "12"}, {"Use a comma for decimals: 44,1"}, ""},
        {{"Tax", "612,00", "02/31/2011", "12"}, {"Starting Date is invalid. Type the date as day/month/year, for example 15/4/25."}, ""},
        {{"Tax", "612,00", "31.4.2011", "12"}, {"Starting Date is invalid. April has 30 days."}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.TotalCost + " " + c.entry.StartDate);
        // Texts() returns every box so far, so the previous case's messages have to go first.
        prompter.boxes.clear();
        const auto caption = TestFillerData(state, c.entry);
        EXPECT_EQ(caption.value_or(""), c.caption);
        EXPECT_EQ(Texts(), c.messages);
    }
}

// "01/02/2011" in a day/month/year vehicle is the first of February.
TEST_F(FillerInVehicleStyle, TheRowsStartOnTheDayTypedInTheVehiclesOrder) {
    std::optional<std::string> label;
    ASSERT_TRUE(EnterFillerData(state, view, {"Tax", "100,50", "01/02/2011", "2"}, label));
    EXPECT_EQ(label.value_or(""), "50,25 €");
    EXPECT_EQ(Rows(1, 2, 3), (std::vector<test::Row>{{"2/1/11", "Tax", "50.25"}, {"3/1/11", "Tax", "50.25"}}));
}

} // namespace
} // namespace tukan
