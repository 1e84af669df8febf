#pragma once

// The old program's sort, step by step: every key a difference to row 1,
// 200000 for a row whose value cannot be used, then adjacent exchanges that
// start again from the top after each one. The tests hold the sorter to it
// wherever that order is sound; the benchmark times it.

#include "platform/Dates.h"
#include "platform/Values.h"
#include "storage/AppState.h"

#include <string>
#include <utility>
#include <vector>

namespace tukan::test {

inline constexpr double kSentinel = 200000;

inline std::string ExchangeUpper(std::string t) {
    for (char& c : t) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return t;
}

// Sorts TableData rows 1..RowCount; false where the old sort failed (a date
// of row 1 that cannot be read while another row's can).
inline bool ExchangeSort(AppState& s, int kind, int column, int direction) {
    TableStore& t = s.TableData;
    const int n = s.RowCount;
    if (n < 2) return true;
    if (kind < 1 || kind > 3 || direction < 1 || direction > 2) return true;
    const int year = s.CurrentYear();
    const bool up = direction == 1;
    std::vector<double> key(static_cast<std::size_t>(n) + 1, 0); // column 7

    if (kind == 1) {
        for (int r = 1; r <= n; ++r) {
            auto dr = ParseDate(t.Text(1, r), year);
            if (!dr) {
                key[r] = kSentinel;
                continue;
            }
            auto d1 = ParseDate(t.Text(1, 1), year);
            if (!d1) return false;
            key[r] = static_cast<double>(up ? DayCount(*d1, *dr) : DayCount(*dr, *d1));
        }
    } else if (kind == 2 && column <= 6) {
        for (int r = 1; r <= n; ++r) {
            if (!IsNumber(t.Text(column, r))) {
                key[r] = kSentinel;
                continue;
            }
            const double v1 = NumberValue(t.Text(column, 1)).value_or(0);
            const double vr = *NumberValue(t.Text(column, r));
            key[r] = up ? vr - v1 : v1 - vr;
        }
    } else if (kind == 2) {
        auto miles = [&](int r) { return Fixed4::FromText(t.Text(3, r)) - Fixed4::FromText(t.Text(2, r)); };
        auto gallons = [&](int r) { return Fixed4::FromText(t.Text(4, r)); };
        for (int r = 1; r <= n; ++r) {
            const Fixed4 m1 = miles(1), mr = miles(r);
            if (column == 7) {
                key[r] = (up ? mr - m1 : m1 - mr).ToDouble();
            } else if (column == 8) {
                auto mpg = [&](int x, Fixed4 m) {
                    return gallons(x) > Fixed4() ? m / gallons(x) : Fixed4::FromRaw(-10000);
                };
                const Fixed4 p1 = mpg(1, m1), pr = mpg(r, mr);
                // Valid means at least 0: the marker -1 is not.
                if (p1 >= Fixed4() && pr >= Fixed4()) {
                    key[r] = (up ? pr - p1 : p1 - pr).ToDouble();
                } else {
                    key[r] = kSentinel;
                }
            } else {
                const Fixed4 c1 = gallons(1) * Fixed4::FromText(t.Text(5, 1));
                const Fixed4 cr = gallons(r) * Fixed4::FromText(t.Text(5, r));
                if (m1 > Fixed4() && mr > Fixed4()) {
                    key[r] = (up ? cr / mr - c1 / m1 : c1 / m1 - cr / mr).ToDouble();
                } else {
                    key[r] = kSentinel;
                }
            }
        }
    }

    int i = 1;
    while (i + 1 <= n) {
        bool out;
        if (kind == 3) {
            const std::string a = ExchangeUpper(t.Text(column, i + 1));
            const std::string b = ExchangeUpper(t.Text(column, i));
            out = up ? a < b : a > b;
        } else {
            out = key[i + 1] < key[i];
        }
        if (out) {
            for (int c = 1; c <= 7; ++c) std::swap(t.At(c, i), t.At(c, i + 1));
            std::swap(key[i], key[i + 1]);
            i = 1;
        } else {
            ++i;
        }
    }
    return true;
}

} // namespace tukan::test
