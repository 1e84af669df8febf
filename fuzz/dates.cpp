// Dates: any text either is no date or a date whose every written form reads
// back as the same date. The first byte picks the current year.

#include "FuzzSupport.h"

#include "platform/Dates.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int currentYear = 1950 + data[0];
    const std::string_view text = fuzz::Bytes(data + 1, size - 1);
    auto d = ParseDate(text, currentYear);
    FUZZ_CHECK(d.has_value() == IsDate(text, currentYear));
    if (!d) return 0;
    FUZZ_CHECK(d->ok());
    for (const char* pattern : {"m/d/yyyy", "mm/dd/yyyy", "mm-dd-yyyy"}) {
        FUZZ_CHECK(ParseDate(FormatDate(*d, pattern), currentYear) == d);
    }
    FUZZ_CHECK(ParseDate(CenturyForm(*d, currentYear), currentYear) == d);
    (void)FormatDate(*d, "m/d/yy");
    (void)DayCount(*d, Date{std::chrono::year{currentYear} / 1 / 1});
    return 0;
}
