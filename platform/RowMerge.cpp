/*
 * Merges two edited versions of a comma-separated file, ours and theirs, record by record against
 * a base version. Each version is split into records, and Match pairs each side's records with the
 * base's. MergeRecords then walks ours first and theirs second, building one list mainly in ours'
 * order. Where the two sides disagree on a record, the list holds a numbered conflict, and
 * MergedText turns the list into bytes once the choices for those numbers are known. ChooseBase
 * serves the step before, when several versions could be the base.
 */
#include "platform/RowMerge.h"

#include "platform/RowChooser.h"

#include "platform/Records.h"

#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace tukan {

namespace {

struct Record {
    std::string text;
    std::vector<std::string> fields;
    int filled = 0; // fields that hold something
};

struct Split {
    std::vector<std::string> header;
    std::vector<Record> records;
};

// Empty fields at the very end are not all listed, since AtEnd sees nothing behind the last comma:
// "a,,b" gives three fields, "a,b," two. Code that picks a field by its column has to check the
// size first.
std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    try {
        RecordReader in{line};
        while (!in.AtEnd()) fields.push_back(in.NextText());
    } catch (...) {
        // A line the record reader cannot take is one field of its own.
        fields.assign(1, line);
    }
    return fields;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The first headerRecords lines that are not blank go to the header as raw text, the rest become
// records. A last line without a line break counts too, as end is then set to the size of the
// bytes.
Split SplitRecords(std::string_view bytes, const RecordShape& shape) {
    Split out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        if (Blank(line)) continue;
        if (static_cast<int>(out.header.size()) < shape.headerRecords) {
            out.header.emplace_back(line);
            continue;
        }
        Record r;
        r.text = std::string(line);
        r.fields = FieldsOf(r.text);
        // A line holding just a Ctrl-Z yields no fields, so it drops out by the same test as a row
        // of empty ones.
        for (const std::string& f : r.fields) r.filled += f.empty() ? 0 : 1;
        // A record of nothing but empty fields holds no row.
        if (r.filled == 0) continue;
        out.records.push_back(std::move(r));
    }
    return out;
}

// An empty result means no key. In a file with a key field, Match pairs such a record by identical
// text or not at all.
std::string KeyOf(const Record& r, const RecordShape& shape) {
    if (shape.positional) return "";
    if (shape.keyField < 0 || static_cast<std::size_t>(shape.keyField) >= r.fields.size()) return "";
    return r.fields[static_cast<std::size_t>(shape.keyField)];
}

// How one side stands to the base: for each of its records the base record
// it keeps or changed (-1: added), and for each base record its side's (-1: removed).
struct Sided {
    std::vector<int> baseOf;
    std::vector<bool> changed;
    std::vector<int> sideOf;
};

// Pairs each side record with at most one base record, and keeps baseOf and sideOf as inverses of
// each other. Unless the shape is positional, identical texts are paired first, and what is left
// goes by key or by likeness of the fields.
Sided Match(const std::vector<Record>& base, const std::vector<Record>& side, const RecordShape& shape) {
    Sided s;
    s.baseOf.assign(side.size(), -1);
    s.changed.assign(side.size(), false);
    s.sideOf.assign(base.size(), -1);
    // Row n answers to row n whatever it holds: with three base rows and five here the last two
    // are added, with two here the third is removed.
    if (shape.positional) {
        for (std::size_t j = 0; j < side.size() && j < base.size(); ++j) {
            s.baseOf[j] = static_cast<int>(j);
            s.changed[j] = side[j].text != base[j].text;
            s.sideOf[j] = static_cast<int>(j);
        }
        return s;
    }
    // The same record first, in order, so that repeated records pair up one by one.
    std::unordered_map<std::string_view, std::deque<int>> byText;
    // Base A, A, B against side A, B, A: the A's take base 0 and 1, B takes 2, and none counts as
    // changed, though the order differs.
    for (std::size_t i = 0; i < base.size(); ++i) byText[base[i].text].push_back(static_cast<int>(i));
    std::vector<int> open; // side records not found unchanged
    for (std::size_t j = 0; j < side.size(); ++j) {
        auto it = byText.find(side[j].text);
        if (it == byText.end() || it->second.empty()) {
            open.push_back(static_cast<int>(j));
            continue;
        }
        const int i = it->second.front();
        it->second.pop_front();
        s.baseOf[j] = i;
        s.sideOf[static_cast<std::size_t>(i)] = static_cast<int>(j);
    }
    // Both directions are set together. A sideOf of 0 or more also bars a base record from being
    // paired again in the likeness search below.
    auto pair = [&](int i, int j) {
        s.baseOf[static_cast<std::size_t>(j)] = i;
        s.changed[static_cast<std::size_t>(j)] = true;
        s.sideOf[static_cast<std::size_t>(i)] = j;
    };

    if (shape.keyField >= 0) {
        std::unordered_map<std::string, int> byKey;
        for (std::size_t i = 0; i < base.size(); ++i) {
            const std::string key = KeyOf(base[i], shape);
            // Of unmatched base records sharing a key, emplace keeps the first, and the erase
            // below lets it be paired once. A record whose key was edited finds no partner and
            // counts as one removed and one added.
            if (s.sideOf[i] < 0 && !key.empty()) byKey.emplace(key, static_cast<int>(i));
        }
        for (int j : open) {
            auto it = byKey.find(KeyOf(side[static_cast<std::size_t>(j)], shape));
            if (it == byKey.end()) continue;
            pair(it->second, j);
            byKey.erase(it);
        }
        return s;
    }
    // A changed record keeps most of what it held: more than half of the
    // fields either holds are the same, in the same place.
    std::unordered_map<std::string, std::vector<int>> byField;
    // The separator keeps column and value apart: without it, column 1 holding "2x" and column 12
    // holding "x" would both give "12x".
    auto fieldKey = [](std::size_t c, const std::string& v) { return std::to_string(c) + '\x1f' + v; };
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (s.sideOf[i] >= 0) continue;
        for (std::size_t c = 0; c < base[i].fields.size(); ++c) {
            if (!base[i].fields[c].empty()) byField[fieldKey(c, base[i].fields[c])].push_back(static_cast<int>(i));
        }
    }
    // Counts for each unpaired base record the filled fields it shares with the side record at
    // hand. Going through byField avoids comparing every pair of records.
    std::unordered_map<int, int> same;
    for (int j : open) {
        const Record& r = side[static_cast<std::size_t>(j)];
        same.clear();
        for (std::size_t c = 0; c < r.fields.size(); ++c) {
            if (r.fields[c].empty()) continue;
            auto it = byField.find(fieldKey(c, r.fields[c]));
            if (it == byField.end()) continue;
            for (int i : it->second) {
                if (s.sideOf[static_cast<std::size_t>(i)] < 0) ++same[i];
            }
        }
        int best = -1, bestSame = 0;
        for (const auto& [i, n] : same) {
            // A field changed from one value to another counts twice in either. Four filled fields
            // with one changed: n is 3, either 4 + 4 - 3 = 5, and 6 > 5 makes a pair. Three with
            // one changed: n is 2, either 4, and 4 is not above 4, so they stay apart as removed
            // and added.
            const int either = base[static_cast<std::size_t>(i)].filled + r.filled - n;
            if (2 * n <= either) continue;
            const int d = std::abs(i - j), bestD = std::abs(best - j);
            // The most shared fields win, then the nearest position, then the lower base index.
            // That last test makes the result independent of the order in which the unordered map
            // yields its entries. While best is -1, bestD has no meaning and the first test
            // decides.
            if (best < 0 || n > bestSame || (n == bestSame && (d < bestD || (d == bestD && i < best)))) {
                best = i;
                bestSame = n;
            }
        }
        if (best >= 0) pair(best, j);
    }
    return s;
}

// One place in the merged list. A conflict of 0 or more is an index into the conflicts, and text
// is then empty.
struct Item {
    std::string text;
    int conflict = -1;
    bool addedHere = false;
};

} // namespace

// The same splitting the merge compares by, so the fields shown are the fields that were matched.
std::vector<std::string> RecordFields(const std::string& record) { return FieldsOf(record); }

// The maps and placed below hold indexes into items, so items may grow during the first loop but
// must not be reordered or shortened afterwards.
RowMerge MergeRecords(std::string_view baseBytes, std::string_view oursBytes, std::string_view theirsBytes,
                      const RecordShape& shape) {
    const Split base = SplitRecords(baseBytes, shape);
    const Split ours = SplitRecords(oursBytes, shape);
    const Split theirs = SplitRecords(theirsBytes, shape);
    RowMerge m;
    m.keyed = shape.keyField >= 0 || shape.positional;

    // The heading: the side that changed it, ours first.
    m.header = ours.header;
    if (ours.header == base.header && !theirs.header.empty()) m.header = theirs.header;

    const Sided o = Match(base.records, ours.records, shape);
    const Sided t = Match(base.records, theirs.records, shape);

    std::vector<Item> items;
    std::vector<int> placed(base.records.size(), -1); // the item a base record became
    std::unordered_map<std::string_view, std::deque<int>> oursAdded; // text -> items
    std::unordered_map<std::string, int> oursAddedByKey; // key -> item
    auto conflict = [&](RecordConflict c) {
        m.conflicts.push_back(std::move(c));
        return static_cast<int>(m.conflicts.size()) - 1;
    };
    for (std::size_t j = 0; j < ours.records.size(); ++j) {
        const Record& mine = ours.records[j];
        const int i = o.baseOf[j];
        if (i < 0) {
            ++m.ours.added;
            oursAdded[mine.text].push_back(static_cast<int>(items.size()));
            if (m.keyed) oursAddedByKey.emplace(KeyOf(mine, shape), static_cast<int>(items.size()));
            items.push_back({mine.text, -1, true});
            continue;
        }
        const std::size_t bi = static_cast<std::size_t>(i);
        const int k = t.sideOf[bi];
        const bool theirsChanged = k >= 0 && t.changed[static_cast<std::size_t>(k)];
        // Ours left the record alone, so theirs decides: removed there, it is dropped and its
        // placed stays -1; otherwise theirs' text is taken, changed or not.
        if (!o.changed[j]) {
            if (k < 0) {
                ++m.theirs.removed;
                continue;
            }
            if (theirsChanged) ++m.theirs.changed;
            placed[bi] = static_cast<int>(items.size());
            items.push_back({theirs.records[static_cast<std::size_t>(k)].text});
            continue;
        }
        placed[bi] = static_cast<int>(items.size());
        // Ours' change stands when theirs left the record alone or made the very same change,
        // which is counted once, under ours. What remains is a conflict: two different changes, or
        // a change here against a removal there, where other stays empty.
        if ((k >= 0 && !theirsChanged) || (theirsChanged && theirs.records[static_cast<std::size_t>(k)].text == mine.text)) {
            ++m.ours.changed;
            items.push_back({mine.text});
            continue;
        }
        std::optional<std::string> other;
        if (k >= 0) other = theirs.records[static_cast<std::size_t>(k)].text;
        items.push_back({"", conflict({base.records[bi].text, mine.text, other})});
    }
    // What ours removed and theirs did not change.
    for (std::size_t i = 0; i < base.records.size(); ++i) {
        const int k = t.sideOf[i];
        // A record gone from both sides is counted here, under ours alone.
        if (o.sideOf[i] < 0 && (k < 0 || !t.changed[static_cast<std::size_t>(k)])) ++m.ours.removed;
    }

    // Theirs' new records, and their changes of records ours removed, after
    // the record they follow there.
    std::unordered_map<int, std::vector<Item>> after; // item (-1: before all) -> what follows it
    // The item that the latest of theirs' records also found in the list became. New records hang
    // on it without moving it, so several in a row keep their order.
    int anchor = -1;
    for (std::size_t k = 0; k < theirs.records.size(); ++k) {
        const Record& other = theirs.records[k];
        const int i = t.baseOf[k];
        if (i >= 0) {
            const std::size_t bi = static_cast<std::size_t>(i);
            if (placed[bi] >= 0) {
                anchor = placed[bi];
            } else if (o.sideOf[bi] < 0 && t.changed[k]) {
                after[anchor].push_back({"", conflict({base.records[bi].text, std::nullopt, other.text})});
            }
            // A record ours removed and theirs left alone stays out, and the anchor remains where
            // it was.
            continue;
        }
        if (auto it = oursAdded.find(other.text); it != oursAdded.end() && !it->second.empty()) {
            // The same record added on both sides.
            anchor = it->second.front();
            // Taken off the queue so that copies pair one to one: in a file without keys, a record
            // added once here and twice there stands twice in the result.
            it->second.pop_front();
            continue;
        }
        if (m.keyed) {
            auto it = oursAddedByKey.find(KeyOf(other, shape));
            if (it != oursAddedByKey.end()) {
                // Both sides added a record with the same key but other contents, so ours' item
                // becomes a conflict without a base. It no longer counts as added, and with
                // addedHere cleared it acts as a shared record in the ordering below.
                Item& mine = items[static_cast<std::size_t>(it->second)];
                --m.ours.added;
                mine.conflict = conflict({std::nullopt, mine.text, other.text});
                mine.text.clear();
                mine.addedHere = false;
                oursAddedByKey.erase(it);
                continue;
            }
        }
        ++m.theirs.added;
        after[anchor].push_back({other.text});
    }

    // The two lists grow in step: places holds -1 for a settled record, else the number of its
    // conflict.
    auto put = [&](const Item& item) {
        m.records.push_back(item.text);
        m.places.push_back(item.conflict);
    };
    auto putAfter = [&](int p) {
        if (auto it = after.find(p); it != after.end()) {
            for (const Item& item : it->second) put(item);
        }
    };
    // Theirs' new records come after the new records that follow the same
    // record here; those before all of theirs' records, before the first
    // record both hold, or after ours when they share none.
    std::vector<int> waiting;
    bool first = true;
    // Base A, B with ours A, X, B and theirs A, Y, B: Y hangs on A, but A waits while X is put,
    // and B then releases it, giving A, X, Y, B.
    for (std::size_t p = 0; p < items.size(); ++p) {
        if (!items[p].addedHere) {
            for (int w : waiting) putAfter(w);
            waiting.clear();
            if (first) putAfter(-1);
            first = false;
        }
        put(items[p]);
        waiting.push_back(static_cast<int>(p));
    }
    for (int w : waiting) putAfter(w);
    if (first) putAfter(-1);
    return m;
}

// Gives nothing just when there are no candidates; even a poor match is returned.
std::optional<std::size_t> ChooseBase(const std::vector<std::string>& candidates, std::string_view oursBytes,
                                      std::string_view theirsBytes, const RecordShape& shape) {
    std::unordered_map<std::string, int> ours, theirs;
    for (Record& r : SplitRecords(oursBytes, shape).records) ++ours[std::move(r.text)];
    for (Record& r : SplitRecords(theirsBytes, shape).records) ++theirs[std::move(r.text)];
    std::optional<std::size_t> best;
    long long bestScore = 0, bestOnlyOne = 0;
    std::unordered_map<std::string_view, int> used;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const Split v = SplitRecords(candidates[c], shape);
        used.clear();
        // Records found in just one side weigh double against a candidate, those in neither leave
        // its score alone. Eight in both and two in one score 4, less than six in both and none in
        // one.
        long long both = 0, onlyOne = 0;
        for (const Record& r : v.records) {
            // The nth copy counts as held by a side with at least n copies: if the candidate has A
            // twice and ours once, the second A is missing from ours.
            const int n = ++used[r.text];
            auto o = ours.find(r.text);
            auto t = theirs.find(r.text);
            const bool inOurs = o != ours.end() && o->second >= n;
            const bool inTheirs = t != theirs.end() && t->second >= n;
            if (inOurs && inTheirs) ++both;
            if (inOurs != inTheirs) ++onlyOne;
        }
        // A record taken as removed loses it: that weighs more than one more in common.
        const long long score = both - 2 * onlyOne;
        // Of equals the older: a row changed on one side leaves both the
        // version before and the one after the change looking alike.
        if (!best || score > bestScore || (score == bestScore && onlyOne <= bestOnlyOne)) {
            // A full tie goes to the later candidate, so picking the older one relies on a list
            // that runs from newest to oldest.
            best = c;
            bestScore = score;
            bestOnlyOne = onlyOne;
        }
    }
    return best;
}

// The choices in keep go by conflict number, not by place: conflicts found while walking theirs
// get the higher numbers even where they stand earlier. An absent text writes no line, so choosing
// the side that removed a record drops it.
std::string MergedText(const RowMerge& m, const std::vector<Keep>& keep) {
    std::string out;
    auto line = [&](const std::optional<std::string>& text) {
        if (!text) return;
        out += *text;
        out += "\r\n";
    };
    for (const std::string& h : m.header) line(h);
    for (std::size_t p = 0; p < m.records.size(); ++p) {
        const int c = m.places[p];
        if (c < 0) {
            line(m.records[p]);
            continue;
        }
        const std::size_t ci = static_cast<std::size_t>(c);
        const RecordConflict& rc = m.conflicts[ci];
        switch (ci < keep.size() ? keep[ci] : Keep::Both) {
        case Keep::Ours: line(rc.ours); break;
        case Keep::Theirs: line(rc.theirs); break;
        case Keep::Both:
            // In a keyed file, Both still writes theirs when ours removed the record, since there
            // is then no second line under that key.
            line(rc.ours);
            // A key stands once in a keyed file.
            if (!(m.keyed && rc.ours)) line(rc.theirs);
            break;
        }
    }
    return out;
}

} // namespace tukan
