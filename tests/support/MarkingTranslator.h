#pragma once

#include "platform/Tr.h"

#include <string>

namespace tukan::test {

// A language that writes every text it is asked for between ‹ and ›, with
// its placeholders where they were: a text left out of Tr shows unmarked,
// and a sentence built from pieces shows as several marked parts.
class MarkingTranslator : public TextTranslator {
public:
    std::string Translate(const char*, const char* source, const char* plural, int n) const override {
        return "\xE2\x80\xB9" + std::string(plural && n != 1 ? plural : source) + "\xE2\x80\xBA";
    }
};

// Installs the marking language for as long as it lives.
class MarkedTexts {
public:
    MarkedTexts() { InstallTextTranslator(&marking_); }
    ~MarkedTexts() { InstallTextTranslator(nullptr); }
    MarkedTexts(const MarkedTexts&) = delete;
    MarkedTexts& operator=(const MarkedTexts&) = delete;

private:
    MarkingTranslator marking_;
};

} // namespace tukan::test
