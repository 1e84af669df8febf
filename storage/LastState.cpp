#include "storage/LastState.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"

namespace tukan {

namespace {

// Whether the file holds exactly `bytes`; a file that cannot be read does not.
bool HoldsAlready(FileSystem& files, std::string_view name, const std::string& bytes) {
    try {
        if (files.StillHolds(name, bytes)) return true;
        if (!files.Exists(name) || ReadFileAt(files.Resolve(name)) != bytes) return false;
        // Known now: the next save tells it without reading.
        files.TakeAsSeen(name);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

bool SaveLastState(AppState& s) {
    // A folder open read-only keeps what its own program last saved.
    if (s.Files.ReadOnly()) return false;
    Handler h(s.Prompt, Tr("Storage", "Error saving `last saved' data to disk: "));
    try {
        const VehicleRecord& v = s.CurrentVehicle;
        RecordWriter out;
        out.Text(v.Name).Text(v.LicensePlate).Text(v.StartDate).Text(v.StartMileage).Number(s.CurrentMode).EndRecord();
        h.Step(2);
        // A file that holds these bytes already is not written again: every
        // save of the same table would otherwise cost a second file's flush.
        if (!HoldsAlready(s.Files, kLastStateFile, out.Data())) s.Files.Write(kLastStateFile, out.Data());
        return true;
    } catch (...) {
        // Whatever went wrong (out of memory included) ends here, not in the event loop.
        h.Report();
        return false;
    }
}

void LoadLastState(AppState& s) {
    Handler h(s.Prompt, Tr("Storage", "Error loading `last saved' data: "));
    VehicleRecord& v = s.CurrentVehicle;
    try {
        if (!FileExists(s.Files, s.Prompt, kLastStateFile)) return;
        h.Step(2);
        RecordReader in(s.Files.Read(kLastStateFile));
        v.Name = in.NextText();
        v.LicensePlate = in.NextText();
        v.StartDate = in.NextText();
        v.StartMileage = in.NextText();
        std::string t = in.NextText();

        auto badVehicle = [&] { Tell(s.Prompt, Tr("Storage", "Error loading `last saved' vehicle")); };
        h.Step(3);
        // Removing the current vehicle, or selecting the blank row, saves no
        // vehicle at all: that is not a damaged vehicle.
        if (v == VehicleRecord{}) return;
        if (Utf8Length(v.Name) > 50) v.Name = Utf8Left(v.Name, 50);
        if (v.Name.empty()) return badVehicle();
        h.Step(4);
        if (Utf8Length(v.LicensePlate) > 7) v.LicensePlate = Utf8Left(v.LicensePlate, 7);
        if (v.LicensePlate.empty()) return badVehicle();
        h.Step(5);
        double n = Val(t);
        // 7 is the table of a second energy.
        s.CurrentMode = n == SecondFuel ? SecondFuel : (n < 1 || n > 6) ? NoMode : static_cast<int>(n);
        h.Step(6);
        if (v.StartDate == "0" || !IsDate(v.StartDate, s.CurrentYear())) return badVehicle();
        h.Step(7);
        double miles = Val(v.StartMileage);
        if (miles < 0 || miles > 1000000) return badVehicle();
    } catch (...) {
        h.Report();
        v = VehicleRecord{};
    }
}

} // namespace tukan
