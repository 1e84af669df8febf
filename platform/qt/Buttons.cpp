/*
 * Makes named push buttons with a chosen answer to Enter, either alone or appended to a row.
 */
#include "platform/qt/Buttons.h"

#include <QBoxLayout>

namespace tukan {

QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent, EnterKey enter) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons inside a QDialog start out auto-default, which is why WhenFocused needs no call
    // here.
    if (enter == EnterKey::Ignores) b->setAutoDefault(false);
    if (enter == EnterKey::Presses) b->setDefault(true);
    return b;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& caption, QWidget* parent, EnterKey enter) {
    QPushButton* b = NewButton(name, caption, parent, enter);
    row->addWidget(b);
    return b;
}

} // namespace tukan
