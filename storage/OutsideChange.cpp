/*
 * Settles what a save does when the folder is read-only or when another program has changed the
 * file since it was read. MergeOutsideChange merges row by row and asks only about rows changed on
 * both sides, while AskAboutOutsideChange merges nothing and puts the whole file to the user.
 * Neither writes the data file: the caller gets a choice, and from a merge also the bytes and a
 * note. A changed file is taken as seen only once both versions are to be kept.
 */
#include "storage/OutsideChange.h"

#include "platform/RowChooser.h"
#include "platform/Tr.h"
#include "storage/AppState.h"

namespace tukan {

// Has no full stop, so that it can open the "%1, so nothing was saved" sentence in ReadOnlyText.
std::string TakenOverReason(const std::string& holder) {
    return Fill(Tr("SharedFolder", "Another Tukan (%1) took over this data folder"), {holder});
}

// Two reasons have a complete text of their own; any other reason becomes the start of the general
// sentence.
std::string ReadOnlyText(const std::string& reason) {
    if (reason == kReadOnlyFolderReason) return Tr("SharedFolder", kReadOnlyFolderText);
    if (reason == kReadOnlyReason) return kReadOnlyText;
    return Fill(Tr("SharedFolder", "%1, so nothing was saved.\rTo save here, quit this Tukan, end the other one, "
                                   "and start Tukan again."),
                {reason});
}

// True means the user has been told and the caller should stop; false shows nothing.
bool RefusedReadOnly(AppState& s) {
    if (!s.Files.ReadOnly()) return false;
    s.Prompt.Message(ReadOnlyText(s.Files.ReadOnlyReason()), "Tukan", Buttons::OK, Icon::Exclamation);
    return true;
}

// Counts of zero are left out: 2 added, 0 changed and 1 removed reads "2 rows added, 1 row
// removed" in English.
std::string MergeSummary(const RowMerge& m) {
    std::vector<std::string> parts;
    auto count = [&](const char* one, const char* many, int n) {
        if (n) parts.push_back(TrN("SharedFolder", one, many, n));
    };
    count("%n row added", "%n rows added", m.theirs.added);
    count("%n row changed", "%n rows changed", m.theirs.changed);
    count("%n row removed", "%n rows removed", m.theirs.removed);
    count("%n row chosen side by side", "%n rows chosen side by side", static_cast<int>(m.conflicts.size()));
    if (parts.empty()) return Tr("SharedFolder", "nothing new");
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

OutsideMerge MergeOutsideChange(AppState& s, const std::string& fileName, const std::string& what,
                                const std::string& base, const std::string& ours, const RecordShape& shape,
                                const std::function<std::string(std::string_view)>& canonical,
                                const std::string& reload) {
    OutsideMerge out;
    // Untouched since this program wrote or read it: nothing to read again.
    if (s.Files.StillHolds(fileName, base)) return out;
    // With no file on disk there are no outside changes to merge, so the result goes back as it
    // was first made.
    if (!s.Files.Exists(fileName)) return out;
    const FileSystem::OutsideRead now = s.Files.ReadAt(s.Files.Resolve(fileName), std::size_t{256} << 20);
    if (now.refusal != FileSystem::OutsideRead::Refusal::None) return out;
    if (now.bytes == base) {
        // Still as read, whatever another reading of it counted as seen.
        s.Files.TakeAsSeen(fileName);
        return out;
    }
    // All three versions pass through the same rewriting, so a difference in spelling that it
    // evens out does not count as a changed row. Without a `canonical` function the bytes are
    // compared as they are.
    auto written = [&](const std::string& b) { return canonical ? canonical(b) : b; };
    // The base tells who changed what: a row that differs from it on one side only needs no
    // question.
    const RowMerge merge = MergeRecords(written(base), written(ours), written(now.bytes), shape);
    std::vector<Keep> keep;
    // Without conflicts the user is not asked, and `keep` stays empty.
    if (!merge.conflicts.empty()) {
        const int n = static_cast<int>(merge.conflicts.size());
        const int c = s.Prompt.Choose(
            Fill(TrN("SharedFolder",
                     "%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there "
                     "and here.\r\rKeep Both: save the changes of both, with both versions of that row.\r"
                     "Choose...: show that row side by side, to choose.\rReload: %3.\rCancel: save nothing now.",
                     "%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both "
                     "there and here.\r\rKeep Both: save the changes of both, with both versions of those rows.\r"
                     "Choose...: show those rows side by side, to choose.\rReload: %3.\rCancel: save nothing now.",
                     n),
                 {fileName, what, reload}),
            Tr("SharedFolder", "Tukan Warning"),
            {Tr("SharedFolder", "Keep Both"), Tr("SharedFolder", "Choose..."), Tr("SharedFolder", "Reload"),
             Tr("SharedFolder", "Cancel")},
            Icon::Warning);
        // The answer is the button's position: 0 Keep Both, 1 Choose, 2 Reload, 3 Cancel. Reload
        // returns before anything is merged into `out`, so the caller has only the choice to act
        // on.
        if (c == 2) {
            out.choice = OutsideChange::Reload;
            return out;
        }
        // Catches Cancel and any answer that is not a button's position, so an unexpected value
        // saves nothing.
        if (c != 0 && c != 1) {
            out.choice = OutsideChange::Cancel;
            return out;
        }
        // When no row chooser is set, Choose... falls through with `keep` empty and ends the same
        // way as Keep Both.
        if (c == 1 && s.Rows) {
            RowQuestion q;
            q.fileName = fileName;
            q.text = Fill(Tr("SharedFolder", "%1 was changed by another program after Tukan read it. Choose what to "
                                             "keep of each row changed both there and here:"),
                          {fileName});
            q.oursTitle = Tr("SharedFolder", "Here (not saved yet)");
            q.theirsTitle = Tr("SharedFolder", "Saved by the other program");
            q.rows = merge.conflicts;
            q.keyed = merge.keyed;
            auto chosen = s.Rows->Choose(q);
            // Leaving the chooser without an answer cancels the whole save, not just the open
            // rows.
            if (!chosen) {
                out.choice = OutsideChange::Cancel;
                return out;
            }
            keep = *chosen;
        }
    }
    out.choice = OutsideChange::KeepBoth;
    out.bytes = MergedText(merge, keep);
    out.note = Fill(Tr("SharedFolder", "merged with the changes another program saved meanwhile (%1)"),
                    {MergeSummary(merge)});
    // Done last, after the merged text exists: if building it throws, the other program's change
    // still counts as unseen.
    s.Files.TakeAsSeen(fileName);
    return out;
}

// Returns None without a question when the file has not changed outside.
OutsideChange AskAboutOutsideChange(AppState& s, const std::string& fileName, const std::string& what,
                                    const std::string& reload) {
    if (!s.Files.ChangedOutside(fileName)) return OutsideChange::None;
    const int c = s.Prompt.Choose(
        Fill(Tr("SharedFolder", "%1 (%2) was changed by another program after Tukan read it.\r\rKeep Both: save yours "
                                "together with what the other program saved; its version stays in the history "
                                "(Earlier Versions...).\rReload: %3.\rCancel: save nothing now."),
             {fileName, what, reload}),
        Tr("SharedFolder", "Tukan Warning"),
        {Tr("SharedFolder", "Keep Both"), Tr("SharedFolder", "Reload"), Tr("SharedFolder", "Cancel")}, Icon::Warning);
    // Only Keep Both takes the file as seen, which accepts the other program's version as known
    // before the caller saves. After Reload or Cancel it stays unseen, and an answer outside the
    // three buttons counts as Cancel.
    switch (c) {
    case 0: s.Files.TakeAsSeen(fileName); return OutsideChange::KeepBoth;
    case 1: return OutsideChange::Reload;
    default: return OutsideChange::Cancel;
    }
}

} // namespace tukan
