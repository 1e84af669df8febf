/*
 * Hands the current vehicle to a separate graphing program through a small file and starts that
 * program. GraphsMenu looks for the program first and writes nothing when it is missing. Otherwise
 * it writes the file before the start, so that the new process can find it. A failed write is
 * passed over, while a failed start is reported.
 */
#include "output/Graphs.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Programs.h"
#include "platform/Records.h"
#include "storage/AppState.h"

namespace tukan {

namespace fs = std::filesystem;

std::string ExchangeRecord(const AppState& s) {
    const VehicleRecord& v = s.CurrentVehicle;
    RecordWriter out;
    out.Text(v.LicensePlate).Text(v.Name).Text(v.StartDate).Text(v.StartMileage);
    // Only the low 24 bits are written: 0x1FFFFFF goes out as 16777215.
    out.Number(static_cast<long long>(s.TableColour & 0xFFFFFF)).EndRecord();
    return out.Data();
}

std::string MissingGraphsMessage(const AppState& s) {
    // Both wordings get the same two arguments, so this one, for an empty ProgramDirectory, uses
    // %2 and leaves %1 out.
    const char* text = TR_NOOP("Printing",
                               "Error: Tukan's graphing program, tukang1, is not installed.  Tukan looked for it where its "
                               "package installs it, %2.  Install Tukan's package again (sudo apt install "
                               "./tukan_*_amd64.deb), or, in a build from Tukan's sources, build everything "
                               "(scripts/build.sh) so that tukang1 lies beside tukan.");
    if (!s.ProgramDirectory.empty())
        text = TR_NOOP("Printing",
                       "Error: Tukan's graphing program, tukang1, is not installed.  Tukan looked for it in its own "
                       "folder, %1, and where its package installs it, %2.  Install Tukan's package again (sudo apt "
                       "install ./tukan_*_amd64.deb), or, in a build from Tukan's sources, build everything "
                       "(scripts/build.sh) so that tukang1 lies beside tukan.");
    return Fill(Tr("Printing", text), {ShownFolder(s.ProgramDirectory), ShownFolder(s.PackageProgramDirectory)});
}

std::string RefusedGraphsNote(const fs::path& program) {
    // Begins with two spaces because it is appended straight to the missing-program message.
    return Fill(Tr("Printing", "  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data "
                               "folder, which a sync tool or another computer may have put there."),
                {program.filename().string(), ShownFolder(program.parent_path())});
}

void GraphsMenu(AppState& s) {
    // Only the installed program: whoever can write into a shared data
    // folder must not choose what runs.
    fs::path program;
    // The first folder with a match wins, and an empty folder is skipped.
    for (const fs::path& folder : {s.ProgramDirectory, s.PackageProgramDirectory}) {
        if (program.empty() && !folder.empty()) program = FindProgram(folder, "TUKANG1");
    }
    if (program.empty()) {
        // This result only selects the extra note; it is never passed to Start.
        const fs::path planted = FindProgram(s.Files.Folder(), "TUKANG1");
        s.Prompt.Message(MissingGraphsMessage(s) + (planted.empty() ? "" : RefusedGraphsNote(planted)),
                         Tr("Printing", "Tukan Error"), Buttons::OK, Icon::Exclamation);
        return;
    }
    s.Prompt.BusyCursor();
    try {
        s.Files.Write(kExchangeFileName, ExchangeRecord(s));
    } catch (...) {
        // The graphing program shows what it can without the file.
    }
    try {
        // Having no launcher takes the same path as a failed start, so the user sees a message
        // either way.
        if (!s.Programs) throw Failure(err::FileNotFound);
        std::error_code ec;
        // The error_code overload reports trouble without throwing, and the folder is then used as
        // it stands.
        fs::path folder = fs::absolute(s.Files.Folder(), ec);
        if (ec) folder = s.Files.Folder();
        s.Programs->Start(program, {}, folder, WindowStyle::Normal);
    } catch (...) {
        const Failure f = CurrentFailure();
        // The busy cursor ends before the message appears, and this path returns without reaching
        // the reset below.
        s.Prompt.NormalCursor();
        Tell(s.Prompt, Fill(Tr("Printing", "Error loading graphing module, `TUKANG1.EXE': %1"), {f.Text()}));
        return;
    }
    s.Prompt.NormalCursor();
}

} // namespace tukan
