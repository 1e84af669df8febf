#pragma once

#include "attachments/LinksFile.h"
#include "storage/RowLinks.h"
#include "storage/TableData.h"

#include <string>
#include <string_view>
#include <vector>

namespace tukan::attachments {

// How a link follows its row. Rows have no ids (the table files stay as they
// are), so a row is known by its content: its six stored cells. After every
// change of the table (typing, paste, cut, delete, filler, sort, undo, redo,
// an earlier version restored, a reload) the rows before and after are
// matched: a row whose content is still there (the n-th of equal rows with
// the n-th) keeps its links wherever it moved; a row whose content is new
// takes the links of the row that stood at its place and is gone (it was
// edited), or else of the gone row it is most alike (edited and moved in
// one change, as another program or a restored version leaves it); links of a row that is gone and not replaced wait, by its last
// content, until a row with that content comes back (cut and paste, a
// delete undone). Empty rows carry no links.

// Whether content `after` is row `before` changed rather than another row:
// more than half of the cells either holds are the same and filled.
bool SameRowChanged(std::string_view before, std::string_view after);
// Of the rows `candidates` (from 1) of contents `now`, the one that is row
// `before` (which stood at `at`) changed: the most cells the same, then the
// nearest; 0 when none is.
int MostAlike(std::string_view before, int at, const std::vector<std::string>& now, const std::vector<int>& candidates);

// A row's content, its six stored cells as text; "" for an empty row.
std::string RowKey(const TableStore& table, int row);
std::vector<std::string> RowKeys(const TableStore& table);

// From now on the rows of `table` are followed: links just resolved learn
// the rows' contents before the table changes the first time.
void Track(RowLinks& links, const TableStore& table);

// Moves the links along with the rows after the table has changed into `table`.
void Follow(RowLinks& links, const TableStore& table);

// The links of one table from the vehicle's links, onto the rows of
// `table`: the row a link names when it holds the content the link names;
// else the n-th free row of that content for the n-th; else the free row
// most alike that holds no content the links name (changed since the links
// were written); the rest wait as rows gone. `notInPlace`: how many links
// did not find their row in place. The rows' contents are left to the
// first change to take (`keys` stays empty).
RowLinks Resolve(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table, int* notInPlace = nullptr);

// Whether the vehicle's links, put onto `table` as Resolve puts them, give
// `links` with at most `mostNotInPlace` of them away from the row they name.
bool ReadsBackAs(const std::vector<Link>& vehicleLinks, int mode, const TableStore& table, const RowLinks& links,
                 int mostNotInPlace);

// The links of the open table as the links file keeps them, rows from the
// top, then the rows gone.
std::vector<Link> Collect(const RowLinks& links, int mode, const TableStore& table);

// Attaches `name` to row `row` (not again when it is there already). False
// for an empty row, which cannot carry links.
bool AddLink(RowLinks& links, const TableStore& table, int row, const std::string& name);
// Takes `name` off row `row`; false when it was not there.
bool RemoveLink(RowLinks& links, int row, const std::string& name);

// Every file name the links name, rows and rows gone.
std::vector<std::string> LinkedNames(const RowLinks& links);

} // namespace tukan::attachments
