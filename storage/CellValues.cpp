#include "storage/CellValues.h"

#include "platform/Characters.h"

#include <algorithm>
#include <cstdint>

namespace tukan {

namespace {

constexpr std::int64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                                  10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

// Ten-thousandths, rounded half away from zero on the fifth decimal, as
// Fixed4::FromDouble rounds the number's shortest text; nullopt from 15 whole
// digits on, where the number is beyond what an amount holds.
std::optional<std::int64_t> RawOf(const DecimalDigits& d) {
    if (d.whole > 14) return std::nullopt;
    std::int64_t raw = d.digits;
    if (d.decimals <= 4) {
        raw *= kTens[4 - d.decimals];
    } else {
        const std::int64_t fifth = d.digits / kTens[d.decimals - 5] % 10;
        raw = d.digits / kTens[d.decimals - 4] + (fifth >= 5 ? 1 : 0);
    }
    return d.negative ? -raw : raw;
}

template <class Number, class Read>
FillUp<Number> Read4(std::string_view start, std::string_view end, std::string_view gallons, std::string_view price,
                     std::string_view notes, Read read) {
    FillUp<Number> f;
    f.start = read(start);
    f.end = read(end);
    f.gallons = read(gallons);
    f.price = read(price);
    f.startTyped = !BlankCell(start);
    f.costTyped = !BlankCell(gallons) && !BlankCell(price);
    f.marks = FillMarksOf(notes);
    return f;
}

} // namespace

double CellValue(std::string_view text) {
    if (auto v = NumberValue(text)) return *v;
    return Val(text);
}

Fixed4 CellAmount(std::string_view text) {
    // The sums read every amount of every table: most are plain decimals.
    if (const auto d = ReadDecimalDigits(text)) {
        if (const auto raw = RawOf(*d)) return Fixed4::FromRaw(*raw);
    }
    return Fixed4::FromDouble(CellValue(text));
}

FillMarks FillMarksOf(std::string_view notes) {
    // Most notes have no bracket at all.
    if (notes.find('[') == std::string_view::npos) return {};
    return {notes.find(kPartialMark) != std::string_view::npos, notes.find(kMissedMark) != std::string_view::npos};
}

std::string WithFillMark(std::string_view notes, std::string_view mark, bool on) {
    std::string out(notes);
    const std::size_t at = out.find(mark);
    if (on == (at != std::string::npos)) return out;
    if (on) {
        // After the bracketed marks the Notes begin with, as the importer writes them.
        std::size_t end = 0;
        while (end < out.size() && out[end] == '[') {
            const std::size_t close = out.find(']', end);
            if (close == std::string::npos) break;
            end = close + 1;
            if (out.compare(end, 2, " [") == 0) ++end;
            else break;
        }
        if (end > 0 && out[end - 1] == ']') return out.insert(end, " " + std::string(mark));
        return out.empty() ? std::string(mark) : std::string(mark) + "; " + out;
    }
    const std::size_t end = at + mark.size();
    // The blank or "; " that joined it to the rest goes with it.
    if (at >= 2 && out.compare(at - 2, 2, "] ") == 0) return out.erase(at - 1, end - at + 1);
    if (out.compare(end, 2, "; ") == 0) return out.erase(at, end - at + 2);
    if (out.compare(end, 1, " ") == 0) return out.erase(at, end - at + 1);
    if (at >= 2 && out.compare(at - 2, 2, "; ") == 0) return out.erase(at - 2, end - at + 2);
    if (at >= 1 && out[at - 1] == ' ') return out.erase(at - 1, end - at + 1);
    return out.erase(at, end - at);
}

bool BlankCell(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<double> CellReading(std::string_view text) {
    if (BlankCell(text)) return std::nullopt;
    return CellValue(text);
}

FillUp<double> FillUpFigures(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes) {
    return Read4<double>(start, end, gallons, price, notes, CellValue);
}

FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes) {
    return Read4<Fixed4>(start, end, gallons, price, notes, CellAmount);
}

FillUp<Fixed4> FillUpAmounts(std::string_view start, std::string_view end, std::string_view gallons,
                             std::string_view price, std::string_view notes, double& endValue) {
    // End Mi. is read once: its reading and its amount come from the same digits.
    const auto digits = ReadDecimalDigits(end);
    const auto endRaw = digits ? RawOf(*digits) : std::nullopt;
    endValue = digits ? digits->Value() : CellValue(end);
    const Fixed4 endAmount = endRaw ? Fixed4::FromRaw(*endRaw) : Fixed4{};
    return Read4<Fixed4>(start, end, gallons, price, notes, [&](std::string_view cell) {
        return endRaw && cell == end ? endAmount : CellAmount(cell); // the same text, the same amount
    });
}

} // namespace tukan
