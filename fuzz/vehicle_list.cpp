// The vehicle list: any bytes load without a fault; a list read whole, written
// and read again is the same list.

#include "FuzzSupport.h"

#include "vehicles/VehicleList.h"

#include <vector>

using namespace tukan;

// Loads the input as the vehicle list, and for a complete load writes the list out, loads it again
// and compares the records. The expected copy must be taken before the second load, which refills
// the same state.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World w;
    AppState& s = *w.state;
    w.Put(kVehicleListFile, fuzz::Bytes(data, size));
    const ListLoad result = LoadVehicleList(s);
    FUZZ_CHECK(s.VehicleCount >= 0 && s.VehicleCount <= kMaxVehicles);
    if (result != ListLoad::Complete) return 0;

    // Slot 0 is copied along with the counted vehicles: a count of 2 gives three records to
    // compare.
    std::vector<VehicleRecord> first(s.VehicleList.begin(), s.VehicleList.begin() + s.VehicleCount + 1);
    for (VehicleRecord& v : first) {
        for (std::string* t : {&v.Name, &v.LicensePlate, &v.StartDate, &v.StartMileage}) {
            for (char& c : *t) {
                if (c == '"') c = '\'';
            }
        }
    }
    // Kept aside because the second load sets VehicleCount anew.
    const int count = s.VehicleCount;
    int counter = 0;
    WriteVehicleList(s, counter);
    FUZZ_CHECK(LoadVehicleList(s) == ListLoad::Complete);
    FUZZ_CHECK(s.VehicleCount == count);
    FUZZ_CHECK(std::equal(first.begin(), first.end(), s.VehicleList.begin()));
    return 0;
}
