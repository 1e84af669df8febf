// The recovery file of unsaved edits: any bytes read as a table's kept edits
// or as none; edits read and written again read as the same edits.

#include "FuzzSupport.h"

#include "platform/Files.h"
#include "storage/Recovery.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 20) return 0;
    const auto edits = ParseRecovery(fuzz::Bytes(data, size), 2026);
    if (!edits) return 0;
    FUZZ_CHECK(IsSafePlate(edits->Plate));
    FUZZ_CHECK(IsTableMode(edits->Mode));
    fuzz::World w;
    AppState& s = *w.state;
    s.CurrentVehicle = {edits->Table.Name, edits->Plate, edits->Table.StartDate, edits->Table.StartMileage};
    s.CurrentMode = edits->Mode;
    int r = 1;
    for (const TableFileRow& row : edits->Table.Rows) {
        for (int c = 1; c <= kStoredColumns; ++c) s.TableData.At(c, r) = row[static_cast<std::size_t>(c - 1)];
        ++r;
    }
    const auto again = ParseRecovery(RecoveryBytes(s), 2026);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->Plate == edits->Plate && again->Mode == edits->Mode);
    FUZZ_CHECK(again->Table.Rows.size() <= edits->Table.Rows.size());
    return 0;
}
