/*
 * Turns the numbers of a StatisticsSheet into display text. SheetTexts walks the sheet and sends
 * each figure through the formatter for its place, which picks a pattern and hands it to Shown.
 * Shown works from Figure::Plain, so the pattern is applied to the figure's decimal text and not
 * to its stored number. The sheet is only read, and the texts keep point decimals until InMarks is
 * applied to them.
 */
#include "statistics/StatsTexts.h"

#include "platform/Patterns.h"

namespace tukan {

namespace {

constexpr const char* kMoney = "########0.00";
// Display pattern of each gasoline cell ("" for cell 0, a plain count).
constexpr std::array<const char*, kGasolineCells> kGasolinePatterns{
    "",          "###,##0.0",   "###,##0",     "###,##0",     "###,##0.0",  "###,##0.0",  "###,##0.0",
    "###,##0.0", "###,##0.000", "###,##0.000", "###,##0.000", "###,##0.00", "###,##0.00", "###,##0.00"};

// A blank stays "" instead of going through a pattern, and an unrounded sum keeps the decimals it
// has.
std::string Shown(const Figure& f, const char* pattern) {
    return f.Blank() || f.IsUnrounded() ? f.Plain() : FormatPattern(f.Plain(), pattern);
}

} // namespace

std::string Figure::Plain() const {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(long long n) const { return std::to_string(n); }
        std::string operator()(Fixed4 f) const { return f.ToText(); }
        std::string operator()(double d) const { return PlainDecimal(d); }
    };
    // The visitor needs an overload for whatever value_ can hold; an alternative that none accepts
    // does not compile.
    return std::visit(Text{}, value_);
}

std::string MonthsText(const Figure& months) { return Shown(months, "####0.0"); }
std::string MilesText(const Figure& miles) { return Shown(miles, "#######0.0"); }
std::string RangeAverageText(const Figure& average) { return Shown(average, "#####0.0"); }
std::string MoneyText(const Figure& amount) { return Shown(amount, kMoney); }
std::string SummaryText(const Figure& figure, int column) {
    return column == Entries ? figure.Plain() : MoneyText(figure);
}
// The cell indexes the pattern table unchecked, so it must lie in 0 to 13.
std::string GasolineText(const Figure& figure, int cell) {
    return cell == FillUps ? figure.Plain() : Shown(figure, kGasolinePatterns[static_cast<std::size_t>(cell)]);
}
std::string YearText(int year) { return year == 0 ? std::string() : std::to_string(year); }

StatisticsTexts SheetTexts(const StatisticsSheet& sh) {
    StatisticsTexts t;
    t.TMo = MonthsText(sh.Months);
    t.TMi = MilesText(sh.Miles);
    t.AY = RangeAverageText(sh.MilesPerYear);
    t.AM = RangeAverageText(sh.MilesPerMonth);
    t.AW = RangeAverageText(sh.MilesPerWeek);
    // The summary is stored row by row, so the remainder gives the column: index 13 is row 2,
    // column 1, a money total.
    for (std::size_t i = 0; i < t.OS.size(); ++i) t.OS[i] = SummaryText(sh.Summary[i], static_cast<int>(i) % kSummaryColumns);
    for (std::size_t i = 0; i < t.AH.size(); ++i) t.AH[i] = MoneyText(sh.History[i]);
    for (std::size_t k = 0; k < t.AHL.size(); ++k) t.AHL[k] = YearText(sh.HistoryYears[k]);
    for (std::size_t i = 0; i < t.GS.size(); ++i) t.GS[i] = GasolineText(sh.Gasoline[i], static_cast<int>(i));
    // Without a second energy these texts stay empty. SecondSummary is a single row, so its index
    // already is the column.
    if (sh.HasSecond) {
        for (std::size_t i = 0; i < t.OS2.size(); ++i) t.OS2[i] = SummaryText(sh.SecondSummary[i], static_cast<int>(i));
        for (std::size_t k = 0; k < t.AH2.size(); ++k) t.AH2[k] = MoneyText(sh.SecondHistory[k]);
        for (std::size_t i = 0; i < t.GS2.size(); ++i) t.GS2[i] = GasolineText(sh.Second[i], static_cast<int>(i));
        t.BothCostPerMile = Shown(sh.EnergyCostPerMile, "###,##0.000");
        t.FirstShare = Shown(sh.FirstShare, "##0.0");
        t.SecondShare = Shown(sh.SecondShare, "##0.0");
    }
    return t;
}

std::string InMarks(const std::string& text, const VehicleUnits& units) { return EditText(text, units.mark); }

} // namespace tukan
