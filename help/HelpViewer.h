#pragma once

#include <QMainWindow>

#include <string>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tukan {

// The help viewer: the manual with its contents beside it, back and forward
// through the links followed, and a find box.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Opens an HTML file, at the section `topic` when one is named. False
    // (and a page saying why) when the file cannot be read.
    bool Open(const QString& path, const QString& topic = {});
    // Finds the next place of the find box's text, from the top again at the end.
    bool FindNext();

    QTextBrowser* Browser() const { return browser_; }
    QTreeWidget* Contents() const { return contents_; }

private:
    void BuildContents();

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    QLabel* findResult_ = nullptr;
};

// The manual to show for `manualPath` (the English "TUKAN1.HLP") in a
// language: its translation beside it when there is one, else the English.
QString ManualInLanguage(const QString& manualPath, const std::string& language);

} // namespace tukan
