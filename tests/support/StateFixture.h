#pragma once

#include "platform/Dates.h"
#include "support/FixedClock.h"
#include "platform/Files.h"
#include "support/ScriptedPrompter.h"
#include "storage/AppState.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tukan::test {

// A state over a fresh folder, with a scripted prompter and 22 December 2026 as today.
struct StateFixture : ::testing::Test {
    TempFolder folder;
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};

    void UseVehicle(const std::string& plate = "ABC123") {
        state.CurrentVehicle = {"My Car", plate, "1/15/95", "850.0"};
    }
    void Write(const std::string& name, const std::string& bytes) const { folder.Write(name, bytes); }
    std::string Read(const std::string& name) const { return folder.Read(name); }
    std::string Listing() const { return folder.Listing(); }

    // Exactly the given boxes were shown, each an OK box captioned "Tukan" without icon.
    void ExpectMessages(const std::vector<std::string>& texts) const {
        ASSERT_EQ(prompter.boxes.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(prompter.boxes[i].text, texts[i]);
            EXPECT_EQ(prompter.boxes[i].caption, "Tukan");
            EXPECT_EQ(prompter.boxes[i].buttons, Buttons::OK);
            EXPECT_EQ(prompter.boxes[i].icon, Icon::None);
        }
    }

    // Texts of the message boxes shown so far, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (auto& b : prompter.boxes) t.push_back(b.text);
        return t;
    }
};

} // namespace tukan::test
