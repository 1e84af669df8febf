/*
 * Checks the bracketed marks in a fill-up's notes, which say that the tank was only partly filled
 * or that an earlier fill-up was not recorded. The first tests read the marks and put them in or
 * take them out. The last one shows their effect: SpanEndingAt walks back over partial fill-ups to
 * gather the distance, fuel and cost up to a full one, and gives nothing where a missed fill-up
 * breaks the chain.
 */
#include "storage/CellValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan {
namespace {

TEST(FillMarks, ReadFromTheNotesWhereverTheyStand) {
    struct Case {
        const char* notes;
        bool partial, missed;
    } cases[] = {
        {"", false, false},
        {"[partial]", true, false},
        {"[partial]; Shell; top up", true, false},
        {"[first: distance unknown] [partial]; BP", true, false},
        {"[missed fill-up before]; Exxon", false, true},
        {"[partial] [missed fill-up before]", true, true},
        {"Shell [partial]", true, false},
        {"partial", false, false},
        {"[Partial]", false, false},
        {"[missed fill-up]", false, false},
    };
    for (const Case& c : cases) {
        // Only the exact bracketed text counts: the bare word, a capital letter or a shortened
        // mark sets nothing.
        EXPECT_EQ(FillMarksOf(c.notes), (FillMarks{c.partial, c.missed})) << c.notes;
        EXPECT_EQ(FillUpFigures("1", "2", "3", "4", c.notes).marks, (FillMarks{c.partial, c.missed})) << c.notes;
    }
}

// Marking puts the mark with the other bracketed marks in front, as the
// importer writes them, and unmarking takes it out with its separator; the
// rest of the Notes stays as typed.
TEST(FillMarks, PutIntoAndTakenOutOfTheNotes) {
    // A new mark goes after the leading bracketed ones, parted by a space, with "; " before the
    // remaining text. Setting a mark that is there, or removing one that is not, leaves the notes
    // as they were.
    struct Case {
        const char* before;
        std::string_view mark;
        bool on;
        const char* after;
    } cases[] = {
        {"", kPartialMark, true, "[partial]"},
        {"Shell", kPartialMark, true, "[partial]; Shell"},
        {"[partial]; Shell", kMissedMark, true, "[partial] [missed fill-up before]; Shell"},
        {"[first: distance unknown]; BP", kPartialMark, true, "[first: distance unknown] [partial]; BP"},
        {"[partial]", kMissedMark, true, "[partial] [missed fill-up before]"},
        {"[partial]; Shell", kPartialMark, true, "[partial]; Shell"},
        {"[partial]; Shell", kPartialMark, false, "Shell"},
        {"[partial]", kPartialMark, false, ""},
        {"[partial] [missed fill-up before]; Exxon", kPartialMark, false, "[missed fill-up before]; Exxon"},
        {"[partial] [missed fill-up before]; Exxon", kMissedMark, false, "[partial]; Exxon"},
        {"[first: distance unknown] [partial]; BP", kPartialMark, false, "[first: distance unknown]; BP"},
        {"Shell; [partial]", kPartialMark, false, "Shell"},
        {"Shell [partial]", kPartialMark, false, "Shell"},
        {"Shell", kMissedMark, false, "Shell"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithFillMark(c.before, c.mark, c.on), c.after) << c.before << " / " << c.mark << " " << c.on;
        // The partial flag must follow the switch when that mark is the one changed, and otherwise
        // keep its earlier value: adding the missed mark to "[partial]; Shell" leaves it partial.
        EXPECT_EQ(FillMarksOf(WithFillMark(c.before, c.mark, c.on)).partial,
                  c.mark == kPartialMark ? c.on : FillMarksOf(c.before).partial);
    }
}

// A fill-up's span, read through a table of rows: its own row when no partial
// fill-up stands right before it.
TEST(FillMarks, TheSpanOfEachRow) {
    // Each row holds start, end, gallons, price and notes. Row 3 collects the two partials before
    // it: 50 + 50 + 100 miles and 3 + 2 + 5 gallons. Row 7 has a span although row 6 has none,
    // because row 6 is a full fill-up and so a fresh starting point.
    const std::vector<std::vector<const char*>> rows = {
        {"0", "100", "10", "2", ""},                                       // 0: own span
        {"100", "150", "3", "2", "[partial]"},                             // 1: none
        {"150", "200", "2", "2", "[partial]"},                             // 2: none
        {"200", "300", "5", "2", ""},                                      // 3: rows 1-3, 200 mi, 10 gal
        {"300", "900", "10", "2", "[missed fill-up before]"},              // 4: none
        {"900", "950", "1", "2", "[partial] [missed fill-up before]"},     // 5: none
        {"950", "1000", "2", "2", ""},                                     // 6: none, its partial follows a gap
        {"1000", "1100", "4", "2", ""},                                    // 7: own span
    };
    // SpanEndingAt fetches rows by index through this function; the notes go along because they
    // carry the marks that decide where a span stops.
    auto at = [&rows](int r) {
        const auto& x = rows[static_cast<std::size_t>(r)];
        return FillUpAmounts(x[0], x[1], x[2], x[3], x[4]);
    };
    std::vector<std::string> spans;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto s = SpanEndingAt<Fixed4>(r, 0, at);
        spans.push_back(s ? std::to_string(s->first) + "-" + std::to_string(s->last) + " " + s->miles.ToText() +
                                " / " + s->gallons.ToText() + " $" + s->cost.ToText()
                          : "none");
    }
    EXPECT_EQ(spans, (std::vector<std::string>{"0-0 100 / 10 $20", "none", "none", "1-3 200 / 10 $20", "none",
                                               "none", "none", "7-7 100 / 4 $8"}));
    // Reading no further back than the first row given.
    const auto fromTwo = SpanEndingAt<Fixed4>(3, 2, at);
    ASSERT_TRUE(fromTwo);
    EXPECT_EQ(fromTwo->first, 2);
    EXPECT_EQ(fromTwo->miles.ToText(), "150");
}

} // namespace
} // namespace tukan
