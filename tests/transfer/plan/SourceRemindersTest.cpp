/*
 * Checks how reminders from a source file are sorted into new, duplicate and skipped.
 * PlanReminders takes the list together with the titles the vehicle already has, adds the accepted
 * ones to the plan's newReminders and records a fate for each line. The same list is planned for a
 * km vehicle and for the default one, so the expected texts differ in units, number marks and date
 * order but not in the decisions.
 */
#include "transfer/plan/SourceReminders.h"

#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

// Vehicle and category are fixed to match the options, so a reminder passes those two tests unless
// a case changes them.
SourceReminder Reminder(int line, std::string title, std::string date, std::optional<double> odometer,
                        std::optional<double> repeatDistance = std::nullopt, int months = 0) {
    SourceReminder r;
    r.line = line;
    r.vehicle = "Golf";
    r.title = std::move(title);
    r.category = "Service";
    r.dateText = std::move(date);
    r.odometer = odometer;
    r.repeatDistance = repeatDistance;
    r.repeatMonths = months;
    return r;
}

std::string Listed(const ImportPlan& p) {
    std::string s;
    for (const auto& f : p.fates) s += std::to_string(f.line) + " " + FateWord(f.kind) + ": " + p.Reason(f) + "\n";
    return s;
}

TEST(PlanReminders, SaidInTheVehiclesDistanceMarksAndDateOrder) {
    ImportOptions options;
    options.distance = Distance::Kilometres;
    options.vehicle = "Golf";
    options.categoryTable = {{"Service", Maintenance}};
    const PlanInput in{options, true, 2026};
    const std::vector<SourceReminder> reminders = {
        Reminder(10, "Oil change", "2024-12-01", 32187, 8047, 6),
        Reminder(11, "Inspection", "2025-03-15", std::nullopt, std::nullopt, 24),
        Reminder(12, "Tires", "soon", 40000),
        Reminder(13, "oil CHANGE", "", 50000),
        Reminder(14, "Wipers", "", std::nullopt),
        Reminder(15, "Brakes", "", 1609.344),
    };
    struct Case {
        const char* what;
        VehicleUnits vehicle;
        std::string fates;
    };
    VehicleUnits miles;
    // In miles, 32187 km / 1.609344 gives 20,000 and 8047 km gives 5,000, both shown as whole
    // numbers.
    const Case cases[] = {
        {"a km vehicle writing 1.234,5 and day/month/year", tukan::test::KmEuroUnits(),
         "10 new: a reminder: Oil change, due 1/12/2024 or at 32.187 km, every 8.047 km or 6 months\n"
         "11 new: a reminder: Inspection, due 15/3/2025, every 24 months\n"
         "12 skipped: reminder date \"soon\" is not a date\n"
         "13 duplicate: the reminder `oil CHANGE' is there already\n"
         "14 skipped: a reminder without a date, an odometer reading or a repeat\n"
         "15 skipped: another vehicle (Polo)\n"},
        {"the default vehicle: converted into miles", miles,
         "10 new: a reminder: Oil change, due 12/1/2024 or at 20,000 miles, every 5,000 miles or 6 months\n"
         "11 new: a reminder: Inspection, due 3/15/2025, every 24 months\n"
         "12 skipped: reminder date \"soon\" is not a date\n"
         "13 duplicate: the reminder `oil CHANGE' is there already\n"
         "14 skipped: a reminder without a date, an odometer reading or a repeat\n"
         "15 skipped: another vehicle (Polo)\n"},
    };
    for (const Case& c : cases) {
        std::vector<SourceReminder> list = reminders;
        // "Brakes" would be in order but for its vehicle, so that alone must cause the skip.
        list.back().vehicle = "Polo";
        ImportPlan plan;
        FateBook fates(plan);
        ToVehicleUnits units(options.distance, options.volume, c.vehicle, 2026);
        PlanReminders(list, {"Inspection"}, in, units, fates, plan);
        // "Inspection" is there already: the vehicle's own reminders are met by their words.
        EXPECT_EQ(plan.newReminders.size(), 1u) << c.what;
        EXPECT_NE(Listed(plan).find("11 duplicate: the reminder `Inspection' is there already\n"), std::string::npos)
            << c.what;
        // A second plan is needed because fates and reminders add up in the one they are given.
        // With no titles passed in, "Inspection" is now new and the count goes from one to two.
        ImportPlan fresh;
        FateBook freshFates(fresh);
        PlanReminders(list, {}, in, units, freshFates, fresh);
        EXPECT_EQ(Listed(fresh), c.fates) << c.what;
        ASSERT_EQ(fresh.newReminders.size(), 2u) << c.what;
        EXPECT_EQ(fresh.newReminders[0].Mode, Maintenance) << c.what;
    }
}

} // namespace
} // namespace tukan::transfer
