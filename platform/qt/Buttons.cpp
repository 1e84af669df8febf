#include "platform/qt/Buttons.h"

#include <QBoxLayout>

namespace tukan {

QPushButton* NewButton(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const char* caption, QWidget* parent) {
    QPushButton* b = NewButton(name, caption, parent);
    row->addWidget(b);
    return b;
}

} // namespace tukan
