#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tukan {

// Every text the user reads passes through Tr or TrN with a context that
// tells the translator where it shows. The logic holds no Qt: the program
// installs the translator of the chosen language at start; without one (the
// logic's tests, a text read before start-up) the English text is kept.
//
// lupdate reads Tr and TrN as Qt's translate() and TR_NOOP as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt names the aliases), so the
// context and the English text must be string literals at the call.
class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    // The translation of `source` in `context`, empty when there is none.
    // `plural` is the English plural form of a text that takes a count.
    virtual std::string Translate(const char* context, const char* source, const char* plural, int n) const = 0;
};

// The translator every Tr uses from now on (nullptr: English again).
void InstallTextTranslator(const TextTranslator* translator);

std::string Tr(const char* context, const char* source);
// A text with a count: `singular` and `plural` are the English forms, each
// with %n where the count goes (plain digits, whatever the locale).
std::string TrN(const char* context, const char* singular, const char* plural, int n);

// For as long as it lives (or until End), Tr and TrN on this thread give the
// English texts: what goes into a file (an export's headings, its file names)
// keeps its one form whatever the interface's language.
class EnglishTexts {
public:
    EnglishTexts();
    ~EnglishTexts() { End(); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
    void End();

private:
    bool active_ = true;
};

// The text with %1 ... %9 replaced by the arguments in one pass, so that a
// translation may put them in any order and an argument holding "%2" stays
// as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace tukan

// Marks a text kept in a table for lupdate; Tr(context, text) translates it where it is shown.
#define TR_NOOP(context, source) source
