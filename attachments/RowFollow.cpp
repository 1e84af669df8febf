#include "attachments/RowFollow.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace tukan::attachments {

namespace {

constexpr char kSeparator = '\x1f';

void AddName(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void AddNames(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& n : more) AddName(names, n);
}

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

// The cells of a row's content.
std::array<std::string_view, kStoredColumns> Split(std::string_view key) {
    std::array<std::string_view, kStoredColumns> cells;
    std::size_t c = 0;
    while (c + 1 < cells.size()) {
        const std::size_t sep = key.find(kSeparator);
        if (sep == std::string_view::npos) break;
        cells[c++] = key.substr(0, sep);
        key.remove_prefix(sep + 1);
    }
    cells[c] = key;
    return cells;
}

} // namespace

bool SameRowChanged(std::string_view before, std::string_view after) {
    const auto a = Split(before), b = Split(after);
    int filledA = 0, filledB = 0, same = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        filledA += !a[c].empty();
        filledB += !b[c].empty();
        same += !a[c].empty() && a[c] == b[c];
    }
    return 2 * same > std::max(filledA, filledB);
}

int MostAlike(std::string_view before, int at, const std::vector<std::string>& now, const std::vector<int>& candidates) {
    const auto a = Split(before);
    int best = 0, bestSame = 0, bestDistance = 0;
    for (int r : candidates) {
        const std::string& key = now[static_cast<std::size_t>(r)];
        if (!SameRowChanged(before, key)) continue;
        const auto b = Split(key);
        int same = 0;
        for (std::size_t c = 0; c < a.size(); ++c) same += !a[c].empty() && a[c] == b[c];
        const int distance = std::abs(r - at);
        if (best == 0 || same > bestSame || (same == bestSame && distance < bestDistance)) {
            best = r;
            bestSame = same;
            bestDistance = distance;
        }
    }
    return best;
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
    std::vector<std::string> keys(kTableRows + 1);
    for (int r = 1; r <= kTableRows; ++r) keys[static_cast<std::size_t>(r)] = RowKey(table, r);
    return keys;
}

void Follow(RowLinks& links, const TableStore& table) {
    if (!links.Any()) {
        links.keys.clear();
        return;
    }
    std::vector<std::string> now = RowKeys(table);
    if (links.keys.size() != now.size()) links.keys = now; // not tracked yet: nothing moved
    if (links.keys == now) return;

    // The rows before by content, top first.
    std::unordered_map<std::string, std::deque<int>> before;
    for (int r = 1; r <= kTableRows; ++r) {
        const std::string& k = links.keys[static_cast<std::size_t>(r)];
        if (!k.empty()) before[k].push_back(r);
    }
    std::vector<std::vector<std::string>> moved(kTableRows + 1);
    std::vector<bool> oldKept(kTableRows + 1, false), newMatched(kTableRows + 1, false);
    for (int r = 1; r <= kTableRows; ++r) {
        const std::string& k = now[static_cast<std::size_t>(r)];
        if (k.empty()) continue;
        auto it = before.find(k);
        if (it == before.end() || it->second.empty()) continue;
        const int old = it->second.front();
        it->second.pop_front();
        oldKept[static_cast<std::size_t>(old)] = true;
        newMatched[static_cast<std::size_t>(r)] = true;
        moved[static_cast<std::size_t>(r)] = std::move(links.rows[static_cast<std::size_t>(old)]);
    }
    // A row that came back takes the links it had.
    for (int r = 1; r <= kTableRows; ++r) {
        const std::string& k = now[static_cast<std::size_t>(r)];
        if (k.empty() || newMatched[static_cast<std::size_t>(r)]) continue;
        auto d = std::find_if(links.detached.begin(), links.detached.end(),
                              [&](const DetachedLinks& x) { return x.key == k; });
        if (d == links.detached.end()) continue;
        AddNames(moved[static_cast<std::size_t>(r)], d->names);
        links.detached.erase(d);
        newMatched[static_cast<std::size_t>(r)] = true;
    }
    // A row gone: edited in place, edited and moved (another program's
    // change, a restored version), or gone for now. The row at its place
    // takes its files when it is the row changed; else the row most alike
    // anywhere; else, alike or not, the row at its place when still free.
    std::vector<int> gone;
    for (int old = 1; old <= kTableRows; ++old) {
        const auto at = static_cast<std::size_t>(old);
        if (oldKept[at] || links.rows[at].empty()) continue;
        if (!now[at].empty() && !newMatched[at] && SameRowChanged(links.keys[at], now[at])) {
            AddNames(moved[at], links.rows[at]);
            newMatched[at] = true;
        } else {
            gone.push_back(old);
        }
    }
    if (!gone.empty()) {
        std::vector<int> fresh;
        for (int r = 1; r <= kTableRows; ++r) {
            if (!now[static_cast<std::size_t>(r)].empty() && !newMatched[static_cast<std::size_t>(r)]) fresh.push_back(r);
        }
        std::vector<int> unplaced;
        for (int old : gone) {
            const auto at = static_cast<std::size_t>(old);
            const int r = MostAlike(links.keys[at], old, now, fresh);
            if (r > 0) {
                AddNames(moved[static_cast<std::size_t>(r)], links.rows[at]);
                newMatched[static_cast<std::size_t>(r)] = true;
                std::erase(fresh, r);
            } else {
                unplaced.push_back(old);
            }
        }
        for (int old : unplaced) {
            const auto at = static_cast<std::size_t>(old);
            if (!now[at].empty() && !newMatched[at]) {
                AddNames(moved[at], links.rows[at]);
                newMatched[at] = true;
            } else {
                Detach(links, links.keys[at], links.rows[at]);
            }
        }
    }
    links.rows = std::move(moved);
    links.keys = std::move(now);
}

RowLinks Resolve(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table) {
    RowLinks links;
    links.keys = RowKeys(table);
    std::unordered_map<std::string, std::vector<int>> rowsByKey;
    for (int r = 1; r <= kTableRows; ++r) {
        const std::string& k = links.keys[static_cast<std::size_t>(r)];
        if (!k.empty()) rowsByKey[k].push_back(r);
    }
    for (const Link& l : vehicleLinks) {
        if (l.mode != mode) continue;
        const std::string key = KeyOf(l.cells);
        if (key.empty()) continue;
        auto it = rowsByKey.find(key);
        if (l.occurrence >= 1 && it != rowsByKey.end() && l.occurrence <= static_cast<int>(it->second.size())) {
            AddName(links.rows[static_cast<std::size_t>(it->second[static_cast<std::size_t>(l.occurrence - 1)])],
                    l.name);
        } else {
            Detach(links, key, {l.name});
        }
    }
    // A file a row carries again (imported anew) no longer waits for it.
    for (DetachedLinks& d : links.detached) {
        auto it = rowsByKey.find(d.key);
        if (it == rowsByKey.end()) continue;
        for (int r : it->second) {
            const auto& on = links.rows[static_cast<std::size_t>(r)];
            std::erase_if(d.names, [&](const std::string& n) { return std::find(on.begin(), on.end(), n) != on.end(); });
        }
    }
    std::erase_if(links.detached, [](const DetachedLinks& d) { return d.names.empty(); });
    if (!links.Any()) links.keys.clear();
    return links;
}

std::vector<Link> Collect(const RowLinks& links, int mode, const TableStore& table) {
    std::vector<Link> out;
    if (!links.Any()) return out;
    std::unordered_map<std::string, int> seen;
    for (int r = 1; r <= kTableRows; ++r) {
        if (table.RowEmpty(r)) continue;
        const std::string key = RowKey(table, r);
        const int occurrence = ++seen[key];
        for (const std::string& name : links.rows[static_cast<std::size_t>(r)]) {
            Link l;
            l.mode = mode;
            l.occurrence = occurrence;
            l.cells = CellsOf(key);
            l.name = name;
            out.push_back(std::move(l));
        }
    }
    for (const DetachedLinks& d : links.detached) {
        for (const std::string& name : d.names) {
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
    if (row < 1 || row > kTableRows || table.RowEmpty(row)) return false;
    // From now on the rows are followed.
    if (!links.Any()) links.keys = RowKeys(table);
    AddName(links.rows[static_cast<std::size_t>(row)], name);
    return true;
}

bool RemoveLink(RowLinks& links, int row, const std::string& name) {
    if (row < 1 || row > kTableRows) return false;
    auto& names = links.rows[static_cast<std::size_t>(row)];
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    names.erase(it);
    if (!links.Any()) links.keys.clear();
    return true;
}

std::vector<std::string> LinkedNames(const RowLinks& links) {
    std::vector<std::string> names;
    for (const auto& r : links.rows) AddNames(names, r);
    for (const DetachedLinks& d : links.detached) AddNames(names, d.names);
    return names;
}

} // namespace tukan::attachments
