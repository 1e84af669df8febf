#include "platform/Files.h"
#include "platform/Characters.h"

#include "platform/Tr.h"

#include "platform/Failure.h"
#include "platform/History.h"
#include "platform/Prompter.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>
#include <cstdio>
#include <vector>

namespace tukan {

namespace fs = std::filesystem;

namespace {

// 256 MiB, or 268435456 bytes; exactly this many are still accepted.
constexpr std::size_t kMaxReadBytes = 256u << 20;

[[noreturn]] void ThrowErrno(int e) { throw Failure::FromErrno(e); }

// Whether the file's change time lies well over a clock tick back: a change
// after it would carry another time.
bool ChangedTicksAgo(const struct stat& st) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const std::int64_t ns = (static_cast<std::int64_t>(now.tv_sec) - st.st_ctim.tv_sec) * 1000000000 +
                            (now.tv_nsec - st.st_ctim.tv_nsec);
    return ns > 50'000'000;
}

// FNV-1a over eight bytes at a time, in four lanes of 32 bytes so that no
// multiplication waits for the one before, then the rest: enough to tell one
// content from another, and quick over a whole table (a save hashes it twice).
std::uint64_t Hash(std::string_view data) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    auto mix = [](std::uint64_t h, std::uint64_t word) {
        h ^= word;
        h *= kPrime;
        return h ^ (h >> 29);
    };
    auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, data.data() + at, 8);
        return w;
    };
    std::uint64_t h = 1469598103934665603ull, h1 = 0x9e3779b97f4a7c15ull, h2 = 0xc2b2ae3d27d4eb4full,
                  h3 = 0x165667b19e3779f9ull;
    std::size_t i = 0;
    for (; i + 32 <= data.size(); i += 32) {
        h = mix(h, word(i));
        h1 = mix(h1, word(i + 8));
        h2 = mix(h2, word(i + 16));
        h3 = mix(h3, word(i + 24));
    }
    h = mix(mix(mix(h, h1), h2), h3);
    for (; i + 8 <= data.size(); i += 8) h = mix(h, word(i));
    for (; i < data.size(); ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= kPrime;
    }
    return h ^ data.size();
}

} // namespace

FileSystem::FileSystem(fs::path folder) : folder_(std::move(folder)) {}

// nth counts the calls of Check for this op from now on: 1 fails the next one. The fault is used
// up once it fires, and a new one for the same op replaces the old.
void FileSystem::FailAt(Op op, int nth, int errnoValue) { faults_[op] = Fault{nth, errnoValue}; }

void FileSystem::Check(Op op) const {
    auto it = faults_.find(op);
    if (it == faults_.end()) return;
    if (--it->second.remaining == 0) {
        int e = it->second.errnoValue;
        faults_.erase(it);
        ThrowErrno(e);
    }
}

fs::path FileSystem::Resolve(std::string_view name) const {
    // A bare name only: anything that could leave the folder is refused.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos ||
        name == "." || name == "..") {
        throw Failure(err::BadFileName);
    }
    // The exact spelling wins, so of two names that differ only in case the one asked for is
    // taken.
    fs::path exact = folder_ / std::string(name);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    std::string want = NameKey(name);
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (NameKey(entry) == want) matches.push_back(entry);
    }
    // Nothing matches, so the name as given becomes the path, which is how a new file gets its
    // spelling.
    if (matches.empty()) return exact;
    // Directory order is unspecified; sorting makes several matches give the same file on repeated
    // calls.
    std::sort(matches.begin(), matches.end());
    return folder_ / matches.front();
}

bool FileSystem::Exists(std::string_view name) const {
    fs::path p = Resolve(name);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        // try_emplace leaves an earlier record alone, so a file read before and now gone keeps its
        // known content.
        if (errno == ENOENT || errno == ENOTDIR) {
            // A file found missing counts as seen: one made meanwhile is a change.
            seen_.try_emplace(NameKey(p.filename().string()), Seen{});
            return false;
        }
        ThrowErrno(errno);
    }
    return S_ISREG(st.st_mode);
}

namespace {

// Closes a file however the reading of it ends.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

} // namespace

bool FileSystem::ReadAll(int fd, std::size_t limit, std::string& data) const {
    char buf[65536];
    for (;;) {
        Check(Op::Read);
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            ThrowErrno(errno);
        }
        if (got == 0) return true;
        // The limit holds on what is read, whatever the size said.
        if (data.size() + static_cast<std::size_t>(got) > limit) return false;
        data.append(buf, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> FileSystem::FileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

std::string FileSystem::Read(std::string_view name) const {
    Check(Op::Open);
    fs::path p = Resolve(name);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno);
    FdCloser closer{fd};
    struct stat before {};
    const bool stamped = ::fstat(fd, &before) == 0;
    std::string data;
    if (!ReadAll(fd, kMaxReadBytes, data)) throw Failure(err::OutOfMemory);
    Seen read;
    struct stat st {};
    const std::string key = NameKey(p.filename().string());
    read.hash = Hash(data);
    if (::fstat(fd, &st) == 0) {
        read.exists = true;
        read.size = static_cast<std::uintmax_t>(st.st_size);
        read.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        // Untouched while it was read, and last changed longer ago than a
        // clock tick (a kernel may stamp two changes of one tick alike): what
        // it held counts as looked at, so a save need not read it again to
        // tell whether it changed.
        if (stamped && StampOf(before) == StampOf(st) && data.size() == read.size && ChangedTicksAgo(st))
            looked_[key] = {StampOf(st), read.hash};
    }
    seen_[key] = read;
    return data;
}

// Asks the system unless actAs_ stands in for the user. Then one class of bits decides, as in
// POSIX: with mode 0464 the owner may not write, although the group may.
bool FileSystem::MayWrite(const fs::path& path, unsigned owner, unsigned group, unsigned mode) const {
    if (!actAs_) {
        if (::access(path.c_str(), W_OK) == 0) return true;
        if (errno == EACCES) return false;
        ThrowErrno(errno);
    }
    if (actAs_->uid == 0) return true;
    if (actAs_->uid == owner) return (mode & S_IWUSR) != 0;
    if (actAs_->gid == group) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

namespace {

// Makes a rename inside `folder` durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is done all the same.
    if (r != 0 && e == EIO) ThrowErrno(e);
}

// A temporary file beside `target`, flushed to disk and renamed into place
// with `mode`; `check` is called before each step (the test seam).
void ReplaceAtomically(const fs::path& target, const std::string& data, mode_t mode,
                       const std::function<void(FileSystem::Op)>& check) {
    using Op = FileSystem::Op;
    // The temporary file must lie in the target's own folder, since rename cannot cross file
    // systems.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    check(Op::Open);
    std::string tmpl = (folder / (std::string(kSaveTempPrefix) + "XXXXXX")).string();
    // mkstemp writes the chosen name into its argument, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    int fd = ::mkstemp(tmpName.data());
    if (fd < 0) ThrowErrno(errno);
    const std::string tmpPath(tmpName.data());
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmpPath.c_str());
        ThrowErrno(e);
    };
    auto failWith = [&](const Failure& f) {
        ::close(fd);
        ::unlink(tmpPath.c_str());
        throw f;
    };
    // mkstemp creates the file for its owner only; fchmod sets the wanted mode, untouched by the
    // umask.
    if (::fchmod(fd, mode) != 0) fail(errno);

    std::size_t done = 0;
    // Empty data still goes round once, so that the check for Write runs; the break then ends the
    // loop. After a short write the next round continues at done.
    while (done < data.size() || data.empty()) {
        try {
            check(Op::Write);
        } catch (const Failure& f) {
            failWith(f);
        }
        if (data.empty()) break;
        ssize_t put = ::write(fd, data.data() + done, data.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(put);
    }
    try {
        check(Op::Flush);
    } catch (const Failure& f) {
        failWith(f);
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmpPath.c_str());
        ThrowErrno(e);
    }
    // The descriptor is closed by now, so fail and failWith, which would close it again, no longer
    // apply.
    try {
        check(Op::Rename);
    } catch (...) {
        ::unlink(tmpPath.c_str());
        throw;
    }
    if (::rename(tmpPath.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(tmpPath.c_str());
        ThrowErrno(e);
    }
    // The target already has its new content; a failure from here on means only that the rename
    // may not survive a crash.
    check(Op::SyncFolder);
    SyncFolder(folder);
}

mode_t NewFileMode() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string ReadFileAt(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno);
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ThrowErrno(e);
        }
        if (got == 0) break;
        data.append(buf, static_cast<std::size_t>(got));
        if (data.size() > kMaxReadBytes) {
            ::close(fd);
            throw Failure(err::OutOfMemory);
        }
    }
    ::close(fd);
    return data;
}

void RemoveStaleSaveFiles(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> folders{folder};
    // Only the history's own folders: a link there leads out of the data folder.
    auto realFolder = [](const fs::path& p) {
        std::error_code sec;
        return fs::symlink_status(p, sec).type() == fs::file_type::directory;
    };
    if (realFolder(folder / kHistoryFolder)) {
        for (fs::directory_iterator it(folder / kHistoryFolder, ec), end; !ec && it != end; it.increment(ec)) {
            if (realFolder(it->path())) folders.push_back(it->path());
        }
    }
    for (const fs::path& f : folders) {
        for (fs::directory_iterator it(f, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(kSaveTempPrefix, 0) != 0) continue;
            struct stat st {};
            if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
            ::unlink(it->path().c_str());
        }
    }
}

void WriteFileAtomically(const fs::path& target, const std::string& data) {
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
    ReplaceAtomically(target, data, mode, [](FileSystem::Op) {});
}

FileSystem::Stamp FileSystem::StampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uintmax_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

bool FileSystem::Holds(const fs::path& path, const struct stat& st, const std::string& data,
                       std::uint64_t hash) const {
    if (static_cast<std::uintmax_t>(st.st_size) != data.size()) return false;
    if (auto it = looked_.find(NameKey(path.filename().string())); it != looked_.end() && it->second.first == StampOf(st))
        return it->second.second == hash;
    return ReadFileAt(path) == data;
}

FileSystem::Seen FileSystem::Look(const fs::path& path) const {
    Seen now;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return now;
    now.exists = true;
    now.size = static_cast<std::uintmax_t>(st.st_size);
    now.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // A file looked at just before (a save asks whether it changed, then
    // writes) and not touched since is not read again: any write changes
    // its change time.
    const Stamp stamp = StampOf(st);
    const std::string key = NameKey(path.filename().string());
    if (auto it = looked_.find(key); it != looked_.end() && it->second.first == stamp) {
        now.hash = it->second.second;
        return now;
    }
    now.hash = Hash(ReadFileAt(path));
    looked_[key] = {stamp, now.hash};
    return now;
}

bool FileSystem::ChangedOutside(std::string_view name) const {
    const fs::path p = Resolve(name);
    auto it = seen_.find(NameKey(p.filename().string()));
    if (it == seen_.end()) return false;
    const Seen now = Look(p);
    // A file removed outside holds nothing a save could overwrite.
    if (!now.exists) return false;
    // The time is left out: a file merely touched, or rewritten with the same bytes, is not a
    // change. One that was missing when looked for and exists now is.
    return !it->second.exists || now.size != it->second.size || now.hash != it->second.hash;
}

std::uint64_t BytesHash(std::string_view data) { return Hash(data); }

std::uint64_t FileSystem::ContentHash(std::string_view name) const {
    const Seen now = Look(Resolve(name));
    return now.exists ? now.hash : 0;
}

// Accepts the present content as known, so that a guarded Write goes through again until the file
// next changes.
void FileSystem::TakeAsSeen(std::string_view name) {
    const fs::path p = Resolve(name);
    seen_[NameKey(p.filename().string())] = Look(p);
}

bool FileSystem::StillHolds(std::string_view name, const std::string& bytes) const {
    const fs::path p = Resolve(name);
    const std::string key = NameKey(p.filename().string());
    const auto seen = seen_.find(key);
    const auto looked = looked_.find(key);
    if (seen == seen_.end() || looked == looked_.end() || !seen->second.exists) return false;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(StampOf(st) == looked->second.first)) return false;
    if (static_cast<std::uintmax_t>(st.st_size) != bytes.size() || seen->second.size != bytes.size()) return false;
    const std::uint64_t hash = Hash(bytes);
    return looked->second.second == hash && seen->second.hash == hash;
}

void FileSystem::SetReadOnly(std::string reason, std::vector<std::string> stillWritten) {
    readOnly_ = std::move(reason);
    for (auto& n : stillWritten) n = NameKey(n);
    stillWritten_ = std::move(stillWritten);
}

// Either predicate may be empty: without kept, Write stores no old versions; without guarded, it
// does not look for outside changes.
void FileSystem::KeepHistory(std::function<bool(std::string_view)> kept, std::function<bool(std::string_view)> guarded,
                             std::function<std::chrono::system_clock::time_point()> now) {
    kept_ = std::move(kept);
    guarded_ = std::move(guarded);
    now_ = now ? std::move(now) : [] { return std::chrono::system_clock::now(); };
}

void FileSystem::OnHistoryTrouble(std::function<void(const std::vector<HistoryTrouble>&)> tell) {
    tellTrouble_ = std::move(tell);
}

FileSystem::SaveGroup::SaveGroup(FileSystem& files) : files_(files) { ++files_.saveGroups_; }

FileSystem::SaveGroup::~SaveGroup() {
    if (--files_.saveGroups_ > 0 || files_.heldTroubles_.empty()) return;
    const std::vector<HistoryTrouble> troubles = std::move(files_.heldTroubles_);
    files_.heldTroubles_.clear();
    try {
        if (files_.tellTrouble_) files_.tellTrouble_(troubles);
    } catch (...) {
        // A message that cannot be shown must not end the program from a destructor.
    }
}

bool FileSystem::MayRead(unsigned owner, unsigned group, unsigned mode) const {
    // Without the seam the open itself has decided.
    if (!actAs_ || actAs_->uid == 0) return true;
    if (actAs_->uid == owner) return (mode & S_IRUSR) != 0;
    if (actAs_->gid == group) return (mode & S_IRGRP) != 0;
    return (mode & S_IROTH) != 0;
}

// Takes a path as it stands, without Resolve, and leaves no record in seen_. A wrong kind or size
// comes back as a refusal; system errors are thrown.
FileSystem::OutsideRead FileSystem::ReadAt(const fs::path& path, std::size_t limit) const {
    OutsideRead out;
    Check(Op::Open);
    // Not blocking: a pipe without a writer would hold the open forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) ThrowErrno(errno);
    FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) ThrowErrno(errno);
    if (!S_ISREG(st.st_mode)) {
        out.refusal = OutsideRead::Refusal::NotRegular;
        return out;
    }
    if (!MayRead(st.st_uid, st.st_gid, st.st_mode)) ThrowErrno(EACCES);
    if (!ReadAll(fd, limit, out.bytes)) {
        out.bytes.clear();
        out.refusal = OutsideRead::Refusal::TooLarge;
    }
    return out;
}

void FileSystem::Write(std::string_view name, const std::string& data) {
    fs::path target = Resolve(name);
    const std::string fileName = target.filename().string();
    const std::string key = NameKey(fileName);
    if (readOnly_ && std::find(stillWritten_.begin(), stillWritten_.end(), key) == stillWritten_.end())
        throw Failure(err::PermissionDenied, *readOnly_);
    if (beforeWrite_) beforeWrite_();
    // The rename below would replace a write-protected file: the folder's
    // permission decides a rename, not the file's own.
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing && S_ISREG(st.st_mode) && !MayWrite(target, st.st_uid, st.st_gid, st.st_mode)) {
        ThrowErrno(EACCES);
    }
    if (guarded_ && guarded_(fileName) && ChangedOutside(fileName)) {
        throw Failure(err::PathFileAccess,
                      fileName + " was changed by another program after Tukan read it, so it was not replaced");
    }
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    const mode_t mode = replacing ? (st.st_mode & 07777) : NewFileMode();
    // A history that cannot keep the old file never stops the save: the
    // user's data comes first, and the trouble is told once it is written.
    std::optional<HistoryTrouble> trouble;
    std::optional<fs::path> version;
    VersionTime when{};
    const std::uint64_t hash = Hash(data);
    // A save that changes nothing has nothing to keep.
    if (replacing && S_ISREG(st.st_mode) && kept_ && kept_(fileName) && !Holds(target, st, data, hash)) {
        when = LocalTime(now_());
        bool mayLink = true;
        try {
            Check(Op::Link);
        } catch (const Failure&) {
            mayLink = false; // the seam's file system without hard links
        }
        try {
            version = KeepFileAsVersion(folder_, fileName, target, when, mayLink);
        } catch (...) {
            trouble = HistoryTrouble{fileName, VersionFolder(folder_, fileName), CurrentFailure()};
        }
    }
    // Thinning reads and writes nothing of the file: it removes the versions
    // no longer kept while the file is written and flushed, which is where a
    // save waits for the disk. The version just kept is the newest, so it stays.
    std::thread thinning;
    if (version) {
        thinning = std::thread([folder = folder_, fileName, when] {
            try {
                ThinVersions(folder, fileName, when);
            } catch (...) {
                // A version that cannot be thinned out stays.
            }
        });
    }
    struct Join {
        std::thread& thread;
        ~Join() {
            if (thread.joinable()) thread.join();
        }
    } join{thinning};
    try {
        ReplaceAtomically(target, data, mode, [this](Op op) { Check(op); });
    } catch (...) {
        if (thinning.joinable()) thinning.join();
        // The old file stays, and so does its version, as a copy of its own:
        // a link would share the file another program may change in place.
        if (version) {
            struct stat kept {};
            if (::stat(version->c_str(), &kept) == 0 && kept.st_ino == st.st_ino && kept.st_dev == st.st_dev) {
                try {
                    WriteFileAtomically(*version, ReadFileAt(target));
                } catch (const Failure&) {
                    std::error_code ec;
                    fs::remove(*version, ec);
                }
            }
        }
        throw;
    }
    // The link was made before the new file was flushed, so a journalling
    // file system wrote it with that flush: its folder needs no sync of its own.
    if (thinning.joinable()) thinning.join();
    Seen written;
    struct stat now {};
    if (::stat(target.c_str(), &now) == 0) {
        written.exists = true;
        written.size = static_cast<std::uintmax_t>(now.st_size);
        written.mtimeNs = static_cast<std::int64_t>(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec;
        written.hash = hash;
        // The next save need not read back what this one wrote.
        looked_[key] = {StampOf(now), hash};
    }
    seen_[key] = written;
    if (trouble && saveGroups_ > 0) {
        heldTroubles_.push_back(std::move(*trouble));
    } else if (trouble && tellTrouble_) {
        tellTrouble_({*trouble});
    }
}

void FileSystem::ReplaceMerged(std::string_view name, const std::string& data) {
    const std::string key = NameKey(Resolve(name).filename().string());
    std::optional<Seen> was;
    if (auto it = seen_.find(key); it != seen_.end()) was = it->second;
    auto guarded = std::move(guarded_);
    guarded_ = nullptr;
    auto putBack = [&] {
        guarded_ = std::move(guarded);
        if (was) {
            seen_[key] = *was;
        } else {
            seen_.erase(key);
        }
    };
    try {
        Write(name, data);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

void FileSystem::Remove(std::string_view name) {
    fs::path target = Resolve(name);
    if (readOnly_) throw Failure(err::PermissionDenied, *readOnly_);
    if (beforeWrite_) beforeWrite_();
    Check(Op::Write);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
}

bool FileExists(const FileSystem& files, Prompter& prompter, std::string_view name) {
    try {
        return files.Exists(name);
    } catch (const Failure& f) {
        Tell(prompter, Fill(Tr("Platform", "Error accessing file `%1': %2 (Error #%3)"),
                            {std::string(name), f.Text(), SignedNumber(f.Number())}));
        return false;
    }
}

bool IsSafePlate(std::string_view plate) {
    if (plate.empty()) return false;
    for (char c : plate) {
        if (!IsLetterOrDigit(c)) return false;
    }
    return true;
}

std::string ShownFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    if (ec) p = folder;
    return p.lexically_normal().string();
}

std::string NameKey(std::string_view fileName) { return AsciiLower(fileName); }

} // namespace tukan
