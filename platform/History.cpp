/*
 * Keeps replaced data files as dated versions and thins them out by age. The name is the only
 * record of a version's time: VersionName writes it, ParseVersionName reads it back, and
 * ListVersions passes over whatever does not parse. Both ways of keeping a version get a free name
 * from NewVersionPath, which also makes the folders and refuses links. KeepVersion thins right
 * after writing; after KeepFileAsVersion that is left to the caller, through ThinVersions.
 */
#include "platform/History.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Tr.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>

#include <unistd.h>

namespace tukan {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Takes exactly `digits` decimal digits, with no sign or blank. On false `out` may hold part of a
// number, so it counts only after true. The callers ask for at most four digits, which keeps the
// sum well inside an int.
bool ReadNumber(std::string_view s, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

// Joins the wall clock's fields into a time without a zone; tm counts years from 1900 and months
// from 0. When the clocks go back, two moments an hour apart give the same value.
VersionTime LocalTime(system_clock::time_point when) {
    const std::time_t t = system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    const local_days day{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

// The leading zeros give each field a fixed place, which ParseVersionName relies on; a change of
// the format must be made in both.
std::string VersionName(VersionTime when) {
    const local_days day = floor<days>(when);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{when - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d.%02d.%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buf;
}

std::optional<VersionTime> ParseVersionName(std::string_view s) {
    int y, mo, d, h, mi, se;
    // The length is tested first, so the fixed positions up to 18 can be read without further
    // checks, and a field is used only after ReadNumber has filled it.
    if (s.size() < 19 || !ReadNumber(s, 0, 4, y) || s[4] != '-' || !ReadNumber(s, 5, 2, mo) || s[7] != '-' ||
        !ReadNumber(s, 8, 2, d) || s[10] != ' ' || !ReadNumber(s, 11, 2, h) || s[13] != '.' ||
        !ReadNumber(s, 14, 2, mi) || s[16] != '.' || !ReadNumber(s, 17, 2, se))
        return std::nullopt;
    // " (12)" has five characters, so 5 - 3 = 2 digits are read from position 2. " (1)" is
    // refused, since the first save of a second has the bare name.
    std::string_view rest = s.substr(19);
    if (!rest.empty()) {
        // " (2)", " (3)" ... for more saves in one second.
        int n = 0;
        // Never more than four digits: a save finds a free name below " (1000)".
        if (rest.size() < 4 || rest.size() > 7 || rest.substr(0, 2) != " (" || rest.back() != ')' ||
            !ReadNumber(rest, 2, rest.size() - 3, n) || n < 2)
            return std::nullopt;
    }
    // Digits alone would let 2025-02-30 through; ok() turns down days the calendar lacks.
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || se > 59) return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{se};
}

// Goes once from newest to oldest, and the first version met for a day or month takes its place,
// so the order of the input decides that the newest stays. The result has one entry for each
// version, at the same index.
std::vector<bool> VersionsToKeep(const std::vector<VersionTime>& newestFirst, VersionTime now) {
    std::vector<bool> keep(newestFirst.size(), false);
    std::set<int> weekDaysTaken; // days of the last week that keep a version already
    std::set<int> daysTaken;     // days since the epoch
    std::set<int> monthsTaken;   // year * 12 + month
    int keptThisWeek = 0;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const VersionTime t = newestFirst[i];
        // Negative for a version dated after `now`, as when the clock was set back; it then counts
        // among the last week's.
        const auto age = now - t;
        const local_days day = floor<days>(t);
        const int dayNumber = static_cast<int>(day.time_since_epoch().count());
        bool take;
        if (age < days{7}) {
            // Past the count, a busy week still keeps the newest of each of its days.
            take = keptThisWeek < kVersionsKept || !weekDaysTaken.count(dayNumber);
            // These days do not go into daysTaken, so the day on which the limit falls can keep
            // versions from both rules. At 14.00 on the 8th, one from 15.00 on the 1st is within
            // the week, and one from 10.00 that day is still the first in daysTaken.
            if (take) {
                ++keptThisWeek;
                weekDaysTaken.insert(dayNumber);
            }
        } else if (age < days{90}) {
            // insert gives true in `second` only when the day was not in the set yet.
            take = daysTaken.insert(dayNumber).second;
        } else {
            const year_month_day ymd{day};
            // Each month has a number of its own, across years too: December 2025 is 24312 and
            // January 2026 is 24313.
            take = monthsTaken.insert(static_cast<int>(ymd.year()) * 12 + static_cast<int>(unsigned(ymd.month())))
                       .second;
        }
        keep[i] = take;
    }
    return keep;
}

namespace {

// Whether `p` is a folder itself, not a link to one.
bool RealFolder(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the entry itself, not at its target. On an error the type is not
    // directory, so the answer is false.
    return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Makes a folder of the history where none is; a link or a file in its
// place is refused, so that nothing is ever written beyond the history.
void MakeRealFolder(const fs::path& p, const std::string& shown) {
    // Another program may make the folder between lstat and mkdir. mkdir then fails with EEXIST,
    // and the second round checks what now lies there instead of taking it for a folder.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) return;
            if (S_ISLNK(st.st_mode))
                throw Failure(err::PathFileAccess, shown + " is a link, and the history follows no links");
            throw Failure(err::PathNotFound, shown + " is a file, not a folder");
        }
        if (errno != ENOENT) throw Failure::FromErrno(errno);
        if (::mkdir(p.c_str(), 0777) == 0) return;
        if (errno != EEXIST) throw Failure::FromErrno(errno);
    }
    throw Failure(err::PathFileAccess);
}

} // namespace

fs::path VersionFolder(const fs::path& dataFolder, std::string_view fileName) {
    const fs::path history = dataFolder / kHistoryFolder;
    const std::string want = NameKey(fileName);
    std::error_code ec;
    std::vector<std::string> matches;
    if (RealFolder(history)) {
        // With `ec` a listing that fails does not throw: the loop ends, and the matches found so
        // far count.
        for (fs::directory_iterator it(history, ec), end; !ec && it != end; it.increment(ec)) {
            if (NameKey(it->path().filename().string()) == want && RealFolder(it->path())) {
                matches.push_back(it->path().filename().string());
            }
        }
    }
    if (matches.empty()) return history / std::string(fileName);
    // Several folders may match, and a directory lists them in no fixed order; sorting makes each
    // call choose the same one.
    std::sort(matches.begin(), matches.end());
    return history / matches.front();
}

std::vector<Version> ListVersions(const fs::path& dataFolder, std::string_view fileName) {
    std::vector<Version> out;
    const fs::path folder = VersionFolder(dataFolder, fileName);
    // What a link leads to is no version of ours.
    if (!RealFolder(dataFolder / kHistoryFolder) || !RealFolder(folder)) return out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The name first: most entries of a long history need no look at the file then.
        auto when = ParseVersionName(it->path().filename().native());
        if (!when) continue;
        // The folder's listing tells a file from a link mostly; only where it
        // does not is the entry looked at, never followed.
        std::error_code sec;
        // An entry whose kind cannot be found out is passed over as well, so thinning never
        // removes it.
        if (it->is_symlink(sec) || sec || !it->is_regular_file(sec) || sec) continue;
        out.push_back({it->path(), *when});
    }
    std::sort(out.begin(), out.end(), [](const Version& a, const Version& b) {
        if (a.when != b.when) return a.when > b.when;
        // " (3)" was saved after " (2)", and both after the bare name.
        const std::string an = a.path.filename().string(), bn = b.path.filename().string();
        // The longer name has the higher number: " (10)" must come before " (9)", which a
        // comparison of the text alone would turn round.
        if (an.size() != bn.size()) return an.size() > bn.size();
        return an > bn;
    });
    return out;
}

namespace {

// A free name in the file's history folder (made if missing) for a version replaced at `when`.
fs::path NewVersionPath(const fs::path& dataFolder, std::string_view fileName, VersionTime when) {
    const fs::path folder = VersionFolder(dataFolder, fileName);
    // The outer folder comes first, since mkdir makes one level only. Both are checked before a
    // name is looked for inside.
    MakeRealFolder(dataFolder / kHistoryFolder, kHistoryFolder);
    MakeRealFolder(folder, std::string(kHistoryFolder) + "/" + folder.filename().string());
    const std::string base = VersionName(when);
    fs::path target = folder / base;
    std::error_code ec;
    // A link that leads nowhere still takes up its name here. A status that cannot be read counts
    // as taken too, so the search then ends in the throw. " (1000)" is the last name tried.
    for (int n = 2; fs::symlink_status(target, ec).type() != fs::file_type::not_found; ++n) {
        if (n > 1000) throw Failure(err::TooManyFiles);
        target = folder / (base + " (" + std::to_string(n) + ")");
    }
    return target;
}

} // namespace

void ThinVersions(const fs::path& dataFolder, std::string_view fileName, VersionTime now) {
    std::vector<Version> versions = ListVersions(dataFolder, fileName);
    std::vector<VersionTime> times;
    // Filled in the order of `versions`, newest first, so that keep[i] speaks for versions[i].
    for (const Version& v : versions) times.push_back(v.when);
    const std::vector<bool> keep = VersionsToKeep(times, now);
    std::error_code ec;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        if (!keep[i]) fs::remove(versions[i].path, ec);
    }
}

void KeepVersion(const fs::path& dataFolder, std::string_view fileName, const std::string& bytes, VersionTime when) {
    // Written before thinning, so a failed write throws while the older versions are all still
    // there.
    WriteFileAtomically(NewVersionPath(dataFolder, fileName, when), bytes);
    ThinVersions(dataFolder, fileName, when);
}

fs::path KeepFileAsVersion(const fs::path& dataFolder, std::string_view fileName, const fs::path& current,
                           VersionTime when, bool mayLink) {
    const fs::path target = NewVersionPath(dataFolder, fileName, when);
    // Both names then lead to the same file, so `mayLink` suits only a save that puts a new file
    // in place by renaming. Writing into the old file would change the kept version with it.
    // Whatever the reason a link fails, the copy is tried.
    if (mayLink && ::link(current.c_str(), target.c_str()) == 0) return target;
    // No hard links here (another file system, FAT, a share): a copy.
    WriteFileAtomically(target, ReadFileAt(current));
    return target;
}

std::string HistoryTroubleMessage(const std::string& fileName, const fs::path& folder, const Failure& why) {
    return Fill(Tr("History", "%1 was saved, but the version it replaced could not be kept in the history folder %2: "
                              "%3 (Error #%4).\rThe file itself is saved; only the version it replaced is missing "
                              "from the history."),
                {fileName, ShownFolder(folder), why.Text(), SignedNumber(why.Number())});
}

std::string HistoryTroubleMessage(const std::vector<std::string>& fileNames, const fs::path& historyFolder,
                                  const Failure& why) {
    std::string names;
    for (const std::string& name : fileNames) names += (names.empty() ? "" : ", ") + name;
    return Fill(Tr("History", "These files were saved, but the versions they replaced could not be kept in the "
                              "history folder %1: %2 (Error #%3).\r%4\rThe files themselves are saved; only the "
                              "versions they replaced are missing from the history."),
                {ShownFolder(historyFolder), why.Text(), SignedNumber(why.Number()), names});
}

} // namespace tukan
