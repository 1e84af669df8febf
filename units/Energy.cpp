/*
 * Holds what differs between energies: their words, the amount they are measured in, the economies
 * they may be shown in and the pairs a vehicle may run on. The unit names and EconomiesFor ask
 * AmountOf first, then pass liquid fuels on to the volume functions and answer for kg and kWh
 * here. OneEnergy narrows a vehicle's units to a single energy.
 */
#include "units/Energy.h"

#include "platform/Tr.h"

#include <array>

namespace tukan {

namespace {

// Indexed by the Energy value through At, as are the three tables below, so their order must
// follow the enum's and a new energy needs an entry in all four.
constexpr std::array<const char*, 5> kNames{TR_NOOP("Units", "Gasoline"), TR_NOOP("Units", "Diesel"), "LPG", "CNG",
                                            TR_NOOP("Units", "Electricity")};
constexpr std::array<const char*, 5> kButtons{TR_NOOP("MainWindow", "Gas"), TR_NOOP("MainWindow", "Diesel"), "LPG", "CNG",
                                              TR_NOOP("MainWindow", "Electric")};
// Not translated, because EnergyOfFileWord has to recognise what EnergyFileWord gave; after a
// change here it would no longer know the old word.
constexpr std::array<const char*, 5> kFileWords{"gasoline", "diesel", "LPG", "CNG", "electricity"};
constexpr std::array<const char*, 5> kInText{TR_NOOP("Units", "gasoline"), TR_NOOP("Units", "diesel"), "LPG", "CNG",
                                             TR_NOOP("Units", "electricity")};

std::size_t At(Energy e) { return static_cast<std::size_t>(e); }

// An amount economy's distance, per amount and per 100.
struct AmountEconomies {
    Economy perAmount, per100;
};

AmountEconomies EconomiesOf(Amount a, Distance d) {
    const bool miles = d == Distance::Miles;
    if (a == Amount::KilowattHours)
        return miles ? AmountEconomies{Economy::MilesPerKwh, Economy::KwhPer100Miles}
                     : AmountEconomies{Economy::KmPerKwh, Economy::KwhPer100Km};
    return miles ? AmountEconomies{Economy::MilesPerKg, Economy::KgPer100Miles}
                 : AmountEconomies{Economy::KmPerKg, Economy::KgPer100Km};
}

} // namespace

// An energy not named here counts as measured by volume, so a new one measured otherwise needs its
// own case.
Amount AmountOf(Energy e) {
    switch (e) {
    case Energy::Cng: return Amount::Kilograms;
    case Energy::Electricity: return Amount::KilowattHours;
    default: return Amount::Volume;
    }
}

std::string EnergyName(Energy e) { return Tr("Units", kNames[At(e)]); }
std::string EnergyButton(Energy e) { return Tr("MainWindow", kButtons[At(e)]); }
std::string EnergyFileWord(Energy e) { return kFileWords[At(e)]; }
std::string EnergyInText(Energy e) { return Tr("Units", kInText[At(e)]); }

std::optional<Energy> EnergyOfFileWord(const std::string& word) {
    for (std::size_t i = 0; i < kFileWords.size(); ++i) {
        // The match is exact, case included: "LPG" is found, "lpg" is not.
        if (word == kFileWords[i]) return static_cast<Energy>(i);
    }
    return std::nullopt;
}

std::string AmountShort(Energy e, Volume v) {
    switch (AmountOf(e)) {
    case Amount::Kilograms: return "kg";
    case Amount::KilowattHours: return "kWh";
    default: return VolumeShort(v);
    }
}

std::string AmountWord(Energy e, Volume v) {
    return AmountOf(e) == Amount::Volume ? VolumeWord(v) : AmountShort(e, v);
}

std::string AmountSingular(Energy e, Volume v) {
    return AmountOf(e) == Amount::Volume ? VolumeSingular(v) : AmountShort(e, v);
}

bool IsPer100(Economy e) {
    return e == Economy::LitresPer100Km || e == Economy::KwhPer100Miles || e == Economy::KwhPer100Km ||
           e == Economy::KgPer100Miles || e == Economy::KgPer100Km;
}

std::vector<Economy> EconomiesFor(Energy energy, Distance d, Volume v) {
    const Amount a = AmountOf(energy);
    if (a == Amount::Volume) return EconomiesFor(d, v);
    const Distance other = d == Distance::Miles ? Distance::Kilometres : Distance::Miles;
    const AmountEconomies own = EconomiesOf(a, d), far = EconomiesOf(a, other);
    // Electricity for a vehicle in miles gives MilesPerKwh, KwhPer100Miles, KmPerKwh, KwhPer100Km,
    // in that order; the first is the natural one.
    return {own.perAmount, own.per100, far.perAmount, far.per100};
}

bool EconomyFits(Energy energy, Economy e) {
    for (Distance d : {Distance::Miles, Distance::Kilometres}) {
        // The vehicle's volume is not known here, so litres are used: kWh and kg ignore it, while
        // for a liquid the answer rests on what EconomiesFor lists for litres with either
        // distance.
        for (Economy offered : EconomiesFor(energy, d, Volume::Litres)) {
            if (offered == e) return true;
        }
    }
    return false;
}

const std::vector<EnergyPair>& EnergyChoices() {
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const std::vector<EnergyPair> choices{
        {Energy::Gasoline, std::nullopt},
        {Energy::Diesel, std::nullopt},
        {Energy::Lpg, std::nullopt},
        {Energy::Cng, std::nullopt},
        {Energy::Electricity, std::nullopt},
        {Energy::Gasoline, Energy::Electricity},
        {Energy::Diesel, Energy::Electricity},
        {Energy::Cng, Energy::Gasoline},
        {Energy::Lpg, Energy::Gasoline},
    };
    return choices;
}

bool IsEnergyChoice(const EnergyPair& pair) {
    for (const EnergyPair& p : EnergyChoices()) {
        // The order within a pair counts: gasoline then electricity is a choice, electricity then
        // gasoline is not.
        if (p == pair) return true;
    }
    return false;
}

std::string EnergyChoice(const EnergyPair& p) {
    if (!p.second) {
        switch (AmountOf(p.first)) {
        case Amount::Kilograms: return EnergyName(p.first) + " (kg)";
        case Amount::KilowattHours: return EnergyName(p.first) + " (kWh)";
        default: return EnergyName(p.first);
        }
    }
    // The second energy alone decides the label: electricity makes a plug-in hybrid, another one a
    // bi-fuel car.
    const std::string kind = *p.second == Energy::Electricity ? "Plug-in hybrid: " : "Bi-fuel: ";
    return kind + EnergyInText(p.first) + " + " + EnergyInText(*p.second);
}

EnergyPair EnergiesOf(const VehicleUnits& u) { return {u.energy, u.second}; }

VehicleUnits OneEnergy(const VehicleUnits& u, bool second) {
    VehicleUnits one = u;
    // Asking for the second energy of a vehicle that has none gives the first one's units.
    if (second && u.second) {
        one.energy = *u.second;
        one.economy = u.secondEconomy;
    }
    one.second.reset();
    // Put back to its default, so that units differing only in the dropped second economy come out
    // the same.
    one.secondEconomy = VehicleUnits{}.secondEconomy;
    return one;
}

} // namespace tukan
