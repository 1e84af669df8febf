#include "help/HelpViewer.h"
#include "platform/Language.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/Translation.h"

#include <QApplication>
#include <QScreen>

// Tukan's help viewer: tukanhelp <file> [section]. It opens maximized.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tukan Help");
    QApplication::setWindowIcon(tukan::ProgramIcon());
    tukan::Translations translations;
    tukan::InstallInterfaceLanguage(translations);
    const QStringList args = QApplication::arguments();
    tukan::HelpViewer viewer;
    const QString manual = args.size() > 1 ? tukan::ManualInLanguage(args[1], translations.Language()) : QString();
    viewer.Open(manual, args.size() > 2 ? args[2] : QString());
    // Without a window manager to maximize it, fill the screen all the same.
    if (QScreen* screen = QGuiApplication::primaryScreen()) viewer.setGeometry(screen->availableGeometry());
    viewer.showMaximized();
    return app.exec();
}
