#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tukan {

inline constexpr int kCategoryRows = 6;   // Gasoline .. Other Expenses
inline constexpr int kSummaryColumns = 6; // entries, total, per year, month, week, mile
inline constexpr int kSummaryCells = 42;  // OS: row * 6 + column, row 6 the totals
inline constexpr int kHistoryYears = 7;   // AH column k: the ending date's year minus k
inline constexpr int kHistoryCells = 49;  // AH: row * 7 + column, row 6 the totals
inline constexpr int kGasolineCells = 14;
inline constexpr int kTotalsRow = 6; // of OS and AH

// The columns of a summary row.
enum SummaryColumn : int { Entries = 0, TotalAmount, PerYear, PerMonth, PerWeek, PerMile };

// The cells of GS by what they hold.
enum GasolineCell : int {
    FillUps = 0,
    TotalGallons,
    GallonsPerYear,
    GallonsPerMonth,
    GallonsPerWeek,
    AverageMpg,
    HighestMpg,
    LowestMpg,
    AverageCostPerMile,
    HighestCostPerMile,
    LowestCostPerMile,
    AverageCostPerGallon,
    HighestPricePerGallon,
    LowestPricePerGallon,
};

// Index into OS of a row (0..6) and column, into AH of a row and year column k.
constexpr std::size_t SummaryCell(int row, int column) {
    return static_cast<std::size_t>(row * kSummaryColumns + column);
}
constexpr std::size_t HistoryCell(int row, int k) { return static_cast<std::size_t>(row * kHistoryYears + k); }

// Everything the statistics window shows, as the texts it shows them with.
// The window draws it and the printed report reads it; the calculations
// write it.
struct StatisticsSheet {
    std::string VNLabel;

    // The range boxes and the range figures derived from them.
    std::string SDBox, EDBox, SMBox, EMBox;
    std::string TMo, TMi, AY, AM, AW;
    // The range's months and miles rounded as TMo and TMi show them, to one
    // decimal: the averages deliberately follow the figures shown.
    double ShownMonths = 0, ShownMiles = 0;

    std::array<std::string, kSummaryCells> OS{};
    std::array<std::string, kHistoryCells> AH{};
    std::array<std::string, kHistoryYears> AHL{};
    std::array<std::string, kGasolineCells> GS{};

    // Whether a category row counts in its view's Totals row (the window
    // shows an included row in white, a left-out one in black).
    std::array<bool, kCategoryRows> OSIncluded{true, true, true, true, true, true};
    std::array<bool, kCategoryRows> AHIncluded{true, true, true, true, true, true};

    // Set by the summary tabulation of a calculation: from then on an
    // average column with no figure in any row has no total either.
    bool Calculated = false;
};

// Row labels of the summary and the annual history, rows 0 to 6.
inline constexpr std::array<const char*, 7> kRowLabels{
    "Gasoline:", "Maintenance:", "Insurance:", "DMV:", "Purchase:", "Other Expenses:", "Totals:"};
inline constexpr std::array<const char*, kSummaryColumns> kSummaryHeadings{"# of Entries", "Total $",    "Avg. $/Yr.",
                                                                           "Avg. $/Mo.",   "Avg. $/Wk.", "Avg. $/Mi."};
// Display pattern of each GS cell ("" for cell 0, a plain count).
inline constexpr std::array<const char*, kGasolineCells> kGasolinePatterns{
    "",          "###,##0.0",   "###,##0",     "###,##0",     "###,##0.0",  "###,##0.0",  "###,##0.0",
    "###,##0.0", "###,##0.000", "###,##0.000", "###,##0.000", "###,##0.00", "###,##0.00", "###,##0.00"};

} // namespace tukan
