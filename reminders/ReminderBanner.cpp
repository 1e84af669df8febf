#include "reminders/ReminderBanner.h"

#include "platform/qt/Translation.h"
#include "platform/Handler.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Text.h"
#include "reminders/BannerLine.h"
#include "storage/AppState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tukan::reminders {

ReminderBanner::ReminderBanner(AppState& state, QWidget* parent) : QFrame(parent), s_(state) {
    setObjectName("ReminderBanner");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC8));
    p.setColor(QPalette::WindowText, QColor(0x40, 0x30, 0x00));
    // Its buttons on the same light ground, on a dark desktop too.
    p.setColor(QPalette::Button, QColor(0xFF, 0xF4, 0xC8));
    p.setColor(QPalette::ButtonText, QColor(0x40, 0x30, 0x00));
    setPalette(p);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 4, 2);
    row->setSpacing(4);
    label_ = new QLabel(this);
    label_->setObjectName("ReminderBannerLabel");
    label_->setTextFormat(Qt::PlainText);
    row->addWidget(label_);
    show_ = NewButton("ReminderShowButton", TrQ("Reminders", "Show"), this);
    show_->setFlat(true);
    // A desktop theme may give every button a palette of its own (a dark
    // one on a dark desktop), so the link's words take the line's own colour.
    show_->setPalette(p);
    show_->setStyleSheet("QPushButton { border: none; padding: 0px 2px; color: #403000; }");
    QFont link = show_->font();
    link.setUnderline(true);
    show_->setFont(link);
    show_->setCursor(Qt::PointingHandCursor);
    row->addWidget(show_);
    row->addStretch(1);
    QPushButton* close = NewButton("ReminderBannerCloseButton", "\u00D7", this);
    close->setFlat(true);
    close->setPalette(p);
    close->setAccessibleName(TrQ("Reminders", "Close the reminder line"));
    close->setToolTip(TrQ("Reminders", "Close the reminder line"));
    row->addWidget(close);
    connect(show_, &QPushButton::clicked, this, [this] {
        if (OnShow) OnShow();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        closedFor_ = s_.CurrentVehicle.LicensePlate;
        hide();
    });
    hide();
}

void ReminderBanner::Refresh() {
    try {
        const std::string& plate = s_.CurrentVehicle.LicensePlate;
        if (plate != closedFor_) closedFor_.clear();
        std::optional<std::string> text = closedFor_.empty() ? BannerText(s_) : std::nullopt;
        if (!text) {
            hide();
            return;
        }
        label_->setText(Q(*text + " \u2014"));
        setAccessibleName(TrQ("Reminders", "%1 \u2014 Show").arg(Q(*text)));
        show();
    } catch (...) {
        // A line that cannot be worked out is not shown; the window says why.
        hide();
    }
}

} // namespace tukan::reminders
