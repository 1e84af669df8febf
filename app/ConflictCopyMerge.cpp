/*
 * Finds the copies a sync tool left beside data files and folds each one back into its original.
 * Run takes the pairs that Find lists and hands them to MergeOne, which reads both sides, looks
 * for a common base among them and the history, merges record by record and writes the result. The
 * copy goes into the history only after that write, so a write that throws leaves it in the
 * folder. Copies put off or failed are remembered in later_ for as long as the object lives.
 */
#include "app/ConflictCopyMerge.h"

#include "app/DataFiles.h"
#include "platform/ConflictCopies.h"
#include "platform/Failure.h"
#include "platform/History.h"
#include "platform/RowChooser.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace tukan {

namespace fs = std::filesystem;

namespace {

// The limit given to each ReadAt here: 64 << 20 is 67,108,864 bytes. If the first read of either
// side is refused, MergeOne returns "" and leaves both files as they are.
constexpr std::size_t kMostBytes = 64u << 20;

bool IsDataFile(std::string_view name) {
    const DataFileKind* kind = KindOfFile(name);
    return kind != nullptr;
}

} // namespace

std::vector<std::pair<std::string, std::string>> ConflictCopyMerge::Find() const {
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code ec;
    // With the error_code overloads, a folder that cannot be opened or read further ends the loop
    // instead of throwing; the pairs found so far are still returned.
    for (fs::directory_iterator it(s_.Files.Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        auto original = ConflictCopyOf(name, IsDataFile);
        if (!original) continue;
        // Only a regular file: a link or a folder of that name is no copy of ours.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.emplace_back(name, *original);
    }
    // Directory order is unspecified; sorting makes several copies of one file merge in the same
    // order on each run.
    std::sort(found.begin(), found.end());
    return found;
}

void ConflictCopyMerge::Run(MainView* view) {
    // A question asked during a merge may let another call in; running_ makes that call return at
    // once, so no copy is merged twice over.
    if (running_ || s_.Files.ReadOnly()) return;
    running_ = true;
    std::vector<std::string> said;
    try {
        for (const auto& [copy, original] : Find()) {
            if (later_.count(copy)) continue;
            std::string words;
            try {
                words = MergeOne(copy, original, view);
            } catch (const Failure& f) {
                Tell(s_.Prompt, Fill(Tr("SharedFolder", "%1 could not be merged into %2: %3 (Error # %4). It stays "
                                                        "beside it, and the next start tries again."),
                                     {copy, original, f.Text(), std::to_string(f.Number())}));
                // Without this, each later Run would fail on the same copy and show the message
                // again. The loop goes on with the next copy.
                later_.insert(copy);
            }
            if (!words.empty()) said.push_back(words);
        }
    } catch (...) {
    }
    // Reached after a swallowed exception too; otherwise one failed run would block all later
    // ones.
    running_ = false;
    if (view && !said.empty()) {
        std::string line;
        for (const std::string& w : said) line += (line.empty() ? "" : " ") + w;
        view->ShowStatus(line);
    }
}

std::string ConflictCopyMerge::MergeOne(const std::string& copy, const std::string& original, MainView* view) {
    FileSystem& files = s_.Files;
    // The original must be a name KindOfFile knows, since its result is dereferenced unchecked.
    const DataFileKind& kind = *KindOfFile(original);
    const FileSystem::OutsideRead theirs = files.ReadAt(files.Resolve(copy), kMostBytes);
    // A refused read does not enter later_, so the next Run tries this copy again.
    if (theirs.refusal != FileSystem::OutsideRead::Refusal::None) return "";
    const bool exists = files.Exists(original);
    std::string ours;
    if (exists) {
        const FileSystem::OutsideRead read = files.ReadAt(files.Resolve(original), kMostBytes);
        if (read.refusal != FileSystem::OutsideRead::Refusal::None) return "";
        ours = read.bytes;
    }
    const std::string fileName = exists ? files.Resolve(original).filename().string() : original;
    // Stores the copy's bytes as a version of the original, then removes the copy. In this order
    // an exception from KeepVersion leaves the copy in the folder.
    auto keepCopy = [&] {
        KeepVersion(files.Folder(), fileName, theirs.bytes, LocalTime(std::chrono::system_clock::now()));
        files.Remove(copy);
    };

    if (!kind.merged) {
        // The last one written wins: the engine left it in place.
        if (!exists) files.Write(fileName, theirs.bytes);
        keepCopy();
        return Fill(Tr("SharedFolder", "%1 stays as it is; its copy %2 is kept in the history."), {fileName, copy});
    }

    const int year = s_.CurrentYear();
    // Both sides and the old versions go through the same canonical form where the kind has one,
    // so that a mere difference in writing does not count as a changed record.
    auto written = [&](const std::string& b) { return kind.canonical ? kind.canonical(b, year) : b; };
    const std::string mine = written(ours), other = written(theirs.bytes);
    // Either side may itself be chosen as the base, so both are candidates: index 0 is ours, 1 the
    // copy, and readable history versions follow from 2.
    std::vector<std::string> candidates{mine, other};
    const std::vector<Version> versions = ListVersions(files.Folder(), fileName);
    for (const Version& v : versions) {
        const FileSystem::OutsideRead read = files.ReadAt(v.path, kMostBytes);
        if (read.refusal == FileSystem::OutsideRead::Refusal::None) candidates.push_back(written(read.bytes));
    }
    const std::optional<std::size_t> base = ChooseBase(candidates, mine, other, kind.shape);
    // With no base found, the merge starts from an empty text.
    const RowMerge merge = MergeRecords(base ? candidates[*base] : std::string(), mine, other, kind.shape);

    std::vector<Keep> keep;
    // When there are conflicts but no chooser, keep stays empty and MergedText gets the conflicts
    // without any choices.
    if (!merge.conflicts.empty() && s_.Rows) {
        RowQuestion q;
        q.fileName = fileName;
        q.text = Fill(TrN("SharedFolder",
                          "%1 and its copy %2, made by a sync tool, changed %n row differently. Choose what to keep:",
                          "%1 and its copy %2, made by a sync tool, changed %n rows differently. Choose what to keep:",
                          static_cast<int>(merge.conflicts.size())),
                      {fileName, copy});
        q.headings = kind.headings(fileName);
        q.oursTitle = fileName;
        q.theirsTitle = copy;
        q.rows = merge.conflicts;
        q.keyed = merge.keyed;
        auto chosen = s_.Rows->Choose(q);
        if (!chosen) {
            // Nothing has been written up to here, so putting the question off leaves both files
            // and the history as they were.
            later_.insert(copy);
            return "";
        }
        keep = *chosen;
    }
    const std::string merged = MergedText(merge, keep);
    // The engine may have brought another version meanwhile: then the next look merges that.
    if (exists) {
        const FileSystem::OutsideRead now = files.ReadAt(files.Resolve(original), kMostBytes);
        if (now.bytes != ours) return "";
    }
    // The comparison is with the bytes read, not with the canonical mine: a file that differs from
    // the merged text only in form is rewritten too.
    if (!exists || merged != ours) files.ReplaceMerged(fileName, merged);
    keepCopy();

    std::string words = Fill(Tr("SharedFolder", "Merged %1 into %2 (%3); the copy is kept in the history."),
                             {copy, fileName, MergeSummary(merge)});
    const VehicleRecord& v = s_.CurrentVehicle;
    // The mode and plate are checked before a file name is built from them. NameKey on both sides
    // keeps a mere difference in spelling the name from hiding that this is the open table.
    const bool open = IsAnyTableMode(s_.CurrentMode) && IsSafePlate(v.LicensePlate) &&
                      NameKey(DataFileName(v.LicensePlate, s_.CurrentMode)) == NameKey(fileName);
    if (open && merged != ours) {
        // Only a table without unsaved edits is loaded again; loading over edits would lose them.
        if (s_.DataChanged == 0) {
            // Shared by both paths below: with a view it runs inside ChangeTable, without one
            // directly. DataChanged is cleared because the table now matches the file.
            auto reload = [&] {
                LoadTable(s_, s_.CurrentMode);
                s_.DataChanged = 0;
            };
            if (view) {
                view->ChangeTable(Tr("SharedFolder", "Merge"), reload);
                view->RefreshGrid();
            } else {
                reload();
            }
        } else {
            words += " " + Tr("SharedFolder", "Your unsaved edits are merged with it when you save.");
        }
    }
    return words;
}

} // namespace tukan
