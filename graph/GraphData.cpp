#include "graph/GraphData.h"

#include "output/Graphs.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/Table.h"

namespace tukan {

GraphVehicle ReadExchangeFile(const FileSystem& files) {
    RecordReader in(files.Read(kExchangeFileName));
    GraphVehicle g;
    g.vehicle.LicensePlate = in.NextText();
    g.vehicle.Name = in.NextText();
    g.vehicle.StartDate = in.NextText();
    g.vehicle.StartMileage = in.NextText();
    const Field colour = in.Next();
    if (!g.vehicle.LicensePlate.empty() && !IsSafePlate(g.vehicle.LicensePlate)) throw Failure(err::BadFileName);
    if (auto v = NumberValue(colour.text); v && *v >= 0 && *v <= 0xFFFFFF) {
        g.colour = static_cast<std::uint32_t>(*v);
    }
    return g;
}

std::string ExchangeFileProblem(const Failure& f) {
    if (f.Number() == err::FileNotFound) {
        return "The file \"TUKAN1XF.DAT\" is not in the working directory, so there is no vehicle to show.  "
               "Start Tukan's graphs from Tukan's \"Graphs...\" menu entry.";
    }
    return "The file \"TUKAN1XF.DAT\" cannot be read, so there is no vehicle to show: " + f.Text() + " (Error #" +
           SignedNumber(f.Number()) + ")";
}

ExpenseTables LoadExpenseTables(AppState& s) {
    ExpenseTables t;
    if (!IsSafePlate(s.CurrentVehicle.LicensePlate)) return t;
    for (int mode = 1; mode <= 6; ++mode) {
        LoadTable(s, mode);
        for (int r = 1; r <= s.RowCount; ++r) {
            TableRow row;
            for (int c = 1; c <= 6; ++c) row[c - 1] = s.TableData.Text(c, r);
            t.byMode[mode].push_back(std::move(row));
        }
    }
    return t;
}

} // namespace tukan
