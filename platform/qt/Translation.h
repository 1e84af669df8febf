#pragma once

#include "platform/Tr.h"

#include <QString>
#include <QTranslator>

#include <string>

class QCoreApplication;

namespace tukan {

// QString forms of Tr and TrN for the widgets (lupdate reads them as Tr).
QString TrQ(const char* context, const char* source);
QString TrNQ(const char* context, const char* singular, const char* plural, int n);

// The language chosen in Setup ("" for as the desktop). It is the user's,
// not the data folder's: kept in the user's configuration, shared by the
// three programs.
std::string ReadLanguageChoice();
void SaveLanguageChoice(const std::string& code);

// The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::string SystemDesktopLanguage();

// Where the .qm files of a program in `programDirectory` lie: beside it in
// the build tree, under share/tukan when installed.
QString TranslationsFolder(const QString& programDirectory);

// The interface's texts in one language: Tukan's own and Qt's for the
// standard dialogs and buttons. Live for as long as the application.
class Translations : public TextTranslator {
public:
    Translations() = default;
    ~Translations() override;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Loads `language` from `folder` and installs it for Tr and for Qt.
    // English (or a language whose file is missing) keeps the English texts;
    // false when a file was missing.
    bool Install(const std::string& language, const QString& folder);
    const std::string& Language() const { return language_; }

    std::string Translate(const char* context, const char* source, const char* plural, int n) const override;

private:
    void Remove();

    std::string language_ = "en";
    QTranslator own_;
    QTranslator qt_;
    bool ownLoaded_ = false;
    bool qtLoaded_ = false;
};

// At the start of each program: the language of Setup's choice or of the
// desktop, from the translations beside the running program.
void InstallInterfaceLanguage(Translations& translations);

} // namespace tukan
