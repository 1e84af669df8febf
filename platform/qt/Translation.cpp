/*
 * Finds the interface language and makes its texts available to Tr and to Qt.
 * InstallInterfaceLanguage weighs the saved choice against the desktop's language and passes the
 * result to Translations::Install, which first removes what was installed before. It needs the
 * application object to exist, as the folder is found from the program's own path.
 */
#include "platform/qt/Translation.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace tukan {

QString TrQ(const char* context, const char* source) { return QString::fromStdString(Tr(context, source)); }

QString TrNQ(const char* context, const char* singular, const char* plural, int n) {
    return QString::fromStdString(TrN(context, singular, plural, n));
}

namespace {

// ~/.config/Tukan/Tukan.conf (under a test's own folder in Qt's test mode).
QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tukan/Tukan.conf";
}

} // namespace

// A code that is not an interface language reads as no choice.
std::string ReadLanguageChoice() {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    const std::string code = settings.value("Language").toString().toStdString();
    return IsInterfaceLanguage(code) ? code : std::string();
}

// An unknown or empty code erases the entry, so the desktop's language counts again.
void SaveLanguageChoice(const std::string& code) {
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    if (IsInterfaceLanguage(code))
        settings.setValue("Language", QString::fromStdString(code));
    else
        settings.remove("Language");
    settings.sync();
}

std::string SystemDesktopLanguage() {
    return DesktopLanguage([](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    });
}

// A program in /usr/lib/tukan without a folder beside it gives /usr/share/tukan/translations.
QString TranslationsFolder(const QString& programDirectory) {
    const QDir dir(programDirectory);
    if (dir.exists("translations")) return dir.filePath("translations");
    return QDir::cleanPath(dir.filePath("../../share/tukan/translations"));
}

Translations::~Translations() { Remove(); }

// The application holds plain pointers to own_ and qt_, so they are taken out before the
// destructor lets them go.
void Translations::Remove() {
    InstallTextTranslator(nullptr);
    if (ownLoaded_) QCoreApplication::removeTranslator(&own_);
    if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
    ownLoaded_ = qtLoaded_ = false;
    language_ = "en";
}

bool Translations::Install(const std::string& language, const QString& folder) {
    Remove();
    if (!IsInterfaceLanguage(language) || language == "en") return true;
    const QString code = QString::fromStdString(language);
    ownLoaded_ = own_.load("tukan_" + code, folder);
    // Remove has already run, so a missing file leaves English and not the previous language.
    if (!ownLoaded_) return false;
    language_ = language;
    // Without an application object there is nowhere to install Qt translators; Tr is still served
    // below.
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(&own_);
        // Qt's own texts: the buttons of message boxes, the print and colour dialogs.
        qtLoaded_ = qt_.load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
    }
    InstallTextTranslator(this);
    return true;
}

std::string Translations::Translate(const char* context, const char* source, const char* plural, int n) const {
    // Empty means no translation; a text the loaded file lacks comes back empty too.
    if (!ownLoaded_) return {};
    return own_.translate(context, source, plural, n).toStdString();
}

void InstallInterfaceLanguage(Translations& translations) {
    const std::string language = LanguageToShow(ReadLanguageChoice(), SystemDesktopLanguage());
    translations.Install(language, TranslationsFolder(QCoreApplication::applicationDirPath()));
}

} // namespace tukan
