#pragma once

#include "platform/Values.h"

#include <optional>
#include <string_view>

namespace tukan {

// What a cell is worth in the arithmetic: a number as typed (thousands commas
// included), otherwise the leading number of the text, 0 when there is none.
double CellValue(std::string_view text);
// The same in the four-decimal type the sums are kept in.
Fixed4 CellAmount(std::string_view text);
// Nothing but blanks and tabs.
bool BlankCell(std::string_view text);

// A fill-up's four number cells and the figures the gasoline table works out
// from them, in double (as the grid shows them) or in the four-decimal type.
template <class Number>
struct FillUp {
    Number start{}, end{}, gallons{}, price{};
    bool startTyped = false; // Start Mi. is not blank
    bool costTyped = false;  // Gal. and $/Gal. are both not blank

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
                             std::string_view price);
FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price);

} // namespace tukan
