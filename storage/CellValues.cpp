#include "storage/CellValues.h"

#include "platform/Characters.h"

#include <algorithm>
#include <cstdint>

namespace tukan {

namespace {

// A plain decimal cell ("1,049.95", " -3.159") in ten-thousandths read
// straight from its digits. With at most 15 digits the number it reads as
// has exactly these digits as its shortest text, so this is what
// Fixed4::FromDouble(CellValue(text)) gives, without the trip through a
// double's text. Any other text, or a longer one, is left to that.
std::optional<std::int64_t> PlainDecimalRaw(std::string_view t) {
    t = Trim(t);
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::int64_t raw = 0;
    int digits = 0, whole = 0, decimals = 0;
    bool point = false, roundUp = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            if (++digits > 15) return std::nullopt;
            if (!point) {
                ++whole;
                raw = raw * 10 + (c - '0');
            } else if (++decimals <= 4) {
                raw = raw * 10 + (c - '0');
            } else if (decimals == 5) {
                roundUp = c >= '5';
            }
        } else if (c == ',' && !point && whole > 0 && i + 1 < t.size() && IsDigit(t[i + 1])) {
            // A thousands comma, taken as typed wherever it stands between digits.
        } else if (c == '.' && !point && whole > 0) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (whole == 0 || whole > 14 || (point && decimals == 0)) return std::nullopt;
    for (int d = std::min(decimals, 4); d < 4; ++d) raw *= 10;
    if (roundUp) ++raw;
    return negative ? -raw : raw;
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
    if (const auto raw = PlainDecimalRaw(text)) return Fixed4::FromRaw(*raw);
    return Fixed4::FromDouble(CellValue(text));
}

FillMarks FillMarksOf(std::string_view notes) {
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

} // namespace tukan
