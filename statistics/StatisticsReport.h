#pragma once

#include <functional>
#include <string>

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

// A printed report's job around `print`: the print dialog, the printer font
// (an empty name becomes "Arial", a size of 0 becomes 10, both kept in the
// settings, a font the printer lacks falling back to "Roman" and then the
// printer's own, each said), and the end of the document. A cancelled or
// failing printer drops the document with one message; another failure is
// reported with `failurePrefix` and the statement `print` reached, and what
// was printed is sent.
void RunReportJob(AppState& state, Printer& printer, const std::string& failurePrefix,
                  const std::function<void(int& statement)>& print);

} // namespace tukan
