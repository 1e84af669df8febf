#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::attachments {

class RowAttachments;

// "Attachments": the files of one row with their sizes (or that they are
// missing), a preview of an image or a PDF's first page, and Open, Save
// As..., Remove, Find... and Attach....
class AttachmentsDialog : public QDialog {
    Q_OBJECT
public:
    AttachmentsDialog(AppState& state, MainView& view, RowAttachments& owner, int row, QWidget* parent);

    // Fills the list from the row's links; the row chosen stays chosen.
    void Refill();

private:
    std::string Chosen() const;
    void ShowChosen();
    void OnOpen();
    void OnSaveAs();
    void OnRemove();
    void OnFind();
    void OnAttach();

    AppState& s_;
    MainView& view_;
    RowAttachments& owner_;
    int row_;
    QListWidget* list_;
    QLabel* preview_;
    QLabel* where_;
    QPushButton* open_;
    QPushButton* saveAs_;
    QPushButton* remove_;
    QPushButton* find_;
};

} // namespace tukan::attachments
