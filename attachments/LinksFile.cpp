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
constexpr int kVersion = 1;

[[noreturn]] void Bad() { throw Failure(err::TypeMismatch); }

int WholeField(const Field& f, int least, int most) {
    auto v = NumberValue(f.text);
    if (f.quoted || !v || !std::isfinite(*v) || *v != std::floor(*v) || *v < least || *v > most) Bad();
    return static_cast<int>(*v);
}

} // namespace

std::string LinksFileName(std::string_view plate) { return std::string(plate) + ".ATT"; }

LinksRead ParseLinks(std::string_view bytes) {
    LinksRead read;
    try {
        RecordReader in{std::string(bytes)};
        if (in.NextText() != kHeading) Bad();
        if (WholeField(in.Next(), 0, 1000) != kVersion) Bad();
        while (!in.AtEnd()) {
            ++read.record;
            Link link;
            link.mode = WholeField(in.Next(), 0, 99);
            if (!IsAnyTableMode(link.mode)) Bad();
            link.occurrence = WholeField(in.Next(), 0, kTableRows);
            bool any = false;
            for (std::string& cell : link.cells) {
                cell = in.NextText();
                any = any || !cell.empty();
            }
            if (!any) Bad();
            link.name = in.NextText();
            if (!IsSafeName(link.name)) Bad();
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
        out.Text(l.name).EndRecord();
    }
    return out.Data();
}

VehicleLinks ReadLinks(const FileSystem& files, std::string_view plate) {
    VehicleLinks v;
    if (!IsSafePlate(plate)) return v;
    const std::string name = LinksFileName(plate);
    try {
        if (!files.Exists(name)) return v;
        LinksRead read = ParseLinks(files.Read(name));
        v.links = std::move(read.links);
        if (read.error) {
            v.damaged = true;
            v.error = read.error;
        }
    } catch (...) {
        v.damaged = true;
        v.error = CurrentFailure();
    }
    return v;
}

} // namespace tukan::attachments
