/*
 * Hands out the texts shown to the user through one shared translator, with English as the
 * fallback. Tr and TrN fetch the translator through Translator() at each call, so a newly
 * installed one applies from the next text on. The pointer is only stored here and never deleted,
 * so it must outlive every call that can still load it.
 */
#include "platform/Tr.h"

#include <atomic>
#include <vector>

namespace tukan {

namespace {

// Installed once at start, before any window; read from every thread that shows texts.
std::atomic<const TextTranslator*> g_translator{nullptr};

// EnglishTexts alive on this thread.
thread_local int t_english = 0;

const TextTranslator* Translator() { return t_english > 0 ? nullptr : g_translator.load(); }

std::string WithCount(std::string text, int n) {
    const std::string digits = std::to_string(n);
    // The search goes on behind the inserted digits: "%n of %n" with 12 becomes "12 of 12".
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + digits.size()))
        text.replace(at, 2, digits);
    return text;
}

} // namespace

void InstallTextTranslator(const TextTranslator* translator) { g_translator.store(translator); }

EnglishTexts::EnglishTexts() { ++t_english; }

void EnglishTexts::End() {
    // Runs its effect once, though the destructor calls End again; the count lets several of these
    // objects nest.
    if (active_) --t_english;
    active_ = false;
}

std::string Tr(const char* context, const char* source) {
    if (const TextTranslator* t = Translator()) {
        std::string text = t->Translate(context, source, nullptr, -1);
        if (!text.empty()) return text;
    }
    return source;
}

std::string TrN(const char* context, const char* singular, const char* plural, int n) {
    if (const TextTranslator* t = Translator()) {
        std::string text = t->Translate(context, singular, plural, n);
        if (!text.empty()) return WithCount(std::move(text), n);
    }
    return WithCount(n == 1 ? singular : plural, n);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A number beyond the arguments stays as text: with one argument, "%2" is copied
        // unchanged.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < list.size()) {
                out += list[k];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace tukan
