/*
 * Turns the text rows of a vehicle's tables and a typed date and mileage range into the figures of
 * a StatisticsSheet. ReadStatisticsTables loads the rows once, and ValidateRange checks the range
 * and stores the months and miles that later averages divide by. The Compute functions then fill
 * entries and totals; the second energy's must follow gasoline's, whose total it reads back, and
 * TabulateSummary comes after them all. ComputeAnnualHistory depends on the ending year and on
 * HasSecond. Much of the later arithmetic reads figures back from their displayed text, so a
 * change in how a figure is shown also changes the results.
 */
#include "statistics/StatsEngine.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "storage/CellValues.h"
#include "storage/TableEnergy.h"
#include "statistics/StatsTexts.h"

#include <optional>
#include <vector>

namespace tukan {

namespace {

// Zero in fixed-point form, for the comparisons that decide whether a total, a distance or a price
// exists at all.
const Fixed4 kZero{};
// Start value of the search for the lowest price. A price has to fall below it to be recorded, and
// if none does the cell stays empty instead of showing this number.
const Fixed4 kStartLowest = Fixed4::FromRaw(20000LL * 10000);

// One table of the statistics' own rows, read as TableData is: Text(column, row) from 1.
class RowsOf {
public:
    // Holds a reference into `tables`, so the tables must outlive this object. `mode` is used
    // directly as the index into byMode.
    RowsOf(const StatisticsTables& tables, int mode) : rows_(tables.byMode[static_cast<std::size_t>(mode)]) {}
    int Count() const { return static_cast<int>(rows_.size()); }
    // Rows and columns both count from 1, so row 1, column 1 is element [0][0]. Neither index is
    // checked; callers loop from 1 to Count().
    const std::string& Text(int column, int row) const {
        return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].text;
    }

private:
    const std::vector<TableFileRow>& rows_;
};

// The range boxes hold their texts in the vehicle's style, as typed.
std::optional<double> BoxNumber(const AppState& s, std::string_view text) {
    // In the decimal point style the typed text is parsed as it stands. In the other style it is
    // first turned into the stored form, and text that cannot be turned gives no value, which
    // ValidateRange reports and Bounds takes as 0.
    if (s.CurrentUnits.mark == DecimalMark::Point) return NumberValue(text);
    const auto stored = ReadTypedNumber(text, s.CurrentUnits.mark);
    return stored ? NumberValue(*stored) : std::nullopt;
}
std::optional<Date> BoxDate(const AppState& s, std::string_view text) {
    return ReadTypedDate(text, s.CurrentUnits.dates, s.CurrentYear());
}
std::string ShownDate(const AppState& s, const Date& d, std::string_view pattern) {
    return FormatDateIn(d, pattern, s.CurrentUnits.dates, s.CurrentYear());
}

// The rounding steps later figures take on purpose: the value of a figure as
// the window shows it. The range's averages follow the one-decimal months and
// miles, a summary row's averages its total in cents, and a Totals cell adds
// up the figures shown above it.
double AsShown(const std::string& shownFigure) { return Val(shownFigure); }
// A range of 365 days is 365 / 30.41 = 12.0026 months, but what comes back here is the 12.0 that
// the window shows, and the averages divide by that.
double ShownMonths(const StatisticsSheet& sheet) { return AsShown(MonthsText(sheet.Months)); }
double ShownMiles(const StatisticsSheet& sheet) { return AsShown(MilesText(sheet.Miles)); }
// Adding amounts through this keeps sums consistent with the screen: two totals of 10.004, each
// shown as 10.00, add up to 20.00, where the exact values would give 20.01.
Fixed4 AmountAsShown(const std::string& shownFigure) { return CellAmount(shownFigure); }

// The range of a sheet, read once per operation.
struct Bounds {
    // Left empty when the box holds no readable date. Contains then answers false for any row, so
    // an unreadable range selects nothing rather than everything.
    std::optional<Date> start, end;
    double startMiles = 0, endMiles = 0;
    int year = 0;

    // Reads the four boxes in the vehicle's style. No message is raised here: a mileage that
    // cannot be read in the comma style becomes 0, so code that must tell 0 from unreadable text
    // has to ask BoxNumber itself.
    Bounds(const AppState& s, const StatisticsSheet& sheet) : year(s.CurrentYear()) {
        start = BoxDate(s, sheet.SDBox);
        end = BoxDate(s, sheet.EDBox);
        if (s.CurrentUnits.mark == DecimalMark::Point) {
            startMiles = CellValue(sheet.SMBox);
            endMiles = CellValue(sheet.EMBox);
        } else {
            startMiles = BoxNumber(s, sheet.SMBox).value_or(0);
            endMiles = BoxNumber(s, sheet.EMBox).value_or(0);
        }
    }

    bool Contains(std::string_view dateText, double miles) const { return Contains(ParseDate(dateText, year), miles); }
    // Both ends belong to the range, for dates and for mileage. DayCount(a, b) is negative when b
    // lies before a, so the two tests reject a day before the start and a day after the end.
    bool Contains(const std::optional<Date>& d, double miles) const {
        if (!d || !start || !end) return false;
        if (DayCount(*start, *d) < 0 || DayCount(*d, *end) < 0) return false;
        return miles >= startMiles && miles <= endMiles;
    }
};

// Hands back the text marked for translation but not yet translated; the caller passes it through
// Tr. The default branch serves Other and also a mode that ComputeCategoryStatistics is about to
// reject, so its handler has a title in that case too.
const char* CategoryName(int mode) {
    switch (mode) {
    case Insurance: return TR_NOOP("Statistics", "Error calculating statistics for Insurance:");
    case DMV: return TR_NOOP("Statistics", "Error calculating statistics for DMV Charges:");
    case Purchase: return TR_NOOP("Statistics", "Error calculating statistics for Purchase Expenses:");
    default: return TR_NOOP("Statistics", "Error calculating statistics for Other Expenses:");
    }
}

} // namespace

// Parses the cells of a fuel table once, so that statistics, history and the search for rows left
// out can share the result. The output has one entry per input row in the same order, including
// rows that could not be read, because callers index both lists with the same row number.
std::vector<FuelRow> ReadFuelRows(const std::vector<TableFileRow>& rows, int year,
                                  const std::vector<std::optional<Date>>& dates) {
    std::vector<FuelRow> out;
    out.reserve(rows.size());
    // Dates already parsed are used only if there is one for each row. With the empty list that
    // FuelRowsOf passes, or any other length, each date is parsed from its cell.
    const bool dated = dates.size() == rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableFileRow& row = rows[r];
        FuelRow f;
        auto text = [&row](int column) -> const std::string& { return row[static_cast<std::size_t>(column - 1)].text; };
        f.date = dated ? dates[r] : ParseDate(text(GasColumn::Date), year);
        f.endBlank = BlankCell(text(GasColumn::EndMiles));
        // A row whose amounts cannot be read must not stop the whole table, since it may lie
        // outside the range. Its failure is stored and thrown later, when a calculation really
        // needs that row's amounts.
        try {
            f.amounts = FillUpAmounts(text(GasColumn::StartMiles), text(GasColumn::EndMiles), text(GasColumn::Gallons),
                                      text(GasColumn::PricePerGallon), text(GasColumn::Notes), f.end);
        } catch (...) {
            // The failed call may have left these unset. The ending mileage and the marks are read
            // separately because the range test looks at them before it looks at `fault`.
            f.end = CellValue(text(GasColumn::EndMiles));
            f.fault = std::make_shared<const Failure>(CurrentFailure());
            f.amounts.marks = FillMarksOf(text(GasColumn::Notes));
        }
        out.push_back(std::move(f));
    }
    return out;
}

// Loads just the tables this vehicle has; the entries of other modes stay empty, and loops over
// them do nothing.
StatisticsTables ReadStatisticsTables(AppState& s) {
    StatisticsTables tables;
    for (int mode : TablesOf(s.CurrentUnits)) {
        auto& rows = tables.byMode[static_cast<std::size_t>(mode)];
        LoadedTable loaded = LoadTableRows(s, mode);
        // Moves the rows but leaves loaded.dates in place, which the fuel reading below still
        // needs to match against them row by row.
        rows = std::move(loaded.rows);
        // Every figure of a fuel table reads the same cells: once, here.
        if (IsFuelMode(mode)) tables.fuel[static_cast<std::size_t>(mode)] = ReadFuelRows(rows, s.CurrentYear(), loaded.dates);
    }
    return tables;
}

namespace {

// The fuel rows of a table, as read with it, or read now for tables put together otherwise.
class FuelRowsOf {
public:
    // A differing row count shows that the parsed fuel rows do not belong to these table rows, so
    // they are parsed again into own_. Otherwise the shared ones are used without a copy.
    FuelRowsOf(const StatisticsTables& tables, int mode, int year) {
        const auto m = static_cast<std::size_t>(mode);
        if (tables.fuel[m].size() != tables.byMode[m].size()) own_ = ReadFuelRows(tables.byMode[m], year);
        rows_ = own_.empty() ? &tables.fuel[m] : &own_;
    }
    // Row r counted from 1, as TableData's.
    const FuelRow& operator[](int r) const { return (*rows_)[static_cast<std::size_t>(r - 1)]; }

private:
    std::vector<FuelRow> own_;
    // Points either into `tables` or at this object's own own_. The tables must therefore outlive
    // the object, and the object should be built where it is used, as the optionals below do with
    // emplace, not copied or moved.
    const std::vector<FuelRow>* rows_;
};

} // namespace

// Cuts a number to one decimal, going up whenever something is lost, and works on the decimal
// digits so that binary rounding plays no part. 12.34 becomes 12.4, while 12.30 stays 12.3. A
// negative value is simply cut, which is also upwards: -12.34 gives -12.3.
std::string TenthAtOrAbove(double value) {
    std::string t = PlainDecimal(value);
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    const auto dot = t.find('.');
    const std::string frac = dot == std::string::npos ? "" : t.substr(dot + 1);
    // The digits are kept without the point, whole part and tenth together, so that a carry can
    // run from the tenth into the whole part: 12.34 is held as 123.
    std::string tenths = t.substr(0, dot) + (frac.empty() ? "0" : frac.substr(0, 1));
    const bool beyond = frac.size() > 1 && frac.find_first_not_of('0', 1) != std::string::npos;
    // Upwards is away from zero only for a positive value.
    if (beyond && !negative) {
        // Adds one to the last digit and carries through nines. 99.95 is held as 999, turns into
        // 000, gets a 1 in front and comes out as 100.0.
        std::size_t i = tenths.size();
        while (i-- > 0) {
            if (tenths[i] != '9') {
                ++tenths[i];
                break;
            }
            tenths[i] = '0';
            if (i == 0) tenths.insert(tenths.begin(), '1');
        }
    }
    std::string out = tenths.substr(0, tenths.size() - 1) + "." + tenths.back();
    if (out[0] == '.') out.insert(0, "0");
    // The minus sign returns only if a digit other than zero is left, so -0.04 gives 0.0 and not
    // -0.0.
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}

// Returns a copy with the range boxes rewritten as mm/dd/yyyy dates and decimal point numbers,
// whatever the vehicle's style. A box that cannot be read keeps its text as typed, and the sheet
// passed in is not changed.
StatisticsSheet RangeInFileForm(const AppState& s, const StatisticsSheet& sheet) {
    StatisticsSheet out = sheet;
    for (std::string* box : {&out.SDBox, &out.EDBox}) {
        if (auto d = BoxDate(s, *box)) *box = FormatDate(*d, "mm/dd/yyyy");
    }
    if (s.CurrentUnits.mark == DecimalMark::Comma) {
        for (std::string* box : {&out.SMBox, &out.EMBox}) {
            if (auto stored = ReadTypedNumber(*box, DecimalMark::Comma)) *box = *stored;
        }
    }
    return out;
}

void FillDefaultRange(AppState& s, StatisticsSheet& sheet) {
    const VehicleUnits& u = s.CurrentUnits;
    sheet.SDBox = ShowDate(s.CurrentVehicle.StartDate, u.dates, s.CurrentYear());
    sheet.SMBox = EditText(s.CurrentVehicle.StartMileage, u.mark);
    // The ending mileage must not fall below the last fill-up, or that row would drop out of its
    // own default range. With 45210.32 as the highest reading the box gets 45210.4; ordinary
    // rounding would give 45210.3 and exclude it.
    sheet.EMBox = ShowMarks(FormatPattern(TenthAtOrAbove(HighestEndMileage(s)), "######0.0"), u.mark);
    sheet.EDBox = ShownDate(s, s.Today.Today(), "m/d/yyyy");
}

// Returns 0 when the range is usable and 1 after a message or a failure. On success it also stores
// Months, Miles and the three distance averages and rewrites the boxes in their full form, so it
// has to run before the Compute functions. The boxes are rewritten only after all the checks have
// passed.
int ValidateRange(AppState& s, StatisticsSheet& sheet) {
    Handler h(s.Prompt, Tr("Statistics", "Tukan error calculating dates & mileages: "));
    auto refuse = [&](const std::string& text) {
        Tell(s.Prompt, text);
        return 1;
    };
    try {
        if (sheet.SDBox.empty()) return refuse(Tr("Statistics", "A starting date must be entered"));
        if (sheet.EDBox.empty()) return refuse(Tr("Statistics", "And ending date must be entered"));
        if (sheet.SMBox.empty()) return refuse(Tr("Statistics", "A starting mileage must be entered"));
        if (sheet.EMBox.empty()) return refuse(Tr("Statistics", "An ending mileage must be entered"));
        h.Step(2);
        // With a decimal point style, a comma typed as the decimal mark gets its own message. This
        // comes before the general parsing, which could only say that the format is not valid.
        if (s.CurrentUnits.mark == DecimalMark::Point) {
            for (const std::string* miles : {&sheet.SMBox, &sheet.EMBox}) {
                if (ReadNumberEntry(*miles).problem == NumberEntry::Problem::DecimalComma) {
                    return refuse(Tr("Units", kDecimalCommaMessage));
                }
            }
        }
        const auto startMiles = BoxNumber(s, sheet.SMBox);
        if (!startMiles) return refuse(Tr("Statistics", "Starting mileage is not in a valid format"));
        const auto startDate = BoxDate(s, sheet.SDBox);
        const std::string dateForm = s.CurrentUnits.dates == DateOrder::MonthDayYear
                                         ? Tr("Units", kDateFormMessage)
                                         : Fill(Tr("MainWindow", "Type the date as %1."), {DateFormHint(s.CurrentUnits.dates)});
        // A day the month lacks is named rather than the form repeated.
        auto formFor = [&](const std::string& box) {
            const std::string missing = MissingDayMessage(box, s.CurrentUnits.dates, s.CurrentYear());
            return missing.empty() ? dateForm : missing;
        };
        if (!startDate)
            return refuse(Fill(Tr("Statistics", "Starting date is not in a valid format. %1"), {formFor(sheet.SDBox)}));
        const auto endMiles = BoxNumber(s, sheet.EMBox);
        if (!endMiles) return refuse(Tr("Statistics", "Ending mileage is not in a valid format"));
        const auto endDate = BoxDate(s, sheet.EDBox);
        if (!endDate)
            return refuse(Fill(Tr("Statistics", "Ending date is not in a valid format. %1"), {formFor(sheet.EDBox)}));

        h.Step(3);
        // Start and end on the same day give 0 months and are refused here, as is an end before
        // the start. The shortest range accepted is one day, 1 / 30.41 = 0.03 months.
        const double months = static_cast<double>(DayCount(*startDate, *endDate)) / 30.41;
        if (!(months > 0)) {
            // The message comes first and the stored months are cleared after it, so no length
            // from an earlier range stays in the sheet. The mileage check below does the same with
            // Miles.
            refuse(Tr("Statistics", "Ending date must succeed starting date"));
            sheet.Months = {};
            return 1;
        }
        sheet.Months = months;

        h.Step(4);
        const Fixed4 miles = Fixed4::FromDouble(*endMiles) - Fixed4::FromDouble(*startMiles);
        if (!(miles > kZero)) {
            refuse(Tr("Statistics", "Ending mileage must succeed starting mileage"));
            sheet.Miles = {};
            return 1;
        }
        sheet.Miles = miles;

        h.Step(5);
        sheet.SDBox = ShownDate(s, *startDate, "mm/dd/yyyy");
        sheet.EDBox = ShownDate(s, *endDate, "mm/dd/yyyy");
        if (s.CurrentUnits.mark == DecimalMark::Point) {
            sheet.SMBox = FormatPattern(sheet.SMBox, "#######0.0");
            sheet.EMBox = FormatPattern(sheet.EMBox, "#######0.0");
        } else {
            sheet.SMBox = ShowMarks(FormatPattern(PlainDecimal(*startMiles), "#######0.0"), DecimalMark::Comma);
            sheet.EMBox = ShowMarks(FormatPattern(PlainDecimal(*endMiles), "#######0.0"), DecimalMark::Comma);
        }

        h.Step(6);
        // Takes the rounded figures, so a range accepted above can still have 0 months here: one
        // day is 0.03 months and shows as 0.0. The averages are then blank instead of dividing by
        // zero.
        const double m = ShownMonths(sheet);
        const double d = ShownMiles(sheet);
        if (m == 0) {
            sheet.MilesPerYear = sheet.MilesPerMonth = sheet.MilesPerWeek = {};
        } else {
            // For 12.0 months and 12000 miles this gives 12000 a year, 1000 a month and 1000 /
            // 4.33 = 230.9 a week.
            sheet.MilesPerYear = (d / m) * 12;
            sheet.MilesPerMonth = d / m;
            sheet.MilesPerWeek = (d / m) / 4.33;
        }
        return 0;
    } catch (...) {
        h.Report();
        return 1;
    }
}

// Answers 1 for a row inside the range and 0 otherwise. A failure is reported and also counts as
// outside. The boxes are parsed anew on each call, which is why the loops in this file keep one
// Bounds instead.
int InRange(AppState& s, const StatisticsSheet& sheet, std::string_view date, std::string_view mileage) {
    try {
        return Bounds(s, sheet).Contains(date, CellValue(mileage)) ? 1 : 0;
    } catch (...) {
        Handler(s.Prompt, Tr("Statistics", "Error testing range constraints: ")).Report();
        return 0;
    }
}

// Gives the largest ending mileage over the fuel tables the vehicle has, or 0 if there are no rows
// or reading fails. The table of the current mode is taken from s.TableData, and another one is
// loaded for the purpose.
double HighestEndMileage(AppState& s) {
    Handler h(s.Prompt, Tr("Statistics", "Error attempting to determine ending mileage: "));
    try {
        double highest = 0;
        auto take = [&highest](const std::string& endMiles) { highest = std::max(highest, CellValue(endMiles)); };
        // A second energy's table reads the same odometer.
        for (int mode : {int(Gasoline), int(SecondFuel)}) {
            if (!HasTable(s.CurrentUnits, mode)) continue;
            if (s.CurrentMode == mode) {
                h.Step(2);
                for (int r = 1; r <= s.RowCount; ++r) take(s.TableData.Text(GasColumn::EndMiles, r));
            } else {
                const LoadedTable fills = LoadTableRows(s, mode);
                h.Step(2);
                for (const TableFileRow& row : fills.rows) take(row[GasColumn::EndMiles - 1].text);
            }
        }
        return highest;
    } catch (...) {
        h.Report();
        return 0;
    }
}

namespace {

// Where a fuel table's figures go: the gasoline table's cells and summary
// row, or the second energy's.
struct FuelFigures {
    // References into the sheet, so that one calculation can write either energy's figures without
    // knowing which. They are valid as long as the sheet is.
    std::array<Figure, kGasolineCells>& cells;
    Figure& entries;
    Figure& total;
};

// Works in two passes: the first marks which rows lie in the range, the second adds them up and
// looks back along spans using those marks. Results go to the sheet only in the last step, so a
// failure on the way leaves the earlier figures of this table as they were.
void ComputeFuelStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet, int mode,
                           FuelFigures out) {
    Handler h(s.Prompt, mode == Gasoline ? Tr("Statistics", "Error calculating gasoline statistics: ")
                                         : Tr("Statistics", "Error calculating second energy statistics: "));
    int row = 0;
    try {
        const RowsOf t(tables, mode);
        const FuelRowsOf rows(tables, mode, s.CurrentYear());
        const VehicleUnits units = TableUnits(s.CurrentUnits, mode);
        // A charge at home has no odometer reading: its date alone places it,
        // and it has no economy of its own.
        const bool charges = units.energy == Energy::Electricity;
        auto unread = [&](int r) { return charges && rows[r].endBlank; };
        h.Step(2);
        const Bounds range(s, sheet);
        long long fillUps = 0;
        Fixed4 gallons, cost;
        // The lows start at 20000 and the highs at 0. A value still at its start when the loop
        // ends means no row supplied one, and the cell is then left empty.
        double highMpg = 0, lowMpg = 20000, highCpm = 0, lowCpm = 20000;
        Fixed4 highPrice, lowPrice = kStartLowest;
        const bool defaultUnits = units.IsDefault();
        h.Step(3);
        // Each row's amounts were read with the table: spans read rows again.
        auto at = [&rows](int r) -> const FillUp<Fixed4>& {
            // Raises the failure kept by ReadFuelRows. That happens only for a row being counted
            // or one read while finding a span, so a bad row elsewhere in the table does no harm.
            if (rows[r].fault) throw *rows[r].fault;
            return rows[r].amounts;
        };
        // One flag per row, with one element more than there are rows so that the row number
        // counted from 1 is the index.
        std::vector<char> in(static_cast<std::size_t>(t.Count()) + 1, 0);
        // A partial or missed fill-up lies in the range, or feeds a span from outside it.
        bool marked = false;
        for (row = 1; row <= t.Count(); ++row) {
            const auto i = static_cast<std::size_t>(row);
            // A charge without a reading is given the starting mileage, which passes the mileage
            // test and leaves the decision to its date.
            const double end = unread(row) ? range.startMiles : rows[row].end;
            in[i] = range.Contains(rows[row].date, end);
            if (in[i] && rows[row].amounts.marks.Any()) marked = true;
        }
        Fixed4 spanMiles, spanGallons;
        for (row = 1; row <= t.Count(); ++row) {
            if (!in[static_cast<std::size_t>(row)]) continue;
            h.Step(4);
            ++fillUps;
            const auto f = at(row);
            const Fixed4 p = f.price;
            gallons += f.gallons;
            cost += f.Cost();
            h.Step(5);
            // Part of a span's fuel outside the range would count against the distance inside it.
            auto span = SpanEndingAt<Fixed4>(row, 1, at);
            if (unread(row)) span.reset();
            // Checks the earlier rows of the span. If it runs from row 3 to row 5 and row 3 is out
            // of range, the span is dropped, and setting `marked` makes the average below use
            // whole spans only.
            for (int r = span ? span->first : row; span && r < row; ++r) {
                if (in[static_cast<std::size_t>(r)]) continue;
                span.reset();
                marked = true;
            }
            if (span) {
                spanMiles += span->miles;
                spanGallons += span->gallons;
            }
            if (span && span->gallons > kZero) {
                const Fixed4 g = span->gallons, m = span->miles;
                // L/100 km has no figure without distance; its highest is its worst.
                const auto mpg = defaultUnits ? std::optional<double>(m.ToDouble() / g.ToDouble())
                                              : EconomyOf(m.ToDouble(), g.ToDouble(), units);
                if (mpg && *mpg > highMpg) highMpg = *mpg;
                if (mpg && *mpg < lowMpg) lowMpg = *mpg;
            }
            if (span && span->miles > kZero) {
                const double cpm = span->cost.ToDouble() / span->miles.ToDouble();
                if (cpm > highCpm) highCpm = cpm;
                if (cpm < lowCpm) lowCpm = cpm;
            }
            if (p > highPrice) highPrice = p;
            if (p < lowPrice) lowPrice = p;
            h.Step(3);
        }
        // Report passes this number on. Back at 0, a failure in the steps after the loop is not
        // blamed on the last row read.
        row = 0;

        h.Step(6);
        const double d = ShownMiles(sheet);
        const double months = ShownMonths(sheet);
        const double g = gallons.ToDouble();
        const double c = cost.ToDouble();
        double avgMpg = 0, avgCpg = 0, avgCpm = 0, perYear = 0, perMonth = 0, perWeek = 0;
        if (gallons > kZero) {
            // A range's economy comes from its totals, never from fill-up figures;
            // with partial or missed fill-ups, from the distance and fuel of its whole spans.
            avgMpg = defaultUnits ? d / g : EconomyOf(d, g, units).value_or(0);
            avgCpg = c / g;
        }
        // Replaces the average just worked out. Spans covering 200 miles on 8 gallons give 25,
        // even if the range has more miles or fuel than that; without any span fuel the average is
        // 0.
        if (marked) {
            const double sm = spanMiles.ToDouble(), sg = spanGallons.ToDouble();
            avgMpg = spanGallons > kZero ? (defaultUnits ? sm / sg : EconomyOf(sm, sg, units).value_or(0)) : 0;
        }
        if (d > 0) avgCpm = c / d;
        if (months > 0) {
            perYear = g / (months / 12);
            perMonth = g / months;
            perWeek = g / (months * 4.3);
        }

        h.Step(7);
        out.entries = Figure::Count(fillUps);
        out.total = cost;
        auto& gs = out.cells;
        gs[FillUps] = Figure::Count(fillUps);
        gs[TotalGallons] = gallons;
        gs[GallonsPerYear] = perYear;
        gs[GallonsPerMonth] = perMonth;
        gs[GallonsPerWeek] = perWeek;
        gs[AverageMpg] = avgMpg;
        gs[AverageCostPerMile] = avgCpm;
        gs[AverageCostPerGallon] = avgCpg;
        gs[HighestMpg] = highMpg > 0 ? Figure(highMpg) : Figure();
        gs[HighestCostPerMile] = highCpm > 0 ? Figure(highCpm) : Figure();
        gs[HighestPricePerGallon] = highPrice > kZero ? Figure(highPrice) : Figure();
        gs[LowestMpg] = lowMpg < 20000 ? Figure(lowMpg) : Figure();
        gs[LowestCostPerMile] = lowCpm < 20000 ? Figure(lowCpm) : Figure();
        gs[LowestPricePerGallon] = lowPrice < kStartLowest ? Figure(lowPrice) : Figure();
    } catch (...) {
        h.Report({row});
    }
}

} // namespace

// Besides the gasoline cells, this fills entries and total of gasoline's summary row. Summary rows
// start at 0 and modes at 1, hence the `- 1`.
void ComputeGasolineStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet) {
    ComputeFuelStatistics(s, tables, sheet, Gasoline,
                          {sheet.Gasoline, sheet.Summary[SummaryCell(Gasoline - 1, Entries)],
                           sheet.Summary[SummaryCell(Gasoline - 1, TotalAmount)]});
}

void ComputeSecondFuelStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet) {
    // Set before the early return, because TabulateSummary and ComputeAnnualHistory look at this
    // flag to decide whether the second energy's figures count.
    sheet.HasSecond = HasTable(s.CurrentUnits, SecondFuel);
    if (!sheet.HasSecond) return;
    ComputeFuelStatistics(s, tables, sheet, SecondFuel,
                          {sheet.Second, sheet.SecondSummary[Entries], sheet.SecondSummary[TotalAmount]});
    // Both energies over the one distance of the range, each cost as shown.
    const Fixed4 first = AmountAsShown(MoneyText(sheet.Summary[SummaryCell(Gasoline - 1, TotalAmount)]));
    const Fixed4 second = AmountAsShown(MoneyText(sheet.SecondSummary[TotalAmount]));
    const Fixed4 both = first + second;
    const double d = ShownMiles(sheet);
    sheet.EnergyCostPerMile = d > 0 ? Figure(both.ToDouble() / d) : Figure();
    if (both > kZero) {
        sheet.FirstShare = first.ToDouble() * 100 / both.ToDouble();
        sheet.SecondShare = second.ToDouble() * 100 / both.ToDouble();
    } else {
        // Without any cost there is nothing to divide, so both shares are blank rather than 0
        // percent.
        sheet.FirstShare = sheet.SecondShare = Figure();
    }
}

void ComputeMaintenanceStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet) {
    Handler h(s.Prompt, Tr("Statistics", "Error calculating maintenance statistics: "));
    int row = 0;
    try {
        const RowsOf t(tables, Maintenance);
        h.Step(2);
        const Bounds range(s, sheet);
        long long entries = 0;
        Fixed4 total;
        h.Step(3);
        for (row = 1; row <= t.Count(); ++row) {
            // A maintenance row has to fit by date and by mileage, unlike the expense tables,
            // where the date alone decides.
            if (!range.Contains(t.Text(MaintenanceColumn::Date, row),
                                CellValue(t.Text(MaintenanceColumn::Mileage, row)))) {
                continue;
            }
            ++entries;
            total += CellAmount(t.Text(MaintenanceColumn::Cost, row));
        }
        row = 0;
        h.Step(4);
        // Written only once the whole table has been read, so a bad cell leaves the row's earlier
        // entries and total in place. The averages beside them come later, from TabulateSummary.
        sheet.Summary[SummaryCell(Maintenance - 1, Entries)] = Figure::Count(entries);
        sheet.Summary[SummaryCell(Maintenance - 1, TotalAmount)] = total;
    } catch (...) {
        h.Report({row});
    }
}

// Handles the tables from Insurance to Other, which share one column layout. The mode is checked
// inside the try, so a wrong one is reported like any other failure and never reaches the table or
// summary index.
void ComputeCategoryStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet, int mode) {
    Handler h(s.Prompt, Tr("Statistics", CategoryName(mode)));
    int row = 0;
    try {
        if (mode < Insurance || mode > Other) throw Failure(err::SubscriptOutOfRange);
        const RowsOf t(tables, mode);
        h.Step(2);
        const Bounds range(s, sheet);
        // Only the date decides: the row is given the starting mileage.
        const double miles = range.startMiles;
        long long entries = 0;
        Fixed4 total;
        h.Step(3);
        for (row = 1; row <= t.Count(); ++row) {
            if (!range.Contains(t.Text(ExpenseColumn::Date, row), miles)) continue;
            ++entries;
            total += CellAmount(t.Text(ExpenseColumn::Cost, row));
        }
        row = 0;
        h.Step(4);
        sheet.Summary[SummaryCell(mode - 1, Entries)] = Figure::Count(entries);
        sheet.Summary[SummaryCell(mode - 1, TotalAmount)] = total;
    } catch (...) {
        h.Report({row});
    }
}

// Fills the averages of each summary row and then the Totals row. With totalsOnly set to 1 the
// averages are kept and only the Totals are added up again, which is enough when just the choice
// of included rows has changed.
void TabulateSummary(AppState& s, StatisticsSheet& sheet, int totalsOnly) {
    Handler h(s.Prompt, Tr("Statistics", "Error tabulating summary table: "));
    auto at = [&sheet](int r, int c) -> Figure& { return sheet.Summary[SummaryCell(r, c)]; };
    try {
        if (totalsOnly != 1) {
            const double m = ShownMonths(sheet);
            const double d = ShownMiles(sheet);
            auto averages = [&](Figure& totalFigure, Figure& perYear, Figure& perMonth, Figure& perWeek,
                                Figure& perMile) {
                // A total shown as 600.00 over 12.0 months and 12000 miles gives 600 a year, 50 a
                // month, 600 / 51.6 = 11.63 a week and 0.05 a mile. With 0 months or 0 miles the
                // figures concerned are blank.
                const double total = AsShown(MoneyText(totalFigure));
                if (m != 0) {
                    perYear = total / (m / 12);
                    perMonth = total / m;
                    perWeek = total / (m * 4.3);
                } else {
                    perYear = perMonth = perWeek = {};
                }
                perMile = d != 0 ? Figure(total / d) : Figure();
            };
            for (int r = 0; r < kCategoryRows; ++r) {
                h.Step(2);
                averages(at(r, TotalAmount), at(r, PerYear), at(r, PerMonth), at(r, PerWeek), at(r, PerMile));
            }
            if (sheet.HasSecond) {
                auto& q = sheet.SecondSummary;
                averages(q[TotalAmount], q[PerYear], q[PerMonth], q[PerWeek], q[PerMile]);
            }
            sheet.Calculated = true;
        }

        // The totals add up what is shown, so that a Totals cell is the sum
        // of the figures above it.
        h.Step(4);
        for (int c = 0; c < kSummaryColumns; ++c) {
            Fixed4 sum;
            bool anyFigure = false;
            for (int r = 0; r < kCategoryRows; ++r) {
                const std::string shown = SummaryText(at(r, c), c);
                // Looks at all rows, including those not included in the sum. A column whose rows
                // have figures but are all left out therefore totals 0, and is blank only when no
                // row has a figure.
                if (!shown.empty()) anyFigure = true;
                if (sheet.OSIncluded[static_cast<std::size_t>(r)]) sum += AmountAsShown(shown);
            }
            if (sheet.HasSecond) {
                const std::string shown = SummaryText(sheet.SecondSummary[static_cast<std::size_t>(c)], c);
                if (!shown.empty()) anyFigure = true;
                if (sheet.SecondOSIncluded) sum += AmountAsShown(shown);
            }
            if (c != Entries && sheet.Calculated && !anyFigure) {
                // An average no row has (a range under a tenth of a month) has no total.
                at(kTotalsRow, c) = {};
            } else {
                at(kTotalsRow, c) = sum;
            }
        }
    } catch (...) {
        h.Report();
    }
}

// Adds up costs by calendar year, going back from the year of the ending date. Neither the
// starting date nor the mileage limits cuts rows off within a year; the starting year only decides
// which columns are kept. With totalsOnly set to 1 the sums and years of the last full run are
// used again.
void ComputeAnnualHistory(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet, int totalsOnly) {
    Handler h(s.Prompt, Tr("Statistics", "Error calculating annual history: "));
    int row = 0;
    int rows = 0;
    auto at = [&sheet](int r, int k) -> Figure& { return sheet.History[HistoryCell(r, k)]; };
    try {
        if (totalsOnly != 1) {
            h.Step(2);
            const int year = s.CurrentYear();
            const auto end = BoxDate(s, sheet.EDBox);
            // Without a readable ending date there is no first year to count from, so the sheet's
            // history is left untouched.
            if (!end) return;
            const auto start = BoxDate(s, sheet.SDBox);
            const int Y = static_cast<int>(end->year());
            sheet.HistoryYears[0] = Y;
            for (int k = 1; k < kHistoryYears; ++k) {
                // Year 0 marks a column that lies before the range. If the range starts two years
                // before the ending year Y, the columns Y, Y - 1 and Y - 2 keep their years and
                // any further ones get 0.
                const bool shown = !start || Y - k >= static_cast<int>(start->year());
                sheet.HistoryYears[static_cast<std::size_t>(k)] = shown ? Y - k : 0;
            }

            for (int mode : TablesOf(s.CurrentUnits)) {
                h.Step(3);
                const RowsOf t(tables, mode);
                std::optional<FuelRowsOf> fuel;
                if (IsFuelMode(mode)) fuel.emplace(tables, mode, year);
                rows = t.Count();
                std::array<Fixed4, kHistoryYears> sums{};
                h.Step(4);
                for (row = 1; row <= t.Count(); ++row) {
                    // The same column number is used for the date of tables that are not fuel
                    // tables, so the date must stay in that position in each of them.
                    const auto d = fuel ? (*fuel)[row].date : ParseDate(t.Text(GasColumn::Date, row), year);
                    if (!d) continue;
                    const int k = Y - static_cast<int>(d->year());
                    if (k < 0 || k >= kHistoryYears) continue;
                    // Only the latest year is cut, at the ending date. Earlier years end before it
                    // anyway, and a later year was already skipped by the negative k.
                    if (k == 0 && DayCount(*d, *end) < 0) continue;
                    Fixed4 amount;
                    // A fuel row with a stored failure is not thrown here, unlike in the fuel
                    // statistics. Its cost is worked out from gallons and price instead, so a bad
                    // mileage does not cost the year its amount.
                    if (fuel && !(*fuel)[row].fault) {
                        amount = (*fuel)[row].amounts.Cost();
                    } else if (fuel) {
                        // Only these two cells count here: one of the others may be what could not be read.
                        amount = CellAmount(t.Text(GasColumn::Gallons, row)) *
                                 CellAmount(t.Text(GasColumn::PricePerGallon, row));
                    } else if (mode == Maintenance) {
                        amount = CellAmount(t.Text(MaintenanceColumn::Cost, row));
                    } else {
                        amount = CellAmount(t.Text(ExpenseColumn::Cost, row));
                    }
                    sums[static_cast<std::size_t>(k)] += amount;
                }
                row = 0;
                h.Step(5);
                for (int k = 0; k < kHistoryYears; ++k) {
                    Figure& cell = mode == SecondFuel ? sheet.SecondHistory[static_cast<std::size_t>(k)] : at(mode - 1, k);
                    // Kept unrounded for now; the rounding follows for the whole history in the
                    // next step, ahead of the totals that read the shown amounts.
                    cell = Figure::Unrounded(sums[static_cast<std::size_t>(k)]);
                }
            }
            rows = 0;
        }

        h.Step(6);
        for (int r = 0; r < kCategoryRows; ++r) {
            for (int k = 0; k < kHistoryYears; ++k) at(r, k) = at(r, k).Rounded();
        }
        for (Figure& f : sheet.SecondHistory) f = f.Rounded();

        // As in the summary, a Totals cell adds up the figures shown above it.
        h.Step(7);
        for (int k = 0; k < kHistoryYears; ++k) {
            Fixed4 sum;
            for (int r = 0; r < kCategoryRows; ++r) {
                if (sheet.AHIncluded[static_cast<std::size_t>(r)]) sum += AmountAsShown(MoneyText(at(r, k)));
            }
            if (sheet.HasSecond && sheet.SecondAHIncluded)
                sum += AmountAsShown(MoneyText(sheet.SecondHistory[static_cast<std::size_t>(k)]));
            at(kTotalsRow, k) = sum;
        }

        h.Step(8);
        // Has to come last, because the step before writes a sum into every column. The row after
        // the categories is cleared as well, so a year outside the range shows neither amounts nor
        // a total.
        for (int k = 1; k < kHistoryYears; ++k) {
            if (sheet.HistoryYears[static_cast<std::size_t>(k)] != 0) continue;
            for (int r = 0; r <= kCategoryRows; ++r) at(r, k) = {};
            sheet.SecondHistory[static_cast<std::size_t>(k)] = {};
        }
    } catch (...) {
        h.Report({row, rows});
    }
}

// Compares what the boxes mean, not their text, so two spellings of one day are equal. An
// unreadable date equals nothing, not even another unreadable one. Since a mileage that cannot be
// read may count as 0, the boxes of `a` must also parse before the ranges are called the same.
bool SameRange(const AppState& s, const StatisticsSheet& a, const StatisticsSheet& b) {
    const Bounds x(s, a), y(s, b);
    auto same = [](const std::optional<Date>& p, const std::optional<Date>& q) {
        return p && q && DayCount(*p, *q) == 0;
    };
    return same(x.start, y.start) && same(x.end, y.end) && x.startMiles == y.startMiles &&
           x.endMiles == y.endMiles && BoxNumber(s, a.SMBox) && BoxNumber(s, a.EMBox);
}

// Counts the rows that the range misses, by table and reason, and suggests a range wide enough to
// take them in. The result stays empty if a date of the range cannot be read or no row is left
// out.
RowsLeftOut FindRowsLeftOut(const AppState& s, const StatisticsTables& tables, const StatisticsSheet& sheet) {
    RowsLeftOut out;
    const Bounds range(s, sheet);
    if (!range.start || !range.end) return out;
    enum Reason { BeforeStart, AfterLastFillUp, AfterEnd, kReasons };
    // The suggestion starts from the present range and is only ever widened, by rows that were
    // counted as outside.
    Date first = *range.start, last = *range.end;
    double lowMiles = range.startMiles, highMiles = range.endMiles;
    std::vector<std::string> lines;
    for (int mode : TablesOf(s.CurrentUnits)) {
        const RowsOf t(tables, mode);
        const int mileageColumn = IsFuelMode(mode) ? GasColumn::EndMiles
                                  : mode == Maintenance ? MaintenanceColumn::Mileage
                                                        : 0;
        int counts[kReasons] = {};
        std::optional<FuelRowsOf> fuel;
        if (IsFuelMode(mode)) fuel.emplace(tables, mode, range.year);
        for (int row = 1; row <= t.Count(); ++row) {
            const auto d = fuel ? (*fuel)[row].date : ParseDate(t.Text(1, row), range.year);
            const bool blank = fuel ? (*fuel)[row].endBlank : mileageColumn && BlankCell(t.Text(mileageColumn, row));
            // A row without a date or a mileage is in no range at all.
            if (!d || (mileageColumn && blank)) continue;
            // An expense row takes the starting mileage, which passes both mileage tests and
            // leaves the suggested mileages unmoved.
            const double miles = fuel ? (*fuel)[row].end
                                 : mileageColumn ? CellValue(t.Text(mileageColumn, row))
                                                 : range.startMiles;
            int reason = -1;
            // Each row gets one reason, the first that applies. A row past both the ending mileage
            // and the ending date is counted as after the last fill-up, so the counts never
            // include a row twice.
            if (DayCount(*range.start, *d) < 0 || miles < range.startMiles) {
                reason = BeforeStart;
            } else if (miles > range.endMiles) {
                reason = AfterLastFillUp;
            } else if (DayCount(*d, *range.end) < 0) {
                reason = AfterEnd;
            }
            if (reason < 0) continue;
            ++counts[reason];
            if (DayCount(first, *d) < 0) first = *d;
            if (DayCount(*d, last) < 0) last = *d;
            lowMiles = std::min(lowMiles, miles);
            highMiles = std::max(highMiles, miles);
        }
        const std::string table = mode == Maintenance ? Tr("Statistics", "maintenance")
                                  : mode == Insurance ? Tr("Statistics", "insurance")
                                  : mode == DMV       ? Tr("Statistics", "DMV")
                                  : mode == Purchase  ? Tr("Statistics", "purchase")
                                  : mode == Other     ? Tr("Statistics", "other expense")
                                                      : EnergyInText(mode == SecondFuel && s.CurrentUnits.second
                                                                         ? *s.CurrentUnits.second
                                                                         : s.CurrentUnits.energy);
        for (int r = 0; r < kReasons; ++r) {
            const int n = counts[r];
            if (n == 0) continue;
            const std::string where = r == BeforeStart       ? Tr("Statistics", "before the start")
                                      : r == AfterLastFillUp ? Tr("Statistics", "after the last fill-up")
                                                             : Tr("Statistics", "after the ending date");
            // Two insurance rows dated too early read "2 insurance rows before the start are
            // outside the range". The lines are later joined with semicolons and closed with a
            // full stop.
            lines.push_back(Fill(TrN("Statistics", "%n %1 row %2 is outside the range",
                                     "%n %1 rows %2 are outside the range", n),
                                 {table, where}));
        }
    }
    if (lines.empty()) return out;
    for (const std::string& line : lines) out.note += (out.note.empty() ? "" : "; ") + line;
    out.note += ".";
    const DecimalMark mark = s.CurrentUnits.mark;
    out.SDBox = ShownDate(s, first, "m/d/yyyy");
    out.EDBox = ShownDate(s, last, "m/d/yyyy");
    out.SMBox = ShowMarks(FormatPattern(PlainDecimal(lowMiles), "######0.0"), mark);
    // Rounded upwards so that the highest row fits: 12345.61 is suggested as 12345.7, where
    // 12345.6 would leave the row out again.
    out.EMBox = ShowMarks(FormatPattern(TenthAtOrAbove(highMiles), "######0.0"), mark);
    return out;
}

} // namespace tukan
