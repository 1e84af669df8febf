/*
 * Runs a model checker over the grid model while the list is loaded, a row is chosen and the list
 * shrinks; the checker is attached before the first load, and Refresh follows each change so the
 * model catches up.
 */
#include "vehicles/VehicleGrid.h"

#include "support/ModelCheck.h"
#include "support/StateFixture.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleSelection.h"

namespace tukan {
namespace {

using Complaints = std::vector<std::string>;

struct VehicleGridModelCheck : test::StateFixture {};

TEST_F(VehicleGridModelCheck, TheModelTesterFindsNothingWrongAsTheListChanges) {
    Write(kVehicleListFile, test::NumberedVehicles(3));
    VehicleSelection selection(state, {});
    VehicleGridModel model(state, selection, nullptr);
    test::ModelCheck check(&model);
    selection.LoadList();
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 4); // the three vehicles and the blank last entry
    selection.SetCurrentRow(2);
    model.Refresh();
    // Going from three vehicles to one makes the model drop rows, from four to two.
    Write(kVehicleListFile, test::NumberedVehicles(1));
    selection.LoadList();
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 1).data().toString().toStdString(), "P1");
    EXPECT_EQ(test::ModelCheck::Complaints(), Complaints{});
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan
