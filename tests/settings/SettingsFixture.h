#pragma once

#include "platform/Dates.h"
#include "platform/Files.h"
#include "support/ScriptedPrompter.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "support/StateFixture.h"
#include "support/ThrowingPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tukan::test {

// The factory widths, written out here rather than taken from the code under test.
inline ColumnWidthTable FactoryWidths() {
    return {{
        {},
        {0, 10, 9, 9, 5, 6, 19, 7, 5, 5},
        {0, 10, 9, 26, 16, 9, 3, 7, 7, 7},
        {0, 10, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 10, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 10, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 10, 61, 9, 7, 7, 7, 7, 7, 7},
    }};
}

// The four fields of a vehicle, so that a failure prints them as texts.
inline std::vector<std::string> Fields(const VehicleRecord& v) {
    return {v.Name, v.LicensePlate, v.StartDate, v.StartMileage};
}


// A state over a fresh folder with a scripted prompter; today is 22 December 2026.
struct SettingsTest : StateFixture {
    // A screen of 1280 x 960 pixels at 96 dots per inch.
    static constexpr ScreenSize kScreen{19200, 14400};

};

} // namespace tukan::test
