#include "platform/Files.h"

#include "platform/Failure.h"
#include "platform/Prompter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tukan {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxReadBytes = 256u << 20;

std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}

[[noreturn]] void ThrowErrno(int e) { throw Failure::FromErrno(e); }

} // namespace

FileSystem::FileSystem(fs::path folder) : folder_(std::move(folder)) {}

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
    fs::path exact = folder_ / std::string(name);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    std::string want = Lower(name);
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (Lower(entry) == want) matches.push_back(entry);
    }
    if (matches.empty()) return exact;
    std::sort(matches.begin(), matches.end());
    return folder_ / matches.front();
}

bool FileSystem::Exists(std::string_view name) const {
    fs::path p = Resolve(name);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        ThrowErrno(errno);
    }
    return S_ISREG(st.st_mode);
}

std::string FileSystem::Read(std::string_view name) const {
    Check(Op::Open);
    fs::path p = Resolve(name);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno);
    std::string data;
    char buf[65536];
    for (;;) {
        try {
            Check(Op::Read);
        } catch (...) {
            ::close(fd);
            throw;
        }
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

void FileSystem::Write(std::string_view name, const std::string& data) {
    fs::path target = Resolve(name);
    // The rename below would replace a write-protected file: the folder's
    // permission decides a rename, not the file's own.
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing && S_ISREG(st.st_mode) && !MayWrite(target, st.st_uid, st.st_gid, st.st_mode)) {
        ThrowErrno(EACCES);
    }
    Check(Op::Open);
    std::string tmpl = (folder_ / ".tukan-save-XXXXXX").string();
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

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    mode_t mode;
    if (replacing) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) fail(errno);

    std::size_t done = 0;
    while (done < data.size() || data.empty()) {
        try {
            Check(Op::Write);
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
        Check(Op::Flush);
    } catch (const Failure& f) {
        failWith(f);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmpPath.c_str());
        ThrowErrno(e);
    }
    try {
        Check(Op::Rename);
    } catch (...) {
        ::unlink(tmpPath.c_str());
        throw;
    }
    if (::rename(tmpPath.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(tmpPath.c_str());
        ThrowErrno(e);
    }
}

void FileSystem::Remove(std::string_view name) {
    fs::path target = Resolve(name);
    Check(Op::Write);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
}

bool FileExists(const FileSystem& files, Prompter& prompter, std::string_view name) {
    try {
        return files.Exists(name);
    } catch (const Failure& f) {
        Tell(prompter, "Error accessing file `" + std::string(name) + "': " + f.Text() + " (Error #" +
                           SignedNumber(f.Number()) + ")");
        return false;
    }
}

bool IsSafePlate(std::string_view plate) {
    if (plate.empty()) return false;
    for (char c : plate) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

} // namespace tukan
