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
    out.Number(static_cast<long long>(s.TableColour & 0xFFFFFF)).EndRecord();
    return out.Data();
}

void GraphsMenu(AppState& s) {
    fs::path program = FindProgram(s.Files.Folder(), "TUKANG1");
    if (program.empty() && !s.ProgramDirectory.empty()) program = FindProgram(s.ProgramDirectory, "TUKANG1");
    if (program.empty()) {
        s.Prompt.Message("Error: The file `TUKANG1.EXE' (Tukan's graphing program) cannot be found in the Working "
                         "Directory.  Make sure that the file exists on your hard disk, and that the working "
                         "directory is set to it (see Windows' Program Manager's Help file under \"properties\" "
                         "for help with this.)",
                         "Tukan Error", Buttons::OK, Icon::Exclamation);
        return;
    }
    s.Prompt.BusyCursor();
    try {
        s.Files.Write(kExchangeFileName, ExchangeRecord(s));
    } catch (...) {
        // The graphing program shows what it can without the file.
    }
    try {
        if (!s.Programs) throw Failure(err::FileNotFound);
        std::error_code ec;
        fs::path folder = fs::absolute(s.Files.Folder(), ec);
        if (ec) folder = s.Files.Folder();
        s.Programs->Start(program, {}, folder, WindowStyle::Normal);
    } catch (...) {
        const Failure f = CurrentFailure();
        s.Prompt.NormalCursor();
        Tell(s.Prompt, "Error loading graphing module, `TUKANG1.EXE': " + f.Text());
        return;
    }
    s.Prompt.NormalCursor();
}

} // namespace tukan
