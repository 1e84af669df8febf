/*
 * Checks the table models behind the import preview by flattening their cells and headings into
 * text. StartImport reads a file into a session, PlanImport turns it into a plan, and the models
 * present that plan, so the plan has to outlive them. One test covers a refused table and the
 * other the style of the vehicle.
 */
#include "transfer/PreviewModels.h"

#include "support/EuroVehicle.h"
#include "transfer/Fixtures.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

std::string Cells(const QAbstractItemModel& m, int row) {
    std::string s;
    for (int c = 0; c < m.columnCount(); ++c) s += (c ? "|" : "") + m.data(m.index(row, c)).toString().toStdString();
    return s;
}

std::string Headings(const QAbstractItemModel& m) {
    std::string s;
    for (int c = 0; c < m.columnCount(); ++c)
        s += (c ? "|" : "") + m.headerData(c, Qt::Horizontal).toString().toStdString();
    return s;
}

// The preview reads the plan in place; a refused table offers no rows to build.
TEST(PreviewModels, ShowThePlanAndNothingOfARefusedTable) {
    ImportSession s = StartImport(fixtures::kDrivvo, "drivvo.csv", 2026);
    ExistingTables ex;
    // The file brings two Maintenance rows, and 1999 + 2 = 2001 is one over the limit of 2000, so
    // the table is refused.
    ex.rows[Maintenance].assign(1999, TableRow{"1/1/20", "1", "x", "", "1", ""});
    const ImportPlan plan = PlanImport(s, ex, 2026);
    ASSERT_TRUE(plan.refused[Maintenance]);

    PlanRowsModel gas(plan, Gasoline), maint(plan, Maintenance), other(plan, Other);
    LineFatesModel lines(plan);
    // The casts give the list one element type, which it needs to be deduced from four models of
    // two classes. The tester runs its checks when constructed, and Fatal ends the program on the
    // first breach of Qt's model rules.
    for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(&gas), static_cast<QAbstractItemModel*>(&maint),
                                  static_cast<QAbstractItemModel*>(&other), static_cast<QAbstractItemModel*>(&lines)})
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(Headings(gas), "Line|Date|Start Mi.|End Mi.|Gal.|$/Gal.|Notes");
    ASSERT_EQ(gas.rowCount(), 2);
    EXPECT_EQ(Cells(gas, 1), "3|3/10/2024|24854.8|25165.5|10.567|5.5229|Shell; full tank");
    EXPECT_EQ(maint.rowCount(), 0);
    EXPECT_EQ(Headings(other), "Line|Date|Description|Cost");
    EXPECT_EQ(Cells(other, 0), "14|3/6/2024|Parking|8.00");

    EXPECT_EQ(Headings(lines), "Line|Becomes|Table|Why");
    // A refused table loses its rows but not its lines: all six remain here, the skipped ones with
    // their reason.
    ASSERT_EQ(lines.rowCount(), 6);
    EXPECT_EQ(Cells(lines, 2),
              "8|skipped|Maintenance|the Maintenance table would have 2001 rows, more than 2000");
}

// The rows as the vehicle the import goes to shows them: its date order and
// marks, every digit that will be written ("35.000" stays three decimals).
TEST(PreviewModels, RowsInTheStyleOfTheVehicleTheyGoTo) {
    const VehicleUnits euro = test::KmEuroUnits();
    ImportSession s = StartImport(fixtures::kSpritmonitor, "spritmonitor.csv", 2026);
    // Has to come before PlanImport, which works from these options.
    AimAtVehicle(s.options, euro);
    const ImportPlan plan = PlanImport(s, ExistingTables{}, 2026);
    PlanRowsModel gas(plan, Gasoline, nullptr, euro, 2026);
    EXPECT_EQ(Headings(gas), "Line|Date|Start km|End km|L|\xE2\x82\xAC/L|Notes");
    ASSERT_EQ(gas.rowCount(), 3);
    EXPECT_EQ(Cells(gas, 0), "4|15/2/2024|51200|51200|35,000|1,790|[first: distance unknown]; Esso");
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and "e" is one.
    EXPECT_EQ(Cells(gas, 2), "2|15/3/2024|51700|52310|38,450|1,799|Aral; Stra\xC3\x9F"
                             "e");
    // What is written keeps the file's form.
    EXPECT_EQ(plan.newRows[Gasoline][0][3], "35.000");
    EXPECT_EQ(plan.newRows[Gasoline][0][0], "2/15/2024");
}

} // namespace
} // namespace tukan::transfer
