#pragma once

#include <QPushButton>

class QBoxLayout;
class QWidget;

namespace tukan {

// A named push button that is never the auto default: Enter in a dialog's
// fields or grid must not press a button as well.
QPushButton* NewButton(const char* name, const char* caption, QWidget* parent);

// The same, added to the end of a button row.
QPushButton* AddButton(QBoxLayout* row, const char* name, const char* caption, QWidget* parent);

} // namespace tukan
