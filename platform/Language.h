#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tukan {

// A language the interface speaks: its code ("de") and its own name
// ("Deutsch"), which stays the same whatever the interface's language.
struct InterfaceLanguage {
    std::string Code;
    std::string Name;
};

// English and the six translations, in the order Setup lists them.
const std::vector<InterfaceLanguage>& InterfaceLanguages();
bool IsInterfaceLanguage(const std::string& code);

// The desktop's language as gettext finds it: the first of LANGUAGE's list
// that Tukan speaks, else LC_ALL, LC_MESSAGES, LANG; English when none is one
// of ours (and under the C locale). `env` reads a variable (empty when unset).
std::string DesktopLanguage(const std::function<std::string(const char*)>& env);

// The language to show: the choice made in Setup, or the desktop's when the
// choice is "as the desktop" (empty) or not one Tukan speaks.
std::string LanguageToShow(const std::string& choice, const std::string& desktop);

// What the status line says when Setup saves another language: which one
// Tukan will speak, and when.
std::string LanguageChangeNote(const std::string& choice, const std::string& desktop);

// The manual's file in a language: "TUKAN1.HLP" for English, "TUKAN1_de.HLP" for German.
std::string ManualFileName(const std::string& language);

} // namespace tukan
