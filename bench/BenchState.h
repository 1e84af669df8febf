#pragma once

// The program state the benches work on, over its own data folder in the temp directory.
#include "platform/Files.h"
#include "storage/AppState.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"

#include <chrono>
#include <filesystem>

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
};

} // namespace tukan
