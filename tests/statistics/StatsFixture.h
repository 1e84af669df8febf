#pragma once

#include "statistics/StatisticsForm.h"
#include "statistics/StatsSheet.h"
#include "statistics/StatsTexts.h"
#include "storage/Table.h"
#include "support/StateFixture.h"

#include <map>
#include <string>
#include <vector>

namespace tukan::test {

using Row = std::vector<std::string>;

// A cell of a sheet by the name the window gives it: "OS13", "GS5", "AHL2",
// "AH42", or a range box or figure ("SDBox", "TMo" ...).
inline std::string SheetText(const StatisticsSheet& sh, const std::string& key) {
    auto index = [&](std::size_t prefix) { return static_cast<std::size_t>(std::stoi(key.substr(prefix))); };
    const StatisticsTexts t = SheetTexts(sh);
    if (key.rfind("AHL", 0) == 0) return t.AHL.at(index(3));
    if (key.rfind("AH", 0) == 0) return t.AH.at(index(2));
    if (key.rfind("OS", 0) == 0) return t.OS.at(index(2));
    if (key.rfind("GS", 0) == 0) return t.GS.at(index(2));
    const std::map<std::string, const std::string*> named{
        {"VNLabel", &sh.VNLabel}, {"SDBox", &sh.SDBox}, {"EDBox", &sh.EDBox}, {"SMBox", &sh.SMBox},
        {"EMBox", &sh.EMBox},     {"TMo", &t.TMo},      {"TMi", &t.TMi},      {"AY", &t.AY},
        {"AM", &t.AM},            {"AW", &t.AW}};
    auto it = named.find(key);
    if (it == named.end()) throw std::invalid_argument("no sheet cell " + key);
    return *it->second;
}

// A state with the vehicle ABC123 ("Test Car", from 1/1/2025 at 500.0 miles)
// and table files written field by field as the program writes them.
struct StatsFixture : StateFixture {
    StatsFixture() { state.CurrentVehicle = {"Test Car", "ABC123", "1/1/2025", "500.0"}; }

    // Every field quoted, as cells typed into the grid are saved; an empty
    // field stays empty.
    void Table(int mode, const std::vector<Row>& rows) {
        std::string bytes = "\"Test Car\",\"1/1/2025\",\"500.0\"\r\n";
        for (const Row& r : rows) {
            for (std::size_t c = 0; c < 6; ++c) {
                if (c > 0) bytes += ",";
                const std::string f = c < r.size() ? r[c] : "";
                if (!f.empty()) bytes += "\"" + f + "\"";
            }
            bytes += "\r\n";
        }
        Write(DataFileName("ABC123", mode), bytes);
    }

    static void SetRange(StatisticsSheet& sh, std::string sd, std::string ed, std::string sm, std::string em) {
        sh.SDBox = std::move(sd);
        sh.EDBox = std::move(ed);
        sh.SMBox = std::move(sm);
        sh.EMBox = std::move(em);
    }

    // Each listed cell of the sheet holds exactly its text.
    static void ExpectCells(const StatisticsSheet& sh, const std::map<std::string, std::string>& cells) {
        for (const auto& [key, text] : cells) EXPECT_EQ(SheetText(sh, key), text) << "cell " << key;
    }
};

} // namespace tukan::test
