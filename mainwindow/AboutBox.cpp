/*
 * Builds the whole dialog in its constructor: the icon on the left, the name above the version on
 * the right. It blocks the application's other windows while open.
 */
#include "mainwindow/AboutBox.h"

#include "platform/qt/Translation.h"

#include "platform/qt/ProgramIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tukan {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(TrQ("MainWindow", "About Tukan"));
    setModal(true);
    auto* icon = new QLabel(this);
    icon->setObjectName("AboutIcon");
    icon->setPixmap(ProgramPixmap(64));
    auto* name = new QLabel(TrQ("MainWindow", "Tukan"), this);
    name->setObjectName("AboutName");
    QFont f = name->font();
    // Scaled from the label's own size, so a 10 point font gives a 16 point name.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    name->setFont(f);
    auto* version = new QLabel(TrQ("MainWindow", "Version 1.0"), this);
    version->setObjectName("AboutVersion");

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 20, 32, 20);
    row->setSpacing(20);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text);
    // Comes last because the size hint is worked out from the finished layout.
    setFixedSize(sizeHint());
}

} // namespace tukan
