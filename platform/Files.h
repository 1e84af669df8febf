#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tukan {

class Prompter;

// Files by bare name in one folder (the working directory in the program, a
// temporary folder in tests). Names are matched without regard to case: an
// existing "tukan1vs.dat" is the file "TUKAN1VS.DAT" and is rewritten under
// its own spelling; a new file gets the spelling asked for. Every failure is
// thrown as a Failure with the error number mapped from errno.
class FileSystem {
public:
    enum class Op { Open, Read, Write, Flush, Rename };

    explicit FileSystem(std::filesystem::path folder = ".");

    const std::filesystem::path& Folder() const { return folder_; }

    // Path of the file the bare name stands for (existing spelling first).
    std::filesystem::path Resolve(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::string Read(std::string_view name) const;
    // Replaces the file whole: a temporary file beside it, flushed to disk and
    // renamed into place, with the old file's permission bits. A file the
    // user may not write is refused with Failure 70 ("Permission denied"),
    // although the rename alone would replace it. On any failure the old file
    // is left as it was.
    void Write(std::string_view name, const std::string& data);
    // Deletes the file, if there is one. For the test seam a removal is a write.
    void Remove(std::string_view name);

    // Test seam: the nth call from now of `op` fails with errnoValue.
    void FailAt(Op op, int nth, int errnoValue);
    // Test seam: may-write checks judge the permission bits as for this user
    // and group (tests run as root, whom no permission bit stops).
    void ActAs(unsigned uid, unsigned gid) { actAs_ = Identity{uid, gid}; }

private:
    void Check(Op op) const;
    bool MayWrite(const std::filesystem::path& path, unsigned owner, unsigned group, unsigned mode) const;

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
};

// True when a file of that name is found. A failure while looking shows
// "Error accessing file `name': ..." and gives false.
bool FileExists(const FileSystem& files, Prompter& prompter, std::string_view name);

// A license plate names data files; only letters and digits may do so.
bool IsSafePlate(std::string_view plate);

} // namespace tukan
