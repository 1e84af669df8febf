#pragma once

#include <string>
#include <vector>

namespace tukan {

struct AppState;
class Printer;

// One printed column: heading, left edge as a fraction of the printable
// width, display pattern ("" prints the text as it stands).
struct PrintColumn {
    std::string heading;
    double left;
    std::string pattern;
};

// The printed columns of a mode, then one more entry whose left edge is the
// right edge of the last column (always 1.0). Empty outside modes 1 to 6.
std::vector<PrintColumn> PrintLayout(int mode);
// "Gasoline Data For: " and the like, without the vehicle name.
std::string PrintTitle(int mode);

// The text kept of `text` in a column `available` units wide: all of it when
// it fits, else its first k - 3 characters, k being the fewest characters
// that are wider than the column. `fit` is the count being tried, for the
// failure message.
std::string FitToColumn(Printer& printer, const std::string& text, double available, int& fit);

// "Print...": the whole job of printing the open table, from the setup
// dialog to the end of the document. `tableShown` and `gridRows` describe
// the main window's grid.
void PrintTable(AppState& state, Printer& printer, bool tableShown, int gridRows);

} // namespace tukan
