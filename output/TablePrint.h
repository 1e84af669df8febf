#pragma once

#include <string>
#include <vector>

namespace tukan {

struct AppState;
class Printer;

// One printed column: heading, left edge as a fraction of the printable
// width, display pattern ("" prints the text as it stands), and whether it
// holds free text, the only kind of column that is cut to fit.
struct PrintColumn {
    std::string heading;
    double left;
    std::string pattern;
    bool text = false;
};

// The printed columns of a mode, then one more entry whose left edge is the
// right edge of the last column (always 1.0). Empty outside modes 1 to 6.
std::vector<PrintColumn> PrintLayout(int mode);
// "[Gasoline] Data For: %1" and the like, its unit words marked for UnitLabel.
std::string PrintTitle(int mode);

// The text kept of `text` in a column `available` units wide: all of it when
// it fits, else its first k - 3 characters, k being the fewest characters
// that are wider than the column. `fit` is the count being tried, for the
// failure message.
std::string FitToColumn(Printer& printer, const std::string& text, double available, int& fit);

// Left edges of one job's columns in printer units, and one more entry for
// the right edge of the last. A column that is never cut gets at least
// `needed` (its widest printed text and a blank), a text column at least
// `least`; the layout's fractions stand where they leave that room, the text
// columns share what is left in their proportions. Empty when even the
// needed widths do not fit into `width`.
std::vector<double> FitColumns(const std::vector<PrintColumn>& layout, const std::vector<double>& needed,
                               const std::vector<double>& least, double width);

// "Print...": the whole job of printing the open table, from the setup
// dialog to the end of the document. `tableShown` and `gridRows` describe
// the main window's grid.
// Every page carries the column headings and a footer with the vehicle, the
// page number and the date; when the numbers do not fit the page at the
// printer font size, the job prints in a smaller size (down to 6 points) and
// says so under the title.
void PrintTable(AppState& state, Printer& printer, bool tableShown, int gridRows);

} // namespace tukan
