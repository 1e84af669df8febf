#pragma once

#include "graph/Series.h"

namespace tukan::test {

// A vehicle of a few months: fill-ups with a 0-gallon one, a bad date and a
// text price; bills in several categories, one with a text cost, one undated.
inline ExpenseTables SampleTables() {
    ExpenseTables t;
    t.byMode[1] = {
        {"1/5/24", "1000", "1300", "10", "3.459", ""},
        {"1/20/24", "1300", "1550", "12.5", "3.5", ""},
        {"2/3/24", "1550", "1550", "0", "3.6", "top-up that did not take"},
        {"13/45/24", "1550", "1900", "10", "3", "bad date"},
        {"2/10/24", "1550", "1900", "10", "n/a", "price lost"},
    };
    t.byMode[2] = {
        {"1/15/24", "1400", "Oil change", "Joe", "39.95", ""},
        {"2/28/24", "1800", "Tires", "Joe", "400.00", ""},
    };
    t.byMode[3] = {
        {"1/1/24", "Premium", "600", "", "", ""},
        {"12/31/23", "Premium", "550.5", "", "", ""},
    };
    t.byMode[4] = {{"2/1/24", "Registration", "$85", "", "", ""}};
    t.byMode[6] = {{"", "Wash", "10", "", "", ""}};
    return t;
}

} // namespace tukan::test
