#pragma once

#include <string>

namespace tukan {

struct AppState;

// The two marks a gasoline row can carry in its Notes.
enum class FillMark { Partial, Missed };

// Whether the gasoline row carries the mark.
bool HasFillMark(const AppState& state, int row, FillMark mark);
// A row holds a fill-up to mark when any of its cells is filled in.
bool CanMarkFillUp(const AppState& state, int row);
// Puts the mark into the row's Notes (on) or takes it out; false when the
// Notes stay as they were. The caller makes it a step of the undo history.
bool SetFillMark(AppState& state, int row, FillMark mark, bool on);
// The status line's word on it: "Row 3 is marked as a partial fill-up."
std::string FillMarkStatus(int row, FillMark mark, bool on);

// What the economy cell of a marked row shows instead of a figure
// ("partial", "missed before"), "" for a row that shows its figure.
std::string FillMarkShown(const AppState& state, int row);
// The economy cell's tooltip: what the marks make of the row's figures, ""
// for a row whose figures are its own.
std::string FillMarkNote(const AppState& state, int row);

} // namespace tukan
