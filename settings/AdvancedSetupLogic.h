#pragma once

#include <string>
#include <string_view>

namespace tukan {

struct AppState;
class ChoiceDialogs;
class MainView;

// The four "current" texts of the Advanced Setup dialog: what Save writes.
struct FontLabels {
    std::string TableFont;
    std::string TableFontSize;
    std::string PrinterFont;
    std::string PrinterFontSize;

    bool operator==(const FontLabels&) const = default;
};

// Longest entry of NewRowsBox.
inline constexpr int kRowsEntryLength = 4;

// Rows the expense grid may have.
inline constexpr int kMinRows = 6;
inline constexpr int kMaxRows = 2000;

// A size as the dialog shows it: "10", "9.75".
std::string FontSizeText(double size);

// On opening: the table font and size, the printer font or "Arial" while
// none is set, its size or "8" while it is not greater than 0.
FontLabels OpeningLabels(const AppState& state);

// "Restore "Factory" Defaults": "MS Sans Serif", "10", "Arial", "8".
FontLabels FactoryLabels();

// "Change Font..." of the table: the font dialog preset from the labels and
// restricted to screen fonts; a chosen font fills the labels, becomes
// TableFontName/TableFontSize and reaches the grid at once. Cancel does nothing.
void ChooseTableFont(AppState& state, MainView& view, ChoiceDialogs& dialogs, FontLabels& labels);

// "Change Font..." of the printer: the same over printer fonts, setting
// PrinterFontName/PrinterFontSize; nothing on screen changes.
void ChoosePrinterFont(AppState& state, ChoiceDialogs& dialogs, FontLabels& labels);

// Key filter of NewRowsBox for one typed character: the code, or 0 when the
// key is discarded (32 to 47 and above 57: only digits and control keys pass).
int FilterRowsKey(int code);

// What NewRowsBox keeps of a text pasted or dropped into it: the digits of a
// whole number, grouped or not ("1,500" gives "1500"); any other text as it
// is, for Set to refuse with a message instead of reading other digits.
std::string CleanRowsEntry(std::string_view text);

// "Set" with the text of NewRowsBox: the number rounded (empty gives 0), the
// minimum and maximum messages, else MaxRows and the grid get that many rows.
// Returns the rows now in effect, for CurrentRowsBox.
int SetRows(AppState& state, MainView& view, const std::string& typed);

// "Save": rewrites "TUKAN1SA.DAT" with the rows shown and the four labels.
// A failure is reported and leaves the old file as it was.
void SaveAdvancedSetup(AppState& state, int rowsShown, const FontLabels& labels);

} // namespace tukan
