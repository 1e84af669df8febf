#include "storage/Table.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"

namespace tukan {

std::string DataFileName(std::string_view plate, int mode) {
    return std::string(plate) + "." + std::to_string(mode) + "DT";
}

namespace {

Cell CellFromField(Field f) {
    if (f.quoted) return Cell::Text(std::move(f.text));
    if (f.text.empty()) return Cell{};
    if (auto v = NumberValue(f.text)) return Cell::Number(*v);
    return Cell::Text(std::move(f.text));
}

} // namespace

void LoadTable(AppState& s, int mode) {
    if (!IsTableMode(mode)) return;
    int step = 2;
    int r = 1;
    try {
        s.TableData.Clear();
        step = 3;
        const std::string& plate = s.CurrentVehicle.LicensePlate;
        step = 4;
        if (!IsSafePlate(plate) || !FileExists(s.Files, s.Prompt, DataFileName(plate, mode))) {
            s.CurrentGridRow = 1;
            s.RowCount = 0;
            return;
        }
        step = 5;
        RecordReader in(s.Files.Read(DataFileName(plate, mode)));
        for (int i = 0; i < 3; ++i) in.Next();
        step = 6;
        const int year = s.CurrentYear();
        int count = 0;
        while (!in.AtEnd()) {
            for (int c = 1; c <= 6; ++c) s.TableData.At(c, r) = CellFromField(in.Next());
            Cell& date = s.TableData.At(1, r);
            if (auto d = ParseDate(date.text, year)) {
                date = Cell::Text(CenturyForm(*d, year));
            } else {
                date = Cell{};
            }
            ++count;
            if (r == kTableRows) break;
            ++r;
        }
        step = 7;
        s.RowCount = count;
        s.CurrentMode = mode;
    } catch (const Failure& f) {
        s.Prompt.Message(ErrorMessage("Error loading data: ", f, {step, r, mode}), "Tukan", Buttons::OK,
                         Icon::None);
        s.TableData.Clear();
        s.RowCount = 0;
    }
}

bool SaveTable(AppState& s) {
    int step = 1;
    int r = 1, c = 0, b = 0;
    s.Prompt.BusyCursor();
    s.Prompt.LetEventsRun();
    try {
        step = 2;
        const VehicleRecord& v = s.CurrentVehicle;
        if (!IsSafePlate(v.LicensePlate)) throw Failure(err::BadFileName);
        const std::string name = DataFileName(v.LicensePlate, s.CurrentMode);
        step = 3;
        RecordWriter out;
        out.Text(v.Name).Text(v.StartDate).Text(v.StartMileage).EndRecord();
        step = 4;
        for (r = 1;; ++r) {
            if (!s.TableData.RowEmpty(r)) {
                c = 1;
                out.Text(s.TableData.Text(1, r));
                for (c = 2; c <= 6; ++c) {
                    const Cell& cell = s.TableData.At(c, r);
                    if (cell.IsEmpty()) {
                        out.Empty();
                    } else if (cell.kind == Cell::Kind::Number) {
                        out.Bare(cell.text);
                    } else {
                        out.Text(cell.text);
                    }
                }
                out.EndRecord();
                c = 0;
                b = 0;
            } else {
                ++b;
            }
            if (b == 3 || r == kTableRows) break;
        }
        step = 5;
        s.Files.Write(name, out.Data());
        s.DataChanged = 0;
        s.Prompt.NormalCursor();
        return true;
    } catch (const Failure& f) {
        s.Prompt.NormalCursor();
        s.Prompt.Message(ErrorMessage("Error saving data to disk: ", f, {step, r, c, b}), "Tukan", Buttons::OK,
                         Icon::None);
        return false;
    }
}

} // namespace tukan
