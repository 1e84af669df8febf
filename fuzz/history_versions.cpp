// The history's readers: any name reads as a version's time or as none, and
// a time's name reads back as that time; any two files compared as versions
// account for every row of each, and one compared with itself differs in
// nothing; thinning any set of times keeps the newest and one of each old
// month.

#include "FuzzSupport.h"

#include "history/VersionsLogic.h"
#include "platform/History.h"

#include <set>

using namespace tukan;

namespace {

void CheckCompare(const VersionedFile& file, const std::string& a, const std::string& b) {
    const std::vector<RecordRow> version = RowsOf(file, a, 2026);
    const std::vector<RecordRow> current = RowsOf(file, b, 2026);
    const RowChanges changes = CompareRows(version, current);
    // Each row of the version is kept, removed or changed, each row now kept, added or changed.
    FUZZ_CHECK(changes.removed.size() + changes.changed.size() <= version.size());
    FUZZ_CHECK(changes.added.size() + changes.changed.size() <= current.size());
    FUZZ_CHECK(version.size() - changes.removed.size() == current.size() - changes.added.size());
    FUZZ_CHECK(changes.None() == (version == current));
    FUZZ_CHECK(CompareRows(version, version).None());
    FUZZ_CHECK(!ChangesSummary(changes).empty());
    FUZZ_CHECK(!ChangesText(changes).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view bytes = fuzz::Bytes(data, size);

    // The first line as a version's name.
    const std::string_view name = bytes.substr(0, std::min(bytes.find('\n'), bytes.size()));
    if (const auto when = ParseVersionName(name)) {
        const std::string again = VersionName(*when);
        FUZZ_CHECK(ParseVersionName(again) == when);
        FUZZ_CHECK(name.substr(0, again.size()) == again);
        FUZZ_CHECK(!WhenText(*when).empty());
    }

    // The rest as two files, split at the first NUL.
    const std::string_view rest = bytes.substr(std::min(name.size() + 1, bytes.size()));
    const std::size_t cut = std::min(rest.find('\0'), rest.size());
    const std::string a(rest.substr(0, cut));
    const std::string b(rest.substr(std::min(cut + 1, rest.size())));
    CheckCompare({"ABC123.1DT", VersionedFile::Kind::Table}, a, b);
    CheckCompare({"TUKAN1VS.DAT", VersionedFile::Kind::VehicleList}, a, b);

    // Every four bytes a version's age in minutes, newest first.
    const VersionTime now = std::chrono::local_days{std::chrono::year{2026} / 12 / 25} + std::chrono::hours{12};
    std::vector<std::uint32_t> ages;
    for (std::size_t i = 0; i + 4 <= size && ages.size() < 4000; i += 4)
        ages.push_back((std::uint32_t{data[i]} | std::uint32_t{data[i + 1]} << 8 | std::uint32_t{data[i + 2]} << 16) %
                       (60u * 24 * 3000));
    std::sort(ages.begin(), ages.end());
    std::vector<VersionTime> times;
    for (std::uint32_t m : ages) times.push_back(now - std::chrono::minutes{m});
    const std::vector<bool> keep = VersionsToKeep(times, now);
    FUZZ_CHECK(keep.size() == times.size());
    if (!keep.empty()) FUZZ_CHECK(keep[0]);
    std::set<int> oldMonths, keptMonths;
    std::size_t keptOld = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (now - times[i] < std::chrono::days{90}) continue;
        const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(times[i])};
        const int month = static_cast<int>(ymd.year()) * 12 + static_cast<int>(unsigned(ymd.month()));
        oldMonths.insert(month);
        if (keep[i]) {
            keptMonths.insert(month);
            ++keptOld;
        }
    }
    FUZZ_CHECK(keptMonths == oldMonths);
    FUZZ_CHECK(keptOld == oldMonths.size());
    return 0;
}
