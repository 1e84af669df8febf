// The selection grid's widths file: any bytes read without a fault, within
// the bounds, and widths written read back the same.

#include "FuzzSupport.h"

#include "vehicles/VehicleList.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World w;
    w.Put(kSelectionWidthsFile, fuzz::Bytes(data, size));
    const auto widths = ReadSelectionWidths(w.files);
    if (!widths) return 0;
    FUZZ_CHECK((*widths)[1] >= 6 && (*widths)[1] <= 36);
    for (int c = 2; c <= 4; ++c) FUZZ_CHECK((*widths)[c] >= 3 && (*widths)[c] <= 15);
    FUZZ_CHECK(WriteSelectionWidths(w.files, *widths));
    FUZZ_CHECK(ReadSelectionWidths(w.files) == widths);
    return 0;
}
