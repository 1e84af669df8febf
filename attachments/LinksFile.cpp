/*
 * Turns a vehicle's attachment links into the text of its links file and back. ParseLinks first
 * tries a direct pass over bytes laid out exactly as LinksText writes them, and hands any other
 * layout, version 1 included, to the general record reader. Both ways put the same limits on
 * modes, occurrences, cells and names, so a new rule has to go into both. ReadLinks adds the file
 * access on top and reports a failure in its result instead of throwing.
 */
#include "attachments/LinksFile.h"

#include "attachments/Naming.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/TableData.h"

#include <cmath>

namespace tukan::attachments {

namespace {

constexpr const char* kHeading = "Tukan Attachments";
constexpr int kVersion = 2;

[[noreturn]] void Bad() { throw Failure(err::TypeMismatch); }

// Text a table's cell can hold: no control character, and no double quote
// (only a bare field holds one, which this program never writes).
bool CellText(std::string_view cell) {
    // The cast to unsigned matters: bytes of a UTF-8 character are 128 or more and would be
    // negative as a signed char, and so be taken for control characters.
    for (char ch : cell) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127 || c == '"') return false;
    }
    return true;
}

// Refuses a quoted number, a fraction such as 2.5 and a value out of range. The range is tested
// before the cast, so the conversion to int cannot overflow.
int WholeField(const Field& f, int least, int most) {
    auto v = NumberValue(f.text);
    if (f.quoted || !v || !std::isfinite(*v) || *v != std::floor(*v) || *v < least || *v > most) Bad();
    return static_cast<int>(*v);
}

// The file as this program writes it, every record on a line of its own:
// read straight through, without the general reader. Nothing when the
// bytes are in any other form, which the general reader then reads.
std::optional<std::vector<Link>> ReadWrittenForm(std::string_view bytes) {
    static constexpr std::string_view kWrittenHeading = "\"Tukan Attachments\",2\r\n";
    // A file shorter than the heading simply compares unequal here. Version 1 files differ in the
    // heading too, so the code below can count on ten fields per record.
    if (bytes.substr(0, kWrittenHeading.size()) != kWrittenHeading) return std::nullopt;
    std::size_t pos = kWrittenHeading.size();
    const std::size_t n = bytes.size();
    // Takes at most six digits, so the value cannot overflow; a seventh digit then stands where
    // `after` is expected and fails the number. A failure may leave `pos` moved, which does no
    // harm because each failure gives up the whole pass.
    auto number = [&](int most, char after) -> std::optional<int> {
        const std::size_t start = pos;
        long long v = 0;
        while (pos < n && bytes[pos] >= '0' && bytes[pos] <= '9' && pos - start < 6) v = v * 10 + (bytes[pos++] - '0');
        if (pos == start || v > most || pos >= n || bytes[pos] != after) return std::nullopt;
        ++pos;
        return static_cast<int>(v);
    };
    // The field ends at the next quote, which a comma must follow. A doubled quote inside a field
    // is followed by a quote instead, so such text is left to the general reader.
    auto text = [&](std::string& into) {
        if (pos >= n || bytes[pos] != '"') return false;
        const std::size_t close = bytes.find('"', pos + 1);
        if (close == std::string_view::npos || close + 1 >= n || bytes[close + 1] != ',') return false;
        into.assign(bytes.data() + pos + 1, close - pos - 1);
        pos = close + 2;
        return true;
    };
    std::vector<Link> links;
    // Each record ends in one line feed, so counting them gives the number of links to reserve
    // room for.
    std::size_t lines = 0;
    for (std::size_t at = bytes.find('\n', pos); at != std::string_view::npos; at = bytes.find('\n', at + 1)) ++lines;
    links.reserve(lines);
    while (pos < n) {
        Link& link = links.emplace_back();
        // The declarators are evaluated from left to right, so the occurrence is read only after
        // the mode was read whole.
        const auto mode = number(99, ','), occurrence = mode ? number(kTableRows, ',') : std::nullopt;
        if (!occurrence || !IsAnyTableMode(*mode)) return std::nullopt;
        link.mode = *mode;
        link.occurrence = *occurrence;
        bool any = false;
        for (std::string& cell : link.cells) {
            if (!text(cell) || !CellText(cell)) return std::nullopt;
            any = any || !cell.empty();
        }
        if (!any || !text(link.name) || !IsSafeName(link.name)) return std::nullopt;
        const auto row = number(kTableRows, '\r');
        // An occurrence of 0 with a row is not refused for good: the general reader accepts it and
        // sets the row to 0.
        if (!row || pos >= n || bytes[pos] != '\n' || (link.occurrence == 0 && *row != 0)) return std::nullopt;
        ++pos;
        link.row = *row;
    }
    return links;
}

} // namespace

std::string LinksFileName(std::string_view plate) { return std::string(plate) + ".ATT"; }

LinksRead ParseLinks(std::string_view bytes) {
    LinksRead read;
    if (auto written = ReadWrittenForm(bytes)) {
        read.links = std::move(*written);
        // With no record at fault this is the number of records read, the same count the general
        // reader ends with.
        read.record = static_cast<int>(read.links.size());
        return read;
    }
    // A link is added only after its last field passed. When a record fails, the links before it
    // therefore stay in the result, and `record` names the one that failed.
    try {
        RecordReader in{std::string(bytes)};
        if (in.NextText() != kHeading) Bad();
        const int version = WholeField(in.Next(), 0, 1000);
        if (version != 1 && version != kVersion) Bad();
        while (!in.AtEnd()) {
            // Counted before its fields are read, so a failure in the first record reports 1,
            // while one in the heading leaves 0.
            ++read.record;
            Link link;
            link.mode = WholeField(in.Next(), 0, 99);
            if (!IsAnyTableMode(link.mode)) Bad();
            link.occurrence = WholeField(in.Next(), 0, kTableRows);
            bool any = false;
            for (std::string& cell : link.cells) {
                cell = in.NextText();
                if (!CellText(cell)) Bad();
                any = any || !cell.empty();
            }
            if (!any) Bad();
            link.name = in.NextText();
            if (!IsSafeName(link.name)) Bad();
            // A version 1 record stops at the name. Asking it for a row would take the next
            // record's mode instead.
            if (version >= 2) link.row = WholeField(in.Next(), 0, kTableRows);
            // Rows are known only of rows in the table.
            if (link.occurrence == 0) link.row = 0;
            read.links.push_back(std::move(link));
        }
    } catch (const Failure& f) {
        read.error = f;
    }
    return read;
}

std::string LinksText(const std::vector<Link>& links) {
    RecordWriter out;
    out.Text(kHeading).Number(kVersion).EndRecord();
    for (const Link& l : links) {
        out.Number(l.mode).Number(l.occurrence);
        for (const std::string& cell : l.cells) out.Text(cell);
        // The row is written as 0 for a link without an occurrence, as ReadWrittenForm demands;
        // any other value would send the whole file through the slower reader.
        out.Text(l.name).Number(l.occurrence > 0 ? l.row : 0).EndRecord();
    }
    return out.Data();
}

VehicleLinks ReadLinks(const FileSystem& files, std::string_view plate) {
    VehicleLinks v;
    // A plate that cannot name a file gives no links and no damage, just as a vehicle without a
    // links file does.
    if (!IsSafePlate(plate)) return v;
    const std::string name = LinksFileName(plate);
    try {
        if (!files.Exists(name)) return v;
        LinksRead read = ParseLinks(files.Read(name));
        v.links = std::move(read.links);
        // The links read before the error are kept beside the flag, so the caller must look at
        // `damaged` before it takes the list as complete.
        if (read.error) {
            v.damaged = true;
            v.error = read.error;
        }
    } catch (...) {
        // A file that exists but cannot be read counts as damaged, which keeps it apart from one
        // that is not there.
        v.damaged = true;
        v.error = CurrentFailure();
    }
    return v;
}

} // namespace tukan::attachments
