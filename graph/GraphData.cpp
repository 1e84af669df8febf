#include "graph/GraphData.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/ExchangeFile.h"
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

ExpenseTables ReadExpenseTables(const FileSystem& files, const std::string& plate, int currentYear,
                                std::vector<std::string>& problems) {
    static const char* kTable[] = {"", "gasoline", "maintenance", "insurance", "DMV", "purchase", "other expenses"};
    ExpenseTables t;
    if (!IsSafePlate(plate)) return t;
    for (int mode = 1; mode <= 6; ++mode) {
        const std::string name = DataFileName(plate, mode);
        const TableFileRead read = ReadVehicleTable(files, plate, mode, currentYear);
        const std::optional<Failure>& fault = read.Error;
        if (!fault) {
            for (const TableFileRow& cells : read.File.Rows) {
                TableRow row;
                for (std::size_t c = 0; c < row.size(); ++c) row[c] = cells[c].text;
                t.byMode[mode].push_back(std::move(row));
            }
        } else {
            problems.push_back("The " + std::string(kTable[mode]) + " table (" + name +
                               ") cannot be read and is left out: " + fault->Text() + " (Error #" +
                               SignedNumber(fault->Number()) + ")");
        }
    }
    return t;
}

} // namespace tukan
