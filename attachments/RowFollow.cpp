/*
 * Keeps attached files with their rows while rows are edited, moved, removed or brought back. A
 * row has no number of its own to go by, so it is known by its content: its cells joined into a
 * key. RowLinks holds the file names of each row, the keys as last seen, and the names detached
 * from content no longer in the table. Track or AddLink takes the keys before a change, and Follow
 * compares them with the table afterwards and moves the names. Resolve and Collect translate
 * between this form and the links of the file, and ReadsBackAs tests that translation.
 */
#include "attachments/RowFollow.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <tuple>
#include <unordered_map>

namespace tukan::attachments {

namespace {

// A control character, which the links file refuses inside cells, so a key built from its links
// splits back into the same cells.
constexpr char kSeparator = '\x1f';

// Keeps the names in the order they were added, each once. ReadsBackAs compares them in that
// order.
void AddName(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void AddNames(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& n : more) AddName(names, n);
}

// Cells that are all empty give an empty key, not a row of separators, which matches what RowKey
// gives for an empty row.
std::string KeyOf(const std::array<std::string, kStoredColumns>& cells) {
    bool any = false;
    std::string key;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) key += kSeparator;
        key += cells[c];
        any = any || !cells[c].empty();
    }
    return any ? key : std::string();
}

// Undoes KeyOf. An empty key gives empty cells, and anything after a surplus separator is dropped.
std::array<std::string, kStoredColumns> CellsOf(const std::string& key) {
    std::array<std::string, kStoredColumns> cells;
    std::size_t c = 0;
    for (char ch : key) {
        if (ch == kSeparator) {
            if (++c == cells.size()) break;
        } else {
            cells[c] += ch;
        }
    }
    return cells;
}

// Names for a content already waiting join its entry, so a key is entered once and Follow can hand
// back all its names by erasing a single entry. An empty key is refused because no row could be
// recognised by it later.
void Detach(RowLinks& links, const std::string& key, const std::vector<std::string>& names) {
    if (names.empty() || key.empty()) return;
    for (DetachedLinks& d : links.detached) {
        if (d.key == key) {
            AddNames(d.names, names);
            return;
        }
    }
    links.detached.push_back({key, names});
}

using Cells = std::array<std::string_view, kStoredColumns>;

// The cells of a row's content.
Cells Split(std::string_view key) {
    // The cells are views into `key`, whose text must outlive them.
    Cells cells;
    std::size_t c = 0;
    // Stops one cell short of the end, so the last cell takes whatever is left.
    while (c + 1 < cells.size()) {
        const std::size_t sep = key.find(kSeparator);
        if (sep == std::string_view::npos) break;
        cells[c++] = key.substr(0, sep);
        key.remove_prefix(sep + 1);
    }
    cells[c] = key;
    return cells;
}

Cells CellsAt(const TableStore& table, int row) {
    Cells cells;
    // These are views, not copies, to be used before the table changes.
    for (int c = 1; c <= kStoredColumns; ++c) cells[static_cast<std::size_t>(c - 1)] = table.Text(c, row);
    return cells;
}

Cells Views(const std::array<std::string, kStoredColumns>& texts) {
    Cells cells;
    for (std::size_t c = 0; c < texts.size(); ++c) cells[c] = texts[c];
    return cells;
}

// How many filled cells two contents share; 0 when they are not one row
// changed (more than half of the cells either holds must be the same).
int Alike(const Cells& a, const Cells& b) {
    int filledA = 0, filledB = 0, same = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        filledA += !a[c].empty();
        filledB += !b[c].empty();
        same += !a[c].empty() && a[c] == b[c];
    }
    // With 4 and 5 filled cells, 3 equal ones pass, as 6 > 5, while 2 do not, as 4 < 5. Cells
    // empty on both sides count for nothing, so two sparse rows do not look alike merely for their
    // gaps.
    return 2 * same > std::max(filledA, filledB) ? same : 0;
}

// Of the candidates (rows from 1), the one most alike `before`, then the
// nearest to `at`; 0 for none.
template <class CellsOfRow>
int MostAlikeOf(const Cells& before, int at, const std::vector<int>& candidates, CellsOfRow cellsOf) {
    int best = 0, bestSame = 0, bestDistance = 0;
    for (int r : candidates) {
        const int same = Alike(before, cellsOf(r));
        if (same == 0) continue;
        const int distance = std::abs(r - at);
        // More equal cells win over a shorter distance. On a full tie the earlier candidate stays,
        // which is the upper row when the candidates are in ascending order. For a link with row 0
        // the distance is the row number itself, so ties go to the topmost row.
        if (best == 0 || same > bestSame || (same == bestSame && distance < bestDistance)) {
            best = r;
            bestSame = same;
            bestDistance = distance;
        }
    }
    return best;
}

bool RowHolds(const TableStore& table, int row, const std::array<std::string, kStoredColumns>& cells) {
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (table.Text(c, row) != cells[static_cast<std::size_t>(c - 1)]) return false;
    }
    return true;
}

// Whether row `row` holds the content `key`.
bool HoldsKey(const TableStore& table, int row, std::string_view key) {
    // Compares cell by cell instead of building the row's key, since Follow asks this of every row
    // and most changes touch few.
    if (key.empty()) return table.RowEmpty(row);
    const Cells cells = Split(key);
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (table.Text(c, row) != cells[static_cast<std::size_t>(c - 1)]) return false;
    }
    return true;
}

bool AnyCell(const std::array<std::string, kStoredColumns>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) { return !c.empty(); });
}

} // namespace

bool SameRowChanged(std::string_view before, std::string_view after) { return Alike(Split(before), Split(after)) > 0; }

int MostAlike(std::string_view before, int at, const std::vector<std::string>& now, const std::vector<int>& candidates) {
    // `now` is indexed by row number, so it must reach as far as the highest candidate; entry 0 is
    // not a row.
    return MostAlikeOf(Split(before), at, candidates,
                       [&](int r) { return Split(now[static_cast<std::size_t>(r)]); });
}

std::string RowKey(const TableStore& table, int row) {
    if (table.RowEmpty(row)) return {};
    std::string key;
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (c > 1) key += kSeparator;
        key += table.Text(c, row);
    }
    return key;
}

std::vector<std::string> RowKeys(const TableStore& table) {
    // One entry more than there are rows, so that a row number is its own index. Follow takes a
    // list of any other size as not tracked yet.
    std::vector<std::string> keys(kTableRows + 1);
    for (int r = 1; r <= kTableRows; ++r) keys[static_cast<std::size_t>(r)] = RowKey(table, r);
    return keys;
}

void Track(RowLinks& links, const TableStore& table) {
    // Keys already taken are left alone. Taking them again after a change would make the changed
    // table look like the old one, and Follow would find nothing to move.
    if (links.keys.empty() && links.Any()) links.keys = RowKeys(table);
}

// Runs after a change, with the keys taken before it. The steps go from the surest match to the
// weakest: equal content, content that had been detached, the changed row in place, the most
// similar row, the same place. Each step leaves out rows that an earlier one matched, so their
// order decides who gets the files.
void Follow(RowLinks& links, const TableStore& table) {
    // Without links there is nothing to move, and old keys would mislead a later comparison.
    if (!links.Any()) {
        links.keys.clear();
        return;
    }
    if (links.keys.size() != kTableRows + 1) {
        links.keys = RowKeys(table); // not tracked yet: nothing moved
        return;
    }
    // Only the rows whose content changed move files; every other row keeps its own.
    std::vector<int> changed;
    for (int r = 1; r <= kTableRows; ++r) {
        if (!HoldsKey(table, r, links.keys[static_cast<std::size_t>(r)])) changed.push_back(r);
    }
    if (changed.empty()) return;
    const std::size_t n = changed.size();
    std::vector<std::string> before(n), now(n);
    std::vector<std::vector<std::string>> names(n); // the files of each changed row, as it was
    for (std::size_t i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(changed[i]);
        // Keys and names are taken out of `links` here and put back only by the steps below, the
        // keys at the very end. A return in between would lose files.
        before[i] = std::move(links.keys[r]);
        now[i] = RowKey(table, changed[i]);
        names[i] = std::move(links.rows[r]);
        links.rows[r].clear();
    }
    // An index stands for one changed row in both arrays, but `oldKept` speaks of the content that
    // was there and `newMatched` of the content there now.
    std::vector<char> oldKept(n, 0), newMatched(n, 0);
    // Names are merged into the row, so files already given to it stay.
    auto give = [&](std::size_t to, const std::vector<std::string>& files) {
        AddNames(links.rows[static_cast<std::size_t>(changed[to])], files);
        newMatched[to] = 1;
    };

    // A content still there (the n-th of equal rows with the n-th) keeps its files wherever it moved.
    std::unordered_map<std::string_view, std::deque<std::size_t>> byContent;
    // Each queue lists the old places from the top down. If equal rows stood at 3 and 7 and now
    // stand at 4 and 8, row 4 takes the files of 3 and row 8 those of 7. The map's keys are views
    // into `before`, which must not change while the map is in use.
    for (std::size_t i = 0; i < n; ++i) {
        if (!before[i].empty()) byContent[before[i]].push_back(i);
    }
    for (std::size_t j = 0; j < n; ++j) {
        if (now[j].empty()) continue;
        auto it = byContent.find(now[j]);
        if (it == byContent.end() || it->second.empty()) continue;
        const std::size_t i = it->second.front();
        it->second.pop_front();
        oldKept[i] = 1;
        // Called even when the old row had no files: the new row then counts as matched and cannot
        // be given those of another row by a later step.
        give(j, names[i]);
    }
    // A row that came back takes the links it had.
    for (std::size_t j = 0; j < n; ++j) {
        // A row that only moved is already matched, so it does not take files that wait for an
        // equal row that was removed.
        if (now[j].empty() || newMatched[j]) continue;
        auto d = std::find_if(links.detached.begin(), links.detached.end(),
                              [&](const DetachedLinks& x) { return x.key == now[j]; });
        if (d == links.detached.end()) continue;
        give(j, d->names);
        // Erased once given, so of two equal rows that come back only the upper one gets the
        // names.
        links.detached.erase(d);
    }
    // A row gone: edited in place, edited and moved (another program's
    // change, a restored version), or gone for now. The row at its place
    // takes its files when it is the row changed; else the row most alike
    // anywhere; else, alike or not, the row at its place when still free.
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < n; ++i) {
        // A content that is gone but had no files needs no new place.
        if (oldKept[i] || names[i].empty()) continue;
        // The row at this place may already be matched, for instance when another row moved up
        // into it; the old content then has to look elsewhere.
        if (!now[i].empty() && !newMatched[i] && SameRowChanged(before[i], now[i])) {
            give(i, names[i]);
        } else {
            gone.push_back(i);
        }
    }
    if (!gone.empty()) {
        std::vector<int> fresh;
        for (std::size_t j = 0; j < n; ++j) {
            // Collected in ascending order, so that of two equally good rows the upper one is
            // taken.
            if (!now[j].empty() && !newMatched[j]) fresh.push_back(changed[j]);
        }
        auto indexOf = [&](int row) {
            // The search works because `changed` is ascending and holds each row in `fresh`.
            return static_cast<std::size_t>(std::lower_bound(changed.begin(), changed.end(), row) - changed.begin());
        };
        std::vector<std::size_t> unplaced;
        for (std::size_t i : gone) {
            const int r = MostAlikeOf(Split(before[i]), changed[i], fresh, [&](int row) { return Split(now[indexOf(row)]); });
            if (r > 0) {
                give(indexOf(r), names[i]);
                // A row given away leaves the candidates, so two lost rows do not end up on the
                // same one.
                std::erase(fresh, r);
            } else {
                unplaced.push_back(i);
            }
        }
        // A second pass, after every lost row has looked for a similar one. Done in the same loop,
        // a row with no likeness could take a place that a later row resembles.
        for (std::size_t i : unplaced) {
            if (!now[i].empty() && !newMatched[i]) {
                give(i, names[i]);
            } else {
                // Typical for a deleted row: its files wait under its old content, and undoing the
                // deletion brings them back through the detached step above.
                Detach(links, before[i], names[i]);
            }
        }
    }
    // From here on the keys describe the table as it is now, which the next call compares against.
    for (std::size_t i = 0; i < n; ++i) links.keys[static_cast<std::size_t>(changed[i])] = std::move(now[i]);
}

namespace {

// Where the links of one table go on its rows: (row, link) in the order
// they are given, and the links that wait for a row.
struct Placement {
    std::vector<std::pair<int, const Link*>> placed;
    std::vector<const Link*> waiting;
    int notInPlace = 0;
};

// Gives each link of one table a row in three steps: the row it names, another row with the same
// content, then a similar row. What finds none of them waits. The result points into
// `vehicleLinks`, which must outlive it.
Placement Place(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table) {
    Placement out;
    std::vector<char> claimed(kTableRows + 1, 0);
    std::vector<const Link*> mine, pending;
    for (const Link& l : vehicleLinks) {
        if (l.mode == mode && AnyCell(l.cells)) mine.push_back(&l);
    }
    // In place: the row it names holds the content it names.
    for (const Link* l : mine) {
        // Occurrence 0 marks a link whose content had no row when it was written, so no row is
        // searched for it here.
        if (l->occurrence < 1) {
            out.waiting.push_back(l);
        } else if (l->row >= 1 && l->row <= kTableRows && RowHolds(table, l->row, l->cells)) {
            out.placed.emplace_back(l->row, l);
            // The claim does not keep other links from the same row in this loop, because a row
            // may carry several files.
            claimed[static_cast<std::size_t>(l->row)] = 1;
        } else {
            pending.push_back(l);
        }
    }
    // Counts links, not rows, and is taken before the search, so links that find a row below are
    // included.
    out.notInPlace = static_cast<int>(pending.size());
    if (pending.empty()) return out;

    // The rows not in place, each once: the same content, which of them it was, where it stood.
    auto sameRow = [](const Link* a, const Link* b) {
        return a->cells == b->cells && a->occurrence == b->occurrence && a->row == b->row;
    };
    // The sort brings the links of one row together, and equal contents in the order of their
    // occurrence. Being stable, it keeps the names of a row in the order of the file.
    std::stable_sort(pending.begin(), pending.end(), [](const Link* a, const Link* b) {
        return std::tie(a->cells, a->occurrence, a->row) < std::tie(b->cells, b->occurrence, b->row);
    });
    auto give = [&](std::size_t from, std::size_t to, int row) {
        for (std::size_t i = from; i < to; ++i) out.placed.emplace_back(row, pending[i]);
        claimed[static_cast<std::size_t>(row)] = 1;
    };
    // Elsewhere with the same content: the n-th such row still free for the n-th.
    std::unordered_map<std::string_view, std::vector<int>> byDate;
    for (int r = 1; r <= kTableRows; ++r) {
        // Looking rows up by their first cell spares comparing every link with the whole table.
        // The rows of each entry run from the top down.
        if (!claimed[static_cast<std::size_t>(r)] && !table.RowEmpty(r)) byDate[table.Text(1, r)].push_back(r);
    }
    std::vector<std::pair<std::size_t, std::size_t>> unplaced;
    // Each turn handles one former row, the links from `i` up to `j`, so all its files go to the
    // same place.
    for (std::size_t i = 0; i < pending.size();) {
        std::size_t j = i + 1;
        while (j < pending.size() && sameRow(pending[i], pending[j])) ++j;
        int found = 0;
        if (auto it = byDate.find(pending[i]->cells[0]); it != byDate.end()) {
            for (int r : it->second) {
                // Two equal rows once at 4 and 5 and now at 10 and 11: the group of occurrence 1
                // claims 10, so that of occurrence 2 passes over it and takes 11.
                if (!claimed[static_cast<std::size_t>(r)] && RowHolds(table, r, pending[i]->cells)) {
                    found = r;
                    break;
                }
            }
        }
        if (found) {
            give(i, j, found);
        } else {
            unplaced.emplace_back(i, j);
        }
        i = j;
    }
    if (unplaced.empty()) return out;

    // Changed since: the free row most alike that holds no content the links name.
    std::vector<char> named(kTableRows + 1, 0);
    // A row holding exactly what a link names is not a changed one, so it is kept out of the
    // search by likeness.
    for (const Link* l : mine) {
        auto it = byDate.find(l->cells[0]);
        if (it == byDate.end()) continue;
        for (int r : it->second) {
            if (RowHolds(table, r, l->cells)) named[static_cast<std::size_t>(r)] = 1;
        }
    }
    std::vector<int> fresh;
    for (const auto& [date, rows] : byDate) {
        for (int r : rows) {
            if (!claimed[static_cast<std::size_t>(r)] && !named[static_cast<std::size_t>(r)]) fresh.push_back(r);
        }
    }
    // The map gives its entries in no fixed order. Sorting makes ties fall to the upper row and
    // the result the same each time.
    std::sort(fresh.begin(), fresh.end());
    for (auto [i, j] : unplaced) {
        const int r = MostAlikeOf(Views(pending[i]->cells), pending[i]->row, fresh,
                                  [&](int row) { return CellsAt(table, row); });
        if (r > 0) {
            give(i, j, r);
            std::erase(fresh, r);
        } else {
            // Unlike in Follow, the row at the old place does not get the files without any
            // likeness; the links wait instead.
            for (std::size_t k = i; k < j; ++k) out.waiting.push_back(pending[k]);
        }
    }
    return out;
}

} // namespace

// `notInPlace`, when given, receives how many links did not find their content at the row they
// name. A name given twice for a row is entered once.
RowLinks Resolve(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table, int* notInPlace) {
    RowLinks links;
    const Placement placement = Place(vehicleLinks, mode, table);
    if (notInPlace) *notInPlace = placement.notInPlace;
    for (const auto& [row, link] : placement.placed) AddName(links.rows[static_cast<std::size_t>(row)], link->name);
    for (const Link* l : placement.waiting) Detach(links, KeyOf(l->cells), {l->name});
    // A file a row carries again (imported anew) no longer waits for it.
    for (DetachedLinks& d : links.detached) {
        const Cells cells = Split(d.key);
        // Compares the first cell before the whole row, as few rows get past it. The loop ends
        // early once no name is left waiting.
        for (int r = 1; r <= kTableRows && !d.names.empty(); ++r) {
            if (table.Text(1, r) != cells[0] || CellsAt(table, r) != cells) continue;
            const auto& on = links.rows[static_cast<std::size_t>(r)];
            std::erase_if(d.names, [&](const std::string& n) { return std::find(on.begin(), on.end(), n) != on.end(); });
        }
    }
    std::erase_if(links.detached, [](const DetachedLinks& d) { return d.names.empty(); });
    return links;
}

// Tells whether resolving these links against the table would give `links` again, with no more
// than `mostNotInPlace` of them out of place. The common case, with nothing waiting, is compared
// straight from the placement, without building a second RowLinks.
bool ReadsBackAs(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table, const RowLinks& links,
                 int mostNotInPlace) {
    Placement placement = Place(vehicleLinks, mode, table);
    if (placement.notInPlace > mostNotInPlace) return false;
    if (!placement.waiting.empty() || !links.detached.empty()) {
        // Rows gone are few: compare them whole.
        const RowLinks read = Resolve(vehicleLinks, mode, table);
        auto byKey = [](const DetachedLinks& x, const DetachedLinks& y) { return x.key < y.key; };
        std::vector<DetachedLinks> a = read.detached, b = links.detached;
        // The order of detached entries carries no meaning, so both lists are sorted before they
        // are compared.
        std::sort(a.begin(), a.end(), byKey);
        std::sort(b.begin(), b.end(), byKey);
        return read.rows == links.rows && a == b;
    }
    // Row by row, each row's names in the order they are given, a name given twice once.
    // Those in place come in the file's order, rows from the top; the few found elsewhere follow.
    auto byRow = [](const auto& x, const auto& y) { return x.first < y.first; };
    auto& placed = placement.placed;
    // Links in the order Collect gives them are sorted by row already, so usually just the tail
    // needs sorting. Both the sort and the merge are stable, which keeps each row's names in their
    // given order.
    const auto tail = std::is_sorted_until(placed.begin(), placed.end(), byRow);
    if (tail != placed.end()) {
        std::stable_sort(tail, placed.end(), byRow);
        std::inplace_merge(placed.begin(), tail, placed.end(), byRow);
    }
    int rowsNamed = 0;
    for (std::size_t i = 0; i < placement.placed.size();) {
        const int row = placement.placed[i].first;
        const auto& names = links.rows[static_cast<std::size_t>(row)];
        std::size_t k = 0;
        for (; i < placement.placed.size() && placement.placed[i].first == row; ++i) {
            const std::string& name = placement.placed[i].second->name;
            // The first `k` names of the row are matched already, and a repeat of one of them is
            // passed over, as AddName would do. Given a, b, a for a row with a and b, the last a
            // is skipped and `k` ends at 2.
            if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(k), name) !=
                names.begin() + static_cast<std::ptrdiff_t>(k))
                continue;
            if (k >= names.size() || names[k] != name) return false;
            ++k;
        }
        if (k != names.size()) return false;
        ++rowsNamed;
    }
    // The loop above sees only rows that a link was placed on. Comparing the counts finds a row
    // that has names in `links` but got none from the file.
    int rowsWithNames = 0;
    for (const auto& r : links.rows) rowsWithNames += !r.empty();
    return rowsNamed == rowsWithNames;
}

std::vector<Link> Collect(const RowLinks& links, int mode, const TableStore& table) {
    std::vector<Link> out;
    if (!links.Any()) return out;
    std::unordered_map<std::string, int> seen;
    for (int r = 1; r <= kTableRows; ++r) {
        if (table.RowEmpty(r)) continue;
        const std::string key = RowKey(table, r);
        // Each row that is not empty is counted, with files or without. Of equal rows at 3 and 7
        // where only 7 has a file, its link gets occurrence 2 and row 7.
        const int occurrence = ++seen[key];
        for (const std::string& name : links.rows[static_cast<std::size_t>(r)]) {
            Link l;
            l.mode = mode;
            l.occurrence = occurrence;
            l.row = r;
            l.cells = CellsOf(key);
            l.name = name;
            out.push_back(std::move(l));
        }
    }
    for (const DetachedLinks& d : links.detached) {
        for (const std::string& name : d.names) {
            // Occurrence and row stay as a new Link has them, because this content is not in the
            // table.
            Link l;
            l.mode = mode;
            l.cells = CellsOf(d.key);
            l.name = name;
            out.push_back(std::move(l));
        }
    }
    return out;
}

bool AddLink(RowLinks& links, const TableStore& table, int row, const std::string& name) {
    // An empty row is refused: it has no content by which its files could be followed.
    if (row < 1 || row > kTableRows || table.RowEmpty(row)) return false;
    // From now on the rows are followed.
    if (links.keys.empty()) links.keys = RowKeys(table);
    AddName(links.rows[static_cast<std::size_t>(row)], name);
    // Also true when the row had the name already; it is not entered twice.
    return true;
}

bool RemoveLink(RowLinks& links, int row, const std::string& name) {
    if (row < 1 || row > kTableRows) return false;
    auto& names = links.rows[static_cast<std::size_t>(row)];
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    names.erase(it);
    // With the last link gone the keys go too, so the next AddLink takes them anew from the table
    // as it then is.
    if (!links.Any()) links.keys.clear();
    return true;
}

std::vector<std::string> LinkedNames(const RowLinks& links) {
    std::vector<std::string> names;
    for (const auto& r : links.rows) AddNames(names, r);
    // Names that wait for a row to come back count as linked, so a caller sees that their files
    // are still wanted.
    for (const DetachedLinks& d : links.detached) AddNames(names, d.names);
    return names;
}

} // namespace tukan::attachments
