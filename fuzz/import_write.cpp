// The importer's writing half: whatever a file of another logbook plans to
// add is written through the table files and read back as planned, row for
// row, and a second import of the same file adds nothing.

#include "FuzzSupport.h"

#include "platform/Dates.h"
#include "storage/MainView.h"
#include "transfer/Import.h"

using namespace tukan;
using namespace tukan::transfer;

namespace {

class QuietView : public MainView {
public:
    void EndCellEditing() override {}
    void RefreshGrid() override {}
    void RefreshMainWindow(int) override {}
    void StoreColumnWidths() override {}
    void SetGridRows(int) override {}
    void ApplyTableFont() override {}
    void ApplyTableColour() override {}
    bool IsNormalState() const override { return true; }
};

bool SameRow(const TableRow& planned, const TableRow& read) {
    if (ParseDate(planned[0], 2026) != ParseDate(read[0], 2026)) return false;
    for (std::size_t c = 1; c < planned.size(); ++c) {
        if (planned[c] != read[c]) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 15) return 0;
    fuzz::World w;
    AppState& s = *w.state;
    s.CurrentVehicle = {"Fuzz", "FUZZ1", "1/1/2020", "0.0"};
    QuietView view;

    const ImportSession session = StartImport(std::string(fuzz::Bytes(data, size)), "fuzz.csv", 2026);
    const ImportPlan plan = PlanImport(session, ReadExisting(s), 2026);
    const ImportOutcome out = WriteImport(s, view, session, plan);
    FUZZ_CHECK(out.done);
    const ExistingTables back = ReadExisting(s);
    for (int m = 1; m <= kModes; ++m) {
        FUZZ_CHECK(!back.unreadable[m]);
        const auto& planned = plan.newRows[m];
        if (plan.refused[m]) {
            FUZZ_CHECK(out.added[m] == 0 && back.rows[m].empty());
            continue;
        }
        FUZZ_CHECK(!out.failed[m]);
        FUZZ_CHECK(out.added[m] == static_cast<int>(planned.size()));
        FUZZ_CHECK(back.rows[m].size() == planned.size());
        for (std::size_t i = 0; i < planned.size(); ++i) FUZZ_CHECK(SameRow(planned[i], back.rows[m][i]));
    }

    // What was written is what the tables hold now: nothing new the second time.
    const ImportPlan again = PlanImport(session, back, 2026);
    for (int m = 1; m <= kModes; ++m) FUZZ_CHECK(plan.refused[m] || again.newRows[m].empty());
    return 0;
}
