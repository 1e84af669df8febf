// The last-saved file: any bytes load without a fault; what was loaded, saved
// and loaded again is the same vehicle and mode.

#include "FuzzSupport.h"

#include "storage/LastState.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World w;
    AppState& s = *w.state;
    w.Put(kLastStateFile, fuzz::Bytes(data, size));
    LoadLastState(s);
    FUZZ_CHECK(s.CurrentMode >= 0 && s.CurrentMode <= 7);
    if (!w.prompter.boxes.empty()) return 0; // a refused vehicle is kept only for the message
    const VehicleRecord vehicle = s.CurrentVehicle;
    const int mode = s.CurrentMode;

    FUZZ_CHECK(SaveLastState(s));
    s.CurrentVehicle = {};
    s.CurrentMode = NoMode;
    LoadLastState(s);
    FUZZ_CHECK(w.prompter.boxes.empty());
    std::string name = vehicle.Name, plate = vehicle.LicensePlate;
    for (std::string* t : {&name, &plate}) {
        for (char& c : *t) {
            if (c == '"') c = '\'';
        }
    }
    FUZZ_CHECK(s.CurrentVehicle.Name == name);
    FUZZ_CHECK(s.CurrentVehicle.LicensePlate == plate);
    FUZZ_CHECK(s.CurrentMode == mode);
    return 0;
}
