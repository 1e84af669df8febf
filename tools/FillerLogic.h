#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tukan {

struct AppState;
class MainView;

// Longest entries of the filler's boxes.
inline constexpr int kDescriptionLength = 50;
inline constexpr int kCostLength = 10;
inline constexpr int kMonthsLength = 3;

// Key filters of the boxes for one typed character: the code to type, or 0
// when the key is discarded. Codes below 32 are control keys and pass.
int FilterDescriptionKey(int code);
int FilterCostKey(int code);
int FilterMonthsKey(int code);

// What the boxes may hold however the text got there (pasted or dropped).
std::string CleanDescription(std::string_view text);
std::string CleanCost(std::string_view text);
std::string CleanMonths(std::string_view text);

// The texts of the four boxes.
struct FillerEntry {
    std::string Description;
    std::string TotalCost;
    std::string StartDate;
    std::string Months;
};

// The row after the last one in use: RowCount, or the last row that holds
// anything when rows were typed below it, plus one.
int FillerFirstRow(const AppState& state);

// "######.##" of total / months, "0.00" when that reads as zero.
std::string MonthlyAmountText(double total, double months);

// Date text of a filler row: the day kept, or the month's last day when the
// month is shorter; century form by today's year.
std::string FillerDateText(int month, int day, int year, int currentYear);

// "Test Data": the four check groups in turn, each failing check shown and
// FillerError set. Returns the "Monthly Expense" caption when every check
// passed, nothing otherwise (the label then keeps what it showed).
std::optional<std::string> TestFillerData(AppState& state, const FillerEntry& entry);

// "Enter Data Into Table": the checks, then one row per month appended to
// TableData, DataChanged set, RowCount raised and the grid refreshed. True
// when rows were written; `label` gets the caption when the checks passed.
bool EnterFillerData(AppState& state, MainView& view, const FillerEntry& entry, std::optional<std::string>& label);

} // namespace tukan
