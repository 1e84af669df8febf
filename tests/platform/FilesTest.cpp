/*
 * Checks FileSystem, which reads and saves whole files in one folder, against a real temporary
 * folder. The tests prepare and inspect the folder directly through TempFolder, so that FileSystem
 * is not judged by its own reading alone. Names are matched without regard to case, and a save
 * must either put the whole new file in place or leave the old one untouched, with no temporary
 * file behind. FailAt makes a chosen step fail with a chosen errno, and ActAs sets the user whose
 * permissions count. Failures arrive as a Failure with a number and a text, which FileExists turns
 * into a message box.
 */
#include "platform/Files.h"

#include "platform/Failure.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using Op = FileSystem::Op;

// kNew is the first line of kOld. A save that wrote over the start without shortening the file
// would leave the rest of kOld behind and be caught.
const std::string kOld = "\"Civic\",\"1/5/95\",\"850.0\"\r\n\"1/6/95\",100,200,10.5,1.259,\"old\"\r\n";
const std::string kNew = "\"Civic\",\"1/5/95\",\"850.0\"\r\n";

// Open file descriptors of this process, to catch one left open by a failure.
int OpenDescriptors() {
    // The count includes the descriptor that the listing itself holds open. That adds the same to
    // each call, so two counts can be compared, though the number alone means little.
    int n = 0;
    for (auto& e : fs::directory_iterator("/proc/self/fd")) {
        (void)e;
        ++n;
    }
    return n;
}

// The folder must be declared before files: members are built in the order of declaration, and
// files takes its path from the folder.
struct Files : ::testing::Test {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;

    // Takes the exact spelling of the name. The mask removes the file type and leaves the
    // permission bits, so the result compares directly with octal values such as 0640.
    mode_t Mode(const std::string& name) const {
        struct stat st {};
        EXPECT_EQ(::stat((folder.Path() / name).c_str(), &st), 0) << name;
        return st.st_mode & 07777;
    }
};

// ---- Names ----------------------------------------------------------------------

TEST_F(Files, TheFolderListsItsFilesByTheirNamesAsSpeltAndNoFolders) {
    folder.Write("ABC123.1DT", kNew);
    folder.Write("abc123.rmd", "");
    fs::create_directory(folder.Path() / "History");
    std::vector<std::string> names = files.FileNames();
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ABC123.1DT", "abc123.rmd"}));
    // A missing folder gives an empty list here, not a failure.
    EXPECT_TRUE(FileSystem(folder.Path() / "missing").FileNames().empty());
}

TEST_F(Files, AnExistingFileIsFoundWhateverTheCaseOfItsName) {
    folder.Write("tukan1vs.dat", kOld);
    for (const char* asked : {"TUKAN1VS.DAT", "tukan1vs.dat", "Tukan1VS.dat"}) {
        EXPECT_TRUE(files.Exists(asked)) << asked;
        EXPECT_EQ(files.Read(asked), kOld) << asked;
        EXPECT_EQ(files.Resolve(asked), folder.Path() / "tukan1vs.dat") << asked;
    }
    // One character fewer or more must not match: whole names are compared, not beginnings.
    EXPECT_FALSE(files.Exists("TUKAN1VS.DA"));
    EXPECT_FALSE(files.Exists("TUKAN1VS.DAT2"));
}

TEST_F(Files, AnExistingFileIsRewrittenUnderItsOwnSpelling) {
    folder.Write("tukan1vs.dat", kOld);
    files.Write("TUKAN1VS.DAT", kNew);
    // The listing ends each name with a semicolon. A save that took the spelling asked for would
    // show a second file, TUKAN1VS.DAT, beside the old one.
    EXPECT_EQ(folder.Listing(), "tukan1vs.dat;");
    EXPECT_EQ(folder.Read("tukan1vs.dat"), kNew);
}

TEST_F(Files, ANewFileGetsTheSpellingAskedFor) {
    files.Write("Tukan1LS.DAT", kNew);
    EXPECT_EQ(folder.Listing(), "Tukan1LS.DAT;");
    EXPECT_EQ(folder.Read("Tukan1LS.DAT"), kNew);
    // Resolve gives the spelling on disk when the file exists, and the name as asked when it does
    // not.
    EXPECT_EQ(files.Resolve("tukan1ls.dat"), folder.Path() / "Tukan1LS.DAT");
    EXPECT_EQ(files.Resolve("4ABC123.1DT"), folder.Path() / "4ABC123.1DT");
}

// Needs a file system that keeps two names apart by case. The spelling asked for is tried as it
// stands before any other case is accepted, for saves as well as reads; otherwise one file could
// be overwritten with the other's data.
TEST_F(Files, TheExactSpellingWinsOverOtherCases) {
    folder.Write("ABC.1DT", "upper");
    folder.Write("abc.1dt", "lower");
    EXPECT_EQ(files.Read("abc.1dt"), "lower");
    EXPECT_EQ(files.Read("ABC.1DT"), "upper");
    files.Write("abc.1dt", "new");
    EXPECT_EQ(folder.Read("abc.1dt"), "new");
    EXPECT_EQ(folder.Read("ABC.1DT"), "upper");
}

TEST_F(Files, ANameThatCouldLeaveTheFolderIsRefused) {
    // Carries the temporary folder's own name, so that a file left in /tmp by something else is
    // not taken for one written here.
    const std::string outside = "tukan-outside-" + folder.Path().filename().string();
    // The last name is built with its length because it holds a zero byte. A system call would
    // stop there and see just x, so the name has to be refused before it gets that far.
    const std::vector<std::string> names = {
        "a/b", "../" + outside, "..", ".", "", "/tmp/" + outside, "x/", std::string("x\0y", 3),
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Takes any call and demands failure 52 from it. A call that returns normally is reported
        // by ADD_FAILURE, without which the test would pass unnoticed.
        auto expect52 = [&](auto call) {
            try {
                call();
                ADD_FAILURE() << "no failure";
            } catch (const Failure& f) {
                EXPECT_EQ(f.Number(), 52);
                EXPECT_EQ(f.Text(), "Bad file name or number");
            }
        };
        // Even Exists throws for such a name instead of answering no.
        expect52([&] { files.Exists(name); });
        expect52([&] { files.Read(name); });
        expect52([&] { files.Write(name, kNew); });
        expect52([&] { files.Resolve(name); });
    }
    // The refusal must come before anything is written, so neither this folder, its parent nor
    // /tmp may hold a new file.
    EXPECT_EQ(folder.Listing(), "");
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / outside));
    EXPECT_FALSE(fs::exists("/tmp/" + outside));
}

TEST_F(Files, ADirectoryIsNoFile) {
    fs::create_directory(folder.Path() / "ABC123.1DT");
    fs::create_directory(folder.Path() / "sub");
    EXPECT_FALSE(files.Exists("ABC123.1DT"));
    EXPECT_FALSE(files.Exists("abc123.1dt"));
    EXPECT_FALSE(files.Exists("SUB"));
    // A directory under that name is a plain no and not a failure, so no box appears.
    EXPECT_FALSE(FileExists(files, prompter, "ABC123.1DT"));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Files, AMissingFileDoesNotExistAndCannotBeRead) {
    EXPECT_FALSE(files.Exists("ABC123.1DT"));
    try {
        files.Read("ABC123.1DT");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), 53);
        EXPECT_EQ(f.Text(), "File not found");
    }
}

TEST_F(Files, AMissingFolderHoldsNoFiles) {
    FileSystem gone(folder.Path() / "gone");
    EXPECT_FALSE(gone.Exists("ABC123.1DT"));
    EXPECT_THROW(gone.Read("ABC123.1DT"), Failure);
    // Saving does not create the missing folder.
    EXPECT_THROW(gone.Write("ABC123.1DT", kNew), Failure);
    EXPECT_FALSE(fs::exists(folder.Path() / "gone"));
}

// ---- Reading and writing -----------------------------------------------------------

TEST_F(Files, ReadsAndWritesEveryByteAsItIs) {
    // Zero bytes, line ends and bytes above 127 must come through unchanged, so nothing may treat
    // the data as text. The length 7 is given because the literal would otherwise end at the zero
    // byte.
    const std::string bytes = std::string("a\0b\r\n\xff\x1a", 7);
    std::string bigText(6u << 20, 'x');
    // Marks each 997th byte of the 6291456 with its position, cut to one byte. 997 is 3 * 256 +
    // 229, so neighbouring marks differ and blocks put in the wrong order show up among the x's.
    for (std::size_t i = 0; i < bigText.size(); i += 997) bigText[i] = static_cast<char>(i);
    const std::string& big = bigText;
    for (const std::string* data : {&bytes, &big, &kNew}) {
        // Compared as a whole: a six-megabyte difference is not worth printing.
        files.Write("DATA.DAT", *data);
        EXPECT_TRUE(folder.Read("DATA.DAT") == *data) << data->size() << " bytes";
        EXPECT_TRUE(files.Read("DATA.DAT") == *data) << data->size() << " bytes";
    }
    EXPECT_EQ(folder.Listing(), "DATA.DAT;");
}

// An empty save must empty the old file, not remove it or skip the write.
TEST_F(Files, WritingNothingLeavesAnEmptyFile) {
    folder.Write("ABC123.3DT", kOld);
    files.Write("ABC123.3DT", "");
    EXPECT_TRUE(files.Exists("ABC123.3DT"));
    EXPECT_EQ(folder.Read("ABC123.3DT"), "");
    EXPECT_EQ(files.Read("ABC123.3DT"), "");
}

TEST_F(Files, ARewriteKeepsThePermissionsOfTheFileItReplaces) {
    folder.Write("ABC123.1DT", kOld);
    ASSERT_EQ(::chmod((folder.Path() / "ABC123.1DT").c_str(), 0640), 0);
    // The mode has to come from the file found under the other spelling, not from the name asked
    // for.
    files.Write("abc123.1dt", kNew);
    EXPECT_EQ(Mode("ABC123.1DT"), 0640u);

    // The usual 0666 for a new file less 022 gives 0644, whatever mask the test was started with.
    // The mask belongs to the whole process, so it is put back afterwards.
    mode_t mask = ::umask(022);
    files.Write("NEW.DAT", kNew);
    ::umask(mask);
    EXPECT_EQ(Mode("NEW.DAT"), 0644u);
}

struct PermissionCase {
    const char* who;
    mode_t mode;
    bool mayWrite;
};

// A save that replaces a file by a rename needs write access to the folder, not to the file, so
// the system would let it through. The refusal must therefore come from a look at the file's own
// mode and owner.
TEST_F(Files, AWriteProtectedFileIsRefusedAndLeftAsItIs) {
    const fs::path path = folder.Path() / "ABC123.1DT";
    // The file belongs to 4242:4343 as far as the checks see.
    unsigned owner = 4242, group = 4343;
    folder.Write("ABC123.1DT", kOld);
    // Giving a file away needs privileges. Without them the file keeps the tester's own user and
    // group, and the ids handed to ActAs below are built from those instead.
    const bool canChown = ::chown(path.c_str(), owner, group) == 0;
    if (!canChown) {
        owner = ::geteuid();
        group = ::getegid();
    }
    // One octal digit decides each row except root's: 0464 lets the group write because its 6
    // holds the write bit, while 0664 refuses others because their 4 does not. Root may write
    // whatever the mode says.
    const std::vector<PermissionCase> cases = {
        {"owner", 0444, false}, {"owner", 0644, true}, {"owner", 0044, false},
        {"group", 0644, false}, {"group", 0464, true},
        {"other", 0664, false}, {"other", 0446, true},
        {"root", 0444, true},
    };
    for (const auto& c : cases) {
        // The mode is printed in decimal here, so 0444 shows as 292.
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.mode));
        // The row before may have left the file write-protected, and the test must be able to
        // refill it itself. The row's own mode is therefore set last.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        folder.Write("ABC123.1DT", kOld);
        if (canChown) {
            // A successful save in the row before may have put a new file in place, so the owner
            // is set again.
            ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const std::string who = c.who;
        // An id raised by one matches nothing, so each row falls into just the class it names:
        // owner alone, group alone, or neither.
        if (who == "owner") files.ActAs(owner, group + 1);
        if (who == "group") files.ActAs(owner + 1, group);
        if (who == "other") files.ActAs(owner + 1, group + 1);
        if (who == "root") files.ActAs(0, 0);
        if (c.mayWrite) {
            EXPECT_NO_THROW(files.Write("abc123.1dt", kNew));
            EXPECT_EQ(folder.Read("ABC123.1DT"), kNew);
        } else {
            try {
                files.Write("abc123.1dt", kNew);
                ADD_FAILURE() << "no failure";
            } catch (const Failure& f) {
                EXPECT_EQ(f.Number(), 70);
                EXPECT_EQ(f.Text(), "Permission denied");
            }
            EXPECT_EQ(folder.Read("ABC123.1DT"), kOld);
        }
        // The mode must be the same after a save as after a refusal.
        EXPECT_EQ(Mode("ABC123.1DT"), c.mode);
        EXPECT_EQ(folder.Listing(), "ABC123.1DT;");
    }
}

// The rename is what cannot succeed over a directory, so by then a temporary file may exist and
// has to be removed again.
TEST_F(Files, WritingOverADirectoryFailsAndLeavesNoTemporaryFile) {
    fs::create_directory(folder.Path() / "ABC123.1DT");
    try {
        files.Write("ABC123.1DT", kNew);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), 75);
        EXPECT_EQ(f.Text(), "Path/File access error");
    }
    EXPECT_EQ(folder.Listing(), "ABC123.1DT;");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "ABC123.1DT"));
}

// ---- Failed saves leave the old file whole ------------------------------------------

struct FaultCase {
    // The step that is made to fail and the errno it reports, followed by the number and text the
    // Failure must carry.
    Op op;
    int errnoValue;
    int number;
    std::string text;
};

// The number follows from the errno, not from the step: ENOSPC gives 61 at each of the four steps,
// and EACCES and EPERM both give 70. The same rows serve a rewrite and a first save.
const std::vector<FaultCase> kFaults = {
    {Op::Open, ENOSPC, 61, "Disk full"},       {Op::Write, ENOSPC, 61, "Disk full"},
    {Op::Flush, ENOSPC, 61, "Disk full"},      {Op::Rename, ENOSPC, 61, "Disk full"},
    {Op::Open, EACCES, 70, "Permission denied"}, {Op::Write, EACCES, 70, "Permission denied"},
    {Op::Flush, EACCES, 70, "Permission denied"}, {Op::Rename, EACCES, 70, "Permission denied"},
    {Op::Rename, EPERM, 70, "Permission denied"}, {Op::Flush, EIO, 57, "Device I/O error"},
};

const char* OpName(Op op) {
    switch (op) {
    case Op::Open: return "open";
    case Op::Read: return "read";
    case Op::Write: return "write";
    case Op::Flush: return "flush";
    case Op::Rename: return "rename";
    }
    // Reached by a step without a case above, such as Op::SyncFolder.
    return "?";
}

TEST_F(Files, AFailedRewriteLeavesTheOldFileByteForByte) {
    folder.Write("ABC123.1DT", kOld);
    // Counted before the first fault, so a descriptor that any row leaves open shows up as a
    // higher number.
    const int descriptors = OpenDescriptors();
    for (const auto& c : kFaults) {
        SCOPED_TRACE(std::string(OpName(c.op)) + " errno " + std::to_string(c.errnoValue));
        // Arms the next call of this step to fail. A fault is used up when it strikes, so each row
        // arms its own.
        files.FailAt(c.op, 1, c.errnoValue);
        try {
            files.Write("abc123.1dt", kNew);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), c.number);
            EXPECT_EQ(f.Text(), c.text);
        }
        EXPECT_EQ(folder.Read("ABC123.1DT"), kOld);
        EXPECT_EQ(folder.Listing(), "ABC123.1DT;"); // no temporary file left
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

TEST_F(Files, TheRenameIsMadeDurableBySyncingTheFolder) {
    folder.Write("ABC.1DT", kOld);
    // A folder that cannot be synced after the rename: the new file is in
    // place, yet not known to be on disk, so the save is not reported done.
    files.FailAt(Op::SyncFolder, 1, EIO);
    try {
        files.Write("ABC.1DT", kNew);
        ADD_FAILURE() << "reported done";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), err::DeviceIO);
    }
    // Unlike the faults before the rename, this one leaves the new contents in place: a Failure
    // from Write does not by itself mean that the old file is still there.
    EXPECT_EQ(folder.Read("ABC.1DT"), kNew);
    EXPECT_EQ(folder.Listing(), "ABC.1DT;");
}

TEST_F(Files, AFailedFirstSaveLeavesNoFileAtAll) {
    for (const auto& c : kFaults) {
        SCOPED_TRACE(std::string(OpName(c.op)) + " errno " + std::to_string(c.errnoValue));
        files.FailAt(c.op, 1, c.errnoValue);
        EXPECT_THROW(files.Write("ABC123.1DT", kNew), Failure);
        // With no old file to fall back on, the folder must be as empty as before, even when the
        // rename fails after all the data was written.
        EXPECT_EQ(folder.Listing(), "");
        EXPECT_FALSE(files.Exists("ABC123.1DT"));
    }
}

TEST_F(Files, AFaultStrikesTheNthCallOnlyAndOnlyOnce) {
    folder.Write("ABC123.1DT", kOld);
    for (Op op : {Op::Open, Op::Write, Op::Flush, Op::Rename}) {
        SCOPED_TRACE(OpName(op));
        // Each small save runs each of these steps once, so the third call belongs to the third
        // save. The first two go through, the third throws and leaves second in the file, and the
        // fourth works because the fault is used up.
        files.FailAt(op, 3, ENOSPC);
        files.Write("ABC123.1DT", "first");
        files.Write("ABC123.1DT", "second");
        EXPECT_THROW(files.Write("ABC123.1DT", "third"), Failure);
        EXPECT_EQ(folder.Read("ABC123.1DT"), "second");
        files.Write("ABC123.1DT", "fourth");
        EXPECT_EQ(folder.Read("ABC123.1DT"), "fourth");
        EXPECT_EQ(folder.Listing(), "ABC123.1DT;");
    }
}

TEST_F(Files, AFailedReadReportsTheErrorAndClosesTheFile) {
    folder.Write("ABC123.1DT", kOld);
    const int descriptors = OpenDescriptors();
    // The file is there throughout; the ENOENT row stands for one that vanishes between being
    // found and being opened.
    const std::vector<FaultCase> cases = {
        {Op::Open, ENOENT, 53, "File not found"},
        {Op::Open, EACCES, 70, "Permission denied"},
        {Op::Read, EIO, 57, "Device I/O error"},
        {Op::Read, EACCES, 70, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(OpName(c.op)) + " errno " + std::to_string(c.errnoValue));
        files.FailAt(c.op, 1, c.errnoValue);
        try {
            files.Read("ABC123.1DT");
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), c.number);
            EXPECT_EQ(f.Text(), c.text);
        }
        EXPECT_EQ(OpenDescriptors(), descriptors);
        // The same object must be able to read the file right after the failure.
        EXPECT_EQ(files.Read("ABC123.1DT"), kOld);
    }
    EXPECT_EQ(folder.Read("ABC123.1DT"), kOld);
}

// ---- What a save may take as unchanged without reading -------------------------------

struct StillHoldsCase {
    const char* name;
    // What happens to the file after this program wrote kOld into it.
    std::function<void(test::TempFolder&, FileSystem&)> then;
    std::string asked;
    // What StillHolds must answer when given the bytes in asked.
    bool holds;
};

// StillHolds may say no about a file that is in fact the same, but must not say yes about one that
// could have changed. The rows hide a change as well as another program can, by keeping the length
// and putting the times back.
TEST_F(Files, AFileIsTakenAsUnchangedWithoutReadingOnlyWhileNothingTouchedIt) {
    const fs::path file = folder.Path() / "ABC123.1DT";
    std::string sameLength = kOld;
    // old and new have the same length, so the file's size cannot give the change away.
    sameLength.replace(sameLength.find("old"), 3, "new");
    // Older kernels stamp a change by the clock's tick: the other program
    // writes a tick after this one, as two programs do.
    auto aTickLater = [] { ::usleep(20000); };
    // Notes the access and modification times, runs the change and sets them back. The system
    // still stamps its own change time, which utimensat cannot set to a chosen value, so that
    // remains as a trace.
    auto keepTimes = [file](const std::function<void()>& change) {
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        change();
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    const std::vector<StillHoldsCase> cases = {
        {"untouched", [](test::TempFolder&, FileSystem&) {}, kOld, true},
        {"other bytes asked", [](test::TempFolder&, FileSystem&) {}, kNew, false},
        {"rewritten in place, same length, time put back",
         [&](test::TempFolder& f, FileSystem&) {
             aTickLater();
             keepTimes([&] { f.Write("ABC123.1DT", sameLength); });
         },
         kOld, false},
        {"replaced by a rename, same length, time put back",
         [&](test::TempFolder& f, FileSystem&) {
             // No wait is needed here: other.tmp exists beside the old file and so has another
             // inode number, which the rename carries over to the name.
             keepTimes([&] {
                 f.Write("other.tmp", sameLength);
                 ASSERT_EQ(::rename((f.Path() / "other.tmp").c_str(), file.c_str()), 0);
             });
         },
         kOld, false},
        {"written back as it was by another program",
         [&](test::TempFolder& f, FileSystem&) {
             // The bytes are the same again, yet the answer is no, because the file was touched
             // and telling would take a read.
             aTickLater();
             f.Write("ABC123.1DT", kOld);
         },
         kOld, false},
        {"removed", [&](test::TempFolder&, FileSystem&) { fs::remove(file); }, kOld, false},
        {"read again just after another program changed it: what was read",
         [&](test::TempFolder& f, FileSystem& fsys) {
             // Even the bytes just read are not vouched for: another change within the same clock
             // tick could leave the same time stamp behind.
             aTickLater();
             f.Write("ABC123.1DT", sameLength);
             (void)fsys.Read("ABC123.1DT");
         },
         sameLength, false},
        {"read again after another program changed it: what was written before",
         [&](test::TempFolder& f, FileSystem& fsys) {
             // The read has seen other bytes, so what was remembered from the save must no longer
             // be confirmed.
             aTickLater();
             f.Write("ABC123.1DT", sameLength);
             (void)fsys.Read("ABC123.1DT");
         },
         kOld, false},
        {"read, then changed in place by another program",
         [&](test::TempFolder& f, FileSystem& fsys) {
             (void)fsys.Read("ABC123.1DT");
             aTickLater();
             keepTimes([&] { f.Write("ABC123.1DT", sameLength); });
         },
         kOld, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new FileSystem for each row remembers nothing from the row before, and its save also
        // brings back a file that a row removed or changed.
        FileSystem own(folder.Path());
        own.Write("ABC123.1DT", kOld);
        c.then(folder, own);
        // Asked in lower case, so what is remembered must be found by the file and not by the
        // spelling.
        EXPECT_EQ(own.StillHolds("abc123.1dt", c.asked), c.holds);
    }
    // Nothing written or read here: nothing to tell it by.
    folder.Write("ABC123.1DT", kOld);
    EXPECT_FALSE(FileSystem(folder.Path()).StillHolds("ABC123.1DT", kOld));
    // A file read whole is known as well as one written, once its last
    // change lies a few clock ticks back; one changed just before is not.
    FileSystem early(folder.Path());
    // The file was written a moment ago, so this read comes too soon after the change to be relied
    // on. The object's own save needs no such wait, as the untouched row shows.
    EXPECT_EQ(early.Read("ABC123.1DT"), kOld);
    EXPECT_FALSE(early.StillHolds("ABC123.1DT", kOld));
    ::usleep(60000);
    // A new object reads the file after the 60 ms pause, so its answer cannot come from the early
    // read.
    FileSystem reader(folder.Path());
    EXPECT_EQ(reader.Read("ABC123.1DT"), kOld);
    EXPECT_TRUE(reader.StillHolds("ABC123.1DT", kOld));
    EXPECT_FALSE(reader.StillHolds("ABC123.1DT", kNew));
}

// ---- FileExists ----------------------------------------------------------------------

TEST_F(Files, FileExistsSaysWhetherTheFileIsThereWithoutABox) {
    folder.Write("tukan1cw.dat", kOld);
    EXPECT_TRUE(FileExists(files, prompter, "TUKAN1CW.DAT"));
    EXPECT_FALSE(FileExists(files, prompter, "TUKAN1SA.DAT"));
    EXPECT_TRUE(prompter.boxes.empty());
}

struct ExistsFailureCase {
    std::string name;
    std::string text;
};

// A Failure while looking becomes one box and the answer no; it does not reach the caller.
TEST_F(Files, FileExistsReportsAFailureWhileLookingAndSaysNo) {
    // 300 characters exceed the 255 bytes that common Linux file systems allow for a name, so the
    // lookup itself fails, and with another number than a refused name: 64 instead of 52.
    const std::string longName(300, 'A');
    const std::vector<ExistsFailureCase> cases = {
        {"a/b", "Error accessing file `a/b': Bad file name or number (Error # 52)"},
        {"..", "Error accessing file `..': Bad file name or number (Error # 52)"},
        {longName, "Error accessing file `" + longName + "': Bad file name (Error # 64)"},
    };
    for (const auto& c : cases) {
        // Empties the boxes of the row before, so that the count of one below belongs to this
        // name.
        prompter.Clear();
        EXPECT_FALSE(FileExists(files, prompter, c.name));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.text);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
        EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
        EXPECT_EQ(prompter.boxes[0].icon, Icon::None);
    }
}

// ---- IsSafePlate -------------------------------------------------------------------

TEST(IsSafePlate, AcceptsOnlyLettersAndDigits) {
    // One row holds a zero byte and is built with its length, so a check that stopped there would
    // wrongly accept AB. The umlaut's literal is split because B and C would otherwise be read as
    // hex digits of the escape.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"4ABC123", true}, {"abc", true}, {"X", true}, {"1234567", true}, {"ABCDEFGHIJ", true},
        {"../x", false},   {"A/B", false}, {"AB C", false}, {"", false},  {"..", false},
        {".", false},      {"AB-1", false}, {"AB.1DT", false}, {"AB\\C", false}, {" AB", false},
        {"AB\t", false},   {std::string("AB\0C", 4), false}, {"\xC3\x84" "BC", false}, {"AB*", false},
    };
    for (const auto& [plate, safe] : cases) {
        EXPECT_EQ(IsSafePlate(plate), safe) << '"' << plate << '"';
    }
}

} // namespace
} // namespace tukan
