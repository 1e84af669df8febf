#pragma once

#include "platform/Values.h"

#include <optional>
#include <string>
#include <string_view>

namespace tukan {

// What a cell is worth in the arithmetic: a number as typed (thousands commas
// included), otherwise the leading number of the text, 0 when there is none.
double CellValue(std::string_view text);
// The same in the four-decimal type the sums are kept in.
Fixed4 CellAmount(std::string_view text);
// Nothing but blanks and tabs.
bool BlankCell(std::string_view text);
// A reading such as a mileage: none in a blank cell, else what the cell is
// worth (CellValue), so "20900 est." reads as the statistics count it.
std::optional<double> CellReading(std::string_view text);

// The marks a fill-up's Notes carry when the tank was not filled, and when
// one or more fill-ups before it were not logged; the importer writes them too.
inline constexpr std::string_view kPartialMark = "[partial]";
inline constexpr std::string_view kMissedMark = "[missed fill-up before]";

struct FillMarks {
    bool partial = false;
    bool missed = false;
    bool Any() const { return partial || missed; }
    bool operator==(const FillMarks&) const = default;
};
FillMarks FillMarksOf(std::string_view notes);
// The Notes with the mark put in front (on) or taken out (off); the rest of
// the text stays as it was.
std::string WithFillMark(std::string_view notes, std::string_view mark, bool on);

// A fill-up's four number cells and the figures the gasoline table works out
// from them, in double (as the grid shows them) or in the four-decimal type.
template <class Number>
struct FillUp {
    Number start{}, end{}, gallons{}, price{};
    bool startTyped = false; // Start Mi. is not blank
    bool costTyped = false;  // Gal. and $/Gal. are both not blank
    FillMarks marks;         // from its Notes

    Number Miles() const { return end - start; }
    Number Cost() const { return gallons * price; }
    // Miles are blank when they are 0, MPG unless gallons are above 0, $/Mi.
    // unless the miles are above 0, the cost unless both of its cells are typed.
    std::optional<Number> ShownMiles() const {
        const Number m = Miles();
        return m != Number{} ? std::optional<Number>(m) : std::nullopt;
    }
    std::optional<Number> Mpg() const {
        return gallons > Number{} ? std::optional<Number>(Miles() / gallons) : std::nullopt;
    }
    std::optional<Number> CostPerMile() const {
        const Number m = Miles();
        return m > Number{} ? std::optional<Number>(Cost() / m) : std::nullopt;
    }
    std::optional<Number> ShownCost() const { return costTyped ? std::optional<Number>(Cost()) : std::nullopt; }
    // A fill-up without Start Mi. would count its miles from 0: a chart of
    // each fill-up's own figures leaves it out.
    bool Measured() const { return startTyped; }
};

FillUp<double> FillUpFigures(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes = {});
FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes = {});
// The same, and End Mi. as a reading (CellValue) from the one reading of its cell.
FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes, double& endValue);

// The fill-ups a full fill-up's economy runs over: the partial fill-ups right
// before it (their fuel was burnt on its distance) and itself.
template <class Number>
struct FillSpan {
    int first = 0, last = 0; // rows
    Number miles{}, gallons{}, cost{};
    std::optional<Number> Mpg() const {
        return gallons > Number{} ? std::optional<Number>(miles / gallons) : std::nullopt;
    }
    std::optional<Number> CostPerMile() const {
        return miles > Number{} ? std::optional<Number>(cost / miles) : std::nullopt;
    }
};

// The span whose economy row `last` shows, reading rows first..last through
// at(row) -> FillUp<Number>. None for a partial fill-up, for one after a
// missed fill-up and for one whose partial fill-ups follow a missed one: none
// of them has an economy of its own. A fill-up without marks around it is its
// own span, so its figures are the row's own.
template <class Number, class RowAt>
std::optional<FillSpan<Number>> SpanEndingAt(int last, int first, RowAt&& at) {
    const FillUp<Number> f = at(last);
    if (f.marks.Any()) return std::nullopt;
    FillSpan<Number> span{last, last, f.Miles(), f.gallons, f.Cost()};
    for (int r = last - 1; r >= first; --r) {
        const FillUp<Number> p = at(r);
        if (!p.marks.partial) break;
        if (p.marks.missed) return std::nullopt;
        span.first = r;
        span.miles = span.miles + p.Miles();
        span.gallons = span.gallons + p.gallons;
        span.cost = span.cost + p.Cost();
    }
    return span;
}

} // namespace tukan
