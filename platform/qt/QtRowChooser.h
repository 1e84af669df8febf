#pragma once

#include "platform/RowChooser.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QWidget;

namespace tukan {

// The rows two versions of a file changed differently, side by side, each
// with what to keep of it: "Keep Both" (where a key may stand twice),
// "Keep This One" (the left), "Keep The Other" (the right).
class RowChoiceDialog : public QDialog {
public:
    RowChoiceDialog(const RowQuestion& question, QWidget* parent = nullptr);
    // What each row keeps, as the boxes stand.
    std::vector<Keep> Choices() const;

private:
    std::vector<QComboBox*> boxes_;
    std::vector<std::vector<Keep>> offered_;
};

// Shows a RowChoiceDialog over `parent`; "Later" (or closing it) puts the choice off.
class QtRowChooser : public RowChooser {
public:
    explicit QtRowChooser(QWidget* parent) : parent_(parent) {}
    std::optional<std::vector<Keep>> Choose(const RowQuestion& question) override;

private:
    QWidget* parent_;
};

// A record as the dialog shows it: "Date: 1/5/25; Gal.: 10.2; ...", its
// fields named by `headings` where there are some; "(removed)" for none.
std::string RecordShown(const std::optional<std::string>& record, const std::vector<std::string>& headings);

} // namespace tukan
