#include "storage/UnsavedEdits.h"

#include "storage/AppState.h"
#include "storage/MainView.h"

namespace tukan {

bool ConfirmDropEdits(AppState& s, const std::string& question, Icon icon) {
    if (s.DataChanged != 1) return true;
    Answer a = s.Prompt.Message(question, "Tukan Caution", Buttons::YesNo, icon);
    if (a != Answer::Yes) return false;
    s.DataChanged = 0;
    return true;
}

bool GuardUnsavedEdits(AppState& s, MainView& view, const std::string& question, Icon icon) {
    view.EndCellEditing();
    if (ConfirmDropEdits(s, question, icon)) return true;
    view.RefreshGrid();
    return false;
}

bool ConfirmExit(AppState& s) {
    if (s.DataChanged != 1) return true;
    Answer a = s.Prompt.Message("Data has changed but has not been saved.\rExit anyway?", "Tukan Warning",
                                Buttons::YesNo, Icon::Warning);
    return a == Answer::Yes;
}

} // namespace tukan
