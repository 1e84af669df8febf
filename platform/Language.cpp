/*
 * Settles which of the interface's languages to use and words that for the user. The one list in
 * InterfaceLanguages decides what counts as spoken. DesktopLanguage draws a code from the
 * environment, reading it only through the function passed in, and LanguageToShow lets a valid
 * choice go before that code.
 */
#include "platform/Language.h"

#include "platform/Help.h"
#include "platform/Tr.h"

#include <algorithm>

namespace tukan {

namespace {

// "de_AT.UTF-8@euro" and "de" both give "de".
std::string LanguageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // Lowers A to Z only, whatever the C locale, to match the lower-case codes of the list.
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return code;
}

} // namespace

const std::vector<InterfaceLanguage>& InterfaceLanguages() {
    static const std::vector<InterfaceLanguage> languages{
        {"en", "English"},  {"de", "Deutsch"},    {"fr", "Français"},  {"es", "Español"},
        {"it", "Italiano"}, {"nl", "Nederlands"}, {"pt", "Português"},
    };
    return languages;
}

bool IsInterfaceLanguage(const std::string& code) {
    const auto& all = InterfaceLanguages();
    return std::any_of(all.begin(), all.end(), [&](const InterfaceLanguage& l) { return l.Code == code; });
}

std::string DesktopLanguage(const std::function<std::string(const char*)>& env) {
    std::string locale;
    // The first variable that is set decides, even if its language is not spoken here: LC_ALL
    // "ja_JP" hides LANG "de_DE", and without LANGUAGE the result is "en".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.empty()) break;
    }
    // gettext ignores LANGUAGE under the C locale, and so do we.
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    std::string list = env("LANGUAGE");
    // "ja:de_AT" is tried as "ja", then as "de". An empty list or part gives an empty code, which
    // matches nothing, and `start` passes the size after the last part.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string code = LanguageOf(list.substr(start, end - start));
        if (IsInterfaceLanguage(code)) return code;
        start = end + 1;
    }
    const std::string code = LanguageOf(locale);
    return IsInterfaceLanguage(code) ? code : "en";
}

std::string LanguageToShow(const std::string& choice, const std::string& desktop) {
    // An empty choice is not in the list either, so it needs no test of its own.
    if (IsInterfaceLanguage(choice)) return choice;
    return IsInterfaceLanguage(desktop) ? desktop : "en";
}

std::string LanguageChangeNote(const std::string& choice, const std::string& desktop) {
    const std::string shown = LanguageToShow(choice, desktop);
    const auto& all = InterfaceLanguages();
    const auto it = std::find_if(all.begin(), all.end(), [&](const InterfaceLanguage& l) { return l.Code == shown; });
    const std::string name = it != all.end() ? it->Name : shown;
    // This window keeps its language until the program starts again; the
    // graphs and the help are programs of their own and read the choice as they start.
    return Fill(IsInterfaceLanguage(choice)
                    ? Tr("Setup", "Tukan speaks %1 from its next start; the graphs and the help opened from now on "
                                  "speak it already.")
                    : Tr("Setup", "Tukan speaks the desktop's language, %1, from its next start; the graphs and the "
                                  "help opened from now on speak it already."),
                {name});
}

std::string ManualFileName(const std::string& language) {
    // The code goes into the name unchecked, so callers should pass one from the list.
    if (language.empty() || language == "en") return kHelpFileName;
    return "TUKAN1_" + language + ".HLP";
}

} // namespace tukan
