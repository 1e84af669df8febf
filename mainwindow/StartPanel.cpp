/*
 * Turns a label into something that can be pressed and builds the welcome panel with its button
 * and manual link. Neither class decides what happens next: mouse, key and link events end in
 * std::function members that the owner fills in. These are looked up when the event arrives, so
 * they can be set after construction, and an empty one makes the event do nothing.
 */
#include "mainwindow/StartPanel.h"

#include "platform/qt/Translation.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tukan {

PressablePanel::PressablePanel(QWidget* parent) : QLabel(parent) {
    // A QLabel takes no focus by default, and without focus keyPressEvent would not be reached by
    // Tab or click.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PressablePanel::Press() {
    if (OnPress) OnPress();
}

void PressablePanel::mouseReleaseEvent(QMouseEvent* event) {
    // Acts on release, and only inside the panel, so dragging off before letting go cancels the
    // press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Press();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void PressablePanel::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key and Key_Enter the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Press();
        return;
    }
    QLabel::keyPressEvent(event);
}

StartPanel::StartPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("StartPanel");
    setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(12);

    auto* welcome = new QLabel(TrQ("MainWindow", "Welcome to Tukan, the logbook of what your vehicles cost to run."), this);
    welcome->setObjectName("WelcomeLabel");
    welcome->setWordWrap(true);
    QFont big = welcome->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    welcome->setFont(big);
    column->addWidget(welcome);

    addButton_ = new QPushButton(TrQ("MainWindow", "Add your first vehicle"), this);
    addButton_->setObjectName("AddFirstVehicleButton");
    addButton_->setDefault(true);
    column->addWidget(addButton_, 0, Qt::AlignLeft);
    connect(addButton_, &QPushButton::clicked, this, [this] {
        if (OnAddVehicle) OnAddVehicle();
    });

    auto* import = new QLabel(TrQ("MainWindow", "Kept your costs in another logbook app? Add the vehicle first, then "
                                                  "File \u2192 Import History... brings that history in."),
                              this);
    import->setObjectName("ImportNoteLabel");
    import->setWordWrap(true);
    column->addWidget(import);

    auto* link = new QLabel(TrQ("MainWindow", "<a href=\"getting-started\">Read the first steps in the manual</a>"), this);
    link->setObjectName("FirstStepsLink");
    link->setTextFormat(Qt::RichText);
    // Makes the link usable by mouse and keyboard; as external opening is not switched on,
    // activating it emits linkActivated, and the handler ignores the href.
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(link, &QLabel::linkActivated, this, [this] {
        if (OnFirstSteps) OnFirstSteps();
    });
    column->addWidget(link);
}

} // namespace tukan
