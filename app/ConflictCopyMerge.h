#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tukan {

struct AppState;
class MainView;

// The conflict copies that sync engines (Syncthing, Nextcloud, Dropbox,
// OneDrive) make of the data files when two computers changed one while
// apart, merged back into the files they copy.
class ConflictCopyMerge {
public:
    explicit ConflictCopyMerge(AppState& state) : s_(state) {}

    // The copies of data files in the folder, each with the file it copies,
    // sorted by the copy's name.
    std::vector<std::pair<std::string, std::string>> Find() const;

    // Merges every copy found into its file, record by record, from the kept
    // version both started from; rows changed differently on both sides are
    // asked about side by side (put off, the copy stays until the next
    // start). A settings file keeps itself. Each copy then goes into the
    // history. The status line of `view` says what was merged; the open
    // table, when it had no unsaved edits, shows its merged file (an undo
    // step). Nothing happens in a folder open read-only.
    void Run(MainView* view);

private:
    // The status line's words for one copy; "" when nothing was done.
    std::string MergeOne(const std::string& copy, const std::string& original, MainView* view);

    AppState& s_;
    std::set<std::string> later_;
    bool running_ = false;
};

} // namespace tukan
