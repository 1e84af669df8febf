// The graphing program's reading: any bytes as a vehicle's six table files
// (split at a line "=====") go through its reader and every series without
// a fault; the series run in date order within the chart years, and the
// monthly chart never draws more bars than it can.

#include "FuzzSupport.h"

#include "graph/GraphData.h"
#include "graph/Series.h"
#include "platform/Failure.h"

#include <chrono>

using namespace tukan;

namespace {

bool InChartYears(const Date& d) {
    return static_cast<int>(d.year()) >= kFirstChartYear && static_cast<int>(d.year()) <= kLastChartYear;
}

template <class Points>
void CheckDated(const Points& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        FUZZ_CHECK(InChartYears(points[i].date));
        if (i > 0) FUZZ_CHECK(std::chrono::sys_days{points[i - 1].date} <= std::chrono::sys_days{points[i].date});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::World w;
    std::size_t at = 0;
    for (int mode = 1; mode <= 6 && at <= bytes.size(); ++mode) {
        const std::size_t end = std::min(bytes.find("=====\n", at), bytes.size());
        w.Put("FUZZ1." + std::to_string(mode) + "DT", bytes.substr(at, end - at));
        at = end + 6;
    }
    std::vector<std::string> problems;
    const ExpenseTables t = ReadExpenseTables(w.files, "FUZZ1", 2026, problems);
    const DateRange all{};
    try {
        const CostBars bars = MonthlyBars(t, all, 2026);
        FUZZ_CHECK(bars.periods.size() <= static_cast<std::size_t>(kLastChartYear - kFirstChartYear + 1) ||
                   bars.monthly);
        FUZZ_CHECK(!bars.monthly || bars.periods.size() <= static_cast<std::size_t>(kMostMonthlyBars));
        FUZZ_CHECK(bars.monthly == bars.note.empty());
    } catch (const Failure&) {
        // An amount beyond the four-decimal range: the window shows "No data".
    }
    try {
        FUZZ_CHECK(YearlyCosts(t, all, 2026).size() <= static_cast<std::size_t>(kLastChartYear - kFirstChartYear + 1));
    } catch (const Failure&) {
    }
    try {
        const MpgSeries mpg = MilesPerGallon(t, all, 2026);
        CheckDated(mpg.points);
        FUZZ_CHECK(mpg.points.empty() == (mpg.best < 0));
    } catch (const Failure&) {
    }
    try {
        CheckDated(PricePerGallon(t, all, 2026));
        CheckDated(CostPerMile(t, all, 2026));
        CheckDated(CumulativeCost(t, all, 2026));
    } catch (const Failure&) {
    }
    if (auto span = DataSpan(t, 2026)) FUZZ_CHECK(InChartYears(*span->from) && InChartYears(*span->to));
    FUZZ_CHECK(RowsOutsideChartYears(t, all, 2026) >= 0);
    return 0;
}
