#pragma once

#include "platform/LockFile.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace tukan {

// The lock file in a data folder (platform/LockFile.h): held by the one
// program that may write there. On this computer a lock whose program no
// longer runs is taken over; another computer's lock cannot be checked, so it
// counts as left behind only when it was not written for a day, and until
// then the user may take it over.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    // Gives the folder back (the file goes, when it is still this lock's).
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when this program now holds the folder: it was free, or its lock
    // was left behind.
    bool Acquire();
    bool Held() const { return held_; }

    // After a failed Acquire: who holds it ("process 4711 on host1", "" when
    // the lock could not be read), whether on another computer, and how long
    // ago it was last written.
    std::string Holder() const;
    bool HeldElsewhere() const { return elsewhere_; }
    std::chrono::seconds HolderAge() const { return age_; }
    // After a failed Acquire: the errno that kept the lock from being
    // written (a read-only folder), 0 when another program holds it.
    int WriteError() const { return writeError_; }

    // Replaces the lock found with this program's.
    bool TakeOver();

    // Before each write: a held lock is written anew (its time shows the
    // folder in use); one deleted meanwhile is put back (Restored); one
    // replaced by another program's means that program took over (TakenOver,
    // and this one holds nothing from then on).
    enum class Check { Held, Restored, TakenOver, NotHeld };
    Check BeforeWrite();

    void Release();

    const LockHolder& Me() const { return me_; }
    // Test seam: creating the lock file fails with this errno.
    void FailCreateWith(int errnoValue) { failCreate_ = errnoValue; }

private:
    // Creates the file holding this lock; 0 or the errno.
    int Create();
    bool IsMine() const;

    std::filesystem::path path_;
    LockHolder me_;
    bool held_ = false;
    LockHolder found_;
    bool foundRead_ = false;
    bool elsewhere_ = false;
    std::chrono::seconds age_{0};
    int writeError_ = 0;
    int failCreate_ = 0;
};

} // namespace tukan
