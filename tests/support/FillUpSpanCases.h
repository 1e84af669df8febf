#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tukan::test {

// Fill-ups with partial and missed ones among them, and what the grid, the
// statistics and the graphs show for them, worked out by hand. Every table is
// in miles, US gallons and dollars; the statistics range runs from 1/1/2025
// to 1/1/2026 and from 1000 to 2000 miles (1000 miles, 12.0 months).
struct FillUpSpanCase {
    const char* name;
    std::vector<std::vector<std::string>> rows; // date, Start Mi., End Mi., Gal., $/Gal., Notes
    std::vector<std::string> mpg, perMile;      // the grid's MPG and $/Mi. of each row, as shown
    std::map<std::string, std::string> statistics;
    const char* graphFrom;                     // the graphs' From date, "" for none
    std::vector<std::string> graphMpg;         // "date value" of each point, value with one decimal
    std::string graphAverage;                  // one decimal
    std::vector<std::string> graphCostPerMile; // "date value", value with three decimals
};

inline void PrintTo(const FillUpSpanCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
inline const std::vector<FillUpSpanCase>& FillUpSpanCases() {
    static const std::vector<FillUpSpanCase> cases{
        {"PartialBetweenTwoFull",
         {{"1/10/25", "900", "1000", "10", "3.00", ""},
          {"2/10/25", "1000", "1150", "5.2", "3.00", "[partial]"},
          {"3/10/25", "1150", "1400", "8", "3.00", "top up next time"},
          {"4/10/25", "1400", "1700", "10", "3.00", ""}},
         // 100 / 10 = 10.0, $30 / 100 = .300; the partial none; the next full one
         // (150 + 250) / (5.2 + 8) = 400 / 13.2 = 30.30, (15.60 + 24) / 400 = .099;
         // 300 / 10 = 30.0, 30 / 300 = .100.
         {"10.0", "", "30.3", "30.0"},
         {".300", "", ".099", ".100"},
         // Whole spans: (100 + 400 + 300) / (10 + 13.2 + 10) = 800 / 33.2 = 24.10
         // (without the mark 1000 / 33.2 = 30.1). Cost $99.60 over 1000 miles.
         {{"GS0", "4"}, {"GS1", "33.2"}, {"GS5", "24.1"}, {"GS6", "30.3"}, {"GS7", "10.0"},
          {"GS8", "0.100"}, {"GS9", "0.300"}, {"GS10", "0.099"}, {"GS11", "3.00"}, {"OS1", "99.60"}},
         "",
         {"1/10/2025 10.0", "3/10/2025 30.3", "4/10/2025 30.0"}, "24.1",
         {"1/10/2025 0.300", "3/10/2025 0.099", "4/10/2025 0.100"}},

        {"TwoPartialsInARow",
         {{"1/10/25", "1000", "1300", "10", "2.00", ""},
          {"2/10/25", "1300", "1400", "3", "2.00", "[partial]"},
          {"3/10/25", "1400", "1500", "2", "2.00", "[partial]; Shell"},
          {"4/10/25", "1500", "1700", "5", "2.00", ""}},
         // 300 / 10 = 30.0, 20 / 300 = .067; (100 + 100 + 200) / (3 + 2 + 5) = 40.0,
         // (6 + 4 + 10) / 400 = .050.
         {"30.0", "", "", "40.0"},
         {".067", "", "", ".050"},
         // (300 + 400) / (10 + 10) = 35.0; $40 over 1000 miles = 0.040.
         {{"GS0", "4"}, {"GS1", "20.0"}, {"GS5", "35.0"}, {"GS6", "40.0"}, {"GS7", "30.0"},
          {"GS8", "0.040"}, {"GS9", "0.067"}, {"GS10", "0.050"}},
         "",
         {"1/10/2025 30.0", "4/10/2025 40.0"}, "35.0",
         {"1/10/2025 0.067", "4/10/2025 0.050"}},

        {"MissedFillUp",
         {{"1/10/25", "1000", "1300", "10", "3.00", ""},
          {"3/10/25", "1300", "1842", "10", "3.00", "[missed fill-up before]"},
          {"4/10/25", "1842", "1992", "6", "3.00", ""}},
         // 30.0 and .100; the 542 / 10 = 54.2 after the forgotten fill-up is no
         // economy and no High; 150 / 6 = 25.0, 18 / 150 = .120.
         {"30.0", "", "25.0"},
         {".100", "", ".120"},
         // (300 + 150) / (10 + 6) = 28.125; $78 over 1000 miles.
         {{"GS0", "3"}, {"GS1", "26.0"}, {"GS5", "28.1"}, {"GS6", "30.0"}, {"GS7", "25.0"},
          {"GS8", "0.078"}, {"GS9", "0.120"}, {"GS10", "0.100"}},
         "",
         {"1/10/2025 30.0", "4/10/2025 25.0"}, "28.1",
         {"1/10/2025 0.100", "4/10/2025 0.120"}},

        {"PartialAtTheRangesEdge",
         {{"1/10/25", "700", "900", "10", "2.00", ""},
          {"2/10/25", "900", "990", "4", "2.00", "[partial]"},
          {"3/10/25", "990", "1200", "6", "2.00", ""},
          {"4/10/25", "1200", "1500", "12", "2.00", ""}},
         // 200 / 10 = 20.0, 20 / 200 = .100; (90 + 210) / (4 + 6) = 30.0,
         // (8 + 12) / 300 = .067; 300 / 12 = 25.0, 24 / 300 = .080.
         {"20.0", "", "30.0", "25.0"},
         {".100", "", ".067", ".080"},
         // Below 1000 miles the first two are out; the third's span begins out
         // there, so only the fourth counts: 300 / 12 = 25.0.
         {{"GS0", "2"}, {"GS1", "18.0"}, {"GS5", "25.0"}, {"GS6", "25.0"}, {"GS7", "25.0"},
          {"GS8", "0.036"}, {"GS9", "0.080"}, {"GS10", "0.080"}},
         // The graphs from 3/1/2025 likewise leave out the third.
         "3/1/2025",
         {"4/10/2025 25.0"}, "25.0",
         {"4/10/2025 0.080"}},

        {"NoMarks",
         {{"1/10/25", "900", "1000", "10", "3.00", ""},
          {"2/10/25", "1000", "1150", "5.2", "3.00", "partial, not marked"},
          {"3/10/25", "1150", "1410", "8", "3.00", "top up next time"},
          {"4/10/25", "1410", "1700", "10", "3.00", "[first: distance unknown]"}},
         // Each row its own: 10.0, 150 / 5.2 = 28.8, 260 / 8 = 32.5, 290 / 10 = 29.0;
         // .300, 15.60 / 150 = .104, 24 / 260 = .092, 30 / 290 = .103.
         {"10.0", "28.8", "32.5", "29.0"},
         {".300", ".104", ".092", ".103"},
         // The range's economy from its totals: 1000 / 33.2 = 30.1.
         {{"GS0", "4"}, {"GS1", "33.2"}, {"GS5", "30.1"}, {"GS6", "32.5"}, {"GS7", "10.0"},
          {"GS8", "0.100"}, {"GS9", "0.300"}, {"GS10", "0.092"}},
         "",
         // (100 + 150 + 260 + 290) / 33.2 = 24.1
         {"1/10/2025 10.0", "2/10/2025 28.8", "3/10/2025 32.5", "4/10/2025 29.0"}, "24.1",
         {"1/10/2025 0.300", "2/10/2025 0.104", "3/10/2025 0.092", "4/10/2025 0.103"}},
    };
    return cases;
}
// clang-format on

} // namespace tukan::test
