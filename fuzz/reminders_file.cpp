// A vehicle's reminders file: any bytes read without a fault; what was read,
// written and read again is the same list, and a damaged file is kept as a
// backup before it is replaced.

#include "FuzzSupport.h"

#include "reminders/RemindersFile.h"

using namespace tukan;
using namespace tukan::reminders;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    RemindersRead read = ParseReminders(bytes, 2026);
    const std::string text = RemindersText(read.List);
    RemindersRead again = ParseReminders(text, 2026);
    FUZZ_CHECK(!again.Error);
    FUZZ_CHECK(again.List.size() == read.List.size());
    FUZZ_CHECK(RemindersText(again.List) == text);

    fuzz::World w;
    w.Put("ABC123.RMD", bytes);
    VehicleReminders v = ReadReminders(w.files, "ABC123", 2026);
    FUZZ_CHECK(v.Damaged == read.Error.has_value());
    FUZZ_CHECK(WriteReminders(*w.state, v));
    if (read.Error) FUZZ_CHECK(w.files.Read("ABC123.RMD.bak") == bytes);
    FUZZ_CHECK(w.files.Read("ABC123.RMD") == text);
    return 0;
}
