#include "attachments/Attachments.h"
#include "platform/Characters.h"

#include "attachments/Naming.h"
#include "attachments/RowFollow.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

namespace tukan::attachments {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Throw(const std::error_code& ec) {
    if (ec.category() == std::system_category() || ec.category() == std::generic_category())
        throw Failure::FromErrno(ec.value());
    throw Failure(err::DeviceIO);
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    if (fs::file_size(a, ec1) != fs::file_size(b, ec2) || ec1 || ec2) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
    }
    return fa.eof() && fb.eof();
}

std::string TempName() {
    std::random_device rd;
    char tail[16];
    std::snprintf(tail, sizeof tail, "%08x", static_cast<unsigned>(rd()));
    return std::string(kSaveTempPrefix) + tail;
}

// Copies `source` to `target` through a temporary file beside it, so that
// `target` is whole or not there; `replace` says whether an existing one may go.
void CopyWhole(const fs::path& source, const fs::path& target, bool replace) {
    std::error_code ec;
    const fs::path temp = target.parent_path() / TempName();
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        // A copy is a document, never a program, whatever the origin's bits.
        fs::permissions(temp,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace, ec);
    }
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        Throw(ec);
    }
    if (!replace && fs::exists(fs::symlink_status(target))) {
        fs::remove(temp, ec);
        throw Failure(err::FileAlreadyExists);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        Throw(ec);
    }
}

// Copies `source` into `folder` as `wanted`, or under a number when that
// name holds other bytes; a file of the same bytes there is taken as it is.
// The name it has there.
std::string CopyIn(const fs::path& source, const fs::path& folder, const std::string& wanted) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Throw(ec);
    std::string name = wanted;
    for (int n = 2;; ++n) {
        const fs::path target = folder / name;
        const FileLook look = Look(target);
        if (look.kind == FileLook::Kind::Missing) break;
        if (look.kind == FileLook::Kind::File && SameBytes(target, source)) return name;
        if (n > 999) throw Failure(err::TooManyFiles);
        name = NumberedName(wanted, n);
    }
    CopyWhole(source, folder / name, false);
    return name;
}

// A cell as written and as read back: a number written bare reads back as
// its plain decimal, a date in its century form.
bool SameCell(const std::string& read, const std::string& written, int year) {
    if (read == written) return true;
    if (const auto a = NumberValue(read), b = NumberValue(written); a && b) return *a == *b;
    const auto a = ParseDate(read, year), b = ParseDate(written, year);
    return a && b && *a == *b;
}

std::string IsoDate(const AppState& s, int row) {
    auto d = ParseDate(s.TableData.Text(1, row), s.CurrentYear());
    if (!d) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d->year()), static_cast<unsigned>(d->month()),
                  static_cast<unsigned>(d->day()));
    return buf;
}

} // namespace

namespace {

// More links than this out of their rows, and a save writes the links file
// again although it names the rows right: then a start finds them in place.
constexpr int kMostNotInPlace = 16;

// The vehicle's links file as RefreshFileCopy found it.
struct FileFound {
    bool exists = false;
    std::optional<std::string> damaged; // the bytes of a file that did not read whole, for its backup
};

// Brings the copy of the vehicle's links file up to the file as it is now:
// the copy stays while the file's bytes are the ones it was made of, else
// the file is read again. Throws.
FileFound RefreshFileCopy(AppState& s, const std::string& name) {
    LinksFileCopy& copy = s.AttachmentsFile;
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    // A copy of this vehicle's file is checked by the hash of the file's
    // bytes (not read again while untouched); without one, the file is read.
    if (copy.plate == plate && copy.hash != 0 && s.Files.ContentHash(name) == copy.hash) return {true, {}};
    copy = LinksFileCopy{plate, 0, {}};
    if (!s.Files.Exists(name)) return {};
    std::string bytes = s.Files.Read(name);
    LinksRead read = ParseLinks(bytes);
    copy.links = std::move(read.links);
    // A file that did not read whole is never taken as the copy: read again next time.
    if (read.error) return {true, std::move(bytes)};
    copy.hash = BytesHash(bytes);
    return {true, {}};
}

// The links of one table into the vehicle's links file, the other tables'
// as the file holds them now. Nothing is written while the file, read onto
// the table as it stands, gives these very links with their rows mostly in
// place: an edit of a row with files changes its content, not its files.
// Throws.
void WriteLinks(AppState& s, Handler& h, int mode, const RowLinks& links, const TableStore& table) {
    const std::string name = LinksFileName(s.CurrentVehicle.LicensePlate);
    h.Step(2);
    const FileFound found = RefreshFileCopy(s, name);
    if (found.exists && !found.damaged) {
        if (ReadsBackAs(s.AttachmentsFile.links, mode, table, links, kMostNotInPlace)) return;
    }
    std::vector<Link> all;
    const std::vector<Link> mine = Collect(links, mode, table);
    for (const Link& l : s.AttachmentsFile.links) {
        if (l.mode < mode) all.push_back(l);
    }
    all.insert(all.end(), mine.begin(), mine.end());
    for (const Link& l : s.AttachmentsFile.links) {
        if (l.mode > mode) all.push_back(l);
    }
    if (!found.exists && all.empty()) return;
    const std::string text = LinksText(all);
    std::string backup;
    if (found.damaged) {
        h.Step(3);
        backup = FreeBackupName(s.Files, name);
        s.Files.Write(backup, *found.damaged);
    }
    h.Step(4);
    s.Files.Write(name, text);
    s.AttachmentsFile.links = std::move(all);
    s.AttachmentsFile.hash = BytesHash(text);
    if (!backup.empty())
        Tell(s.Prompt, Fill(Tr("Attachments", "%1 had not loaded whole, so its old content was kept as %2."),
                            {name, backup}));
}

} // namespace

void LoadTableLinks(AppState& s) {
    if (!IsAnyTableMode(s.CurrentMode)) {
        s.Attachments.Clear();
        return;
    }
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    s.Attachments.Clear();
    if (!IsSafePlate(plate)) return;
    try {
        RefreshFileCopy(s, LinksFileName(plate));
    } catch (...) {
        // Not readable now: no links shown; the save says why.
        s.AttachmentsFile = LinksFileCopy{};
        return;
    }
    s.Attachments = Resolve(s.AttachmentsFile.links, s.CurrentMode, s.TableData);
}

namespace {

TableStore StoreOf(const std::vector<TableFileRow>& rows) {
    TableStore table;
    int r = 1;
    for (const TableFileRow& row : rows) {
        for (int c = 1; c <= kStoredColumns; ++c) table.At(c, r) = row[static_cast<std::size_t>(c - 1)];
        if (++r > kTableRows) break;
    }
    return table;
}

} // namespace

bool SaveTableLinks(AppState& s) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (!IsSafePlate(plate) || !IsAnyTableMode(s.CurrentMode) || s.Files.ReadOnly()) return true;
    Handler h(s.Prompt, Tr("Attachments", "Error saving attachments to disk: "));
    try {
        WriteLinks(s, h, s.CurrentMode, s.Attachments, s.TableData);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

fs::path FolderPath(const FileSystem& files, std::string_view plate) { return files.Folder() / FolderName(plate); }

std::optional<fs::path> FilePath(const FileSystem& files, std::string_view plate, std::string_view name) {
    if (!IsSafePlate(plate) || !IsSafeName(name)) return std::nullopt;
    return FolderPath(files, plate) / std::string(name);
}

FileLook Look(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return {};
    if (!fs::is_regular_file(st)) return {FileLook::Kind::Other, 0};
    const auto size = fs::file_size(path, ec);
    return {FileLook::Kind::File, ec ? 0 : size};
}

Attached AttachFiles(AppState& s, int row, const std::vector<fs::path>& sources) {
    Attached out;
    if (sources.empty()) return out;
    if (RefusedReadOnly(s)) {
        out.skipped = static_cast<int>(sources.size());
        return out;
    }
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (!IsAnyTableMode(s.CurrentMode) || !IsSafePlate(plate) || row < 1 || row > kTableRows ||
        s.TableData.RowEmpty(row)) {
        Tell(s.Prompt, Tr("Attachments", "Type the row first: receipts are attached to a row that holds an entry."));
        out.skipped = static_cast<int>(sources.size());
        return out;
    }
    const fs::path folder = FolderPath(s.Files, plate);
    for (const fs::path& source : sources) {
        Handler h(s.Prompt, Fill(Tr("Attachments", "Error attaching %1: "), {source.filename().string()}));
        try {
            h.Step(1);
            std::error_code ec;
            const fs::file_status st = fs::status(source, ec);
            if (ec || !fs::exists(st)) throw Failure(err::FileNotFound);
            if (!fs::is_regular_file(st)) {
                Tell(s.Prompt, Fill(Tr("Attachments", "%1 is not a file: only files can be attached."),
                                    {source.filename().string()}));
                ++out.skipped;
                continue;
            }
            const auto size = fs::file_size(source, ec);
            if (ec) Throw(ec);
            if (size > kLargeFile &&
                s.Prompt.Message(Fill(Tr("Attachments", "%1 is %2. Copy it into the data folder all the same?"),
                                      {source.filename().string(), SizeText(size)}),
                                 "Tukan", Buttons::YesNo, Icon::Question) != Answer::Yes) {
                ++out.skipped;
                continue;
            }
            h.Step(2);
            // Attached to this row already?
            bool already = false;
            for (const std::string& n : s.Attachments.rows[static_cast<std::size_t>(row)]) {
                auto p = FilePath(s.Files, plate, n);
                if (p && Look(*p).kind == FileLook::Kind::File && SameBytes(*p, source)) already = true;
            }
            if (already) {
                ++out.skipped;
                continue;
            }
            h.Step(3);
            const std::string name =
                CopyIn(source, folder, CopyName(IsoDate(s, row), TableWord(s.CurrentMode), source.filename().string()));
            AddLink(s.Attachments, s.TableData, row, name);
            out.names.push_back(name);
        } catch (...) {
            h.Report();
            ++out.skipped;
        }
    }
    return out;
}

bool RestoreMissing(AppState& s, const std::string& name, const fs::path& source) {
    if (RefusedReadOnly(s)) return false;
    Handler h(s.Prompt, Fill(Tr("Attachments", "Error copying %1: "), {source.filename().string()}));
    try {
        auto target = FilePath(s.Files, s.CurrentVehicle.LicensePlate, name);
        if (!target) throw Failure(err::BadFileName);
        std::error_code ec;
        if (!fs::is_regular_file(fs::status(source, ec))) throw Failure(err::FileNotFound);
        fs::create_directories(target->parent_path(), ec);
        if (ec) Throw(ec);
        h.Step(2);
        CopyWhole(source, *target, false);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

bool SaveCopyAs(AppState& s, const std::string& name, const fs::path& target) {
    Handler h(s.Prompt, Fill(Tr("Attachments", "Error saving %1: "), {target.filename().string()}));
    try {
        auto source = FilePath(s.Files, s.CurrentVehicle.LicensePlate, name);
        if (!source || Look(*source).kind != FileLook::Kind::File) throw Failure(err::FileNotFound);
        h.Step(2);
        CopyWhole(*source, target, true);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

bool MayHandToDesktop(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    const fs::perms p = st.permissions();
    if ((p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none) return false;
    const std::string ext = AsciiLower(path.extension().string());
    static const char* const launchers[] = {".desktop", ".sh", ".bash", ".run", ".appimage", ".jar", ".exe",
                                            ".bat", ".cmd", ".com", ".msi", ".py", ".pl", ".rb", ".deb", ".rpm"};
    for (const char* l : launchers) {
        if (ext == l) return false;
    }
    return true;
}

std::vector<std::vector<std::string>> NamesByRow(AppState& s, int mode) {
    std::vector<std::vector<std::string>> out;
    auto take = [&](const TableStore& table, const RowLinks& links) {
        for (int r = 1; r <= kTableRows; ++r) {
            if (!table.RowEmpty(r)) out.push_back(links.rows[static_cast<std::size_t>(r)]);
        }
    };
    if (mode == s.CurrentMode) {
        take(s.TableData, s.Attachments);
        return out;
    }
    const TableFileRead read = ReadVehicleTable(s.Files, s.CurrentVehicle.LicensePlate, mode, s.CurrentYear());
    const TableStore table = StoreOf(read.File.Rows);
    take(table, Resolve(ReadLinks(s.Files, s.CurrentVehicle.LicensePlate).links, mode, table));
    return out;
}

CopiedOut CopyOut(AppState& s, const std::vector<std::string>& names, const fs::path& folder) {
    CopiedOut out;
    std::vector<std::string> done;
    try {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) Throw(ec);
        for (const std::string& name : names) {
            if (std::find(done.begin(), done.end(), name) != done.end()) continue;
            done.push_back(name);
            auto source = FilePath(s.Files, s.CurrentVehicle.LicensePlate, name);
            if (!source || Look(*source).kind != FileLook::Kind::File) {
                out.missing.push_back(name);
                continue;
            }
            CopyWhole(*source, folder / name, true);
            ++out.copied;
        }
    } catch (...) {
        out.failed = true;
        out.failure = ErrorMessage(Fill(Tr("Attachments", "Error copying the attached files into %1: "),
                                        {folder.filename().string()}),
                                   CurrentFailure());
    }
    return out;
}

namespace {

// Attaches the files an import names to row `r`: each copied in from `from`
// when it is there, else the vehicle's own file of that name linked. The
// number of files the row did not carry yet. Throws.
int LinkImportedNames(Handler& h, RowLinks& links, const TableStore& table, int r, const std::vector<std::string>& names,
                      const fs::path& from, const fs::path& folder) {
    int attached = 0;
    for (const std::string& wanted : names) {
        if (!IsSafeName(wanted)) continue;
        h.Step(2);
        std::string name = wanted;
        const fs::path source = from / wanted;
        if (Look(source).kind == FileLook::Kind::File) name = CopyIn(source, folder, wanted);
        const auto& on = links.rows[static_cast<std::size_t>(r)];
        const bool had = std::find(on.begin(), on.end(), name) != on.end();
        if (AddLink(links, table, r, name) && !had) ++attached;
    }
    return attached;
}

// A table as its file holds it, with its links as the links file holds them. Throws.
void ReadTableWithLinks(AppState& s, int mode, TableStore& table, RowLinks& links) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    const TableFileRead read = ReadVehicleTable(s.Files, plate, mode, s.CurrentYear());
    if (read.Error) throw *read.Error;
    table = StoreOf(read.File.Rows);
    RefreshFileCopy(s, LinksFileName(plate));
    links = Resolve(s.AttachmentsFile.links, mode, table);
}

bool SameCells(const TableStore& table, int r, const std::array<std::string, kStoredColumns>& cells, int year) {
    if (table.RowEmpty(r)) return false;
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (!SameCell(table.Text(c, r), cells[static_cast<std::size_t>(c - 1)], year)) return false;
    }
    return true;
}

} // namespace

int AttachImported(AppState& s, int mode, const std::vector<ImportedRow>& rows, const fs::path& from) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (rows.empty() || !IsSafePlate(plate) || !IsAnyTableMode(mode) || s.Files.ReadOnly()) return 0;
    Handler h(s.Prompt, Tr("Attachments", "Error attaching the imported files: "));
    int attached = 0;
    try {
        TableStore table;
        RowLinks links;
        ReadTableWithLinks(s, mode, table, links);
        const fs::path folder = FolderPath(s.Files, plate);
        // The rows were appended in this order: each is looked for upwards from the end, below the one before.
        int below = kTableRows + 1;
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            int r = below - 1;
            while (r >= 1 && !SameCells(table, r, row->cells, s.CurrentYear())) --r;
            if (r < 1) continue;
            below = r;
            attached += LinkImportedNames(h, links, table, r, row->names, from, folder);
        }
        h.Step(3);
        WriteLinks(s, h, mode, links, table);
        return attached;
    } catch (...) {
        h.Report();
        return attached;
    }
}

int AttachToHeldRows(AppState& s, int mode, const std::vector<ImportedRow>& rows, const fs::path& from, bool openTable) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (rows.empty() || !IsSafePlate(plate) || !IsAnyTableMode(mode) || s.Files.ReadOnly()) return 0;
    if (openTable && mode != s.CurrentMode) return 0;
    Handler h(s.Prompt, Tr("Attachments", "Error attaching the imported files: "));
    int attached = 0;
    try {
        TableStore fileTable;
        RowLinks fileLinks;
        if (!openTable) ReadTableWithLinks(s, mode, fileTable, fileLinks);
        const TableStore& table = openTable ? s.TableData : fileTable;
        RowLinks& links = openTable ? s.Attachments : fileLinks;
        const fs::path folder = FolderPath(s.Files, plate);
        // The n-th row of the same cells for the n-th, from the top.
        std::vector<char> taken(kTableRows + 1, 0);
        for (const ImportedRow& row : rows) {
            int r = 1;
            while (r <= kTableRows && (taken[static_cast<std::size_t>(r)] || !SameCells(table, r, row.cells, s.CurrentYear())))
                ++r;
            if (r > kTableRows) continue;
            taken[static_cast<std::size_t>(r)] = 1;
            attached += LinkImportedNames(h, links, table, r, row.names, from, folder);
        }
        if (!openTable && attached > 0) {
            h.Step(3);
            WriteLinks(s, h, mode, links, table);
        }
        return attached;
    } catch (...) {
        h.Report();
        return attached;
    }
}

int CountFiles(const FileSystem& files, std::string_view plate) {
    if (!IsSafePlate(plate)) return 0;
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(FolderPath(files, plate), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsSafeName(name) && it->symlink_status(ec).type() == fs::file_type::regular) ++n;
    }
    return n;
}

std::string AttachmentsNote(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
    const int count = int(names.size());
    return Fill(TrN("Attachments", "%n attachment: %1", "%n attachments: %1", count), {list});
}

std::string AttachedStatus(const Attached& a) {
    if (a.names.empty()) return a.skipped > 0 ? Tr("Attachments", "Nothing attached") : Tr("Attachments", "No attachments");
    std::string list;
    for (std::size_t i = 0; i < a.names.size(); ++i) list += (i ? ", " : "") + a.names[i];
    if (a.skipped == 0) return Fill(Tr("Attachments", "Attached: %1"), {list});
    return Fill(TrN("Attachments", "Attached: %1 (%n not attached)", "Attached: %1 (%n not attached)", a.skipped), {list});
}

} // namespace tukan::attachments
