#include "storage/OutsideChange.h"

#include "platform/Tr.h"
#include "storage/AppState.h"

namespace tukan {

std::string TakenOverReason(const std::string& holder) {
    return Fill(Tr("SharedFolder", "Another Tukan (%1) took over this data folder"), {holder});
}

std::string ReadOnlyText(const std::string& reason) {
    if (reason == kReadOnlyFolderReason) return Tr("SharedFolder", kReadOnlyFolderText);
    if (reason == kReadOnlyReason) return kReadOnlyText;
    return Fill(Tr("SharedFolder", "%1, so nothing was saved.\rTo save here, quit this Tukan, end the other one, "
                                   "and start Tukan again."),
                {reason});
}

bool RefusedReadOnly(AppState& s) {
    if (!s.Files.ReadOnly()) return false;
    s.Prompt.Message(ReadOnlyText(s.Files.ReadOnlyReason()), "Tukan", Buttons::OK, Icon::Exclamation);
    return true;
}

OutsideChange AskAboutOutsideChange(AppState& s, const std::string& fileName, const std::string& what,
                                    const std::string& reload) {
    if (!s.Files.ChangedOutside(fileName)) return OutsideChange::None;
    const int c = s.Prompt.Choose(
        fileName + " (" + what + ") was changed by another program after Tukan read it.\r\r" +
            "Keep Both: save yours; the other version stays in the history (Earlier Versions...).\r"
                   "Reload: " + reload + ".\r"
                   "Cancel: save nothing now.",
        "Tukan Warning", {"Keep Both", "Reload", "Cancel"}, Icon::Warning);
    switch (c) {
    case 0: s.Files.TakeAsSeen(fileName); return OutsideChange::KeepBoth;
    case 1: return OutsideChange::Reload;
    default: return OutsideChange::Cancel;
    }
}

} // namespace tukan
