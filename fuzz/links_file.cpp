// A vehicle's links file: any bytes read without a fault; every name read is
// a plain name of the attachments folder; what was read, written and read
// again is the same; the links put onto a table and collected again are the
// links that name its rows, and reads back as them; a damaged file is kept
// before it is replaced.

#include "FuzzSupport.h"

#include "attachments/Attachments.h"
#include "attachments/LinksFile.h"
#include "attachments/Naming.h"
#include "attachments/RowFollow.h"

using namespace tukan;
using namespace tukan::attachments;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    LinksRead read = ParseLinks(bytes);
    for (const Link& l : read.links) {
        FUZZ_CHECK(IsSafeName(l.name));
        FUZZ_CHECK(FilePath(FileSystem("/data"), "ABC123", l.name)->parent_path() == "/data/ABC123 Attachments");
    }
    const std::string text = LinksText(read.links);
    LinksRead again = ParseLinks(text);
    FUZZ_CHECK(!again.error);
    FUZZ_CHECK(again.links == read.links);

    // The first link's row in a table, and the links of its table through the rows and back.
    if (!read.links.empty()) {
        const Link& first = read.links.front();
        TableStore table;
        for (int c = 1; c <= kStoredColumns; ++c) table.SetText(c, 1, first.cells[static_cast<std::size_t>(c - 1)]);
        RowLinks links = Resolve(read.links, first.mode, table);
        const std::vector<Link> kept = Collect(links, first.mode, table);
        FUZZ_CHECK(Collect(Resolve(kept, first.mode, table), first.mode, table) == kept);
        // What is written of the rows reads back as them, every link in place.
        FUZZ_CHECK(ReadsBackAs(kept, first.mode, table, links, 0));
        if (first.occurrence == 1) FUZZ_CHECK(!links.rows[1].empty());
    }

    fuzz::World w;
    w.Put("ABC123.ATT", bytes);
    w.state->CurrentVehicle = {"Car", "ABC123", "1/1/26", "0"};
    w.state->CurrentMode = 2;
    LoadTableLinks(*w.state);
    FUZZ_CHECK(SaveTableLinks(*w.state));
    if (read.error) FUZZ_CHECK(w.files.Read("ABC123.ATT.bak") == bytes);
    return 0;
}
