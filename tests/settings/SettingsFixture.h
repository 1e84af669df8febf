#pragma once

#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Prompter.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tukan::test {

// The factory widths, written out here rather than taken from the code under test.
inline ColumnWidthTable FactoryWidths() {
    return {{
        {},
        {0, 7, 9, 9, 5, 6, 19, 7, 5, 5},
        {0, 8, 9, 26, 16, 9, 3, 7, 7, 7},
        {0, 8, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 8, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 8, 61, 9, 7, 7, 7, 7, 7, 7},
        {0, 8, 61, 9, 7, 7, 7, 7, 7, 7},
    }};
}

// The four fields of a vehicle, so that a failure prints them as texts.
inline std::vector<std::string> Fields(const VehicleRecord& v) {
    return {v.Name, v.LicensePlate, v.StartDate, v.StartMileage};
}

// Its first box throws instead of showing, as a failing window system might;
// later boxes are recorded as usual.
class ThrowingOncePrompter : public ScriptedPrompter {
public:
    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override {
        if (!thrown_) {
            thrown_ = true;
            throw std::runtime_error("window system failure");
        }
        return ScriptedPrompter::Message(text, caption, buttons, icon);
    }

private:
    bool thrown_ = false;
};

// A fresh folder per test, removed afterwards.
class SettingsFolder {
public:
    SettingsFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tukan-settings-XXXXXX").string();
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = name.data();
    }
    ~SettingsFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A state over a fresh folder with a scripted prompter; today is 22 December 2026.
struct SettingsTest : ::testing::Test {
    SettingsFolder folder;
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};

    // A screen of 1280 x 960 pixels at 96 dots per inch.
    static constexpr ScreenSize kScreen{19200, 14400};

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(folder.Path() / name, std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names in the folder, sorted and joined by ";".
    std::string Listing() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(folder.Path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string s;
        for (auto& n : names) s += n + ";";
        return s;
    }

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
};

} // namespace tukan::test
