/*
 * Starts the separate graphing program and hands it the current vehicle through a small record
 * file. GraphsMenu finds the program, writes what ExchangeRecord builds, and only then starts the
 * program, so that the file is there when it looks. A program that is not found ends in a message
 * naming the folders searched, and a failed start is reported with its reason.
 */
#include "output/Graphs.h"

#include "platform/Failure.h"
#include "platform/Programs.h"
#include "platform/Records.h"
#include "storage/AppState.h"

namespace tukan {

namespace fs = std::filesystem;

std::string ExchangeRecord(const AppState& s) {
    const VehicleRecord& v = s.CurrentVehicle;
    RecordWriter out;
    out.Text(v.LicensePlate).Text(v.Name).Text(v.StartDate).Text(v.StartMileage);
    // Only the low 24 bits are passed on: 0x01FF8040 becomes 0xFF8040, which is 16744512.
    out.Number(static_cast<long long>(s.TableColour & 0xFFFFFF)).EndRecord();
    return out.Data();
}

std::string MissingGraphsMessage(const AppState& s) {
    std::error_code ec;
    fs::path data = fs::absolute(s.Files.Folder(), ec);
    // With an error code, fs::absolute reports failure instead of throwing, and the folder is then
    // named as it was configured.
    if (ec) data = s.Files.Folder();
    std::string looked = "in the data folder, " + data.lexically_normal().string();
    if (!s.ProgramDirectory.empty())
        looked = "in its own folder, " + s.ProgramDirectory.lexically_normal().string() + ", and " + looked;
    return "Error: Tukan's graphing program, tukang1, cannot be found.  Tukan looked for it " + looked +
           ".  Install Tukan again, or copy tukang1 into Tukan's own folder.";
}

void GraphsMenu(AppState& s) {
    // The installed program first: whoever can write into a shared data
    // folder must not choose what runs.
    fs::path program;
    if (!s.ProgramDirectory.empty()) program = FindProgram(s.ProgramDirectory, "TUKANG1");
    bool refused = false;
    if (program.empty()) {
        program = FindProgram(s.Files.Folder(), "TUKANG1");
        if (!program.empty() && !OnlyTheUserCanChange(program)) {
            // Clearing the path sends a refused copy down the same way as a missing one; the flag
            // only adds the note that explains why.
            program.clear();
            refused = true;
        }
    }
    if (program.empty()) {
        s.Prompt.Message(MissingGraphsMessage(s) + (refused ? kRefusedGraphsNote : ""), "Tukan Error", Buttons::OK,
                         Icon::Exclamation);
        return;
    }
    s.Prompt.BusyCursor();
    try {
        s.Files.Write(kExchangeFileName, ExchangeRecord(s));
    } catch (...) {
        // The graphing program shows what it can without the file.
    }
    try {
        // A null launcher is thrown as a Failure so that it is reported just like a start that
        // failed.
        if (!s.Programs) throw Failure(err::FileNotFound);
        std::error_code ec;
        fs::path folder = fs::absolute(s.Files.Folder(), ec);
        if (ec) folder = s.Files.Folder();
        s.Programs->Start(program, {}, folder, WindowStyle::Normal);
    } catch (...) {
        const Failure f = CurrentFailure();
        // The normal cursor comes back before the message appears, because the return below skips
        // the call at the end.
        s.Prompt.NormalCursor();
        Tell(s.Prompt, "Error loading graphing module, `TUKANG1.EXE': " + f.Text());
        return;
    }
    s.Prompt.NormalCursor();
}

} // namespace tukan
