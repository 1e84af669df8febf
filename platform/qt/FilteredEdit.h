#pragma once

#include "platform/EntryFilter.h"

#include <QLineEdit>

class QGridLayout;

#include <functional>

namespace tukan {

// The one filtered entry box of the program's dialogs: a QLineEdit that
// filters typed keys by character code (control keys pass), types a
// replacement where the filter gives one, and cleans text that arrives any
// other way (pasted, dropped, setText) before cutting it to the longest entry.
//
//   auto* box = new FilteredEdit(this);
//   box->setObjectName("LicenseBox");
//   box->SetRules({&FilterPlateKey, &SanitizePlate, 7}); // key filter, cleaning, longest
//   box->OnFilterFailure = [this](int code) { ...report CurrentFailure()...; return false; };
//
// A box whose longest entry is kept by Qt alone (setMaxLength: pasted text
// is cut to fit before it is cleaned) leaves Longest at 0. A typed
// replacement counts as typed: textEdited is emitted for it too.
class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilteredEdit(QWidget* parent = nullptr);

    // Sets the rules; with Clean or Longest set, the box gets a validator
    // that keeps its text to them. With Longest set the box drops any
    // maximum length of its own; without, setMaxLength still holds.
    void SetRules(EntryRules rules);

    // Called inside the catch block when the key filter throws, with the
    // code typed; true types the key as it is, false drops it. Unset: dropped.
    std::function<bool(int code)> OnFilterFailure;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EntryRules rules_;
};

// A box in row `row` of a two-column form, its label (whose buddy it is) to
// the left, each named for the tests and screen readers.
FilteredEdit* AddLabelledBox(QGridLayout* form, int row, const char* labelName, const QString& labelText,
                             const char* boxName, QWidget* parent);

} // namespace tukan
