#pragma once

#include "statistics/StatsSheet.h"
#include "units/Units.h"

#include <array>
#include <string>

namespace tukan {

// The sheet's figures as the window shows them, point decimals, each under
// the name of the label that shows it.
struct StatisticsTexts {
    std::string TMo, TMi, AY, AM, AW;
    std::array<std::string, kSummaryCells> OS{};
    std::array<std::string, kHistoryCells> AH{};
    std::array<std::string, kHistoryYears> AHL{};
    std::array<std::string, kGasolineCells> GS{};
    // A second energy's: its summary row, history row and figures, and the
    // cost per mile of both energies with each one's share ("62.5").
    std::array<std::string, kSummaryColumns> OS2{};
    std::array<std::string, kHistoryYears> AH2{};
    std::array<std::string, kGasolineCells> GS2{};
    std::string BothCostPerMile, FirstShare, SecondShare;
};

// The one formatting of the sheet's figures: the window and the printed
// report both show these texts.
StatisticsTexts SheetTexts(const StatisticsSheet& sheet);

// Each figure by its place and kind ("" for a blank).
std::string MonthsText(const Figure& months);           // one decimal
std::string MilesText(const Figure& miles);             // one decimal
std::string RangeAverageText(const Figure& average);    // one decimal
std::string SummaryText(const Figure& figure, int column); // a count, else money
std::string MoneyText(const Figure& amount);            // two decimals, no grouping
std::string GasolineText(const Figure& figure, int cell);
std::string YearText(int year);                          // "" for 0

// A shown figure in the vehicle's decimal and thousands marks.
std::string InMarks(const std::string& text, const VehicleUnits& units);

} // namespace tukan
