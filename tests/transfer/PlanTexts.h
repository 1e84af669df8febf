#pragma once

#include "transfer/Import.h"

#include <string>

// A plan as text, for tests to compare: its new rows table by table, and
// every line's fate with its reason.
namespace tukan::transfer {

inline std::string Rows(const ImportPlan& p) {
    std::string s;
    for (int m = 1; m <= kModes; ++m) {
        for (const auto& r : p.newRows[m]) {
            s += TableName(m) + ":";
            const int n = m <= Maintenance || m == SecondFuel ? 6 : 3;
            for (int c = 0; c < n; ++c) s += (c ? "|" : "") + r[static_cast<std::size_t>(c)];
            s += "\n";
        }
    }
    return s;
}

inline std::string Fates(const ImportPlan& p) {
    std::string s;
    for (const auto& f : p.fates) {
        const std::string& why = p.Reason(f);
        s += std::to_string(f.line) + " " + FateWord(f.kind) + (why.empty() ? "" : ": " + why) + "\n";
    }
    return s;
}

} // namespace tukan::transfer
