#include "settings/SettingsFiles.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"

#include <cmath>
#include <string>
#include <vector>

namespace tukan {

namespace {

// A field read into a whole-number setting: a text that is no number at all
// is a type mismatch, as it would be for any numeric read.
double NumericField(const std::string& text) {
    if (text.empty()) return 0;
    if (!IsNumber(text)) throw Failure(err::TypeMismatch);
    return *NumberValue(text);
}

void Fallback(AppState& s) {
    s.CurrentMode = NoMode;
    s.MainWindowState = 2;
    s.MainWindowWidth = kFallbackWidthTwips;
    s.MainWindowHeight = kFallbackHeightTwips;
}

} // namespace

void LoadDefaultSetup(AppState& s, ScreenSize screen) {
    Handler h(s.Prompt, Tr("Setup", "Error loading default setup data: "));
    try {
        if (!FileExists(s.Files, s.Prompt, kDefaultSetupFile)) {
            // A folder without a setup starts where the last save or
            // selection left it, as "Last Save Data" for both would.
            const int lastMode = s.CurrentMode;
            Fallback(s);
            s.CurrentMode = lastMode;
            return;
        }
        h.Step(2);
        RecordReader in(s.Files.Read(kDefaultSetupFile));
        std::vector<std::string> f;
        for (int i = 0; i < 8; ++i) f.push_back(in.NextText());

        h.Step(3);
        if (Val(f[0]) != 1) s.CurrentVehicle = VehicleRecord{};
        h.Step(4);
        double mode = Val(f[1]);
        if (mode >= 1 && mode <= 6) {
            s.CurrentMode = static_cast<int>(mode);
        } else if (mode < 1 || mode > 7) {
            s.CurrentMode = NoMode;
        }
        h.Step(5);
        double state = Val(f[2]);
        if (state == 0 || state == 2) s.MainWindowState = static_cast<int>(state);
        h.Step(6);
        // Rounded before the bounds are tested: 1000.4 is the width 1000 they reject.
        const double width = std::round(Val(f[3])), height = std::round(Val(f[4]));
        const double left = std::round(Val(f[5])), top = std::round(Val(f[6]));
        if (width > 1000 && width < 20000) s.MainWindowWidth = static_cast<int>(width);
        if (height > 100 && height < 20000) s.MainWindowHeight = static_cast<int>(height);
        if (left > 0 && left < screen.width) s.MainWindowLeft = static_cast<int>(left);
        if (top > 0 && top < screen.height) s.MainWindowTop = static_cast<int>(top);
        // Step 7, adopting the placement in the normal state, is the window's:
        // it shows itself at MainWindowLeft/Top/Width/Height when the state is 0.
        h.Step(8);
        if (!f[7].empty()) {
            // An unusable colour is ignored silently.
            auto colour = NumberValue(f[7]);
            if (colour && *colour >= 0 && *colour <= 0xFFFFFF && *colour == std::floor(*colour)) {
                s.TableColour = static_cast<std::uint32_t>(*colour);
            }
        }
    } catch (...) {
        // Whatever went wrong (out of memory included) ends here, not in the event loop.
        h.Report();
        s.DefaultSetupReported = true;
        Fallback(s);
    }
}

void LoadAdvancedSetup(AppState& s) {
    Handler h(s.Prompt, Tr("Setup", "Error loading advanced setup data: "));
    try {
        if (!FileExists(s.Files, s.Prompt, kAdvancedSetupFile)) return;
        h.Step(2);
        RecordReader in(s.Files.Read(kAdvancedSetupFile));
        std::vector<std::string> f;
        for (int i = 0; i < 5; ++i) f.push_back(in.NextText());
        h.Step(3);
        // Rounded as a double first: a count beyond any integer is simply out of bounds.
        double rows = std::round(NumericField(f[0]));
        if (rows >= 6 && rows <= kTableRows) s.MaxRows = static_cast<int>(rows);
        h.Step(4);
        if (!f[1].empty()) s.TableFontName = f[1];
        h.Step(5);
        double size = Val(f[2]);
        if (size > 0 && size < 40) s.TableFontSize = size;
        h.Step(6);
        s.PrinterFontName = f[3];
        h.Step(7);
        double psize = Val(f[4]);
        if (psize > 0 && psize < 40) s.PrinterFontSize = psize;
    } catch (...) {
        h.Report();
    }
}

void LoadColumnWidths(AppState& s) {
    Handler h(s.Prompt, Tr("Setup", "Error loading column widths: "));
    try {
        if (!FileExists(s.Files, s.Prompt, kColumnWidthFile)) {
            s.ColumnWidths = FactoryColumnWidths();
            return;
        }
        h.Step(2);
        RecordReader in(s.Files.Read(kColumnWidthFile));
        h.Step(3);
        ColumnWidthTable w{};
        for (int mode = 1; mode <= 6; ++mode) {
            for (int c = 1; c <= kGridColumns; ++c) {
                double v = NumericField(in.NextText());
                w[mode][c] = (v < 1 || v > 150) ? 10 : static_cast<int>(std::lround(v));
            }
        }
        s.ColumnWidths = w;
    } catch (...) {
        h.Report({}, Tr("Setup", ").  Will use default settings instead."));
        s.ColumnWidths = FactoryColumnWidths();
    }
}

} // namespace tukan
