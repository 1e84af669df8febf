/*
 * Reads a fill-up's four cells into a FillUp in double or in Fixed4, both by way of CellValue, so
 * the two versions take the same number from a cell and differ in the type they calculate with.
 */
#include "storage/CellValues.h"

namespace tukan {

namespace {

template <class Number, class Read>
FillUp<Number> Read4(std::string_view start, std::string_view end, std::string_view gallons, std::string_view price,
                     Read read) {
    FillUp<Number> f;
    f.start = read(start);
    f.end = read(end);
    f.gallons = read(gallons);
    f.price = read(price);
    // Taken from the text, since a blank cell and a typed 0 both read as 0.
    f.startTyped = !BlankCell(start);
    f.costTyped = !BlankCell(gallons) && !BlankCell(price);
    return f;
}

} // namespace

double CellValue(std::string_view text) {
    if (auto v = NumberValue(text)) return *v;
    return Val(text);
}

Fixed4 CellAmount(std::string_view text) { return Fixed4::FromDouble(CellValue(text)); }

bool BlankCell(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

FillUp<double> FillUpFigures(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price) {
    return Read4<double>(start, end, gallons, price, CellValue);
}

FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price) {
    return Read4<Fixed4>(start, end, gallons, price, CellAmount);
}

} // namespace tukan
