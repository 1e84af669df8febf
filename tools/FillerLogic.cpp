/*
 * Spreads one total cost over a run of monthly expense rows placed after the last used row. The
 * key filters work on single typed characters and the Clean functions on whole texts, with the
 * same limits for printable characters. TestFillerData checks cost, date and month count and works
 * out the monthly caption; EnterFillerData runs those checks first, then reads the entries again
 * and writes the rows. The two share FillerError, which the checks clear at their start and which
 * stops the writing once it is 1.
 */
#include "tools/FillerLogic.h"
#include "platform/Characters.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/Columns.h"
#include "storage/MainView.h"
#include "storage/Table.h"

#include <cmath>

namespace tukan {

namespace {

constexpr int kQuote = 34;
constexpr int kApostrophe = 39;
constexpr int kTilde = 126;
constexpr int kBackquote = 96;


// Reports one failed check.
void Fault(AppState& s, const std::string& text) {
    Tell(s.Prompt, text);
    // The flag stays set through the remaining checks, so one failure is enough to withhold the
    // caption even when later checks pass.
    s.FillerError = 1;
}

// The total as typed in the vehicle's marks.
std::optional<double> FillerAmount(const AppState& s, const std::string& text) {
    // With a decimal point the text is read as it stands. With another mark ReadTypedNumber first
    // turns it into the stored form. Unreadable text gives no value on either path.
    if (s.CurrentUnits.mark == DecimalMark::Point) return NumberValue(text);
    const auto stored = ReadTypedNumber(text, s.CurrentUnits.mark);
    return stored ? NumberValue(*stored) : std::nullopt;
}

} // namespace

// CleanDescription applies this to each byte of a text, so typed and pasted descriptions follow
// one rule.
int FilterDescriptionKey(int code) {
    if (code == kTilde) return kBackquote;
    // The data files cannot quote a double quote.
    if (code == kQuote) return kApostrophe;
    return code;
}

int FilterCostKey(int code) {
    // A comma reaches the check, which tells a thousands comma from a decimal one.
    if (code < 32 || IsDigitCode(code) || code == '.' || code == ',') return code;
    return 0;
}

int FilterMonthsKey(int code) {
    if (code < 32 || IsDigitCode(code)) return code;
    return 0;
}

std::string CleanDescription(std::string_view text) {
    std::string r(text);
    // The cast to unsigned char keeps bytes above 127 from becoming negative codes; they pass
    // through unchanged, so UTF-8 text survives.
    for (char& c : r) c = static_cast<char>(FilterDescriptionKey(static_cast<unsigned char>(c)));
    return r;
}

std::string CleanCost(std::string_view text) {
    std::string r;
    for (char c : text) {
        // Signs, spaces and currency marks drop out: "$1,250.50" becomes "1,250.50".
        if (IsDigitCode(c) || c == '.' || c == ',') r += c;
    }
    return r;
}

std::string CleanMonths(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (IsDigitCode(c)) r += c;
    }
    return r;
}

int FillerFirstRow(const AppState& s) {
    int last = 0;
    // Searches upwards from the bottom, so the first row with content is the last one in use. With
    // RowCount 10 and text typed in row 12 the result is 13; an empty table gives 1.
    for (int r = kTableRows; r >= 1; --r) {
        if (!s.TableData.RowEmpty(r)) {
            last = r;
            break;
        }
    }
    return std::max(s.RowCount, last) + 1;
}

std::string MonthlyAmountText(double total, double months) {
    std::string t = FormatPattern(PlainDecimal(total / months), "######.##");
    // A very small share, such as 0.01 over 12 months, has no digits left at two decimals and is
    // written as "0.00".
    if (Val(t) == 0) t = "0.00";
    return t;
}

std::string FillerDateText(int month, int day, int year, int currentYear) {
    using namespace std::chrono;
    const auto ym = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)};
    const unsigned last = static_cast<unsigned>((ym / std::chrono::last).day());
    // Day 31 becomes 30 in April and 28 or 29 in February. The caller passes the starting day each
    // time, so a short month does not shorten the months after it.
    const unsigned d = std::min(static_cast<unsigned>(day), last);
    return CenturyForm(ym / std::chrono::day{d}, currentYear);
}

std::optional<std::string> TestFillerData(AppState& s, const FillerEntry& e) {
    Handler h(s.Prompt, Tr("Tools", "Error testing filler data: "));
    try {
        s.FillerError = 0;
        const int year = s.CurrentYear();

        h.Step(2);
        const VehicleUnits& u = s.CurrentUnits;
        std::optional<double> total;
        if (e.TotalCost.empty()) {
            Fault(s, Tr("Tools", "\"Total Cost\" has not been entered"));
        } else if (u.mark == DecimalMark::Point &&
                   ReadNumberEntry(e.TotalCost).problem == NumberEntry::Problem::DecimalComma) {
            Fault(s, Tr("Units", kDecimalCommaMessage));
        } else if (!(total = FillerAmount(s, e.TotalCost))) {
            // When the mark is a comma and the entry holds a point, the message names the wrong
            // mark instead of the general format error.
            Fault(s, u.mark == DecimalMark::Comma && e.TotalCost.find('.') != std::string::npos
                         ? Tr("Units", kUseCommaMessage)
                         : Tr("Tools", "Total Cost entry is in an invalid format"));
        }

        h.Step(3);
        if (e.StartDate.empty()) {
            Fault(s, Tr("Tools", "\"Starting Date\" has not been entered"));
        } else if (auto start = ReadTypedDate(e.StartDate, u.dates, year); !start) {
            // The parsed date stays in scope for the next branch, which compares it with the
            // vehicle's date. A vehicle date that cannot be read skips that comparison.
            Fault(s, Fill(Tr("Tools", "Starting Date is invalid. %1"), {DateRefusal(e.StartDate, u.dates, year)}));
        } else if (auto vehicle = ParseDate(s.CurrentVehicle.StartDate, year);
                   vehicle && DayCount(*vehicle, *start) < 0) {
            Fault(s, Tr("Tools", "Error: Starting date precedes starting date of vehicle"));
        }

        h.Step(4);
        std::optional<double> months;
        if (e.Months.empty()) {
            Fault(s, Tr("Tools", "\"Number of Months\" has not been entered"));
        } else if (!(months = NumberValue(e.Months))) {
            Fault(s, Tr("Tools", "Number of months is in an invalid format"));
        } else {
            // 120 months pass without a question and 121 ask first. Any answer but Yes fails the
            // test without a further message.
            if (*months > 120) {
                Answer a = s.Prompt.Message(Fill(Tr("Tools", "Divide expense into %1 months?"), {e.Months}), Tr("Tools", "Tukan Warning"),
                                            Buttons::YesNo, Icon::Question);
                if (a != Answer::Yes) s.FillerError = 1;
            }
            if (*months <= 1) Fault(s, Tr("Tools", "Number of months must be greater than one"));
        }

        h.Step(5);
        // Rows left after the last used one: with MaxRows 100 and a first free row of 41, 60 are
        // free and 61 months are refused. Missing months count as 0 here, since they have their
        // own message.
        const double free = s.MaxRows - (FillerFirstRow(s) - 1);
        if (free < months.value_or(0)) {
            Fault(s, Tr("Tools", "Error:  Number of rows necessary for this data exceeds the number of available rows in the "
                                 "table."));
        }

        h.Step(6);
        if (s.FillerError != 0) return std::nullopt;
        // Both values exist at this point, because each branch that leaves one empty also sets
        // FillerError, and months is above 1, so the division is defined.
        if (u.IsDefault()) return FormatPattern(PlainDecimal(*total / *months), "$#,###,##0.00");
        return ShowMoney(FormatPattern(PlainDecimal(*total / *months), "#,###,##0.00"), u);
    } catch (...) {
        // Set here too, so that EnterFillerData stops after an exception as it does after a failed
        // check.
        s.FillerError = 1;
        h.Report();
        return std::nullopt;
    }
}

bool EnterFillerData(AppState& s, MainView& view, const FillerEntry& e, std::optional<std::string>& label) {
    Handler h(s.Prompt, Tr("Tools", "Error creating filler data: "));
    bool writing = false;
    try {
        ScopedBusyCursor busy(s.Prompt);

        h.Step(2);
        label = TestFillerData(s, e);
        if (s.FillerError == 1) {
            // Ends the busy cursor before the message waits for the user.
            busy.End();
            Tell(s.Prompt, Tr("Tools", "Data not entered into table"));
            return false;
        }

        h.Step(3);
        const int first = FillerFirstRow(s);
        s.Prompt.LetEventsRun();

        h.Step(4);
        const int year = s.CurrentYear();
        // The checks have just read the same text. Should a value be missing after all, value()
        // throws while `writing` is still false and no row is touched.
        const Date start = ReadTypedDate(e.StartDate, s.CurrentUnits.dates, year).value();
        int m = static_cast<int>(static_cast<unsigned>(start.month()));
        const int d = static_cast<int>(static_cast<unsigned>(start.day()));
        int y = static_cast<int>(start.year());

        h.Step(5);
        const double total = FillerAmount(s, e.TotalCost).value();
        const double monthsValue = NumberValue(e.Months).value();
        const long months = std::lround(monthsValue);
        const std::string cost = MonthlyAmountText(total, monthsValue);

        h.Step(6);
        const std::string description = CleanDescription(e.Description);

        h.Step(7);
        // Set before the first cell changes, because a failure from here on can leave some of the
        // rows written and calls for a reload.
        writing = true;
        for (long r = first; r < first + months; ++r) {
            const int row = static_cast<int>(r);
            s.TableData.SetText(ExpenseColumn::Date, row, FillerDateText(m, d, y, year));
            s.TableData.SetText(ExpenseColumn::Description, row, description);
            s.TableData.SetText(ExpenseColumn::Cost, row, cost);
            // Starting on October 31 for four months gives October 31, November 30, December 31
            // and then January 31 of the next year.
            if (++m == 13) {
                m = 1;
                ++y;
            }
        }

        h.Step(8);
        s.DataChanged = 1;
        view.RefreshGrid();

        h.Step(9);
        // With first 41 and 12 months the last row written is 52, which becomes RowCount. The test
        // keeps RowCount within the table's rows.
        if (first - 1 + months <= kTableRows) s.RowCount = static_cast<int>(first - 1 + months);
        return true;
    } catch (...) {
        if (!writing) {
            h.Report({}, Tr("Tools", ").  Data not entered"));
            return false;
        }
        Handler(s.Prompt, Tr("Tools", "Table Filler Error: "), h.CurrentStep()).Report({}, Tr("Tools", ").  Will re-load origional data..."));
        // The reload below puts the stored rows back, so the flag is cleared. An error in the
        // reload itself is swallowed, as the user has already been told of the failure.
        s.DataChanged = 0;
        try {
            LoadTable(s, s.CurrentMode);
            view.RefreshGrid();
        } catch (...) {
        }
        return false;
    }
}

} // namespace tukan
