#pragma once

// The program state the benches work on, over its own data folder in the temp directory.
#include "platform/Files.h"
#include "storage/AppState.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace tukan {

struct BenchState {
    explicit BenchState(const char* dirName) : dir(std::filesystem::temp_directory_path() / dirName) {
        std::filesystem::create_directories(dir);
    }

    std::filesystem::path dir;
    FileSystem files{dir};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};

    // The vehicle BENCH1 with a gasoline table of 2000 fill-ups in TableData.
    void FillGasolineTable() {
        state.CurrentVehicle = {"Bench Car", "BENCH1", "1/15/95", "850.0"};
        state.CurrentMode = Gasoline;
        for (int r = 1; r <= kTableRows; ++r) {
            state.TableData.SetText(1, r, "3/" + std::to_string(r % 28 + 1) + "/24");
            state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
            state.TableData.SetText(3, r, std::to_string(10300 + r * 300));
            state.TableData.SetText(4, r, "10.2");
            state.TableData.SetText(5, r, "1.159");
            state.TableData.SetText(6, r, "Regular unleaded, station on Main Street");
        }
    }
};

} // namespace tukan
