#include "attachments/Attachments.h"

#include "attachments/Naming.h"
#include "attachments/RowFollow.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Tr.h"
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

std::string IsoDate(const AppState& s, int row) {
    auto d = ParseDate(s.TableData.Text(1, row), s.CurrentYear());
    if (!d) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d->year()), static_cast<unsigned>(d->month()),
                  static_cast<unsigned>(d->day()));
    return buf;
}

} // namespace

void LoadTableLinks(AppState& s) {
    if (!IsTableMode(s.CurrentMode)) {
        s.Attachments.Clear();
        return;
    }
    VehicleLinks v = ReadLinks(s.Files, s.CurrentVehicle.LicensePlate);
    s.Attachments = Resolve(v.links, s.CurrentMode, s.TableData);
}

bool SaveTableLinks(AppState& s) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (!IsSafePlate(plate) || !IsTableMode(s.CurrentMode) || s.Files.ReadOnly()) return true;
    Handler h(s.Prompt, Tr("Attachments", "Error saving attachments to disk: "));
    try {
        const std::string name = LinksFileName(plate);
        h.Step(2);
        const bool exists = s.Files.Exists(name);
        const std::string old = exists ? s.Files.Read(name) : std::string();
        LinksRead read = exists ? ParseLinks(old) : LinksRead{};
        std::vector<Link> all;
        for (Link& l : read.links) {
            if (l.mode != s.CurrentMode) all.push_back(std::move(l));
        }
        for (Link& l : Collect(s.Attachments, s.CurrentMode, s.TableData)) all.push_back(std::move(l));
        if (!exists && all.empty()) return true;
        std::stable_sort(all.begin(), all.end(), [](const Link& a, const Link& b) { return a.mode < b.mode; });
        const std::string text = LinksText(all);
        if (exists && text == old) return true;
        std::string backup;
        if (exists && read.error) {
            h.Step(3);
            backup = FreeBackupName(s.Files, name);
            s.Files.Write(backup, old);
        }
        h.Step(4);
        s.Files.Write(name, text);
        if (!backup.empty())
            Tell(s.Prompt, Fill(Tr("Attachments", "%1 had not loaded whole, so its old content was kept as %2."),
                                {name, backup}));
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
    if (!IsTableMode(s.CurrentMode) || !IsSafePlate(plate) || row < 1 || row > kTableRows ||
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
            fs::create_directories(folder, ec);
            if (ec) Throw(ec);
            const std::string base = CopyName(IsoDate(s, row), TableWord(s.CurrentMode), source.filename().string());
            std::string name = base;
            bool copy = true;
            for (int n = 2;; ++n) {
                const fs::path target = folder / name;
                const FileLook look = Look(target);
                if (look.kind == FileLook::Kind::Missing) break;
                if (look.kind == FileLook::Kind::File && SameBytes(target, source)) {
                    copy = false; // the same file, attached to another row
                    break;
                }
                if (n > 999) throw Failure(err::TooManyFiles);
                name = NumberedName(base, n);
            }
            h.Step(4);
            if (copy) CopyWhole(source, folder / name, false);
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
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    static const char* const launchers[] = {".desktop", ".sh", ".bash", ".run", ".appimage", ".jar", ".exe",
                                            ".bat", ".cmd", ".com", ".msi", ".py", ".pl", ".rb", ".deb", ".rpm"};
    for (const char* l : launchers) {
        if (ext == l) return false;
    }
    return true;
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
    return Fill(TrN("Attachments", "%n attachment: %1", "%n attachments: %1", static_cast<int>(names.size())), {list});
}

std::string AttachedStatus(const Attached& a) {
    if (a.names.empty()) return a.skipped > 0 ? Tr("Attachments", "Nothing attached") : Tr("Attachments", "No attachments");
    std::string list;
    for (std::size_t i = 0; i < a.names.size(); ++i) list += (i ? ", " : "") + a.names[i];
    if (a.skipped == 0) return Fill(Tr("Attachments", "Attached: %1"), {list});
    return Fill(TrN("Attachments", "Attached: %1 (%n not attached)", "Attached: %1 (%n not attached)", a.skipped), {list});
}

} // namespace tukan::attachments
