// The graphing program's exchange file: any bytes are read or refused with
// their error without a fault; what was read, written again by the main
// program's hand-off, reads back the same.

#include "FuzzSupport.h"

#include "graph/GraphData.h"
#include "output/Graphs.h"
#include "platform/Failure.h"

using namespace tukan;

namespace {
std::string Unquoted(std::string t) {
    for (char& c : t) {
        if (c == '"') c = '\'';
    }
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World w;
    w.Put(kExchangeFileName, fuzz::Bytes(data, size));
    GraphVehicle g;
    try {
        g = ReadExchangeFile(w.files);
    } catch (const Failure& f) {
        FUZZ_CHECK(f.Number() == err::InputPastEnd || f.Number() == err::BadFileName);
        return 0;
    }
    FUZZ_CHECK(g.vehicle.LicensePlate.empty() || IsSafePlate(g.vehicle.LicensePlate));
    FUZZ_CHECK(g.colour <= 0xFFFFFF);

    AppState& s = *w.state;
    s.CurrentVehicle = g.vehicle;
    s.TableColour = g.colour;
    w.files.Write(kExchangeFileName, ExchangeRecord(s));
    const GraphVehicle again = ReadExchangeFile(w.files);
    FUZZ_CHECK(again.vehicle.LicensePlate == g.vehicle.LicensePlate);
    FUZZ_CHECK(again.vehicle.Name == Unquoted(g.vehicle.Name));
    FUZZ_CHECK(again.vehicle.StartDate == Unquoted(g.vehicle.StartDate));
    FUZZ_CHECK(again.vehicle.StartMileage == Unquoted(g.vehicle.StartMileage));
    FUZZ_CHECK(again.colour == g.colour);
    return 0;
}
