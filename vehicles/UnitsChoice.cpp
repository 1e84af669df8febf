/*
 * Lays out a form for a vehicle's energies, units, money and number style and converts it to and
 * from a VehicleUnits. The boxes carry numbers as item data (enum values, or a position in
 * EnergyChoices), so Set and Get do not depend on the translated texts. Energy, distance and
 * volume decide which economies can be chosen, so a change there refills the economy boxes before
 * the example is drawn. Changes by the user and calls of Set both end in ShowExample, which emits
 * Changed. SystemLocaleFacts uses none of this and only reads the desktop's locale.
 */
#include "vehicles/UnitsChoice.h"

#include "platform/qt/Translation.h"
#include "platform/qt/Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace tukan {

namespace {

QComboBox* AddChoice(QFormLayout* form, const char* name, const QString& label, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    form->addRow(label, box);
    return box;
}

// A box with no current entry gives invalid data, which toInt turns into 0, so the result is then
// the enum value 0 and not an error.
template <class E>
E Chosen(const QComboBox* box) {
    return static_cast<E>(box->currentData().toInt());
}

// findData gives -1 for a value the box does not offer; the max turns that into entry 0, so a
// filled box is not left without a choice.
template <class E>
void Choose(QComboBox* box, E value) {
    box->setCurrentIndex(std::max(0, box->findData(static_cast<int>(value))));
}

} // namespace

// The boxes are filled before the signals are connected, so adding items runs no handler. The two
// economy boxes stay empty until the Set at the end, which fills them through RefillEconomies.
UnitsChoice::UnitsChoice(QWidget* parent) : QGroupBox(TrQ("Vehicles", "Energy, units, money and number style"), parent) {
    setObjectName("UnitsFrame");
    auto* form = new QFormLayout(this);
    energyBox_ = AddChoice(form, "EnergyBox", TrQ("Vehicles", "Runs on:"), this);
    // The data is the position in EnergyChoices and not an Energy, because one choice can stand
    // for a pair of energies.
    for (std::size_t i = 0; i < EnergyChoices().size(); ++i)
        energyBox_->addItem(Q(EnergyChoice(EnergyChoices()[i])), int(i));
    distanceBox_ = AddChoice(form, "DistanceBox", TrQ("Vehicles", "Distance:"), this);
    for (Distance d : {Distance::Miles, Distance::Kilometres}) distanceBox_->addItem(Q(DistanceChoice(d)), int(d));
    volumeBox_ = AddChoice(form, "VolumeBox", TrQ("Vehicles", "Fuel volume:"), this);
    for (Volume v : {Volume::UsGallons, Volume::ImperialGallons, Volume::Litres})
        volumeBox_->addItem(Q(VolumeChoice(v)), int(v));
    economyBox_ = AddChoice(form, "EconomyBox", TrQ("Vehicles", "Fuel economy:"), this);
    secondEconomyBox_ = new QComboBox(this);
    secondEconomyBox_->setObjectName("SecondEconomyBox");
    secondEconomyLabel_ = new QLabel(this);
    secondEconomyLabel_->setObjectName("SecondEconomyLabel");
    form->addRow(secondEconomyLabel_, secondEconomyBox_);
    currencyBox_ = new QLineEdit(this);
    currencyBox_->setObjectName("CurrencyBox");
    currencyBox_->setMaxLength(int(kCurrencyLength));
    form->addRow(TrQ("Vehicles", "Currency symbol:"), currencyBox_);
    currencyPlaceBox_ = AddChoice(form, "CurrencyPlaceBox", TrQ("Vehicles", "Currency symbol stands:"), this);
    currencyPlaceBox_->addItem(TrQ("Vehicles", "before the amount"), 0);
    currencyPlaceBox_->addItem(TrQ("Vehicles", "after the amount"), 1);
    decimalMarkBox_ = AddChoice(form, "DecimalMarkBox", TrQ("Vehicles", "Numbers are written:"), this);
    for (DecimalMark m : {DecimalMark::Point, DecimalMark::Comma})
        decimalMarkBox_->addItem(Q(DecimalMarkChoice(m)), int(m));
    dateOrderBox_ = AddChoice(form, "DateOrderBox", TrQ("Vehicles", "Dates are written:"), this);
    for (DateOrder o : {DateOrder::MonthDayYear, DateOrder::DayMonthYear, DateOrder::YearMonthDay})
        dateOrderBox_->addItem(Q(DateOrderChoice(o)), int(o));
    exampleLabel_ = new QLabel(this);
    exampleLabel_->setObjectName("UnitsExampleLabel");
    exampleLabel_->setAccessibleName(TrQ("Vehicles", "Example of a fill-up in these units"));
    exampleLabel_->setWordWrap(true);
    form->addRow(exampleLabel_);

    // The chosen economies are read before the boxes are cleared, so a choice survives whenever it
    // is still offered. The refill itself is silent, hence the explicit ShowExample.
    auto refill = [this] {
        RefillEconomies(Chosen<Economy>(economyBox_), Chosen<Economy>(secondEconomyBox_));
        ShowExample();
    };
    connect(energyBox_, &QComboBox::currentIndexChanged, this, refill);
    connect(distanceBox_, &QComboBox::currentIndexChanged, this, refill);
    connect(volumeBox_, &QComboBox::currentIndexChanged, this, refill);
    for (QComboBox* box : {economyBox_, secondEconomyBox_, currencyPlaceBox_, decimalMarkBox_, dateOrderBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &UnitsChoice::ShowExample);
    connect(currencyBox_, &QLineEdit::textChanged, this, &UnitsChoice::ShowExample);
    Set(VehicleUnits{});
}

EnergyPair UnitsChoice::ChosenEnergies() const {
    // Without a current entry the position is 0, and the remainder keeps it inside the list.
    const int i = std::max(0, energyBox_->currentData().toInt());
    return EnergyChoices()[std::size_t(i) % EnergyChoices().size()];
}

// Reads the energy, distance and volume boxes, so these must already hold their new values when it
// is called.
void UnitsChoice::RefillEconomies(Economy wanted, Economy secondWanted) {
    const EnergyPair energies = ChosenEnergies();
    auto refill = [this](QComboBox* box, Energy energy, Economy economy) {
        // clear and addItem move the current index; unblocked, each move would run ShowExample on
        // a half-filled box.
        const QSignalBlocker quiet(box);
        box->clear();
        for (Economy e : EconomiesFor(energy, Chosen<Distance>(distanceBox_), Chosen<Volume>(volumeBox_)))
            box->addItem(Q(EconomyChoice(e)), int(e));
        // An economy no longer offered gives way to the natural one, listed first.
        box->setCurrentIndex(std::max(0, box->findData(int(economy))));
    };
    refill(economyBox_, energies.first, wanted);
    // With a single energy the second box is still filled, as for gasoline, but hidden below; Get
    // then ignores it.
    const Energy second = energies.second.value_or(Energy::Gasoline);
    refill(secondEconomyBox_, second, secondWanted);
    secondEconomyLabel_->setText(Q(Fill(Tr("Vehicles", "Economy of %1:"), {Tr("Units", EnergyInText(second).c_str())})));
    secondEconomyBox_->setAccessibleName(secondEconomyLabel_->text());
    secondEconomyBox_->setVisible(energies.second.has_value());
    secondEconomyLabel_->setVisible(energies.second.has_value());
    // One energy measured by volume is enough to keep the volume box usable. When it is disabled
    // it keeps its value, and Get still returns it.
    const bool liquid = AmountOf(energies.first) == Amount::Volume ||
                        (energies.second && AmountOf(*energies.second) == Amount::Volume);
    volumeBox_->setEnabled(liquid);
}

// Signals are held back so that listeners get one Changed for the whole set, not one for each box.
// The economy boxes are not in the list because RefillEconomies blocks them itself.
void UnitsChoice::Set(const VehicleUnits& u) {
    for (QWidget* w : std::initializer_list<QWidget*>{energyBox_, distanceBox_, volumeBox_, currencyBox_,
                                                      currencyPlaceBox_, decimalMarkBox_, dateOrderBox_})
        w->blockSignals(true);
    int energy = 0;
    // A pair of energies that is not among the choices leaves 0, the first choice.
    for (std::size_t i = 0; i < EnergyChoices().size(); ++i) {
        if (EnergyChoices()[i] == EnergiesOf(u)) energy = int(i);
    }
    energyBox_->setCurrentIndex(energy);
    Choose(distanceBox_, u.distance);
    Choose(volumeBox_, u.volume);
    // Comes after the energy, distance and volume boxes are set, since the economies offered are
    // worked out from them.
    RefillEconomies(u.economy, u.secondEconomy);
    currencyBox_->setText(Q(u.currency));
    currencyPlaceBox_->setCurrentIndex(u.currencyAfter ? 1 : 0);
    Choose(decimalMarkBox_, u.mark);
    Choose(dateOrderBox_, u.dates);
    for (QWidget* w : std::initializer_list<QWidget*>{energyBox_, distanceBox_, volumeBox_, currencyBox_,
                                                      currencyPlaceBox_, decimalMarkBox_, dateOrderBox_})
        w->blockSignals(false);
    ShowExample();
}

VehicleUnits UnitsChoice::Get() const {
    VehicleUnits u;
    u.distance = Chosen<Distance>(distanceBox_);
    u.volume = Chosen<Volume>(volumeBox_);
    u.economy = Chosen<Economy>(economyBox_);
    const EnergyPair energies = ChosenEnergies();
    u.energy = energies.first;
    u.second = energies.second;
    // With one energy the second economy keeps the default of VehicleUnits, whatever the hidden
    // box holds.
    if (u.second) u.secondEconomy = Chosen<Economy>(secondEconomyBox_);
    u.currency = currencyBox_->text().toStdString();
    u.currencyAfter = currencyPlaceBox_->currentIndex() == 1;
    u.mark = Chosen<DecimalMark>(decimalMarkBox_);
    u.dates = Chosen<DateOrder>(dateOrderBox_);
    return u;
}

void UnitsChoice::ShowExample() {
    exampleLabel_->setText(Q(FillUpExample(Get())));
    emit Changed();
}

// Facts the locale does not give keep the defaults of LocaleFacts; the C locale gives none at all.
LocaleFacts SystemLocaleFacts() {
    const QLocale l = QLocale::system();
    LocaleFacts f;
    if (l.language() == QLocale::C) return f;
    const QString name = l.name(); // "de_DE"
    const auto underscore = name.indexOf('_');
    // In "de_DE" the underscore is at 2, so the two characters from 3 on, "DE", are the territory.
    if (underscore > 0) f.territory = name.mid(underscore + 1, 2).toStdString();
    const QString point = l.decimalPoint();
    // Marks other than a comma count as a point.
    f.decimalPoint = point == "," ? ',' : '.';
    f.currencySymbol = l.currencySymbol().toStdString();
    const QString money = l.toCurrencyString(1.0);
    // The place of the symbol is found by formatting a sample: "1,00 €" does not start with "€",
    // so the symbol stands after the amount.
    f.currencyAfter = !money.startsWith(l.currencySymbol());
    const QString format = l.dateFormat(QLocale::ShortFormat);
    // Capital M is the month in Qt's date formats. "dd.MM.yy" gives d 0, m 3, y 6 and so day
    // first; "yyyy-MM-dd" has y in front; "M/d/yy" fits neither branch and keeps the default
    // order.
    const auto d = format.indexOf('d'), m = format.indexOf('M'), y = format.indexOf('y');
    if (y >= 0 && d >= 0 && m >= 0) {
        if (y < m && y < d) {
            f.dateOrder = DateOrder::YearMonthDay;
        } else if (d < m) {
            f.dateOrder = DateOrder::DayMonthYear;
        }
    }
    return f;
}

} // namespace tukan
