#pragma once

#include <QPushButton>

class QBoxLayout;
class QWidget;

namespace tukan {

// What Enter does to a dialog's button.
enum class EnterKey {
    Ignores,     // never pressed by Enter: Enter in a field or grid presses nothing
    Presses,     // the dialog's default button
    WhenFocused, // Qt's own dialog habit: pressed by Enter while it has the focus
};

// A named push button; by default Enter never presses it.
QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent, EnterKey enter = EnterKey::Ignores);

// The same, added to the end of a button row.
QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& caption, QWidget* parent,
                       EnterKey enter = EnterKey::Ignores);

} // namespace tukan
