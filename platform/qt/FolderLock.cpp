/*
 * Keeps a data folder to one writing program through a lock file that names its holder. Acquire
 * creates the file, or judges the one it finds and removes it if left behind; BeforeWrite then
 * confirms the hold ahead of each write, and Release deletes the file. The file on disk decides,
 * not held_ alone: it is read again and compared with me_ before it is refreshed or deleted.
 */
#include "platform/qt/FolderLock.h"

#include "platform/Files.h"

#include <QByteArray>
#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

namespace tukan {

namespace fs = std::filesystem;

namespace {

// Only ENOENT counts as absent. A file that is there but cannot be opened gives exists = true and
// no text, and so does a symbolic link, which O_NOFOLLOW refuses. O_NONBLOCK keeps a pipe of that
// name from blocking the open.
std::string ReadSmall(const fs::path& p, bool& exists) {
    exists = false;
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        exists = errno != ENOENT;
        return "";
    }
    exists = true;
    std::string data;
    char buf[4096];
    ssize_t got;
    while (data.size() < 8192 && (got = ::read(fd, buf, sizeof buf)) > 0) data.append(buf, static_cast<std::size_t>(got));
    ::close(fd);
    return data;
}

std::string ProcessName(long long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

bool Running(const LockHolder& h) {
    if (h.Pid <= 0 || h.Pid > 0x7fffffff) return false;
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does,
    // under another user.
    if (::kill(static_cast<pid_t>(h.Pid), 0) != 0 && errno != EPERM) return false;
    // A process id given to another program since is no Tukan of ours.
    const std::string now = ProcessName(h.Pid);
    // When either name is unknown the process counts as the holder, so doubt leaves the lock in
    // place.
    return now.empty() || h.Program.empty() || now == h.Program;
}

std::string NewMark() {
    std::random_device rd;
    std::ostringstream out;
    out << std::hex << rd() << rd();
    return out.str();
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) : path_(folder / kFolderLockFile) {
    me_.Pid = ::getpid();
    me_.Program = ProcessName(me_.Pid);
    me_.Host = QSysInfo::machineHostName().toStdString();
    if (me_.Host.empty()) me_.Host = "localhost";
    me_.Machine = QSysInfo::machineUniqueId().toStdString();
    me_.Mark = NewMark();
}

FolderLock::~FolderLock() { Release(); }

// O_EXCL makes the creation the deciding step: of several programs trying at once one succeeds and
// the others get EEXIST.
int FolderLock::Create() {
    if (failCreate_) return failCreate_;
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    const std::string text = LockFileText(me_);
    const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Kept now, because fsync, close and unlink may overwrite errno.
    const int e = errno;
    ::fsync(fd);
    ::close(fd);
    if (!whole) {
        ::unlink(path_.c_str());
        // A short write need not set errno; EIO keeps the failure from being returned as 0, which
        // means success.
        return e ? e : EIO;
    }
    return 0;
}

bool FolderLock::IsMine() const {
    bool exists = false;
    const auto found = ParseLockFile(ReadSmall(path_, exists));
    return found && *found == me_;
}

bool FolderLock::Acquire() {
    if (held_) return true;
    writeError_ = 0;
    foundRead_ = false;
    elsewhere_ = false;
    // Removing an old lock does not yet win the folder: the next round has to create the file
    // against any other program doing the same. After three lost rounds the answer is false.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int e = Create();
        if (e == 0) {
            held_ = true;
            return true;
        }
        if (e != EEXIST) {
            writeError_ = e;
            return false;
        }
        bool exists = false;
        const std::string bytes = ReadSmall(path_, exists);
        if (!exists) continue; // gone meanwhile: try again
        struct stat st {};
        age_ = std::chrono::seconds(0);
        if (::lstat(path_.c_str(), &st) == 0) {
            // A file time ahead of this clock would give a negative age, so it counts as 0.
            age_ = std::chrono::seconds(std::max<long long>(0, static_cast<long long>(::time(nullptr) - st.st_mtime)));
        }
        const auto found = ParseLockFile(bytes);
        if (found) {
            found_ = *found;
            foundRead_ = true;
            // A process id means something only on its own computer, so Running is asked only
            // there. LiveHere and Elsewhere refuse; another standing, LeftElsewhere among them,
            // goes on to the removal below.
            const LockStanding standing = JudgeLock(*found, me_, SameComputer(*found, me_) && Running(*found), age_);
            elsewhere_ = standing == LockStanding::Elsewhere || standing == LockStanding::LeftElsewhere;
            // An unreadable lock is judged by its age alone: 3 seconds old it refuses, 12 seconds
            // old it is removed.
            if (standing == LockStanding::LiveHere || standing == LockStanding::Elsewhere) return false;
        } else if (age_ < std::chrono::seconds(10)) {
            // Being written by a program starting this moment.
            return false;
        }
        // Left behind: remove it, unless someone else replaced it meanwhile.
        bool still = false;
        if (ReadSmall(path_, still) != bytes) continue;
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            writeError_ = errno;
            return false;
        }
    }
    return false;
}

std::string FolderLock::Holder() const { return foundRead_ ? HolderText(found_) : ""; }

// Judges nothing itself, so the caller must have settled that the lock may be replaced. A former
// holder still running learns of it at its next BeforeWrite, when the file no longer matches its
// me_.
bool FolderLock::TakeOver() {
    if (failCreate_) return false;
    try {
        WriteFileAtomically(path_, LockFileText(me_));
    } catch (...) {
        return false;
    }
    held_ = true;
    return true;
}

FolderLock::Check FolderLock::BeforeWrite() {
    if (!held_) return Check::NotHeld;
    bool exists = false;
    const std::string bytes = ReadSmall(path_, exists);
    if (!exists) {
        // Another program may create its lock between the read and this call; Create then fails,
        // and unless the file is this lock's own the folder counts as taken over.
        if (Create() == 0) return Check::Restored;
        if (IsMine()) return Check::Held;
    } else if (const auto found = ParseLockFile(bytes); found && *found == me_) {
        ::utimensat(AT_FDCWD, path_.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
        return Check::Held;
    }
    bool again = false;
    // Read once more so that Holder() can name the program that took over.
    if (const auto found = ParseLockFile(ReadSmall(path_, again))) {
        found_ = *found;
        foundRead_ = true;
    }
    held_ = false;
    return Check::TakenOver;
}

void FolderLock::Release() {
    if (!held_) return;
    // Cleared first, so a second call, such as the destructor's after an explicit Release, does
    // nothing.
    held_ = false;
    if (IsMine()) ::unlink(path_.c_str());
}

} // namespace tukan
