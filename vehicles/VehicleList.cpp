/*
 * Reads the vehicle list file into the entries of AppState, which count from 1, and writes them
 * back. VehicleListBase keeps the text last read or written; a write compares the file with it and
 * merges in what another program changed meanwhile. Texts are brought to one canonical form before
 * they are compared, so a different spelling of a date does not pass for a change. The rest
 * removes an entry from memory, keeps the column widths of the selection window and prepares texts
 * for the main window.
 */
#include "vehicles/VehicleList.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Records.h"
#include "platform/RowChooser.h"
#include "platform/Values.h"
#include "storage/AppState.h"

#include <algorithm>

namespace tukan {

// The entries are cleared first, so a cancelled load leaves just the records read up to then.
// VehicleListBase is replaced only when the file is missing or was read to its end.
ListLoad LoadVehicleList(AppState& s) {
    Handler h(s.Prompt, Tr("Vehicles", "Error loading vehicle list: "));
    int i = 1;
    // Runs one step until it succeeds or the user cancels.
    auto attempt = [&](int thisStep, auto&& fn) {
        h.Step(thisStep);
        for (;;) {
            try {
                fn();
                return true;
            } catch (...) {
                Answer a = s.Prompt.Message(h.Message({i}), Tr("Vehicles", "Tukan Error"), Buttons::RetryCancel, Icon::Exclamation);
                if (a != Answer::Retry) return false;
            }
        }
    };
    auto cancelled = [&] {
        s.VehicleCount = i - 1;
        return ListLoad::Cancelled;
    };

    for (VehicleRecord& v : s.VehicleList) v = VehicleRecord{};
    if (!FileExists(s.Files, s.Prompt, kVehicleListFile)) {
        // A base is recorded even without a file, so a list that another program creates before
        // the next write is merged by WriteVehicleList and not simply overwritten.
        s.VehicleListBase = "";
        return ListLoad::Missing;
    }

    std::string data;
    if (!attempt(2, [&] { data = s.Files.Read(kVehicleListFile); })) return cancelled();
    // The reader takes over data, so the text for VehicleListBase is copied beforehand.
    const std::string read = data;
    RecordReader in(std::move(data));
    const int year = s.CurrentYear();

    // Here i is the entry for the next complete record. Three complete records leave it at 4, and
    // VehicleCount becomes 4 with entry 4 blank; a cancel at that point gives 3.
    while (!in.AtEnd()) {
        VehicleRecord r;
        for (std::string* field : {&r.Name, &r.LicensePlate, &r.StartDate, &r.StartMileage}) {
            if (!attempt(3, [&] { *field = in.NextText(); })) return cancelled();
        }
        // An incomplete record takes up no entry number. This also drops the blank last entry that
        // VehicleListText writes along with the others.
        if (r.Name.empty() || r.LicensePlate.empty() || r.StartDate.empty() || r.StartMileage.empty()) continue;
        if (i > kMaxVehicles) {
            // Retrying cannot make room: say what can.
            h.Step(4);
            // Thrown only to be caught at once, so that h.Message is called while a failure is
            // being handled, as it is in attempt.
            try {
                throw Failure(err::SubscriptOutOfRange);
            } catch (...) {
                s.Prompt.Message(h.Message({i}) + "\r\r" + Tr("Vehicles", kTooManyVehiclesText), Tr("Vehicles", "Tukan Error"), Buttons::OK,
                                 Icon::Exclamation);
            }
            return cancelled();
        }
        bool stored = attempt(4, [&] {
            // A date that does not parse keeps its text, and the record is still taken.
            if (auto d = ParseDate(r.StartDate, year)) r.StartDate = CenturyForm(*d, year);
            s.VehicleList[static_cast<std::size_t>(i)] = r;
        });
        if (!stored) return cancelled();
        ++i;
    }
    // A full list has no room for the blank last entry.
    s.VehicleCount = std::min(i, kMaxVehicles);
    s.VehicleListBase = read;
    return ListLoad::Complete;
}

// The counter follows the entry being written, so when this throws the caller still knows which
// entry it was.
std::string VehicleListText(const AppState& s, int& counter) {
    RecordWriter out;
    for (int j = 1; j <= s.VehicleCount; ++j) {
        counter = j;
        if (j > kMaxVehicles) throw Failure(err::SubscriptOutOfRange);
        const VehicleRecord& v = s.VehicleList[static_cast<std::size_t>(j)];
        out.Text(v.Name).Text(v.LicensePlate).Text(v.StartDate).Text(v.StartMileage).EndRecord();
    }
    return out.Data();
}

bool AnyVehicleListed(const FileSystem& files) {
    try {
        if (!files.Exists(kVehicleListFile)) return false;
        RecordReader in(files.Read(kVehicleListFile));
        while (!in.AtEnd()) {
            bool complete = true;
            // NextText stands left of the && so that all four fields are read even after an empty
            // one; otherwise the next record would start in the middle of this one.
            for (int f = 0; f < 4; ++f) complete = !in.NextText().empty() && complete;
            if (complete) return true;
        }
    } catch (...) {
        // A list that cannot be read is there: the selection window says why.
        return true;
    }
    return false;
}

// Follows the rules of LoadVehicleList: incomplete records are dropped and dates rewritten, so two
// files that load alike give the same text. Bytes that cannot be read as records come back
// unchanged.
std::string CanonicalListText(std::string_view bytes, int year) {
    RecordWriter out;
    try {
        RecordReader in{std::string(bytes)};
        while (!in.AtEnd()) {
            VehicleRecord r;
            for (std::string* field : {&r.Name, &r.LicensePlate, &r.StartDate, &r.StartMileage}) *field = in.NextText();
            if (r.Name.empty() || r.LicensePlate.empty() || r.StartDate.empty() || r.StartMileage.empty()) continue;
            if (auto d = ParseDate(r.StartDate, year)) r.StartDate = CenturyForm(*d, year);
            out.Text(r.Name).Text(r.LicensePlate).Text(r.StartDate).Text(r.StartMileage).EndRecord();
        }
    } catch (...) {
        return std::string(bytes);
    }
    return out.Data();
}

namespace {

// A closing line break adds no empty line, and a last line without one is still taken: "a\r\nb"
// and "a\r\nb\r\n" both give "a" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

std::string PlateOf(const std::string& line) {
    const std::vector<std::string> f = RecordFields(line);
    return f.size() >= 2 ? f[1] : std::string();
}

// The list to write merged with what another program wrote since this one
// read it, this side's new vehicles last (an edited one stays in its place);
// what came from there in `fromThere`.
std::string MergedList(const std::string& base, const std::string& ours, const std::string& theirs,
                       std::vector<std::string>& fromThere) {
    const RowMerge m = MergeRecords(base, ours, theirs, kVehicleListShape);
    const std::string merged = MergedText(m);
    const std::vector<std::string> was = Lines(base), mine = Lines(ours);
    auto in = [](const std::vector<std::string>& v, const std::string& l) {
        return std::find(v.begin(), v.end(), l) != v.end();
    };
    // The plate tells a new vehicle from an edited one, since both have a line the base lacks. If
    // the base holds plate A and this side renames A and adds B, then A stays in its place and B
    // moves to the end.
    std::vector<std::string> platesThen;
    for (const std::string& l : was) platesThen.push_back(PlateOf(l));
    std::string kept, added;
    for (const std::string& l : Lines(merged)) {
        if (in(mine, l) && !in(was, l) && !in(platesThen, PlateOf(l))) {
            added += l + "\r\n";
        } else {
            kept += l + "\r\n";
            // A line that this side does not have came from the other program, and is named to the
            // user as "name (plate)".
            if (!in(mine, l)) {
                const std::vector<std::string> f = RecordFields(l);
                if (f.size() >= 2) fromThere.push_back(f[0] + " (" + f[1] + ")");
            }
        }
    }
    return kept + added;
}

} // namespace

// In doubt the answer is yes: with no base to compare with, or a file that cannot be read, the
// vehicle counts as changed. Changes to other vehicles do not count, because only the records with
// this plate are compared.
bool VehicleChangedElsewhere(const AppState& s, std::string_view plate) {
    if (!s.Files.Exists(kVehicleListFile) || !s.Files.ChangedOutside(kVehicleListFile)) return false;
    if (!s.VehicleListBase) return true;
    // The read is limited to 64 * 1,048,576 = 67,108,864 bytes.
    const FileSystem::OutsideRead now = s.Files.ReadAt(s.Files.Resolve(kVehicleListFile), std::size_t{64} << 20);
    if (now.refusal != FileSystem::OutsideRead::Refusal::None) return true;
    const int year = s.CurrentYear();
    auto recordOf = [plate](const std::string& canonical) {
        for (const std::string& l : Lines(canonical)) {
            if (PlateOf(l) == plate) return l;
        }
        // A vehicle missing on one side only compares as different, so its removal counts as a
        // change; missing on both sides it is unchanged.
        return std::string();
    };
    return recordOf(CanonicalListText(*s.VehicleListBase, year)) != recordOf(CanonicalListText(now.bytes, year));
}

// May throw, with the counter showing how far it got. After a merge the list is loaded again, so
// entry numbers taken before the call can point to other vehicles.
void WriteVehicleList(AppState& s, int& counter) {
    counter = 0;
    std::string text = VehicleListText(s, counter);
    // One past the last entry marks the step after the text was built: with 3 entries, a failure
    // in writing leaves 4.
    counter = std::max(0, s.VehicleCount) + 1;
    // Another program's changes since this one read the list are kept with this one's.
    std::vector<std::string> fromThere;
    bool merged = false;
    if (s.VehicleListBase && s.Files.Exists(kVehicleListFile)) {
        const int year = s.CurrentYear();
        const std::string base = CanonicalListText(*s.VehicleListBase, year);
        const FileSystem::OutsideRead now = s.Files.ReadAt(s.Files.Resolve(kVehicleListFile), std::size_t{64} << 20);
        const std::string theirs = CanonicalListText(now.bytes, year);
        if (now.refusal == FileSystem::OutsideRead::Refusal::None && theirs != base) {
            // This side's text is made canonical like the other two, because the merge compares
            // whole lines.
            text = MergedList(base, CanonicalListText(text, year), theirs, fromThere);
            s.Files.TakeAsSeen(kVehicleListFile);
            merged = true;
        }
    }
    s.Files.Write(kVehicleListFile, text);
    // Set only after the write went through; a failed write leaves the earlier base for the next
    // attempt.
    s.VehicleListBase = text;
    if (!merged) return;
    // The merged file can hold vehicles that the entries in memory lack.
    LoadVehicleList(s);
    std::string names;
    for (const std::string& n : fromThere) names += (names.empty() ? "" : ", ") + n;
    Tell(s.Prompt, Fill(Tr("Vehicles", "%1 (the vehicle list) was changed by another program after Tukan read it. "
                                       "Both are kept: this change, and the other program's%2."),
                        {kVehicleListFile, names.empty() ? "" : " (" + names + ")"}));
}

// Moves the later entries up by one over `row`. With 4 entries, row 2 and gridRows 4, entry 3 goes
// to 2, 4 to 3 and the blank 5 to 4. gridRows must reach the last entry, as the move ends there;
// it also ends once three blanks were copied. Only memory changes; the file is left to
// WriteVehicleList.
void ShiftOutVehicle(AppState& s, int row, int gridRows) {
    if (row < 1 || row > kMaxVehicles) throw Failure(err::SubscriptOutOfRange);
    int k = row;
    int blanks = 0;
    for (;;) {
        // Past the last entry there is only blank.
        VehicleRecord next = k < kMaxVehicles ? s.VehicleList[static_cast<std::size_t>(k + 1)] : VehicleRecord{};
        if (next.Name.empty() && next.LicensePlate.empty()) ++blanks;
        s.VehicleList[static_cast<std::size_t>(k)] = std::move(next);
        if (k < gridRows && k < kMaxVehicles && blanks < 3) {
            ++k;
        } else {
            break;
        }
    }
    s.VehicleCount = std::max(0, s.VehicleCount - 1);
}

// A file that is missing or fails to read gives nothing, while a single bad width only falls back
// to its default. In column 1, 40 is above 36 and becomes 24; in column 2, 15 is just within range
// and stays.
std::optional<SelectionWidths> ReadSelectionWidths(const FileSystem& files) {
    try {
        if (!files.Exists(kSelectionWidthsFile)) return std::nullopt;
        RecordReader in(files.Read(kSelectionWidthsFile));
        SelectionWidths w = kInitialSelectionWidths;
        for (int c = 1; c <= 4; ++c) {
            const double low = c == 1 ? 6 : 3;
            const double high = c == 1 ? 36 : 15;
            std::optional<double> v = NumberValue(in.NextText());
            w[static_cast<std::size_t>(c)] = (v && *v >= low && *v <= high) ? *v : (c == 1 ? 24 : 10);
        }
        return w;
    } catch (...) {
        return std::nullopt;
    }
}

// Writes columns 1 to 4, one to a record, in the order ReadSelectionWidths expects. A failure is
// returned and not reported.
bool WriteSelectionWidths(FileSystem& files, const SelectionWidths& widths) {
    try {
        RecordWriter out;
        for (int c = 1; c <= 4; ++c) out.Bare(PlainDecimal(widths[static_cast<std::size_t>(c)])).EndRecord();
        files.Write(kSelectionWidthsFile, out.Data());
        return true;
    } catch (...) {
        return false;
    }
}

// A mileage that is not a number, or a date that does not parse, is left out of the panel and not
// shown as typed.
VehiclePanel PanelFor(const VehicleRecord& v, int currentYear) {
    VehiclePanel p;
    p.Name = v.Name;
    p.Plate = v.LicensePlate;
    if (!v.StartMileage.empty() && IsNumber(v.StartMileage)) p.StartMiles = v.StartMileage;
    if (auto d = ParseDate(v.StartDate, currentYear)) p.StartDate = CenturyForm(*d, currentYear);
    return p;
}

std::string MainCaptionFor(const std::string& name) {
    return name.empty() ? "Tukan" : Fill(Tr("MainWindow", "Tukan: %1"), {name});
}

} // namespace tukan
