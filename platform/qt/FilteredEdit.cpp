/*
 * Filters what goes into an entry box in two stages, both reading the same rules_. A typed key
 * goes through keyPressEvent first, which passes, drops or replaces it. Text that gets into the
 * box, whatever its way, then meets the validator that SetRules installs, and is cleaned there
 * with the cursor kept in place. AddLabelledBox builds such a box with its label, but the caller
 * still has to set the rules.
 */
#include "platform/qt/FilteredEdit.h"

#include "platform/Values.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QValidator>

namespace tukan {

namespace {

// Keeps the box's text to the rules whatever way it arrives; the key filter
// alone sees typed keys only.
class CleaningValidator : public QValidator {
public:
    CleaningValidator(const EntryRules& rules, QObject* parent) : QValidator(parent), rules_(rules) {}

    State validate(QString& input, int& pos) const override {
        const std::string text = input.toStdString();
        const std::string cleaned = CleanEntry(rules_, text);
        if (cleaned != text) {
            // The cursor is counted in UTF-16 units by Qt but the rules work on UTF-8, so it is
            // converted on the way in and again on the way out.
            const std::size_t at =
                CleanedPosition(rules_, text, Utf8Length(input.left(pos).toStdString()));
            input = QString::fromStdString(cleaned);
            pos = static_cast<int>(QString::fromStdString(Utf8Left(cleaned, at)).size());
        }
        // The text has been put right above, so nothing is refused: any other state could make Qt
        // reject the whole edit.
        return Acceptable;
    }

private:
    // Refers to the box's own rules_, so a later SetRules reaches a validator already installed.
    const EntryRules& rules_;
};

} // namespace

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent) {}

void FilteredEdit::SetRules(EntryRules rules) {
    rules_ = std::move(rules);
    // A maximum length of the box's own would cut pasted text before it is cleaned.
    if (rules_.Longest > 0) setMaxLength(32767);
    if ((rules_.Clean || rules_.Longest > 0) && !validator()) setValidator(new CleaningValidator(rules_, this));
}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1) {
        const int code = typed.at(0).unicode();
        TypedKey verdict{TypedKey::Pass, code};
        // verdict starts as Pass, so when the callback returns true the key goes on to QLineEdit
        // unchanged.
        try {
            verdict = FilterTypedKey(rules_, code, EntryLength(rules_, text().toStdString()), hasSelectedText());
        } catch (...) {
            if (!OnFilterFailure || !OnFilterFailure(code)) {
                event->accept();
                return;
            }
        }
        if (verdict.action == TypedKey::Drop) {
            event->accept();
            return;
        }
        if (verdict.action == TypedKey::Replace) {
            // insert() reports the change through textEdited, as typing does.
            insert(QString(QChar(static_cast<char16_t>(verdict.code))));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

FilteredEdit* AddLabelledBox(QGridLayout* form, int row, const char* labelName, const QString& labelText,
                             const char* boxName, QWidget* parent) {
    auto* label = new QLabel(labelText, parent);
    label->setObjectName(labelName);
    auto* box = new FilteredEdit(parent);
    box->setObjectName(boxName);
    label->setBuddy(box);
    form->addWidget(label, row, 0);
    form->addWidget(box, row, 1);
    return box;
}

} // namespace tukan
