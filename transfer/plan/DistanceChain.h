#pragma once

#include "transfer/plan/Fates.h"
#include "transfer/plan/Inputs.h"
#include "transfer/plan/ToVehicleUnits.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tukan::transfer {

// Where a fill-up can start from: an End Mi. and the date of its fill-up.
struct ChainEnd {
    double end;
    std::optional<Date> date;
};

// Why a fill-up at `end` on `date` with `volume` (both in the vehicle's
// units) cannot follow one at `from`: more than a year between them, or an
// economy no car gives, judged in miles per US gallon (a partial fill-up's
// own figure is too high anyway). Said in the vehicle's units. "" when it can.
// With `shared`, the odometer also moved on a second energy (a plug-in
// hybrid): a long way on a little is no break, too short a way still is.
std::string ChainBreak(const ChainEnd& from, double end, Date date, double volume, bool partial,
                       const ToVehicleUnits& units, bool shared = false);

// A negative odometer, trip or volume: what is wrong with it, else "".
std::string NegativeFigure(std::optional<double> odometer, std::optional<double> trip, std::optional<double> volume,
                           const ToVehicleUnits& units);

// The fill-ups of the source, in time order, each starting where the one
// before ended; the first of a chain (of the file, after a restart in the
// source or a break) has no distance, and says so in its notes. The
// fill-ups wait small while the file is read: a long file holds many.
class DistanceChain {
public:
    // `gasoline`: the vehicle's fill-ups now, where the first imported one starts.
    // `mode`: the table its rows go to, the gasoline table or a second energy's;
    // `shared`: the vehicle has two energies on its one odometer.
    DistanceChain(const std::vector<TableRow>& gasoline, int year, ToVehicleUnits& units, int mode = Gasoline,
                  bool shared = false)
        : gasoline_(gasoline), year_(year), units_(units), mode_(mode), shared_(shared) {}

    void Add(SourceRecord&& r, Date date, int minutes);
    // Each fill-up as a row handed to `offer`, in chain order; the ones that
    // cannot be rows are skipped with their reason. The fill-ups are let go.
    void Link(FateBook& fates, const std::function<void(Pending&&)>& offer);
    // A fill-up was priced by the source's unit price alone.
    bool PricedWithoutTotal() const { return pricedWithoutTotal_; }

private:
    // A place in texts_.
    struct TextSpan {
        std::uint32_t at = 0, size = 0;
    };
    // A fill-up waiting for the chain, with its date read.
    struct FillUp {
        int line;
        Date date;
        int minutes;
        std::uint8_t has;   // a bit for each figure the source gives
        std::uint8_t flags; // kPartial, kMissed, kRestart
        // The row's own units, as the unit + 1; 0 when the row names none.
        std::uint8_t distanceUnit, volumeUnit;
        enum Figure { Odometer, Trip, Volume, UnitPrice, Total, kFigures };
        std::array<double, kFigures> figures;
        TextSpan station, notes;

        static constexpr std::uint8_t kPartial = 1, kMissed = 2, kRestart = 4;
        std::optional<double> Get(Figure f) const {
            if (!(has & (1u << f))) return std::nullopt;
            return figures[f];
        }
        bool Flag(std::uint8_t f) const { return (flags & f) != 0; }
    };

    TextSpan Keep(std::string_view text);
    // Drops from `order` a fill-up the file gives twice (the same date and
    // figures), a duplicate of the first.
    void DropRepeats(std::vector<std::uint32_t>& order, FateBook& fates) const;
    // Sets aside a reading out of line with the fill-ups before and after
    // it, so that the chain goes on from the good ones.
    void SetAsideOutOfLine(std::vector<std::uint32_t>& order, FateBook& fates);
    std::string Text(TextSpan span) const { return texts_.substr(span.at, span.size); }
    // The odometer in the vehicle's unit, -1 when the fill-up has none.
    double VehicleOdometer(const FillUp& f) const;
    template <class TableEndBelow>
    std::optional<Pending> RowOf(const FillUp& r, std::size_t at, std::optional<ChainEnd>& prev,
                                 const TableEndBelow& tableEndBelow, double tableEnd, FateBook& fates);
    std::string PricePerVolume(std::optional<double> unitPrice, std::optional<double> total, double volume,
                               Volume vu, std::vector<std::string>& warnings);

    const std::vector<TableRow>& gasoline_;
    int year_;
    ToVehicleUnits& units_;
    int mode_;
    bool shared_;
    // Not a vector: growing one would copy them all, and hold them twice.
    std::deque<FillUp> fillUps_;
    // The fill-ups' stations and notes, one after the other.
    std::string texts_;
    // The few warnings a source gives its fill-ups, by the fill-up's place.
    std::unordered_map<std::size_t, std::vector<std::string>> warnings_;
    bool pricedWithoutTotal_ = false;
};

} // namespace tukan::transfer
