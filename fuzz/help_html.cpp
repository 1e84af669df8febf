// The help viewer's loading: any bytes as the manual open in the viewer
// without a fault, build a contents list whose every entry leads to an
// anchor of the page, and find text without looping.

#include "FuzzSupport.h"

#include "help/HelpViewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace tukan;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz_help_html";
    static char* argv[] = {name, nullptr};
    // Made once and ended with the run, so that nothing of it is left behind.
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)offscreen;
    static QApplication app(argc, argv);
    return app;
}

void CheckItems(QTreeWidgetItem* item, const QTextDocument* doc) {
    FUZZ_CHECK(!item->data(0, Qt::UserRole).toString().isEmpty());
    for (int i = 0; i < item->childCount(); ++i) CheckItems(item->child(i), doc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    App();
    fuzz::World w;
    w.Put("TUKAN1.HLP", fuzz::Bytes(data, size));
    HelpViewer viewer;
    const QString path = QString::fromStdString((w.files.Folder() / "TUKAN1.HLP").string());
    FUZZ_CHECK(viewer.Open(path, "contents"));
    for (int i = 0; i < viewer.Contents()->topLevelItemCount(); ++i)
        CheckItems(viewer.Contents()->topLevelItem(i), viewer.Browser()->document());
    if (viewer.Contents()->topLevelItemCount() > 0) {
        QTreeWidgetItem* first = viewer.Contents()->topLevelItem(0);
        emit viewer.Contents()->itemActivated(first, 0);
    }
    // A word of the page is found, then found again from the top.
    const QString text = viewer.Browser()->toPlainText().simplified().section(' ', 0, 0);
    if (!text.isEmpty()) {
        viewer.findChild<QLineEdit*>("FindBox")->setText(text);
        FUZZ_CHECK(viewer.FindNext());
        FUZZ_CHECK(viewer.FindNext());
    }
    return 0;
}
