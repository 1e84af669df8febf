#include "statistics/StatsEngine.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "storage/CellValues.h"

#include <optional>

namespace tukan {

namespace {

constexpr const char* kMoney = "########0.00";
const Fixed4 kZero{};
const Fixed4 kStartLowest = Fixed4::FromRaw(20000LL * 10000);

// One table of the statistics' own rows, read as TableData is: Text(column, row) from 1.
class RowsOf {
public:
    RowsOf(const StatisticsTables& tables, int mode) : rows_(tables.byMode[static_cast<std::size_t>(mode)]) {}
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::string& Text(int column, int row) const {
        return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].text;
    }

private:
    const std::vector<TableFileRow>& rows_;
};

// The range boxes hold their texts in the vehicle's style, as typed.
std::optional<double> BoxNumber(const AppState& s, std::string_view text) {
    if (s.CurrentUnits.mark == DecimalMark::Point) return NumberValue(text);
    const auto stored = ReadTypedNumber(text, s.CurrentUnits.mark);
    return stored ? NumberValue(*stored) : std::nullopt;
}
std::optional<Date> BoxDate(const AppState& s, std::string_view text) {
    return ReadTypedDate(text, s.CurrentUnits.dates, s.CurrentYear());
}
std::string ShownDate(const AppState& s, const Date& d, std::string_view pattern) {
    if (s.CurrentUnits.dates == DateOrder::MonthDayYear) return FormatDate(d, pattern);
    return ShowDate(FormatDate(d, "m/d/yyyy"), s.CurrentUnits.dates, s.CurrentYear());
}

// A quotient as a cell keeps it until it is formatted: unrounded.
std::string Raw(double value) { return PlainDecimal(value); }

// The rounding step a later figure takes on purpose: the value of a figure as
// the window shows it.
double AsShown(const std::string& shownFigure) { return Val(shownFigure); }

// The range of a sheet, read once per operation.
struct Bounds {
    std::optional<Date> start, end;
    double startMiles = 0, endMiles = 0;
    int year = 0;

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

    bool Contains(std::string_view dateText, double miles) const {
        auto d = ParseDate(dateText, year);
        if (!d || !start || !end) return false;
        if (DayCount(*start, *d) < 0 || DayCount(*d, *end) < 0) return false;
        return miles >= startMiles && miles <= endMiles;
    }
};

const char* CategoryName(int mode) {
    switch (mode) {
    case Insurance: return "Insurance";
    case DMV: return "DMV Charges";
    case Purchase: return "Purchase Expenses";
    default: return "Other Expenses";
    }
}

} // namespace

StatisticsTables ReadStatisticsTables(AppState& s) {
    StatisticsTables tables;
    for (int mode = Gasoline; mode <= Other; ++mode)
        tables.byMode[static_cast<std::size_t>(mode)] = LoadTableRows(s, mode).rows;
    return tables;
}

std::string TenthAtOrAbove(double value) {
    std::string t = PlainDecimal(value);
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    const auto dot = t.find('.');
    const std::string frac = dot == std::string::npos ? "" : t.substr(dot + 1);
    std::string tenths = t.substr(0, dot) + (frac.empty() ? "0" : frac.substr(0, 1));
    const bool beyond = frac.size() > 1 && frac.find_first_not_of('0', 1) != std::string::npos;
    // Upwards is away from zero only for a positive value.
    if (beyond && !negative) {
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
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}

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
    sheet.EMBox = ShowMarks(FormatPattern(TenthAtOrAbove(HighestEndMileage(s)), "######0.0"), u.mark);
    sheet.EDBox = ShownDate(s, s.Today.Today(), "m/d/yyyy");
}

int ValidateRange(AppState& s, StatisticsSheet& sheet) {
    Handler h(s.Prompt, "Tukan error calculating dates & mileages: ");
    auto refuse = [&](const char* text) {
        Tell(s.Prompt, text);
        return 1;
    };
    try {
        if (sheet.SDBox.empty()) return refuse("A starting date must be entered");
        if (sheet.EDBox.empty()) return refuse("And ending date must be entered");
        if (sheet.SMBox.empty()) return refuse("A starting mileage must be entered");
        if (sheet.EMBox.empty()) return refuse("An ending mileage must be entered");
        h.Step(2);
        if (s.CurrentUnits.mark == DecimalMark::Point) {
            for (const std::string* miles : {&sheet.SMBox, &sheet.EMBox}) {
                if (ReadNumberEntry(*miles).problem == NumberEntry::Problem::DecimalComma) {
                    return refuse(kDecimalCommaMessage);
                }
            }
        }
        const auto startMiles = BoxNumber(s, sheet.SMBox);
        if (!startMiles) return refuse("Starting mileage is not in a valid format");
        const auto startDate = BoxDate(s, sheet.SDBox);
        const std::string dateForm = s.CurrentUnits.dates == DateOrder::MonthDayYear
                                         ? std::string(kDateFormMessage)
                                         : "Type the date as " + DateFormHint(s.CurrentUnits.dates) + ".";
        if (!startDate) return refuse(("Starting date is not in a valid format. " + dateForm).c_str());
        const auto endMiles = BoxNumber(s, sheet.EMBox);
        if (!endMiles) return refuse("Ending mileage is not in a valid format");
        const auto endDate = BoxDate(s, sheet.EDBox);
        if (!endDate) return refuse(("Ending date is not in a valid format. " + dateForm).c_str());

        h.Step(3);
        const double months = static_cast<double>(DayCount(*startDate, *endDate)) / 30.41;
        if (!(months > 0)) {
            refuse("Ending date must succeed starting date");
            sheet.TMo.clear();
            return 1;
        }
        sheet.TMo = FormatPattern(Raw(months), "####0.0");
        sheet.ShownMonths = AsShown(sheet.TMo);

        h.Step(4);
        const Fixed4 miles = Fixed4::FromDouble(*endMiles) - Fixed4::FromDouble(*startMiles);
        if (!(miles > kZero)) {
            refuse("Ending mileage must succeed starting mileage");
            sheet.TMi.clear();
            return 1;
        }
        sheet.TMi = FormatPattern(miles.ToText(), "#######0.0");
        sheet.ShownMiles = AsShown(sheet.TMi);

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
        const double m = sheet.ShownMonths;
        const double d = sheet.ShownMiles;
        if (m == 0) {
            sheet.AY.clear();
            sheet.AM.clear();
            sheet.AW.clear();
        } else {
            sheet.AY = FormatPattern(Raw((d / m) * 12), "#####0.0");
            sheet.AM = FormatPattern(Raw(d / m), "#####0.0");
            sheet.AW = FormatPattern(Raw((d / m) / 4.33), "#####0.0");
        }
        return 0;
    } catch (...) {
        h.Report();
        return 1;
    }
}

int InRange(AppState& s, const StatisticsSheet& sheet, std::string_view date, std::string_view mileage) {
    try {
        return Bounds(s, sheet).Contains(date, CellValue(mileage)) ? 1 : 0;
    } catch (...) {
        Handler(s.Prompt, "Error testing range constraints: ").Report();
        return 0;
    }
}

double HighestEndMileage(AppState& s) {
    Handler h(s.Prompt, "Error attempting to determine ending mileage: ");
    try {
        double highest = 0;
        auto take = [&highest](const std::string& endMiles) { highest = std::max(highest, CellValue(endMiles)); };
        if (s.CurrentMode == Gasoline) {
            h.Step(2);
            for (int r = 1; r <= s.RowCount; ++r) take(s.TableData.Text(GasColumn::EndMiles, r));
        } else {
            const LoadedTable gasoline = LoadTableRows(s, Gasoline);
            h.Step(2);
            for (const TableFileRow& row : gasoline.rows) take(row[GasColumn::EndMiles - 1].text);
        }
        return highest;
    } catch (...) {
        h.Report();
        return 0;
    }
}

void ComputeGasolineStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet) {
    Handler h(s.Prompt, "Error calculating gasoline statistics: ");
    int row = 0;
    try {
        const RowsOf t(tables, Gasoline);
        h.Step(2);
        const Bounds range(s, sheet);
        long long fillUps = 0;
        Fixed4 gallons, cost;
        double highMpg = 0, lowMpg = 20000, highCpm = 0, lowCpm = 20000;
        Fixed4 highPrice, lowPrice = kStartLowest;
        const bool defaultUnits = s.CurrentUnits.IsDefault();
        h.Step(3);
        for (row = 1; row <= t.Count(); ++row) {
            if (!range.Contains(t.Text(GasColumn::Date, row), CellValue(t.Text(GasColumn::EndMiles, row)))) continue;
            h.Step(4);
            ++fillUps;
            const auto f = FillUpAmounts(t.Text(GasColumn::StartMiles, row), t.Text(GasColumn::EndMiles, row),
                                         t.Text(GasColumn::Gallons, row), t.Text(GasColumn::PricePerGallon, row));
            const Fixed4 g = f.gallons;
            const Fixed4 m = f.Miles();
            const Fixed4 p = f.price;
            const Fixed4 c = f.Cost();
            gallons += g;
            cost += c;
            h.Step(5);
            if (g > kZero) {
                // L/100 km has no figure without distance; its highest is its worst.
                const auto mpg = defaultUnits ? std::optional<double>(m.ToDouble() / g.ToDouble())
                                              : EconomyOf(m.ToDouble(), g.ToDouble(), s.CurrentUnits);
                if (mpg && *mpg > highMpg) highMpg = *mpg;
                if (mpg && *mpg < lowMpg) lowMpg = *mpg;
            }
            if (m > kZero) {
                const double cpm = c.ToDouble() / m.ToDouble();
                if (cpm > highCpm) highCpm = cpm;
                if (cpm < lowCpm) lowCpm = cpm;
            }
            if (p > highPrice) highPrice = p;
            if (p < lowPrice) lowPrice = p;
            h.Step(3);
        }
        row = 0;

        h.Step(6);
        const double d = sheet.ShownMiles;
        const double months = sheet.ShownMonths;
        const double g = gallons.ToDouble();
        const double c = cost.ToDouble();
        double avgMpg = 0, avgCpg = 0, avgCpm = 0, perYear = 0, perMonth = 0, perWeek = 0;
        if (gallons > kZero) {
            // A range's economy comes from its totals, never from fill-up figures.
            avgMpg = defaultUnits ? d / g : EconomyOf(d, g, s.CurrentUnits).value_or(0);
            avgCpg = c / g;
        }
        if (d > 0) avgCpm = c / d;
        if (months > 0) {
            perYear = g / (months / 12);
            perMonth = g / months;
            perWeek = g / (months * 4.3);
        }

        h.Step(7);
        sheet.OS[SummaryCell(Gasoline - 1, Entries)] = std::to_string(fillUps);
        sheet.OS[SummaryCell(Gasoline - 1, TotalAmount)] = FormatPattern(cost.ToText(), kMoney);
        auto& gs = sheet.GS;
        gs[FillUps] = std::to_string(fillUps);
        gs[TotalGallons] = gallons.ToText();
        gs[GallonsPerYear] = Raw(perYear);
        gs[GallonsPerMonth] = Raw(perMonth);
        gs[GallonsPerWeek] = Raw(perWeek);
        gs[AverageMpg] = Raw(avgMpg);
        gs[AverageCostPerMile] = Raw(avgCpm);
        gs[AverageCostPerGallon] = Raw(avgCpg);
        gs[HighestMpg] = highMpg > 0 ? Raw(highMpg) : "";
        gs[HighestCostPerMile] = highCpm > 0 ? Raw(highCpm) : "";
        gs[HighestPricePerGallon] = highPrice > kZero ? highPrice.ToText() : "";
        gs[LowestMpg] = lowMpg < 20000 ? Raw(lowMpg) : "";
        gs[LowestCostPerMile] = lowCpm < 20000 ? Raw(lowCpm) : "";
        gs[LowestPricePerGallon] = lowPrice < kStartLowest ? lowPrice.ToText() : "";
    } catch (...) {
        h.Report({row});
    }
}

void ComputeMaintenanceStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet) {
    Handler h(s.Prompt, "Error calculating maintenance statistics: ");
    int row = 0;
    try {
        const RowsOf t(tables, Maintenance);
        h.Step(2);
        const Bounds range(s, sheet);
        long long entries = 0;
        Fixed4 total;
        h.Step(3);
        for (row = 1; row <= t.Count(); ++row) {
            if (!range.Contains(t.Text(MaintenanceColumn::Date, row),
                                CellValue(t.Text(MaintenanceColumn::Mileage, row)))) {
                continue;
            }
            ++entries;
            total += CellAmount(t.Text(MaintenanceColumn::Cost, row));
        }
        row = 0;
        h.Step(4);
        sheet.OS[SummaryCell(Maintenance - 1, Entries)] = std::to_string(entries);
        sheet.OS[SummaryCell(Maintenance - 1, TotalAmount)] = FormatPattern(total.ToText(), kMoney);
    } catch (...) {
        h.Report({row});
    }
}

void ComputeCategoryStatistics(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet, int mode) {
    Handler h(s.Prompt, std::string("Error calculating statistics for ") + CategoryName(mode) + ":");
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
        sheet.OS[SummaryCell(mode - 1, Entries)] = std::to_string(entries);
        sheet.OS[SummaryCell(mode - 1, TotalAmount)] = FormatPattern(total.ToText(), kMoney);
    } catch (...) {
        h.Report({row});
    }
}

void TabulateSummary(AppState& s, StatisticsSheet& sheet, int totalsOnly) {
    Handler h(s.Prompt, "Error tabulating summary table: ");
    auto& os = sheet.OS;
    auto at = [&os](int r, int c) -> std::string& { return os[SummaryCell(r, c)]; };
    try {
        if (totalsOnly != 1) {
            const double m = sheet.ShownMonths;
            const double d = sheet.ShownMiles;
            for (int r = 0; r < kCategoryRows; ++r) {
                h.Step(2);
                const double total = Val(at(r, 1));
                if (m != 0) {
                    at(r, 2) = Raw(total / (m / 12));
                    at(r, 3) = Raw(total / m);
                    at(r, 4) = Raw(total / (m * 4.3));
                } else {
                    at(r, 2).clear();
                    at(r, 3).clear();
                    at(r, 4).clear();
                }
                if (d != 0) {
                    at(r, 5) = Raw(total / d);
                } else {
                    at(r, 5).clear();
                }
            }
            sheet.Calculated = true;
        }

        // The rows are shown first and the totals add up what is shown, so
        // that a Totals cell is the sum of the figures above it.
        h.Step(3);
        for (int r = 0; r < kCategoryRows; ++r) {
            for (int c = 1; c < kSummaryColumns; ++c) at(r, c) = FormatPattern(at(r, c), kMoney);
        }

        h.Step(4);
        for (int c = 0; c < kSummaryColumns; ++c) {
            Fixed4 sum;
            bool anyFigure = false;
            for (int r = 0; r < kCategoryRows; ++r) {
                if (!at(r, c).empty()) anyFigure = true;
                if (sheet.OSIncluded[static_cast<std::size_t>(r)]) sum += CellAmount(at(r, c));
            }
            if (c == 0) {
                at(kTotalsRow, 0) = sum.ToText();
            } else if (sheet.Calculated && !anyFigure) {
                // An average no row has (a range under a tenth of a month) has no total.
                at(kTotalsRow, c).clear();
            } else {
                at(kTotalsRow, c) = FormatPattern(sum.ToText(), kMoney);
            }
        }
    } catch (...) {
        h.Report();
    }
}

void ComputeAnnualHistory(AppState& s, const StatisticsTables& tables, StatisticsSheet& sheet, int totalsOnly) {
    Handler h(s.Prompt, "Error calculating annual history: ");
    int row = 0;
    int rows = 0;
    auto& ah = sheet.AH;
    auto at = [&ah](int r, int k) -> std::string& { return ah[HistoryCell(r, k)]; };
    try {
        if (totalsOnly != 1) {
            h.Step(2);
            const int year = s.CurrentYear();
            const auto end = BoxDate(s, sheet.EDBox);
            if (!end) return;
            const auto start = BoxDate(s, sheet.SDBox);
            const int Y = static_cast<int>(end->year());
            sheet.AHL[0] = std::to_string(Y);
            for (int k = 1; k < kHistoryYears; ++k) {
                const bool shown = !start || Y - k >= static_cast<int>(start->year());
                sheet.AHL[static_cast<std::size_t>(k)] = shown ? std::to_string(Y - k) : "";
            }

            for (int mode = Gasoline; mode <= Other; ++mode) {
                h.Step(3);
                const RowsOf t(tables, mode);
                rows = t.Count();
                std::array<Fixed4, kHistoryYears> sums{};
                h.Step(4);
                for (row = 1; row <= t.Count(); ++row) {
                    const auto d = ParseDate(t.Text(GasColumn::Date, row), year);
                    if (!d) continue;
                    const int k = Y - static_cast<int>(d->year());
                    if (k < 0 || k >= kHistoryYears) continue;
                    if (k == 0 && DayCount(*d, *end) < 0) continue;
                    Fixed4 amount;
                    if (mode == Gasoline) {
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
                for (int k = 0; k < kHistoryYears; ++k) at(mode - 1, k) = sums[static_cast<std::size_t>(k)].ToText();
            }
            rows = 0;
        }

        h.Step(6);
        for (int r = 0; r < kCategoryRows; ++r) {
            for (int k = 0; k < kHistoryYears; ++k) at(r, k) = FormatPattern(at(r, k), kMoney);
        }

        h.Step(7);
        for (int k = 0; k < kHistoryYears; ++k) {
            Fixed4 sum;
            for (int r = 0; r < kCategoryRows; ++r) {
                if (sheet.AHIncluded[static_cast<std::size_t>(r)]) sum += CellAmount(at(r, k));
            }
            at(kTotalsRow, k) = FormatPattern(sum.ToText(), kMoney);
        }

        h.Step(8);
        for (int k = 1; k < kHistoryYears; ++k) {
            if (!sheet.AHL[static_cast<std::size_t>(k)].empty()) continue;
            for (int r = 0; r <= kCategoryRows; ++r) at(r, k).clear();
        }
    } catch (...) {
        h.Report({row, rows});
    }
}

void FormatGasolineCells(AppState& s, StatisticsSheet& sheet) {
    try {
        for (int i = 1; i < kGasolineCells; ++i) {
            auto& cell = sheet.GS[static_cast<std::size_t>(i)];
            if (!cell.empty()) cell = FormatPattern(cell, kGasolinePatterns[static_cast<std::size_t>(i)]);
        }
    } catch (...) {
        Handler(s.Prompt, "Error formatting gasoline statistics table: ").Report();
    }
}

} // namespace tukan
