#include "vehicles/VehicleList.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"

#include <algorithm>

namespace tukan {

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
    if (!FileExists(s.Files, s.Prompt, kVehicleListFile)) return ListLoad::Missing;

    std::string data;
    if (!attempt(2, [&] { data = s.Files.Read(kVehicleListFile); })) return cancelled();
    RecordReader in(std::move(data));
    const int year = s.CurrentYear();

    while (!in.AtEnd()) {
        VehicleRecord r;
        for (std::string* field : {&r.Name, &r.LicensePlate, &r.StartDate, &r.StartMileage}) {
            if (!attempt(3, [&] { *field = in.NextText(); })) return cancelled();
        }
        if (r.Name.empty() || r.LicensePlate.empty() || r.StartDate.empty() || r.StartMileage.empty()) continue;
        if (i > kMaxVehicles) {
            // Retrying cannot make room: say what can.
            h.Step(4);
            try {
                throw Failure(err::SubscriptOutOfRange);
            } catch (...) {
                s.Prompt.Message(h.Message({i}) + "\r\r" + Tr("Vehicles", kTooManyVehiclesText), Tr("Vehicles", "Tukan Error"), Buttons::OK,
                                 Icon::Exclamation);
            }
            return cancelled();
        }
        bool stored = attempt(4, [&] {
            if (auto d = ParseDate(r.StartDate, year)) r.StartDate = CenturyForm(*d, year);
            s.VehicleList[static_cast<std::size_t>(i)] = r;
        });
        if (!stored) return cancelled();
        ++i;
    }
    // A full list has no room for the blank last entry.
    s.VehicleCount = std::min(i, kMaxVehicles);
    return ListLoad::Complete;
}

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
            for (int f = 0; f < 4; ++f) complete = !in.NextText().empty() && complete;
            if (complete) return true;
        }
    } catch (...) {
        // A list that cannot be read is there: the selection window says why.
        return true;
    }
    return false;
}

void WriteVehicleList(AppState& s, int& counter) {
    counter = 0;
    std::string text = VehicleListText(s, counter);
    counter = std::max(0, s.VehicleCount) + 1;
    s.Files.Write(kVehicleListFile, text);
}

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
