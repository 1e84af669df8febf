#pragma once

#include "platform/Tr.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>

#include "platform/Values.h"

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

// A figure of the sheet: blank where the window shows nothing, else a count,
// an exact amount or a quotient, each kept as it was worked out.
class Figure {
public:
    Figure() = default;
    Figure(Fixed4 amount) : value_(amount) {}
    Figure(double quotient) : value_(quotient) {}
    static Figure Count(long long n) {
        Figure f;
        f.value_ = n;
        return f;
    }
    // A sum a calculation wrote before the step that rounds its table: until
    // that step it shows as it stands, so a calculation that fails half way
    // shows what it got to.
    static Figure Unrounded(Fixed4 sum) {
        Figure f(sum);
        f.unrounded_ = true;
        return f;
    }
    Figure Rounded() const {
        Figure f = *this;
        f.unrounded_ = false;
        return f;
    }

    bool Blank() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsUnrounded() const { return unrounded_; }
    // The figure unformatted ("" when blank): a count in digits, an amount
    // without trailing zeros, a quotient in its shortest decimals.
    std::string Plain() const;

private:
    std::variant<std::monostate, long long, Fixed4, double> value_;
    bool unrounded_ = false;
};

// Everything the statistics window shows, as numbers: the calculations write
// it, the window and the printed report format it through SheetTexts.
struct StatisticsSheet {
    std::string VNLabel;

    // The range boxes, as typed, and the range figures derived from them.
    std::string SDBox, EDBox, SMBox, EMBox;
    Figure Months, Miles, MilesPerYear, MilesPerMonth, MilesPerWeek;

    std::array<Figure, kSummaryCells> Summary{};    // SummaryCell(row, column)
    std::array<Figure, kHistoryCells> History{};    // HistoryCell(row, k)
    std::array<int, kHistoryYears> HistoryYears{};  // 0: the column has no year
    std::array<Figure, kGasolineCells> Gasoline{};  // by GasolineCell

    // A vehicle with a second energy: that table's figures as the gasoline
    // table's, its own summary row (by SummaryColumn) and history row, and
    // what both energies cost together over the range's distance with each
    // one's share of that cost, in percent.
    bool HasSecond = false;
    std::array<Figure, kGasolineCells> Second{};
    std::array<Figure, kSummaryColumns> SecondSummary{};
    std::array<Figure, kHistoryYears> SecondHistory{};
    bool SecondOSIncluded = true, SecondAHIncluded = true;
    Figure EnergyCostPerMile, FirstShare, SecondShare;

    // Whether a category row counts in its view's Totals row (the window
    // shows an included row in white, a left-out one in black).
    std::array<bool, kCategoryRows> OSIncluded{true, true, true, true, true, true};
    std::array<bool, kCategoryRows> AHIncluded{true, true, true, true, true, true};

    // Set by the summary tabulation of a calculation: from then on an
    // average column with no figure in any row has no total either.
    bool Calculated = false;
};

// Row labels of the summary and the annual history, rows 0 to 6.
// English, unit words marked; shown through Tr("Statistics", ...) and UnitLabel.
inline constexpr std::array<const char*, 7> kRowLabels{
    TR_NOOP("Statistics", "[Gasoline]:"),  TR_NOOP("Statistics", "Maintenance:"),    TR_NOOP("Statistics", "Insurance:"),
    TR_NOOP("Statistics", "DMV:"),       TR_NOOP("Statistics", "Purchase:"),       TR_NOOP("Statistics", "Other Expenses:"),
    TR_NOOP("Statistics", "Totals:")};
inline constexpr std::array<const char*, kSummaryColumns> kSummaryHeadings{
    TR_NOOP("Statistics", "# of Entries"), TR_NOOP("Statistics", "Total [$]"),    TR_NOOP("Statistics", "Avg. [$]/Yr."),
    TR_NOOP("Statistics", "Avg. [$]/Mo."),   TR_NOOP("Statistics", "Avg. [$]/Wk."), TR_NOOP("Statistics", "Avg. [$]/[Mi.]")};
} // namespace tukan
