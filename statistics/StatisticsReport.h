#pragma once

namespace tukan {

struct AppState;
class Printer;
struct StatisticsSheet;
struct StatisticsTexts;

// "Print..." of the statistics window: the print dialog, the printer font
// (an empty name becomes "Arial", a size of 0 becomes 10, both kept in the
// settings), then the report of the sheet as the window shows it: heading,
// range, summary, annual history and gasoline figures. It computes nothing,
// so it prints before any calculation too.
void PrintStatistics(AppState& state, Printer& printer, const StatisticsSheet& sheet);
// The same with the sheet's figures already shown as texts: the range boxes
// and the rows left out come from the sheet, every figure from the texts.
void PrintStatistics(AppState& state, Printer& printer, const StatisticsSheet& sheet, const StatisticsTexts& texts);

} // namespace tukan
