/*
 * Links imported fill-ups into rows where each one starts at the odometer reading the one before
 * ended on. Add packs every fill-up into shared storage; Link then sorts them by time, drops
 * repeats, sets mistyped readings aside and has RowOf build the rows one by one. The end of the
 * last row made is carried along, and the vehicle's existing table supplies the start for the
 * first. All calls to Add must come before Link, which empties the storage when it is done.
 */
#include "transfer/plan/DistanceChain.h"

#include "platform/Failure.h"
#include "platform/Tr.h"
#include "storage/CellValues.h"
#include "transfer/Convert.h"
#include "transfer/formats/Reading.h"
#include "units/Energy.h"

#include <algorithm>

namespace tukan::transfer {

namespace {

// Beyond these a fill-up's figures start a new chain.
constexpr double kFewestMpg = 1, kMostMpg = 200;
// A kWh judged as a twentieth of a gallon (10 mi/kWh reads as 200 MPG), a kg
// of CNG as the gallon's worth of it (2.567 kg).
constexpr double kMpgPerMilesPerKwh = 20, kMpgPerMilesPerKg = 2.567;

// Only spaces count as blank, so a cell holding a tab is not.
bool Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string Joined(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

} // namespace

// Returns the reason why a fill-up cannot continue from `from`, or an empty string when it can.
// RowOf has already turned away volumes that round to zero, so the divisions below have a positive
// divisor.
std::string ChainBreak(const ChainEnd& from, double end, Date date, double volume, bool partial,
                       const ToVehicleUnits& units, bool shared) {
    // Exactly 365 days still continue the chain, 366 do not. The test is passed over when the
    // earlier end has no date, and it holds for partial fill-ups too.
    if (from.date && std::chrono::sys_days{date} - std::chrono::sys_days{*from.date} > std::chrono::days{365})
        return Fill(Tr("Import", "a new distance chain: more than a year after the fill-up before (%1)"),
                    {units.DateText(*from.date)});
    const VehicleUnits& v = units.Vehicle();
    const double distance = end - from.end;
    const double miles = ConvertDistance(distance, v.distance, Distance::Miles);
    const Amount amount = AmountOf(v.energy);
    // Miles a kWh or a kg of CNG gives, as an MPG of liquid fuel.
    const double mpg = amount == Amount::Volume ? miles / ConvertVolume(volume, v.volume, Volume::UsGallons)
                       : amount == Amount::KilowattHours ? miles / volume * kMpgPerMilesPerKwh
                                                         : miles / volume * kMpgPerMilesPerKg;
    // A partial fill-up is let through whatever its figure, as its volume need not match the
    // distance. `shared` lifts only the upper limit. 500 miles on 2 US gallons read as 250 MPG and
    // break the chain, unless one of the two applies; no distance at all reads as 0 and breaks it
    // even when shared.
    if (partial || (mpg >= kFewestMpg && (mpg <= kMostMpg || shared))) return "";
    const std::optional<double> economy = EconomyOf(distance, volume, v);
    if (!economy)
        return Fill(Tr("Import", "a new distance chain: %1 on %2 would be no distance driven"),
                    {units.DistanceText(distance), units.VolumeText(volume)});
    return Fill(Tr("Import", "a new distance chain: %1 on %2 would be %3 %4"),
                {units.DistanceText(distance), units.VolumeText(volume), units.Figure(*economy, 1), EconomyName(v.economy)});
}

// Names the first negative figure, in the order odometer, trip, volume; a missing figure is not
// negative. RowOf asks this before anything else, because VehicleOdometer uses -1 for a missing
// reading and a negative one would pass for that.
std::string NegativeFigure(std::optional<double> odometer, std::optional<double> trip, std::optional<double> volume,
                           const ToVehicleUnits& units) {
    if (odometer && *odometer < 0) return Fill(Tr("Import", "odometer %1 is negative"), {units.Figure(*odometer, 1)});
    if (trip && *trip < 0) return Fill(Tr("Import", "trip distance %1 is negative"), {units.Figure(*trip, 1)});
    if (volume && *volume < 0) return Fill(Tr("Import", "volume %1 is negative"), {units.Figure(*volume, 3)});
    return "";
}

DistanceChain::TextSpan DistanceChain::Keep(std::string_view text) {
    // Keeps an offset and a length rather than a pointer, since a later append may move the
    // buffer. The offset is the size before the append.
    TextSpan span{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
    texts_.append(text);
    return span;
}

void DistanceChain::Add(SourceRecord&& r, Date date, int minutes) {
    FillUp f{r.line, date, minutes, 0, 0, 0, 0, {}, {}, {}};
    // The order must match the FillUp::Figure values: k is both the bit in `has` and the slot in
    // `figures`. With only an odometer and a volume, bits 0 and 2 are set and `has` is 5, so a
    // figure of zero stays distinct from a missing one.
    const std::optional<double>* given[] = {&r.odometer, &r.trip, &r.volume, &r.unitPrice, &r.total};
    for (int k = 0; k < FillUp::kFigures; ++k) {
        if (!*given[k]) continue;
        f.has = static_cast<std::uint8_t>(f.has | (1u << k));
        f.figures[static_cast<std::size_t>(k)] = **given[k];
    }
    f.flags = static_cast<std::uint8_t>((r.partial ? FillUp::kPartial : 0) | (r.missed ? FillUp::kMissed : 0) |
                                        (r.restart ? FillUp::kRestart : 0));
    // Units are stored plus one, which leaves 0 for "not stated". VehicleOdometer and RowOf take
    // the one off again and use the file's unit for 0.
    if (r.distanceUnit) f.distanceUnit = static_cast<std::uint8_t>(static_cast<int>(*r.distanceUnit) + 1);
    if (r.volumeUnit) f.volumeUnit = static_cast<std::uint8_t>(static_cast<int>(*r.volumeUnit) + 1);
    f.station = Keep(r.station);
    f.notes = Keep(r.notes);
    // The key is the place the fill-up is about to take, so this must come before the push_back.
    // RowOf looks the warnings up by that same place, which sorting does not change.
    if (!r.warnings.empty()) warnings_[fillUps_.size()] = std::move(r.warnings);
    fillUps_.push_back(f);
}

double DistanceChain::VehicleOdometer(const FillUp& f) const {
    const auto odometer = f.Get(FillUp::Odometer);
    // Stands for "no reading". Callers test for >= 0, and in the sort it puts such a fill-up
    // before the others of the same minute.
    if (!odometer) return -1.0;
    const Distance from = f.distanceUnit ? static_cast<Distance>(f.distanceUnit - 1) : units_.SourceDistance();
    return ConvertDistance(*odometer, from, units_.Vehicle().distance);
}

void DistanceChain::Link(FateBook& fates, const std::function<void(Pending&&)>& offer) {
    // In time order; the places are sorted, not the fill-ups, which are many.
    std::vector<std::uint32_t> order(fillUps_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // When date and minute agree, as for entries without a time of day, the odometer decides. The
    // sort is stable, so complete ties stay in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
        const FillUp &a = fillUps_[x], &b = fillUps_[y];
        if (a.date != b.date) return a.date < b.date;
        if (a.minutes != b.minutes) return a.minutes < b.minutes;
        return VehicleOdometer(a) < VehicleOdometer(b);
    });
    // Where the first imported fill-up starts: the highest End Mi. of the
    // table that is not above its odometer (the last one, for a table kept
    // in order; a file that overlaps the table starts where they meet).
    std::vector<ChainEnd> tableEnds;
    for (const auto& row : gasoline_) {
        if (!Blank(row[2])) tableEnds.push_back({CellValue(row[2]), ParseDate(row[0], year_)});
    }
    auto tableEndBelow = [&](double odometer) -> std::optional<ChainEnd> {
        // With table ends of 1000, 1500 and 2000, an odometer of 1700 gives 1500. An equal end
        // counts as well; if all are higher, there is no start to link to.
        std::optional<ChainEnd> best;
        for (const ChainEnd& e : tableEnds) {
            if (e.end <= odometer && (!best || e.end > best->end)) best = e;
        }
        return best;
    };
    // The last row's end, not the highest. It is the start for a first fill-up that has only a
    // trip distance, and 0 for an empty table.
    const double tableEnd = tableEnds.empty() ? 0.0 : tableEnds.back().end;
    // Repeats must go first: a mistyped reading entered twice would have its equal right after it,
    // and the test for out-of-line readings needs the next one to be lower. Both steps rely on the
    // time order made above.
    DropRepeats(order, fates);
    SetAsideOutOfLine(order, fates);
    std::optional<ChainEnd> prev;
    std::optional<ChainEnd> prevBefore;
    for (std::uint32_t at : order) {
        const FillUp& r = fillUps_[at];
        std::optional<Pending> row;
        try {
            // RowOf moves `prev` on before it has finished the price and the texts. If it fails
            // after that, the old end is put back, so the next fill-up links to the last row that
            // was really made.
            prevBefore = prev;
            row = RowOf(r, at, prev, tableEndBelow, tableEnd, fates);
        } catch (const Failure&) {
            prev = prevBefore;
            fates.Skip(r.line, WorkedOutBeyond());
        }
        if (row) offer(std::move(*row));
    }
    // The rows hold what they need of the fill-ups from here on.
    std::deque<FillUp>().swap(fillUps_);
    // Swapping with an empty string gives the memory back, which clear() need not do. The
    // fill-ups' text spans point into this buffer, so both are emptied together.
    std::string().swap(texts_);
}

void DistanceChain::DropRepeats(std::vector<std::uint32_t>& order, FateBook& fates) const {
    // By the figures the source gives, not the time: a fill-up typed in twice
    // differs only in when it was typed.
    std::unordered_map<std::string, int> first;
    std::vector<std::uint32_t> kept;
    kept.reserve(order.size());
    for (std::uint32_t at : order) {
        const FillUp& f = fillUps_[at];
        // The date's bytes have a fixed length and so cannot run into the figures after them.
        // Time, station, notes and flags are left out of the key.
        std::string key(reinterpret_cast<const char*>(&f.date), sizeof f.date);
        for (int k = 0; k < FillUp::kFigures; ++k) {
            const std::optional<double> v = f.Get(static_cast<FillUp::Figure>(k));
            // The dash keeps a missing figure apart from a zero, and the comma keeps neighbouring
            // figures apart. to_string writes six decimals, so smaller differences do not count.
            key += v ? std::to_string(*v) : std::string("-");
            key += ',';
        }
        // The same number in another unit is another fill-up. A stated unit also differs from none
        // stated, even if the file's unit is the same.
        key += std::to_string(f.distanceUnit) + "," + std::to_string(f.volumeUnit);
        // An existing entry is not overwritten, so each further repeat names the line of the
        // earliest one in time, which need not be the first in the file.
        const auto [it, fresh] = first.try_emplace(std::move(key), f.line);
        if (fresh) {
            kept.push_back(at);
        } else {
            fates.Fate(f.line, LineFate::Kind::Duplicate, Gasoline,
                       Fill(Tr("Import", "the same fill-up as line %1 of the file"), {std::to_string(it->second)}));
        }
    }
    order.swap(kept);
}

void DistanceChain::SetAsideOutOfLine(std::vector<std::uint32_t>& order, FateBook& fates) {
    // The readings the chain is made of: fill-ups with an odometer and a volume.
    std::vector<std::size_t> readings;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FillUp& f = fillUps_[order[i]];
        const auto volume = f.Get(FillUp::Volume), trip = f.Get(FillUp::Trip);
        // A fill-up without a usable reading or volume is passed over here, neither judged nor
        // used to judge others; RowOf deals with it later.
        if (VehicleOdometer(f) >= 0 && volume && *volume > 0 && !(trip && *trip < 0)) readings.push_back(i);
    }
    // Two steps of lookup: r counts in `readings`, which holds places in `order`, which holds
    // places in `fillUps_`.
    auto odometer = [&](std::size_t r) { return VehicleOdometer(fillUps_[order[readings[r]]]); };
    auto restart = [&](std::size_t r) { return fillUps_[order[readings[r]]].Flag(FillUp::kRestart); };
    std::vector<bool> aside(order.size(), false);
    std::optional<std::size_t> before; // the last reading kept
    // After 10000, the readings 15000, 10400, 10800 set 15000 aside: both that follow are lower,
    // in order and not below 10000. With 15000, 10400, 15400 it stays, as only one is lower. The
    // last two readings have too few after them to be judged, and a restart among the three rules
    // the test out, since the odometer may rightly drop there.
    for (std::size_t r = 0; r < readings.size(); ++r) {
        // Too high for the two after it, which go on in order from the one
        // before: a mistyped reading, which would otherwise cut off every
        // fill-up after it as below it.
        const bool outOfLine = r + 2 < readings.size() && !restart(r) && !restart(r + 1) && !restart(r + 2) &&
                               odometer(r + 1) < odometer(r) && odometer(r + 2) < odometer(r) &&
                               odometer(r + 1) <= odometer(r + 2) && (!before || odometer(*before) <= odometer(r + 1));
        if (!outOfLine) {
            // Only a kept reading becomes the reference, so one set aside cannot affect the
            // judgement of those after it.
            before = r;
            continue;
        }
        const FillUp& f = fillUps_[order[readings[r]]];
        // Only marked for now; removing it inside the loop would shift the places that `readings`
        // holds.
        aside[readings[r]] = true;
        auto figure = [&](std::size_t k) { return units_.Figure(odometer(k), 1); };
        const std::string reading = units_.DistanceText(CellValue(Trimmed(odometer(r), 1)));
        fates.Skip(f.line,
                   before ? Fill(Tr("Import", "odometer %1 is out of line with the fill-ups before and after it (%2 and "
                                              "%3), so it is set aside"),
                                 {reading, figure(*before), figure(r + 1)})
                          : Fill(Tr("Import", "odometer %1 is out of line with the fill-ups after it (%2 and %3), so it "
                                              "is set aside"),
                                 {reading, figure(r + 1), figure(r + 2)}));
        // The one after it follows a fill-up the table will not have.
        const std::uint32_t next = order[readings[r + 1]];
        // The distance up to this fill-up includes fuel that is not in the table, so RowOf must
        // mark it as following a missed one. It cannot be set aside itself, because it is not
        // above the reading after it.
        fillUps_[next].flags = static_cast<std::uint8_t>(fillUps_[next].flags | FillUp::kMissed);
    }
    std::vector<std::uint32_t> kept;
    kept.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!aside[i]) kept.push_back(order[i]);
    order.swap(kept);
}

// The row of one fill-up after `prev`, the fill-up before it (moved on to
// this one); nullopt when it is skipped.
template <class TableEndBelow>
std::optional<Pending> DistanceChain::RowOf(const FillUp& r, std::size_t at, std::optional<ChainEnd>& prev,
                                            const TableEndBelow& tableEndBelow, double tableEnd, FateBook& fates) {
    const Volume vu = r.volumeUnit ? static_cast<Volume>(r.volumeUnit - 1) : units_.SourceVolume();
    std::vector<std::string> warnings;
    if (auto given = warnings_.find(at); given != warnings_.end()) warnings = given->second;
    const auto volume = r.Get(FillUp::Volume), total = r.Get(FillUp::Total), trip = r.Get(FillUp::Trip);
    if (std::string negative = NegativeFigure(r.Get(FillUp::Odometer), trip, volume, units_); !negative.empty()) {
        fates.Skip(r.line, negative);
        return std::nullopt;
    }
    // Tested as the row would show it, with three decimals: 0.0004 counts as no volume. This also
    // keeps a zero out of the divisions in ChainBreak.
    if (!volume || Fixed(units_.Vol(*volume, vu), 3) == "0.000") {
        fates.Skip(r.line, total && *total != 0 ? Tr("Import", "a cost without a volume is not a fill-up")
                                                : Tr("Import", "no volume"));
        return std::nullopt;
    }
    const double gal = units_.Vol(*volume, vu);
    const Distance du = r.distanceUnit ? static_cast<Distance>(r.distanceUnit - 1) : units_.SourceDistance();
    std::vector<std::string> flags;
    bool missed = r.Flag(FillUp::kMissed);
    const bool partial = r.Flag(FillUp::kPartial);
    bool fromTrip = false;
    double start = 0, end = 0;
    if (const double odometer = VehicleOdometer(r); odometer >= 0) {
        // Rounded to the one decimal the row shows, so that the comparisons and the next row's
        // start use the very figure in the table.
        end = CellValue(Trimmed(odometer, 1));
        std::optional<ChainEnd> from = prev;
        // An equal reading is not below and goes on. A lower one is skipped without moving `prev`,
        // so later fill-ups are still measured against the last good end.
        if (from && end < from->end) {
            fates.Skip(r.line, Fill(Tr("Import", "odometer %1 is below the previous fill-up's %2"),
                                    {units_.DistanceText(end), units_.Figure(from->end, 1)}));
            return std::nullopt;
        }
        // The table is asked only while no row has been made yet; after that the chain follows the
        // imported rows alone.
        if (!from) from = tableEndBelow(end);
        std::string why;
        if (!from)
            why = Tr("Import", "first fill-up: distance since the one before is not known");
        else if (r.Flag(FillUp::kRestart))
            why = Tr("Import", "the source starts a new distance chain here");
        else
            why = ChainBreak(*from, end, r.date, gal, partial, units_, shared_);
        if (why.empty()) {
            // The trip meter is then compared with the distance. For a trip of 400 the limit is
            // 1.5 x 400 + 1 = 601, so an odometer that went on by 700 marks a missed fill-up,
            // while 600 does not.
            start = from->end;
            // The odometer went on far more than the source's own trip meter says.
            if (trip && *trip > 0 && end - start > 1.5 * units_.Dist(*trip, du) + 1) missed = true;
        } else {
            // A new chain gets a row with equal start and end, so no distance is claimed. The note
            // and the warning say why.
            start = end;
            flags.push_back("[first: distance unknown]");
            warnings.push_back(why);
        }
    } else if (trip && *trip > 0) {
        fromTrip = true;
        // Without an odometer the distance is added to the last known end: a trip of 350 after
        // 12000 gives 12350. ChainBreak is not asked here.
        start = prev ? prev->end : tableEnd;
        end = CellValue(Trimmed(start + units_.Dist(*trip, du), 1));
        flags.push_back("[odometer derived from trip]");
        warnings.push_back(Tr("Import", "odometer worked out from the trip distance"));
    } else {
        fates.Skip(r.line, Tr("Import", "no odometer reading or trip distance"));
        return std::nullopt;
    }
    // Every skip returns before this point, so a skipped fill-up never becomes the start of the
    // next one.
    prev = ChainEnd{end, r.date};
    if (partial) {
        flags.push_back("[partial]");
        warnings.push_back(Tr("Import", "partial fill-up"));
    }
    // Set by the source, by SetAsideOutOfLine or by the trip comparison above.
    if (missed) {
        flags.push_back("[missed fill-up before]");
        warnings.push_back(Tr("Import", "missed fill-up before"));
    }
    // This may add warnings, so it has to run before they are moved into the row.
    const std::string price = PricePerVolume(r.Get(FillUp::UnitPrice), total, gal, vu, warnings);
    std::string notes = formats::JoinNotes({Joined(flags, " "), Text(r.station), Text(r.notes)});
    return Pending{r.line,
                   mode_,
                   {FormatDate(r.date, "m/d/yyyy"), Trimmed(start, 1), Trimmed(end, 1), Fixed(gal, 3), price, notes},
                   r.date,
                   r.minutes,
                   std::move(warnings),
                   fromTrip};
}

// The price per the vehicle's volume that reproduces the source's total,
// else its unit price.
std::string DistanceChain::PricePerVolume(std::optional<double> unitPrice, std::optional<double> total, double volume,
                                          Volume vu, std::vector<std::string>& warnings) {
    std::optional<double> perVolume;
    if (unitPrice) perVolume = units_.PricePerVolume(*unitPrice, vu);
    // The total takes precedence, and the unit price is only handed to FitPrice along with it.
    // Where no price fits to the cent, the fitted text is still used, with a warning.
    if (total) {
        FittedPrice fp = FitPrice(volume, *total, perVolume);
        if (!fp.exact)
            warnings.push_back(Fill(Tr("Import", "%1 x price does not give the total %2 to the cent"),
                                    {VolumeInText(units_.Vehicle().volume), units_.FixedFigure(*total, 2)}));
        if (Fixed(*total, 2) == "0.00") warnings.push_back(Tr("Import", "a fill-up that cost nothing"));
        return fp.text;
    }
    if (perVolume) {
        // Set once for the whole chain and not cleared here: at least one row has a price that no
        // total confirms.
        pricedWithoutTotal_ = true;
        if (Fixed(*perVolume, 4) == "0.0000") warnings.push_back(Tr("Import", "a fill-up that cost nothing"));
        return Trimmed(*perVolume, 4);
    }
    // With neither total nor unit price the cell stays empty rather than showing a zero, which
    // would read as a free fill-up.
    warnings.push_back(Tr("Import", "no price"));
    return "";
}

} // namespace tukan::transfer
