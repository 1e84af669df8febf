#include "platform/qt/FolderLock.h"

#include <QLockFile>
#include <QString>

namespace tukan {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString((folder / kFolderLockFile).string()))) {
    // Held for as long as the program runs: only a dead holder makes it stale.
    lock_->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

bool FolderLock::Acquire() { return lock_->isLocked() || lock_->tryLock(100); }

bool FolderLock::Held() const { return lock_->isLocked(); }

std::string FolderLock::Holder() const {
    qint64 pid = 0;
    QString host, app;
    if (!lock_->getLockInfo(&pid, &host, &app)) return "";
    return "process " + std::to_string(pid) + (host.isEmpty() ? "" : " on " + host.toStdString());
}

} // namespace tukan
