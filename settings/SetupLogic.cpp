#include "settings/SetupLogic.h"

#include "platform/Tr.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "storage/OutsideChange.h"
#include "storage/MainView.h"

#include <cmath>
#include <vector>

namespace tukan {

namespace {

// A saved option as a whole number; a value too large for any option is just "none".
int Option(const std::string& text) {
    const double v = std::round(Val(text));
    if (v < -1000 || v > 1000) return -1;
    return static_cast<int>(v);
}

} // namespace

SavedDefaults ReadSavedDefaults(AppState& s) {
    SavedDefaults d;
    Handler h(s.Prompt, Tr("Setup", "Error loading default data: "));
    std::vector<std::string> f(6);
    try {
        if (!FileExists(s.Files, s.Prompt, kDefaultSetupFile)) {
            // A folder without a setup starts on the vehicle and table last
            // used: shown as such, so that Save keeps that start.
            d.Selected = true;
            d.Choices = {kVehicleLastSave, kModeLastSave};
            return d;
        }
        h.Step(2);
        RecordReader in(s.Files.Read(kDefaultSetupFile));
        for (auto& field : f) field = in.NextText();
        h.Step(3);
        const int mode = Option(f[1]);
        d.Choices.Mode = (mode >= 1 && mode <= kModeLastSave) ? mode : kModeNone;
        h.Step(4);
        d.Choices.Vehicle = Option(f[0]) == 1 ? kVehicleLastSave : kVehicleNone;
        d.Selected = true;
    } catch (...) {
        if (!s.DefaultSetupReported) h.Report({}, f[1] + f[0] + ")");
        s.DefaultSetupReported = true;
        return SavedDefaults{};
    }
    return d;
}

void ChooseTableColour(AppState& s, MainView& view, ChoiceDialogs& dialogs) {
    Handler h(s.Prompt, Tr("Setup", "Error setting color: "));
    try {
        std::optional<std::uint32_t> colour = dialogs.ChooseColour(s.TableColour);
        if (!colour) return;
        h.Step(2);
        s.TableColour = *colour & 0xFFFFFF;
        h.Step(3);
        view.ApplyTableColour();
    } catch (...) {
        h.Report();
    }
}

std::string DefaultSetupFileText(const AppState& s, int windowState, const SetupChoices& choices) {
    RecordWriter out;
    out.Number(choices.Vehicle)
        .Number(choices.Mode)
        .Number(windowState)
        .Number(s.MainWindowWidth)
        .Number(s.MainWindowHeight)
        .Number(s.MainWindowLeft)
        .Number(s.MainWindowTop)
        .Number(s.TableColour)
        .EndRecord();
    return out.Data();
}

void SaveSetup(AppState& s, const MainView& view, const SetupChoices& choices) {
    if (RefusedReadOnly(s)) return;
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s.Files);
    Handler widths(s.Prompt, Tr("Setup", "Error saving column widths to disk: "));
    // How far the file had come: lines built, and fields of the line being built.
    int lines = 0, fields = 0;
    try {
        RecordWriter out;
        for (int mode = 1; mode <= 6; ++mode) {
            for (fields = 0; fields < kGridColumns; ++fields) out.Number(s.ColumnWidths[mode][fields + 1]);
            out.EndRecord();
            ++lines;
        }
        widths.Step(2);
        s.Files.Write(kColumnWidthFile, out.Data());
    } catch (...) {
        widths.Report({lines, fields});
    }

    Handler defaults(s.Prompt, Tr("Setup", "Error saving settings to disk: "), 3);
    try {
        // The window records its normal placement into the state on every
        // move and resize, so the remembered placement is already current when
        // it is in the normal state, and kept from before when it is not.
        const int windowState = view.IsNormalState() ? 0 : (s.MainWindowState == 0 ? 0 : 2);
        defaults.Step(4);
        s.Files.Write(kDefaultSetupFile, DefaultSetupFileText(s, windowState, choices));
        s.DefaultSetupReported = false;
    } catch (...) {
        defaults.Report();
    }
}

} // namespace tukan
