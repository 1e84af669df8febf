/*
 * Checks the rules that decide when a reminder is due and how that is put into words, with no
 * files or state involved. StandingOf weighs the due date and due mileage against a given day and
 * mileage, LeftText words the result, and ByUrgency orders a list by it. ScheduleFirst sets the
 * first due and MarkDone moves it on, with AddMonths settling what happens at the end of a month.
 * Most rules are tables of named cases, and the day is passed in, so the results do not depend on
 * the clock.
 */
#include "reminders/Reminder.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tukan::reminders {
namespace {

using namespace std::chrono;

constexpr Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// Either measure may be empty, which leaves a reminder due by the other one alone. With both empty
// it is not scheduled at all.
Reminder Due(std::optional<Date> date, std::optional<double> miles) {
    Reminder r;
    r.Text = "Oil change";
    r.DueDate = date;
    r.DueMileage = miles;
    return r;
}

// Works on its own copy of the reminder, so it can be wrapped around Due inside a table of cases.
// An empty value leaves that measure to the setup's window.
Reminder WithWindow(Reminder r, std::optional<int> days, std::optional<double> miles) {
    r.SoonDays = days;
    r.SoonMiles = miles;
    return r;
}

struct StandingCase {
    const char* name;
    Reminder reminder;
    // Empty when the vehicle has no mileage yet. The due mileage then cannot be judged: a date
    // still counts by itself, and without one the urgency is None.
    std::optional<double> current;
    Urgency state;
    const char* left;
};

// Today is 22 December 2026; the setup's window is 30 days and 500 miles.
std::vector<StandingCase> StandingCases() {
    // This reminder has been done and does not repeat, so it has no due. It ranks like one never
    // scheduled, but its text gives the last day it was done instead of "not scheduled".
    Reminder doneOnce;
    doneOnce.Text = "Battery";
    doneOnce.LastDoneDate = D(2026, 11, 2);
    return {
        {"DateOnlyLater", Due(D(2027, 3, 1), {}), 20000, Urgency::Later, "in 2 months"},
        {"DateOnlySoon", Due(D(2027, 1, 3), {}), 20000, Urgency::Soon, "in 12 days"},
        {"DateOnlyLastDayOfWindow", Due(D(2027, 1, 21), {}), {}, Urgency::Soon, "in 4 weeks"},
        {"DateOnlyFirstDayPastWindow", Due(D(2027, 1, 22), {}), {}, Urgency::Later, "in 4 weeks"},
        {"DueToday", Due(D(2026, 12, 22), {}), {}, Urgency::Soon, "due today"},
        {"DateOnlyOverdue", Due(D(2026, 12, 8), {}), 20000, Urgency::Overdue, "overdue by 2 weeks"},
        {"DateOnlyOverdueByADay", Due(D(2026, 12, 21), {}), {}, Urgency::Overdue, "overdue by 1 day"},
        {"MileageOnlyLater", Due({}, 25000), 20000, Urgency::Later, "in 5,000 miles"},
        {"MileageOnlySoon", Due({}, 20340), 20000, Urgency::Soon, "in 340 miles"},
        {"MileageOnlyOverdue", Due({}, 20000), 20120, Urgency::Overdue, "overdue by 120 miles"},
        {"MileageReachedExactly", Due({}, 20000), 20000, Urgency::Soon, "due now"},
        {"BothWithinTheWindow", Due(D(2027, 1, 3), 20340), 20000, Urgency::Soon, "in 12 days / 340 miles"},
        {"BothMileageFirst", Due(D(2027, 6, 1), 20340), 20000, Urgency::Soon, "in 5 months / 340 miles"},
        {"BothDateFirst", Due(D(2027, 1, 3), 29000), 20000, Urgency::Soon, "in 12 days / 9,000 miles"},
        {"BothLater", Due(D(2027, 6, 22), 25000), 20000, Urgency::Later, "in 6 months / 5,000 miles"},
        {"BothDatePassedMileageNot", Due(D(2026, 12, 8), 25000), 20000, Urgency::Overdue, "overdue by 2 weeks"},
        {"BothMileagePassedDateNot", Due(D(2027, 6, 1), 20000), 20120, Urgency::Overdue, "overdue by 120 miles"},
        {"BothPassed", Due(D(2026, 12, 8), 20000), 20120, Urgency::Overdue, "overdue by 2 weeks / 120 miles"},
        {"MileageOnlyNoMileageYet", Due({}, 5850), {}, Urgency::None, "no mileage yet"},
        {"BothNoMileageYet", Due(D(2027, 1, 3), 5850), {}, Urgency::Soon, "in 12 days"},
        // A corrected or replaced odometer: the figures count from today's mileage.
        {"MileageDecreased", Due({}, 20000), 14000, Urgency::Later, "in 6,000 miles"},
        {"OwnDayWindow", WithWindow(Due(D(2027, 2, 5), {}), 60, {}), {}, Urgency::Soon, "in 6 weeks"},
        {"OwnMileWindow", WithWindow(Due({}, 20800), {}, 1000), 20000, Urgency::Soon, "in 800 miles"},
        {"OwnNarrowWindow", WithWindow(Due(D(2027, 1, 3), 20340), 7, 100), 20000, Urgency::Later,
         "in 12 days / 340 miles"},
        {"NothingDue", Due({}, {}), 20000, Urgency::None, "not scheduled"},
        {"DoneAndNotRepeating", doneOnce, 20000, Urgency::None, "done 11/2/26"},
    };
}

// The case's name in test listings instead of its bytes.
void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }

class StandingTest : public ::testing::TestWithParam<StandingCase> {};

// The window includes its last day: 21 January is 30 days away and Soon, 22 January is 31 and
// Later, though both read "in 4 weeks". Reaching the due exactly is still Soon; only passing it is
// Overdue. With two measures the more urgent one decides the state, and once one has passed, the
// text leaves out the one that has not.
TEST_P(StandingTest, StateAndWhatIsLeft) {
    const StandingCase& c = GetParam();
    // The default window is 30 days and 500 miles, which the limits in the cases are built around.
    Standing st = StandingOf(c.reminder, D(2026, 12, 22), c.current, SoonDefaults{});
    EXPECT_EQ(st.State, c.state);
    EXPECT_EQ(LeftText(c.reminder, st, 2026, VehicleUnits{}), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingTest, ::testing::ValuesIn(StandingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// 5 February is 45 days away and 21,000 is 1,000 miles away. The first window covers neither, and
// each of the next two just reaches one of them, which is enough for Soon. The reminder's own 10
// days then replace the setup's 45, and with 1,000 miles left against 500 it is Later again.
TEST(Standing, TheSetupWindowAppliesWhereTheReminderHasNone) {
    Reminder r = Due(D(2027, 2, 5), 21000);
    EXPECT_EQ(StandingOf(r, D(2026, 12, 22), 20000, SoonDefaults{30, 500}).State, Urgency::Later);
    EXPECT_EQ(StandingOf(r, D(2026, 12, 22), 20000, SoonDefaults{45, 500}).State, Urgency::Soon);
    EXPECT_EQ(StandingOf(r, D(2026, 12, 22), 20000, SoonDefaults{30, 1000}).State, Urgency::Soon);
    r.SoonDays = 10;
    EXPECT_EQ(StandingOf(r, D(2026, 12, 22), 20000, SoonDefaults{45, 500}).State, Urgency::Later);
}

// An empty next date or mileage means that the measure must have no due after the service, not
// that the case leaves it unchecked.
struct DoneCase {
    const char* name;
    Reminder reminder;
    Date done;
    std::optional<double> mileage;
    std::optional<Date> nextDate;
    std::optional<double> nextMileage;
};

// Zero months or zero miles means that the reminder does not repeat by that measure. The anchor is
// the day from which a fixed schedule counts its months, and it may be left out.
Reminder Every(int months, double miles, Schedule s, std::optional<Date> due, std::optional<double> dueMiles,
               std::optional<Date> anchor = {}) {
    Reminder r = Due(due, dueMiles);
    r.RepeatMonths = months;
    r.RepeatMiles = miles;
    r.Repeat = s;
    r.Anchor = anchor;
    return r;
}

std::vector<DoneCase> DoneCases() {
    // Counting from done ignores the old due: done at 23,500 with 5,000 miles between, the next is
    // 28,500, and a replaced odometer at 14,000 gives 19,000. Without a mileage the old due serves
    // as the base, so 5,850 becomes 10,850; with neither there is no next mileage.
    const auto fromDone = Schedule::FromDone;
    // A fixed schedule ignores how early or late the service was. Due at 25,000 and done at
    // 23,500, it goes to 30,000. Dates count from the anchor, not from the last due: with an
    // anchor of 31 January, a due of 28 February is followed by 31 March, where counting from done
    // would give 28 March. Without an anchor the due itself is the start, so 30 November plus 3
    // months gives 28 February.
    const auto fixed = Schedule::Fixed;
    return {
        {"FromDoneOnTheDay", Every(6, 5000, fromDone, D(2026, 12, 22), 25000), D(2026, 12, 22), 25010,
         D(2027, 6, 22), 30010},
        {"FromDoneEarly", Every(6, 5000, fromDone, D(2027, 7, 1), 25000), D(2027, 5, 1), 23500, D(2027, 11, 1),
         28500},
        {"FromDoneLate", Every(6, 5000, fromDone, D(2026, 12, 1), 25000), D(2026, 12, 22), 25400, D(2027, 6, 22),
         30400},
        {"FixedEarly", Every(12, 0, fixed, D(2027, 7, 1), {}, D(2025, 7, 1)), D(2027, 5, 1), 23500, D(2028, 7, 1),
         {}},
        {"FixedLate", Every(12, 0, fixed, D(2026, 3, 1), {}, D(2026, 3, 1)), D(2026, 3, 10), {}, D(2027, 3, 1), {}},
        {"FixedMileage", Every(0, 5000, fixed, {}, 25000), D(2026, 12, 22), 23500, {}, 30000},
        {"FromDoneMileageDecreased", Every(0, 5000, fromDone, {}, 20000), D(2026, 12, 22), 14000, {}, 19000},
        {"NoMileageYetKeepsTheOldDueAsBase", Every(0, 5000, fromDone, {}, 5850), D(2026, 12, 22), {}, {}, 10850},
        {"NoMileageAndNoDueMileage", Every(6, 5000, fromDone, D(2026, 12, 22), {}), D(2026, 12, 22), {},
         D(2027, 6, 22), {}},
        {"NotRepeating", Due(D(2027, 1, 3), 20340), D(2026, 12, 22), 20000, {}, {}},
        {"MonthlyFromJan31FromDone", Every(1, 0, fromDone, D(2026, 1, 31), {}), D(2026, 1, 31), {}, D(2026, 2, 28),
         {}},
        {"MonthlyFromJan31InALeapYear", Every(1, 0, fromDone, D(2028, 1, 31), {}), D(2028, 1, 31), {},
         D(2028, 2, 29), {}},
        {"MonthlyFixedFromJan31ToFeb", Every(1, 0, fixed, D(2026, 1, 31), {}, D(2026, 1, 31)), D(2026, 1, 30), {},
         D(2026, 2, 28), {}},
        {"MonthlyFixedKeepsTheMonthEnd", Every(1, 0, fixed, D(2026, 2, 28), {}, D(2026, 1, 31)), D(2026, 2, 27), {},
         D(2026, 3, 31), {}},
        {"MonthlyFixedToApril30", Every(1, 0, fixed, D(2026, 3, 31), {}, D(2026, 1, 31)), D(2026, 3, 31), {},
         D(2026, 4, 30), {}},
        {"MonthlyFromDoneDrifts", Every(1, 0, fromDone, D(2026, 2, 28), {}), D(2026, 2, 28), {}, D(2026, 3, 28), {}},
        {"YearlyFromLeapDay", Every(12, 0, fromDone, D(2028, 2, 29), {}), D(2028, 2, 29), {}, D(2029, 2, 28), {}},
        {"YearlyFixedBackOnTheLeapDay", Every(12, 0, fixed, D(2027, 2, 28), {}, D(2024, 2, 29)), D(2027, 2, 20), {},
         D(2028, 2, 29), {}},
        {"FixedWithoutAnchorCountsFromItsDue", Every(3, 0, fixed, D(2026, 11, 30), {}), D(2026, 12, 22), {},
         D(2027, 2, 28), {}},
    };
}

// The case's name in test listings instead of its bytes.
void PrintTo(const DoneCase& c, std::ostream* os) { *os << c.name; }

class DoneTest : public ::testing::TestWithParam<DoneCase> {};

TEST_P(DoneTest, NextDue) {
    const DoneCase& c = GetParam();
    // MarkDone changes the reminder in place, and the parameter is const, so the test works on a
    // copy. The case's reminder stays available for comparing the text.
    Reminder r = c.reminder;
    MarkDone(r, c.done, c.mileage);
    EXPECT_EQ(r.DueDate, c.nextDate);
    EXPECT_EQ(r.DueMileage, c.nextMileage);
    // The day and mileage of the service are recorded even when the reminder does not repeat, and
    // a missing mileage is recorded as missing.
    EXPECT_EQ(r.LastDoneDate, c.done);
    EXPECT_EQ(r.LastDoneMileage, c.mileage);
    EXPECT_EQ(r.Text, c.reminder.Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoneTest, ::testing::ValuesIn(DoneCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each due found is used as the next day done, so a mistake in one month would carry over to the
// next. The anchor has to survive every call; without it the dates would stay on the 29th after
// February.
TEST(Done, AMonthlyFixedScheduleFromJan31GoesThroughTheYearOnEachMonthsLastDay) {
    Reminder r = Every(1, 0, Schedule::Fixed, D(2028, 1, 31), {}, D(2028, 1, 31));
    std::vector<Date> dues;
    for (int i = 0; i < 4; ++i) {
        MarkDone(r, *r.DueDate, {});
        dues.push_back(*r.DueDate);
    }
    EXPECT_EQ(dues, (std::vector<Date>{D(2028, 2, 29), D(2028, 3, 31), D(2028, 4, 30), D(2028, 5, 31)}));
}

// One year after June 9999 needs a year of five digits. The chrono type could hold it, so the
// limit is the schedule's own, and the reminder ends up without a due date.
TEST(Done, ADateBeyondFourDigitYearsIsNotScheduled) {
    Reminder r = Every(12, 0, Schedule::FromDone, D(9999, 6, 1), {});
    MarkDone(r, D(9999, 6, 1), {});
    EXPECT_EQ(r.DueDate, std::nullopt);
}

// The anchor is among the expected values because ScheduleFirst is what gives a fixed schedule its
// starting day.
struct FirstCase {
    const char* name;
    Reminder reminder;
    std::optional<double> current;
    std::optional<Date> due;
    std::optional<double> dueMileage;
    std::optional<Date> anchor;
};

TEST(ScheduleFirst, ANewReminderCountsFromTodayAndTheCurrentMileage) {
    const std::vector<FirstCase> cases = {
        {"EveryFiveThousandOrSixMonths", Every(6, 5000, Schedule::FromDone, {}, {}), 20000, D(2027, 6, 22), 25000,
         {}},
        {"NoMileageYetCountsFromTheStart", Every(6, 5000, Schedule::FromDone, {}, {}), {}, D(2027, 6, 22), 5850, {}},
        {"AGivenDueIsKept", Every(6, 5000, Schedule::FromDone, D(2027, 1, 15), 21000), 20000, D(2027, 1, 15), 21000,
         {}},
        {"FixedStartsAtItsDue", Every(12, 0, Schedule::Fixed, D(2027, 3, 31), {}), 20000, D(2027, 3, 31), {},
         D(2027, 3, 31)},
        {"NotRepeatingNamesNoDue", Due({}, {}), 20000, {}, {}, {}},
    };
    for (const FirstCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reminder r = c.reminder;
        // The last argument is the mileage to count from when there is no current one: 850 plus
        // 5,000 gives 5,850. A due that was given is kept as it is, and a fixed schedule takes it
        // as its anchor.
        ScheduleFirst(r, D(2026, 12, 22), c.current, 850);
        EXPECT_EQ(r.DueDate, c.due);
        EXPECT_EQ(r.DueMileage, c.dueMileage);
        EXPECT_EQ(r.Anchor, c.anchor);
    }
}

// A day the target month lacks becomes its last day. The months are added in one step, so 31
// January plus 2 is 31 March and does not pass through the 28th of February. A negative count goes
// back by the same rule, and 48 months from a leap day reach the next one.
TEST(AddMonths, KeepsTheDayOrTakesTheMonthsLastOne) {
    const std::vector<std::pair<std::pair<Date, int>, Date>> cases = {
        {{D(2026, 1, 31), 1}, D(2026, 2, 28)},  {{D(2028, 1, 31), 1}, D(2028, 2, 29)},
        {{D(2026, 1, 31), 2}, D(2026, 3, 31)},  {{D(2026, 8, 31), 1}, D(2026, 9, 30)},
        {{D(2024, 2, 29), 12}, D(2025, 2, 28)}, {{D(2024, 2, 29), 48}, D(2028, 2, 29)},
        {{D(2026, 11, 30), 3}, D(2027, 2, 28)}, {{D(2026, 12, 15), 1}, D(2027, 1, 15)},
        {{D(2026, 6, 22), 6}, D(2026, 12, 22)}, {{D(2026, 3, 31), -1}, D(2026, 2, 28)},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AddMonths(in.first, in.second), out) << in.second;
}

// The unit changes at fixed limits: days up to 13, weeks from 14 to 55, months from 56 to 729 and
// years from 730. Values are rounded to the nearest unit, so 20 days are 3 weeks. Distances are
// rounded too, and only 1 takes the singular: 0.4 gives "0 miles".
TEST(Texts, PeriodsAndMiles) {
    const std::vector<std::pair<long, std::string>> periods = {
        {0, "0 days"},    {1, "1 day"},      {12, "12 days"},   {13, "13 days"},    {14, "2 weeks"},
        {20, "3 weeks"},  {55, "8 weeks"},   {56, "2 months"},  {183, "6 months"},  {729, "24 months"},
        {730, "2 years"}, {3650, "10 years"},
    };
    for (const auto& [days, text] : periods) EXPECT_EQ(PeriodText(days), text) << days;
    const std::vector<std::pair<double, std::string>> miles = {
        {1, "1 mile"}, {0.4, "0 miles"}, {340, "340 miles"}, {5000, "5,000 miles"}, {1234567.6, "1,234,568 miles"},
    };
    for (const auto& [m, text] : miles) EXPECT_EQ(DistanceText(m, VehicleUnits{}), text) << m;
}

// The distance comes before the months, and a measure of zero is left out. The wording is the same
// for both kinds of schedule, so the text does not tell them apart.
TEST(Texts, Repeats) {
    EXPECT_EQ(RepeatText(Every(6, 5000, Schedule::FromDone, {}, {}), VehicleUnits{}), "every 5,000 miles or 6 months");
    EXPECT_EQ(RepeatText(Every(12, 0, Schedule::Fixed, {}, {}), VehicleUnits{}), "every 12 months");
    EXPECT_EQ(RepeatText(Every(1, 0, Schedule::Fixed, {}, {}), VehicleUnits{}), "every 1 month");
    EXPECT_EQ(RepeatText(Every(0, 7500, Schedule::FromDone, {}, {}), VehicleUnits{}), "every 7,500 miles");
    EXPECT_EQ(RepeatText(Due({}, {}), VehicleUnits{}), "");
}

// A vehicle in miles that is not the default (imperial gallons, pounds).
VehicleUnits BritishMiles() {
    // The values are given by position, so they have to follow the order in which VehicleUnits
    // declares its members.
    return VehicleUnits{Distance::Miles, Volume::ImperialGallons, Economy::MpgImperial,   "\xC2\xA3",
                        false,           DecimalMark::Point,      DateOrder::DayMonthYear};
}

struct UnitTextCase {
    const char* name;
    VehicleUnits units;
    Reminder reminder;
    std::optional<double> current;
    const char* left;
    const char* repeats;
};

// Today is 22 December 2026.
std::vector<UnitTextCase> UnitTextCases() {
    // A default VehicleUnits means miles with a decimal point and month-first dates. The other
    // units below each change the distance, the mark or the date order, to show which of them a
    // text depends on.
    const VehicleUnits miles;
    // In km with a decimal comma, and with a decimal point.
    const VehicleUnits kmComma = test::KmEuroUnits();
    VehicleUnits kmPoint = kmComma;
    kmPoint.mark = DecimalMark::Point;
    const auto fromDone = Schedule::FromDone;
    VehicleUnits kmYearFirst = kmPoint;
    kmYearFirst.dates = DateOrder::YearMonthDay;
    // Neither due nor repeating, so the text falls back on the last-done day. That makes it the
    // one reminder here whose text shows the date order.
    Reminder done = Every(0, 0, fromDone, {}, {});
    done.LastDoneDate = D(2026, 11, 2);
    return {
        {"MilesDone", miles, done, 20000, "done 11/2/26", ""},
        {"KmDoneDayFirst", kmComma, done, 20000, "done 2/11/26", ""},
        {"KmDoneYearFirst", kmYearFirst, done, 20000, "done 2026-11-02", ""},
        {"MilesOneLeft", miles, Every(0, 1, fromDone, {}, 20001), 20000, "in 1 mile", "every 1 mile"},
        {"MilesBoth", miles, Every(6, 5000, fromDone, D(2027, 1, 3), 20340), 20000, "in 12 days / 340 miles",
         "every 5,000 miles or 6 months"},
        {"MilesOverdue", miles, Every(0, 7500, fromDone, {}, 20000), 20120, "overdue by 120 miles",
         "every 7,500 miles"},
        {"MilesOfAnotherVehicle", BritishMiles(), Every(0, 5000, fromDone, {}, 21234), 20000, "in 1,234 miles",
         "every 5,000 miles"},
        {"KmOneLeft", kmComma, Every(0, 1, fromDone, {}, 20001), 20000, "in 1 km", "every 1 km"},
        {"KmBoth", kmComma, Every(6, 5000, fromDone, D(2027, 1, 3), 20340), 20000, "in 12 days / 340 km",
         "every 5.000 km or 6 months"},
        {"KmOverdue", kmComma, Every(0, 15000, fromDone, {}, 20000), 20120, "overdue by 120 km", "every 15.000 km"},
        {"KmOneOverdue", kmComma, Every(0, 0, fromDone, {}, 20000), 20001, "overdue by 1 km", ""},
        {"KmBothPassed", kmComma, Every(12, 0, fromDone, D(2026, 12, 8), 20000), 21500, "overdue by 2 weeks / 1.500 km",
         "every 12 months"},
        {"KmThousandsWithAPoint", kmPoint, Every(0, 1234567, fromDone, {}, 29000), 20000, "in 9,000 km",
         "every 1,234,567 km"},
        {"KmReachedExactly", kmComma, Every(0, 0, fromDone, {}, 20000), 20000, "due now", ""},
    };
}

void PrintTo(const UnitTextCase& c, std::ostream* os) { *os << c.name; }

class UnitTextTest : public ::testing::TestWithParam<UnitTextCase> {};

// StandingOf is not given any units: it compares bare numbers, and only the two text functions
// know whether these are miles or km. The urgency therefore cannot differ between vehicles with
// the same figures.
TEST_P(UnitTextTest, DistancesSpeakTheVehiclesUnitsAndMarks) {
    const UnitTextCase& c = GetParam();
    const Standing st = StandingOf(c.reminder, D(2026, 12, 22), c.current, SoonDefaults{});
    EXPECT_EQ(LeftText(c.reminder, st, 2026, c.units), c.left);
    EXPECT_EQ(RepeatText(c.reminder, c.units), c.repeats);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitTextTest, ::testing::ValuesIn(UnitTextCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Days and miles are made comparable by dividing them by their window. Registration is 21 of 30
// days over and Oil change 120 of 500 miles, so Registration comes first. Among those due soon,
// Coolant with 100 of 500 miles left stands before Inspection with 12 of 30 days. Equal ones go by
// their text, which puts Brakes before Tyres.
TEST(ByUrgency, OverdueThenSoonThenLaterThenUnscheduledLeastLeftFirst) {
    auto named = [](const char* text, Reminder r) {
        r.Text = text;
        return r;
    };
    const std::vector<Reminder> list = {
        named("Tyres", Due(D(2027, 6, 1), {})),              // later
        named("Wipers", Due({}, {})),                        // not scheduled
        named("Registration", Due(D(2026, 12, 1), {})),      // overdue by 3 weeks
        named("Oil change", Due({}, 19880)),                 // overdue by 120 miles: a quarter of its window
        named("Inspection", Due(D(2027, 1, 3), {})),         // soon, 12 of 30 days
        named("Coolant", Due({}, 20100)),                    // soon, 100 of 500 miles
        named("Brakes", Due(D(2027, 6, 1), {})),             // later, same as Tyres: by text
    };
    std::vector<std::string> order;
    // The ranking refers to the reminders by their index and leaves the list in its own order, so
    // the index must be used with the same list that was passed in.
    for (const Ranked& r : ByUrgency(list, D(2026, 12, 22), 20000, SoonDefaults{})) order.push_back(list[r.Index].Text);
    EXPECT_EQ(order, (std::vector<std::string>{"Registration", "Oil change", "Coolant", "Inspection", "Brakes",
                                               "Tyres", "Wipers"}));
}

// Blanks at the ends and upper or lower case do not matter, but the whole text must agree: a
// longer service that starts with the same words is a different one.
TEST(ServiceMatches, SameWordsBlanksAroundAndCaseAside) {
    EXPECT_TRUE(ServiceMatches("Oil change", "Oil change"));
    EXPECT_TRUE(ServiceMatches("  oil CHANGE ", "Oil change"));
    EXPECT_FALSE(ServiceMatches("Oil change and filter", "Oil change"));
    EXPECT_FALSE(ServiceMatches("Oilchange", "Oil change"));
    // Two empty texts do not match, so a row whose service cell was left blank cannot be taken for
    // a reminder.
    EXPECT_FALSE(ServiceMatches("", ""));
}

} // namespace
} // namespace tukan::reminders
