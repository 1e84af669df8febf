#pragma once

#include <vector>

namespace tukan {
struct AppState;
class Printer;
} // namespace tukan

namespace tukan::compare {

struct Comparison;

// The columns a comparison shows: the common-unit ones only where the units differ.
std::vector<int> ShownColumns(const struct Comparison& comparison);

// "Print..." of the comparison: the print dialog and printer font as for the
// statistics report, then a title with the period, the lines in their order
// with the totals, and the notes. Every page repeats the headings and ends
// with "Page 2 of 3"; when the figures do not fit the page the job prints in
// a smaller size (down to 6 points), says so under the title, and only then
// cuts long vehicle names.
void PrintComparison(AppState& state, Printer& printer, const Comparison& comparison);

} // namespace tukan::compare
