// The three settings files: any bytes load without a fault and leave every
// setting within its bounds. The first byte picks the file.

#include "FuzzSupport.h"

#include "settings/SettingsFiles.h"

using namespace tukan;

// Uses the first byte to choose one of three loaders, stores the remaining bytes as that loader's
// file in a fresh world, and checks the ranges in the application state after the load. Whether
// the file was accepted is not asked, so the ranges must hold for a refused file too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    fuzz::World w;
    AppState& s = *w.state;
    const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
    const ScreenSize screen{19200, 14400};
    // A first byte of 7 gives 7 % 3 = 1, the advanced setup.
    switch (data[0] % 3) {
    case 0:
        w.Put(kDefaultSetupFile, bytes);
        LoadDefaultSetup(s, screen);
        FUZZ_CHECK(s.CurrentMode >= 0 && s.CurrentMode <= 7);
        FUZZ_CHECK(s.MainWindowState == 0 || s.MainWindowState == 2);
        FUZZ_CHECK(s.MainWindowWidth > 1000 && s.MainWindowWidth < 20000);
        FUZZ_CHECK(s.MainWindowHeight > 100 && s.MainWindowHeight < 20000);
        FUZZ_CHECK(s.MainWindowLeft > 0 && s.MainWindowLeft < screen.width);
        FUZZ_CHECK(s.MainWindowTop > 0 && s.MainWindowTop < screen.height);
        FUZZ_CHECK(s.TableColour <= 0xFFFFFF);
        break;
    case 1:
        w.Put(kAdvancedSetupFile, bytes);
        LoadAdvancedSetup(s);
        FUZZ_CHECK(s.MaxRows >= 6 && s.MaxRows <= kTableRows);
        FUZZ_CHECK(s.TableFontSize > 0 && s.TableFontSize < 40);
        FUZZ_CHECK(s.PrinterFontSize >= 0 && s.PrinterFontSize < 40);
        break;
    default:
        w.Put(kColumnWidthFile, bytes);
        LoadColumnWidths(s);
        for (int m = 1; m <= 6; ++m) {
            for (int c = 1; c <= kGridColumns; ++c) FUZZ_CHECK(s.ColumnWidths[m][c] >= 1 && s.ColumnWidths[m][c] <= 150);
        }
        break;
    }
    return 0;
}
