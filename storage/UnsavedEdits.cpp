/*
 * Asks what to do with unsaved edits and turns the answer into an Edits value. The public
 * functions all end in Ask, which shows nothing unless DataChanged is 1, and the two that return
 * bool give true for any result but Kept.
 */
#include "storage/UnsavedEdits.h"

#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

namespace tukan {

namespace {

Edits Ask(AppState& s, MainView& view, const std::string& question, const std::string& caption, Icon icon) {
    if (s.DataChanged != 1) return Edits::None;
    switch (s.Prompt.Message(question, caption, Buttons::SaveDiscardCancel, icon)) {
    case Answer::Save: return view.SaveShownTable() ? Edits::Saved : Edits::Kept;
    // Only the flag is cleared: the cells hold their edited text until the caller replaces them.
    case Answer::Discard: s.DataChanged = 0; return Edits::Discarded;
    default: return Edits::Kept;
    }
}

} // namespace

Edits SettleUnsavedEdits(AppState& s, MainView& view, const std::string& question, Icon icon) {
    return Ask(s, view, question, Tr("Storage", "Tukan Caution"), icon);
}

bool GuardUnsavedEdits(AppState& s, MainView& view, const std::string& question, Icon icon, bool* discarded) {
    // Comes before the question, because Ask decides by DataChanged and ending an edit may still
    // change the table.
    view.EndCellEditing();
    const Edits e = SettleUnsavedEdits(s, view, question, icon);
    if (discarded) *discarded = e == Edits::Discarded;
    if (e != Edits::Kept) return true;
    view.RefreshGrid();
    return false;
}

bool ConfirmExit(AppState& s, MainView& view) {
    return Ask(s, view, Tr("Storage", "Data has changed but has not been saved.\rSave the changes before exiting?"),
               Tr("Storage", "Tukan Warning"),
               Icon::Warning) != Edits::Kept;
}

} // namespace tukan
