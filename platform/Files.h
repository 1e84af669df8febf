#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"

struct stat;

namespace tukan {

class Prompter;

// Temporary files of a save start with this; one left behind was killed mid-save.
inline constexpr const char* kSaveTempPrefix = ".tukan-save-";

// Removes the temporary files of killed saves (this user's own) from the
// folder and its history; only the program that holds the folder may.
void RemoveStaleSaveFiles(const std::filesystem::path& folder);

// Replaces `target` whole (a temporary file beside it, flushed and renamed,
// the folder synced), keeping its permission bits; throws Failure.
void WriteFileAtomically(const std::filesystem::path& target, const std::string& data);
// The bytes of a file at a path; throws Failure.
std::string ReadFileAt(const std::filesystem::path& path);

// The hash FileSystem::ContentHash gives a file of these bytes.
std::uint64_t BytesHash(std::string_view data);

// Files by bare name in one folder (the working directory in the program, a
// temporary folder in tests). Names are matched without regard to case: an
// existing "tukan1vs.dat" is the file "TUKAN1VS.DAT" and is rewritten under
// its own spelling; a new file gets the spelling asked for. Every failure is
// thrown as a Failure with the error number mapped from errno.
class FileSystem {
public:
    // Link: keeping the replaced file in the history by a hard link (a fault
    // there is a file system without them).
    enum class Op { Open, Read, Write, Flush, Rename, SyncFolder, Link };

    explicit FileSystem(std::filesystem::path folder = ".");

    const std::filesystem::path& Folder() const { return folder_; }

    // Path of the file the bare name stands for (existing spelling first).
    std::filesystem::path Resolve(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::string Read(std::string_view name) const;
    // The bare names of the folder's files, as they are spelt ("" entries and
    // folders left out); none when it cannot be listed.
    std::vector<std::string> FileNames() const;
    // Replaces the file whole: a temporary file beside it, flushed to disk and
    // renamed into place, with the old file's permission bits, the folder
    // synced after. A file the user may not write is refused with Failure 70
    // ("Permission denied"), although the rename alone would replace it. On
    // any failure the old file is left as it was.
    void Write(std::string_view name, const std::string& data);
    // Replaces the file with a merge of what it holds and another version
    // of it: as Write, but never refused as changed outside (the merge took
    // the file as it is), and what this program saw of the file stays as it
    // was, so a reader of an older version still finds it changed.
    void ReplaceMerged(std::string_view name, const std::string& data);
    // Deletes the file, if there is one. For the test seam a removal is a write.
    void Remove(std::string_view name);

    // Whether a file this FileSystem read, wrote or found missing holds other
    // bytes now (changed by another program); false for one never seen and
    // for one removed since.
    bool ChangedOutside(std::string_view name) const;
    // The file as it is now counts as seen.
    void TakeAsSeen(std::string_view name);
    // Whether the file holds `bytes` and is as this FileSystem last saw it,
    // told without reading it: its size, device, inode and modification and
    // change times as they were when this program last read, wrote or hashed
    // it, and those bytes. False whenever that cannot be told so (a reader
    // then reads the file).
    bool StillHolds(std::string_view name, const std::string& bytes) const;
    // A hash of the file's bytes as they are now, 0 when there is no such
    // regular file. The file is read again only when it was touched since
    // this FileSystem last looked at it or wrote it.
    std::uint64_t ContentHash(std::string_view name) const;

    // From now on every Write fails with Failure 70 and `reason` as its text,
    // except of the files named in `stillWritten`.
    void SetReadOnly(std::string reason, std::vector<std::string> stillWritten = {});
    bool ReadOnly() const { return readOnly_.has_value(); }
    // Why, when ReadOnly ("" otherwise).
    std::string ReadOnlyReason() const { return readOnly_.value_or(""); }
    // From now on `check` runs before every write and removal that is not
    // refused read-only (the folder lock's look at itself); a Failure it
    // throws stops the write.
    void CheckBeforeWrites(std::function<void()> check) { beforeWrite_ = std::move(check); }

    // From now on a rewrite of a file `kept` names first keeps the file it
    // replaces in the history (platform/History.h), dated by `now`; a file
    // `guarded` names is not replaced (Failure 75) when it changed outside.
    void KeepHistory(std::function<bool(std::string_view)> kept, std::function<bool(std::string_view)> guarded,
                     std::function<std::chrono::system_clock::time_point()> now = {});

    // A rewrite whose replaced file could not be kept in the history still
    // replaces the file; then `tell` hears of it, once the file is written,
    // or once for all files of a save (SaveGroup).
    struct HistoryTrouble {
        std::string fileName;
        std::filesystem::path folder; // where the version should have gone
        Failure failure;
    };
    void OnHistoryTrouble(std::function<void(const std::vector<HistoryTrouble>&)> tell);

    // While one lives, the writes are one save for the user (Setup's files, a
    // table and its links): the history's troubles of all of them are told
    // together as the last group ends.
    class SaveGroup {
    public:
        explicit SaveGroup(FileSystem& files);
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;

    private:
        FileSystem& files_;
    };

    // A file chosen anywhere (an import): only a regular file is read (a
    // pipe or a device never blocks or streams without end), and at most
    // `limit` bytes of it. A file the user may not read fails with Failure
    // 70; one that is not found with 53.
    struct OutsideRead {
        enum class Refusal { None, NotRegular, TooLarge };
        Refusal refusal = Refusal::None;
        std::string bytes;
    };
    OutsideRead ReadAt(const std::filesystem::path& path, std::size_t limit) const;

    // Test seam: the nth call from now of `op` fails with errnoValue.
    void FailAt(Op op, int nth, int errnoValue);
    // Test seam: may-write and may-read checks judge the permission bits as
    // for this user and group (tests run as root, whom no permission bit stops).
    void ActAs(unsigned uid, unsigned gid) { actAs_ = Identity{uid, gid}; }

private:
    struct Seen {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t mtimeNs = 0;
        std::uint64_t hash = 0;
    };
    Seen Look(const std::filesystem::path& path) const;
    void Check(Op op) const;
    bool MayWrite(const std::filesystem::path& path, unsigned owner, unsigned group, unsigned mode) const;
    bool MayRead(unsigned owner, unsigned group, unsigned mode) const;
    // Reads an open file to its end into `data`; false when it holds more than `limit` bytes.
    bool ReadAll(int fd, std::size_t limit, std::string& data) const;

    std::filesystem::path folder_;
    struct Fault {
        int remaining;
        int errnoValue;
    };
    mutable std::map<Op, Fault> faults_;
    struct Identity {
        unsigned uid;
        unsigned gid;
    };
    std::optional<Identity> actAs_;
    // By lower-case file name.
    mutable std::map<std::string, Seen> seen_;
    // What the last look at a file found, by lower-case file name: its
    // device, inode, size, modification and change times, and its hash.
    struct Stamp {
        std::uint64_t dev = 0, ino = 0;
        std::uintmax_t size = 0;
        std::int64_t mtimeNs = 0, ctimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    mutable std::map<std::string, std::pair<Stamp, std::uint64_t>> looked_;
    static Stamp StampOf(const struct stat& st);
    // Whether the file at `path`, as `st` found it, holds the bytes hashed
    // `hash`: by its last look when it is untouched since, else read.
    bool Holds(const std::filesystem::path& path, const struct stat& st, const std::string& data,
               std::uint64_t hash) const;
    std::optional<std::string> readOnly_;
    std::vector<std::string> stillWritten_;
    std::function<bool(std::string_view)> kept_, guarded_;
    std::function<void()> beforeWrite_;
    std::function<std::chrono::system_clock::time_point()> now_;
    std::function<void(const std::vector<HistoryTrouble>&)> tellTrouble_;
    int saveGroups_ = 0;
    std::vector<HistoryTrouble> heldTroubles_;
};

// True when a file of that name is found. A failure while looking shows
// "Error accessing file `name': ..." and gives false.
bool FileExists(const FileSystem& files, Prompter& prompter, std::string_view name);

// A folder as a message names it: absolute, without "." or ".." steps (as
// given when it has no absolute form).
std::string ShownFolder(const std::filesystem::path& folder);

// A file name as names are compared: ASCII letters in lower case, since
// names are matched without regard to case.
std::string NameKey(std::string_view fileName);

// A license plate names data files; only letters and digits may do so.
bool IsSafePlate(std::string_view plate);

} // namespace tukan
