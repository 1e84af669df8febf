#include "vehicles/NewVehicle.h"

#include "output/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "platform/qt/Twips.h"
#include "storage/AppState.h"
#include "vehicles/NewVehicleLogic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace tukan {

namespace {

// Keeps a box's text to what the key filter would let in, whatever way the
// text arrives (typed, pasted, dropped, set): the key filter alone sees typed
// keys only. A box with a longest entry cuts the text after cleaning it, so a
// pasted "AB-12 CD9" gives the whole plate AB12CD9.
class SanitizingValidator : public QValidator {
public:
    using Clean = std::string (*)(std::string_view);
    SanitizingValidator(Clean clean, int longest, QObject* parent)
        : QValidator(parent), clean_(clean), longest_(longest) {}

    State validate(QString& input, int& pos) const override {
        const std::string text = input.toStdString();
        std::string cleaned = clean_(text);
        if (longest_ > 0 && Utf8Length(cleaned) > static_cast<std::size_t>(longest_)) {
            cleaned = Utf8Left(cleaned, static_cast<std::size_t>(longest_));
        }
        if (cleaned != text) {
            pos = static_cast<int>(QString::fromStdString(clean_(input.left(pos).toStdString())).size());
            input = QString::fromStdString(cleaned);
            if (pos > input.size()) pos = static_cast<int>(input.size());
        }
        return Acceptable;
    }

private:
    Clean clean_;
    int longest_;
};

std::string CleanPlate(std::string_view t) { return SanitizePlate(t); }
std::string CleanName(std::string_view t) { return SanitizeName(t); }

QLineEdit* AddBox(QGridLayout* layout, int row, const char* labelName, const char* labelText, const char* boxName,
                  int maxLength, QWidget* parent) {
    auto* label = new QLabel(labelText, parent);
    label->setObjectName(labelName);
    auto* box = new QLineEdit(parent);
    box->setObjectName(boxName);
    box->setMaxLength(maxLength);
    label->setBuddy(box);
    layout->addWidget(label, row, 0);
    layout->addWidget(box, row, 1);
    return box;
}

} // namespace

NewVehicle::NewVehicle(AppState& state, QWidget* opener) : QDialog(opener), s_(state) {
    setObjectName("NewVehicle");
    setWindowTitle("Tukan:  New Vehicle");
    BuildControls();
    InstallHelpKey(this, s_, "new-vehicle");
    PlaceOverOpener(opener);
}

void NewVehicle::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    vehicleNameBox_ = AddBox(form, 0, "VehicleNameLabel", "Vehicle Name:", "VehicleNameBox", kNameLength, this);
    licenseBox_ = AddBox(form, 1, "LicensePlateLabel", "Vehicle License Plate:", "LicenseBox", kPlateLength, this);
    startDateBox_ = AddBox(form, 2, "StartingDateLabel", "Starting Date:", "StartDateBox", kDateLength, this);
    startMileBox_ = AddBox(form, 3, "StartingMileageLabel", "Starting Mileage:", "StartMileBox", kMileLength, this);
    form->setColumnStretch(1, 1);
    outer->addLayout(form);

    // The plate's longest entry is kept by its validator and key filter: a
    // maximum length on the box would cut pasted text before it is cleaned.
    licenseBox_->setMaxLength(32767);
    licenseBox_->setValidator(new SanitizingValidator(&CleanPlate, kPlateLength, licenseBox_));
    vehicleNameBox_->setValidator(new SanitizingValidator(&CleanName, 0, vehicleNameBox_));

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton("Enter New Vehicle", this);
    okButton_->setObjectName("OKButton");
    okButton_->setDefault(true);
    closeButton_ = new QPushButton("Cancel", this);
    closeButton_->setObjectName("CloseButton");
    closeButton_->setAutoDefault(false);
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    outer->addLayout(buttons);

    setTabOrder(vehicleNameBox_, licenseBox_);
    setTabOrder(licenseBox_, startDateBox_);
    setTabOrder(startDateBox_, startMileBox_);
    setTabOrder(startMileBox_, okButton_);
    setTabOrder(okButton_, closeButton_);

    for (QLineEdit* box : {vehicleNameBox_, licenseBox_, startDateBox_, startMileBox_}) box->installEventFilter(this);
    connect(okButton_, &QPushButton::clicked, this, &NewVehicle::OnEnterNewVehicle);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    resize(TwipsToPixelsX(5600, this), sizeHint().height());
}

void NewVehicle::PlaceOverOpener(QWidget* opener) {
    if (!opener) return;
    // The width the window will show with, so that it centres on its final size.
    resize(size().expandedTo(minimumSizeHint()));
    const QRect o = opener->frameGeometry();
    int left = PixelsToTwipsX(o.x(), this) + PixelsToTwipsX(o.width(), this) / 2 -
               PixelsToTwipsX(width(), this) / 2;
    if (left < 0) left = 0;
    const int top = PixelsToTwipsY(o.y(), this) + 400;
    move(TwipsToPixelsX(left, this), TwipsToPixelsY(top, this));
}

void NewVehicle::OnEnterNewVehicle() {
    try {
        NewVehicleEntry e{vehicleNameBox_->text().toStdString(), licenseBox_->text().toStdString(),
                          startDateBox_->text().toStdString(), startMileBox_->text().toStdString()};
        if (EnterNewVehicle(s_, e)) accept();
    } catch (...) {
        Handler(s_.Prompt, "Error entering new vehicle: ", 0).Report();
    }
}

bool NewVehicle::FilterKey(QLineEdit* box, QKeyEvent* key) {
    const QString text = key->text();
    if (text.size() != 1) return false;
    const int code = text.at(0).unicode();
    // Control keys (Backspace, Ctrl+V ...) pass every filter.
    if (code < 32 || code == 127) return false;
    int result = 0;
    try {
        if (box == vehicleNameBox_) {
            result = FilterNameKey(code);
        } else if (box == licenseBox_) {
            result = FilterPlateKey(code);
        } else if (box == startDateBox_) {
            result = FilterDateKey(code);
        } else {
            result = FilterMileKey(code);
        }
        if (result == 0) return true;
        // A full plate takes no more typed characters, as a box of that length would.
        if (box == licenseBox_ && box->text().size() >= kPlateLength && !box->hasSelectedText()) return true;
        if (result == code) return false;
        box->insert(QString(QChar(static_cast<char16_t>(result))));
        return true;
    } catch (...) {
        Failure f = CurrentFailure();
        std::string message;
        if (box == vehicleNameBox_) {
            message = ErrorMessage("Error filtering vehicle name input: ", f);
        } else if (box == licenseBox_) {
            message = ErrorMessage("Error filtering license plate input: ", f, {code});
        } else if (box == startDateBox_) {
            message = ErrorMessage("Error filtering start date input: ", f);
        } else {
            message = ErrorMessage("Error filtering starting mileage input: ", f);
        }
        s_.Prompt.Message(message, "Tukan", Buttons::OK, Icon::None);
        return true;
    }
}

bool NewVehicle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : {vehicleNameBox_, licenseBox_, startDateBox_, startMileBox_}) {
            if (watched == box) return FilterKey(box, static_cast<QKeyEvent*>(event));
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tukan
