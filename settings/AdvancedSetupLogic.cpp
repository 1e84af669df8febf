/*
 * Holds the rules behind the Advanced Setup dialog without touching its widgets: the caller passes
 * in the labels and the typed text and displays what comes back. Font choices and row counts
 * change AppState and, where the table is concerned, the main view. Writing to disk is a separate
 * step that takes the displayed values, not those in AppState.
 */
#include "settings/AdvancedSetupLogic.h"

#include "platform/Tr.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "storage/OutsideChange.h"
#include "storage/MainView.h"

#include <cmath>

namespace tukan {

std::string FontSizeText(double size) { return PlainDecimal(size); }

FontLabels OpeningLabels(const AppState& s) {
    return {s.TableFontName, FontSizeText(s.TableFontSize), s.PrinterFontName.empty() ? "Arial" : s.PrinterFontName,
            s.PrinterFontSize > 0 ? FontSizeText(s.PrinterFontSize) : "8"};
}

FontLabels FactoryLabels() { return {"MS Sans Serif", "10", "Arial", "8"}; }

void ChooseTableFont(AppState& s, MainView& view, ChoiceDialogs& dialogs, FontLabels& labels) {
    Handler h(s.Prompt, Tr("Setup", "Error setting table font: "));
    try {
        std::optional<FontChoice> font =
            dialogs.ChooseFont({labels.TableFont, Val(labels.TableFontSize)}, FontKind::Screen);
        if (!font) return;
        h.Step(2);
        labels.TableFont = font->Name;
        labels.TableFontSize = FontSizeText(font->Size);
        h.Step(3);
        // ApplyTableFont takes no arguments, so the new font has to be in AppState before the grid
        // is told.
        s.TableFontName = font->Name;
        s.TableFontSize = font->Size;
        h.Step(4);
        // The grid takes the font and lays its columns out again.
        view.ApplyTableFont();
    } catch (...) {
        h.Report();
    }
}

void ChoosePrinterFont(AppState& s, ChoiceDialogs& dialogs, FontLabels& labels) {
    Handler h(s.Prompt, Tr("Setup", "Error setting printer font: "));
    try {
        std::optional<FontChoice> font =
            dialogs.ChooseFont({labels.PrinterFont, Val(labels.PrinterFontSize)}, FontKind::Printer);
        if (!font) return;
        h.Step(2);
        labels.PrinterFont = font->Name;
        labels.PrinterFontSize = FontSizeText(font->Size);
        h.Step(3);
        s.PrinterFontName = font->Name;
        s.PrinterFontSize = font->Size;
    } catch (...) {
        h.Report();
    }
}

int FilterRowsKey(int code) {
    // The digits are codes 48 to 57. Backspace (8) passes, while a comma (44) and a point (46) are
    // dropped.
    if ((code >= 32 && code <= 47) || code > 57) return 0;
    return code;
}

std::string CleanRowsEntry(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c != ',') {
            // "12a" comes back whole here, not shortened to "12".
            return std::string(text);
        }
    }
    // The loop skipped commas wherever they stood; this check keeps the text whole when they do
    // not form a valid number.
    if (ReadNumberEntry(text).problem != NumberEntry::Problem::None) return std::string(text);
    return digits;
}

int SetRows(AppState& s, MainView& view, const std::string& typed) {
    int step = 1;
    try {
        // Only pasted text can hold more than digits.
        const NumberEntry entry = ReadNumberEntry(typed);
        if (entry.problem == NumberEntry::Problem::DecimalComma) {
            Tell(s.Prompt, kDecimalCommaMessage);
            return s.MaxRows;
        }
        // An empty entry is let through: it becomes 0 below and gets the minimum message instead.
        if (entry.problem == NumberEntry::Problem::NotANumber && !typed.empty()) {
            Tell(s.Prompt, Tr("Setup", "Type the number of rows in digits, for example 500"));
            return s.MaxRows;
        }
        // Rounded as a double: a pasted figure beyond any integer is simply too many.
        const double n = std::round(entry.value.value_or(0));
        step = 2;
        if (n < kMinRows) {
            Tell(s.Prompt, Tr("Setup", "The minimum number of rows is 6"));
            return s.MaxRows;
        }
        step = 3;
        if (n > kMaxRows) {
            Tell(s.Prompt, Tr("Setup", "The maximum number of rows is 2000"));
            return s.MaxRows;
        }
        step = 4;
        // The bounds come before this cast because converting a double too large for an int is
        // undefined.
        const int rows = static_cast<int>(n);
        // The grid goes first: if it throws, MaxRows still holds the old count, which is then
        // returned.
        view.SetGridRows(rows);
        s.MaxRows = rows;
    } catch (...) {
        // This message alone puts its step straight after the error number.
        Tell(s.Prompt, ErrorMessage(Tr("Setup", "Error setting new rows: "), CurrentFailure(), {}, SignedNumber(step) + ")"));
    }
    return s.MaxRows;
}

void SaveAdvancedSetup(AppState& s, int rowsShown, const FontLabels& labels) {
    if (RefusedReadOnly(s)) return;
    Handler h(s.Prompt, Tr("Setup", "Error saving advanced setup settings to disk: "));
    try {
        RecordWriter out;
        // LoadAdvancedSetup reads the fields back by position, so this order must match its own.
        out.Number(rowsShown)
            .Text(labels.TableFont)
            .Text(labels.TableFontSize)
            .Text(labels.PrinterFont)
            .Text(labels.PrinterFontSize)
            .EndRecord();
        h.Step(2);
        s.Files.Write(kAdvancedSetupFile, out.Data());
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan
