/*
 * Checks which view the main window should show and that a refresh picks up what is on disk.
 * RefreshVehicle reads the vehicle's units file into the state and chooses the view from the
 * vehicle list, the chosen vehicle and the mode; LoadShownTable then fills the table from its data
 * file.
 */
#include "mainwindow/MainRefresh.h"

#include "storage/Columns.h"
#include "storage/Table.h"
#include "support/StateFixture.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleList.h"

#include <gtest/gtest.h>

namespace tukan {
namespace {

struct MainRefresh : test::StateFixture {};

// A fresh folder and state of its own for each case.
struct Folder : test::StateFixture {
    // A gtest fixture is abstract without a body; the empty one lets a test create it as a plain
    // object. gtest does not run such an object, so it gets no SetUp call.
    void TestBody() override {}
};

TEST_F(MainRefresh, WhatTheWindowShowsFollowsTheVehicleAndItsTable) {
    struct Case {
        const char* what;
        bool listed, chosen;
        int mode;
        ShownView shown;
    };
    const Case cases[] = {
        {"an empty folder", false, false, 0, ShownView::FirstVehicle},
        {"vehicles, none chosen", true, false, Gasoline, ShownView::SelectVehicle},
        {"a vehicle, no table", true, true, 0, ShownView::SelectMode},
        {"a vehicle and its table", true, true, Insurance, ShownView::Table},
        {"a second energy's table it does not have", true, true, SecondFuel, ShownView::SelectMode},
    };
    for (const Case& c : cases) {
        Folder f;
        if (c.listed) f.Write(kVehicleListFile, "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\"\r\n");
        if (c.chosen) f.UseVehicle();
        f.state.CurrentMode = c.mode;
        EXPECT_EQ(RefreshVehicle(f.state), c.shown) << c.what;
    }
}

TEST_F(MainRefresh, TheUnitsAreReadAgainAndTheTableLoadedAfresh) {
    UseVehicle();
    VehicleUnits km;
    km.distance = Distance::Kilometres;
    km.volume = Volume::Litres;
    km.economy = Economy::LitresPer100Km;
    // Written after UseVehicle, so the state learns of the new units only through the refresh.
    Write(UnitsFileName("ABC123"), UnitsFileBytes(km));
    state.CurrentMode = Gasoline;
    EXPECT_EQ(RefreshVehicle(state), ShownView::Table);
    EXPECT_EQ(state.CurrentUnits, km);
    Write(DataFileName("ABC123", Gasoline), "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/5/25\",\"850\",\"1200\",\"30\",\"1.5\",\"\"\r\n");
    LoadShownTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(state.TableData.Text(GasColumn::EndMiles, 1), "1200");
}

} // namespace
} // namespace tukan
