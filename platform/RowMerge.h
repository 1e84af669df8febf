#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {

// How the records of a data file are merged: each record is one line (the
// writers keep line breaks out of their fields), the first `headerRecords`
// of them a heading.
struct RecordShape {
    int headerRecords = 0;
    // A field (from 0) that names a record: records of the same key are one
    // record changed. -1: records are told apart by their fields.
    int keyField = -1;
    // Records are told apart by their place: the first is always the first
    // record changed (a file of a fixed set of records).
    bool positional = false;
};

// A record that both sides changed differently, or that one side removed and
// the other changed, or (with a key) that both added differently. nullopt:
// the side has no such record.
struct RecordConflict {
    std::optional<std::string> base, ours, theirs;
    bool operator==(const RecordConflict&) const = default;
};

struct MergeCounts {
    int added = 0, changed = 0, removed = 0;
    bool operator==(const MergeCounts&) const = default;
};

struct RowMerge {
    std::vector<std::string> header;
    // The merged records in order; an entry of `conflicts` stands where
    // `places` holds its index, a record where it holds -1.
    std::vector<std::string> records;
    std::vector<int> places;
    std::vector<RecordConflict> conflicts;
    // What each side did that the merge takes (same-on-both counted once, as ours).
    MergeCounts ours, theirs;
    bool keyed = false;
};

// Three-way merge of two versions of one file that both started from
// `base`: a record changed on one side takes that change, records added on
// either side are all kept (the same record added on both once), a record
// removed on one side and kept on the other goes; the order is ours, with
// theirs' new records after the record they follow there. Records changed
// differently on both sides are left to choose.
RowMerge MergeRecords(std::string_view base, std::string_view ours, std::string_view theirs,
                      const RecordShape& shape);

// Which of `candidates` (kept versions of the file) both sides most likely
// started from: the one whose records are the most in both and the fewest
// in only one of them (a record in only one side would count as removed by
// the other); of equals the last, so candidates go newest first. Nothing
// when there are no candidates.
std::optional<std::size_t> ChooseBase(const std::vector<std::string>& candidates, std::string_view ours,
                                      std::string_view theirs, const RecordShape& shape);

// Which side a conflict keeps: Both keeps both records (for keyed files,
// where a key stands once, it keeps ours).
enum class Keep { Ours, Theirs, Both };

// The merged file, each conflict settled by its entry of `keep` (missing
// entries keep both), records ended by CR LF.
std::string MergedText(const RowMerge& merge, const std::vector<Keep>& keep = {});

} // namespace tukan
