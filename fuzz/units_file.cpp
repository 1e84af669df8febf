// The per-vehicle units file: any bytes read without a fault, giving either
// the default vehicle with a message or units that write and read back as
// themselves; the figures and dates of those units show and read back.

#include "FuzzSupport.h"

#include "units/UnitsFile.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World w;
    w.Put(UnitsFileName("ABC123"), fuzz::Bytes(data, size));
    const VehicleUnits units = ReadVehicleUnits(w.files, w.prompter, "ABC123");
    const auto parsed = ParseUnitsFile(fuzz::Bytes(data, size));
    if (!parsed) {
        FUZZ_CHECK(units.IsDefault());
        FUZZ_CHECK(w.prompter.boxes.size() == 1);
        return 0;
    }
    FUZZ_CHECK(*parsed == units);
    FUZZ_CHECK(w.prompter.boxes.empty());
    FUZZ_CHECK(WriteVehicleUnits(w.files, w.prompter, "ABC123", units));
    FUZZ_CHECK(ReadVehicleUnits(w.files, w.prompter, "ABC123") == units);
    FUZZ_CHECK(w.prompter.boxes.empty());

    const std::string typed = ShowMarks("1,234.5", units.mark);
    FUZZ_CHECK(ReadTypedNumber(typed, units.mark) == std::optional<std::string>("1,234.5"));
    const std::string shown = ShowDate("2/29/24", units.dates, 2026);
    FUZZ_CHECK(ReadTypedDate(shown, units.dates, 2026) == Date{std::chrono::year{2024} / 2 / 29});
    return 0;
}
