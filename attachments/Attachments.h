#pragma once

#include "attachments/LinksFile.h"
#include "storage/RowLinks.h"
#include "storage/TableData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tukan {
struct AppState;
class FileSystem;
} // namespace tukan

namespace tukan::attachments {

// The open table's links from the vehicle's links file, onto its rows as
// TableData holds them now (a table just loaded). Shows no message: a links
// file that does not read whole gives the links before the fault, and its
// next rewrite keeps it as a backup first.
void LoadTableLinks(AppState& state);

// After Save Data: the open table's links into the vehicle's links file, the
// other tables' links as the file holds them now. The file is written only
// when its content changes, atomically, keeping the version it replaces in
// the history. On a failure the message is shown and false returned.
bool SaveTableLinks(AppState& state);

// The vehicle's attachments folder, and the path of one of its files; none
// for a name that is not a plain name of the folder or a plate that cannot
// name files.
std::filesystem::path FolderPath(const FileSystem& files, std::string_view plate);
std::optional<std::filesystem::path> FilePath(const FileSystem& files, std::string_view plate, std::string_view name);

// What stands under an attachment's name.
struct FileLook {
    enum class Kind { Missing, File, Other };
    Kind kind = Kind::Missing;
    std::uintmax_t size = 0;
};
// A symbolic link or anything but a regular file is Other: it is never
// opened, shown or copied.
FileLook Look(const std::filesystem::path& path);

// Copies files from outside into the vehicle's attachments folder and
// attaches them to row `row` of the open table. A file already attached to
// the row (the same bytes) is not copied again; a name taken by other bytes
// gets a number; a file over 50 MB is copied only when the user says so.
// The origin is only read. Every refusal and failure is shown; the names
// attached are returned (DataChanged is the caller's, through the undo step).
struct Attached {
    std::vector<std::string> names;
    int skipped = 0; // already attached, declined or refused
};
Attached AttachFiles(AppState& state, int row, const std::vector<std::filesystem::path>& sources);

// Puts a file found elsewhere under the missing attachment's own name. Shows
// a failure and gives false.
bool RestoreMissing(AppState& state, const std::string& name, const std::filesystem::path& source);

// Copies the attachment to `target` (Save As...), replacing it atomically.
bool SaveCopyAs(AppState& state, const std::string& name, const std::filesystem::path& target);

// Whether Open may hand the file to the desktop: a regular file that is no
// program (no execute permission) and no desktop entry or script that a
// file manager would run instead of showing.
bool MayHandToDesktop(const std::filesystem::path& path);

// The names of the files attached to each row that holds anything, from the
// top: the open table as it stands when it is of `mode`, else the table's
// file with the links file.
std::vector<std::vector<std::string>> NamesByRow(AppState& state, int mode);

// Copies attached files of the current vehicle into `folder` (made when
// missing), each replacing a file of its name there (an export).
struct CopiedOut {
    int copied = 0;
    std::vector<std::string> missing;
    bool failed = false;
    std::string failure; // the message of the failure that stopped it
};
CopiedOut CopyOut(AppState& state, const std::vector<std::string>& names, const std::filesystem::path& folder);

// Rows an import appended to a table's file, with the files its source names.
struct ImportedRow {
    std::array<std::string, kStoredColumns> cells;
    std::vector<std::string> names;
};
// Attaches the files to those rows (found from the end of the table's file
// by their cells) and writes the links file: each file is copied in from
// `from` (the folder beside the imported file) when it is there, else the
// vehicle's own file of that name is linked, missing or not. A name that is
// no plain file name is passed over. The number of files attached.
int AttachImported(AppState& state, int mode, const std::vector<ImportedRow>& rows, const std::filesystem::path& from);

// Rows an import did not add again because the table holds them already
// (its cells as the table has them), with the files its source names: the
// files are attached to those rows as AttachImported attaches them, the
// n-th row of the same cells taking the n-th. With `openTable` the open
// table's rows take them, to be kept by Save Data (the caller makes it a
// step of the table's undo history); else the table's file, and the links
// file is written. The number of files that were not on their row yet.
int AttachToHeldRows(AppState& state, int mode, const std::vector<ImportedRow>& rows, const std::filesystem::path& from,
                     bool openTable);

// The attached files of a vehicle: the regular files in its attachments folder.
int CountFiles(const FileSystem& files, std::string_view plate);

// "2 attachments: receipt.pdf, pump.jpg": what a row's paperclip says.
std::string AttachmentsNote(const std::vector<std::string>& names);

// "Attached: receipt.pdf, pump.jpg" or "No attachments", for the status line.
std::string AttachedStatus(const Attached& attached);

} // namespace tukan::attachments
