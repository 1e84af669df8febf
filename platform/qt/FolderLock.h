#pragma once

#include <filesystem>
#include <memory>
#include <string>

class QLockFile;

namespace tukan {

// "Tukan.lock" in a data folder: held by the one program that may write
// there. A lock left by a program that is no longer running is taken over.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when this program now holds the folder.
    bool Acquire();
    bool Held() const;
    // Who holds it, when Acquire failed: "process 4711 on host1", or "".
    std::string Holder() const;

private:
    std::unique_ptr<QLockFile> lock_;
};

inline constexpr const char* kFolderLockFile = "Tukan.lock";

} // namespace tukan
