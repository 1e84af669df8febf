/*
 * Tests how a text is shown in the chosen language, or in English when there is none. Tr and TrN
 * ask the installed translator, and Fill then puts in the arguments; the translator is shared
 * state, so a test that installs one has to take it out again. Further tests check that
 * EnglishTexts suspends it for a scope, that error and lock messages pass through it as whole
 * texts, and how the language is picked from the environment and the setting.
 */
#include "platform/Failure.h"
#include "platform/Language.h"
#include "platform/LockFile.h"
#include "platform/Tr.h"
#include "support/MarkingTranslator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tukan {
namespace {

// A translator that knows two texts, as a loaded language would.
class TwoTexts : public TextTranslator {
public:
    // Gives an empty text for what it does not know, which makes Tr show the English. The plural
    // forms keep their %n, since TrN puts the number in afterwards.
    std::string Translate(const char* context, const char* source, const char* plural, int n) const override {
        const std::string c = context, s = source;
        if (c == "Test" && s == "Save Data") return "Daten speichern";
        if (c == "Test" && s == "in %n day" && plural && std::string(plural) == "in %n days")
            return n == 1 ? "in %n Tag" : "in %n Tagen";
        if (c == "Test" && s == "%1 of %2") return "%2: %1";
        return {};
    }
};

TEST(Translation, WithoutATranslatorEveryTextStaysEnglish) {
    EXPECT_EQ(Tr("Test", "Save Data"), "Save Data");
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 1), "in 1 day");
    // English takes the singular for 1 alone, so 0 gets the plural.
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 0), "in 0 days");
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 12345), "in 12345 days");
    EXPECT_EQ(TrN("Test", "%n of %n", "%n of %n", -2), "-2 of -2");
}

TEST(Translation, AnInstalledTranslatorSpeaksAndFallsBackToEnglish) {
    TwoTexts german;
    // german is a local object, so it must be uninstalled before the test ends. The EXPECT checks
    // in between do not return early, so the call that does this is reached.
    InstallTextTranslator(&german);
    EXPECT_EQ(Tr("Test", "Save Data"), "Daten speichern");
    EXPECT_EQ(Tr("Other", "Save Data"), "Save Data");
    EXPECT_EQ(Tr("Test", "Close"), "Close");
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 1), "in 1 Tag");
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 3), "in 3 Tagen");
    EXPECT_EQ(Fill(Tr("Test", "%1 of %2"), {"3", "30"}), "30: 3");
    InstallTextTranslator(nullptr);
    EXPECT_EQ(Tr("Test", "Save Data"), "Save Data");
}

TEST(Translation, FillPutsArgumentsInOnePass) {
    EXPECT_EQ(Fill("Page %1 of %2", {"3", "30"}), "Page 3 of 30");
    EXPECT_EQ(Fill("%2 before %1", {"a", "b"}), "b before a");
    // An argument's own "%2" is not filled again; an unmatched or bare % stays.
    EXPECT_EQ(Fill("%1 and %2", {"50%2", "x"}), "50%2 and x");
    EXPECT_EQ(Fill("%3 at 100% %", {"a"}), "%3 at 100% %");
    EXPECT_EQ(Fill("%1%1", {"ab"}), "abab");
}

// What goes into a file is English whatever the language; what is shown after it speaks again.
TEST(Translation, EnglishTextsHoldForTheirScopeOnTheirThread) {
    const test::MarkedTexts marked;
    EXPECT_EQ(Tr("Test", "Save Data"), "\xE2\x80\xB9Save Data\xE2\x80\xBA");
    {
        EnglishTexts english;
        EXPECT_EQ(Tr("Test", "Save Data"), "Save Data");
        EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 2), "in 2 days");
        {
            const EnglishTexts inner;
            english.End();
            // Ending twice counts once: inner still holds the English, and if the second call
            // released a hold too, the next check would find the marks back.
            english.End();
            EXPECT_EQ(Tr("Test", "Save Data"), "Save Data");
        }
        // Both holds are over here although english is still in scope; its destructor has nothing
        // left to release.
        EXPECT_EQ(Tr("Test", "Save Data"), "\xE2\x80\xB9Save Data\xE2\x80\xBA");
    }
    EXPECT_EQ(TrN("Test", "in %n day", "in %n days", 2), "\xE2\x80\xB9in 2 days\xE2\x80\xBA");
}

// The error's number and steps sit inside one text, which a language may reorder.
TEST(Translation, AnErrorMessageAndALocksAgeAreWholeTextsOfTheLanguage) {
    EXPECT_EQ(ErrorMessage("Error saving: ", Failure(err::DiskFull), {2}), "Error saving: Disk full (Error # 61- 2)");
    EXPECT_EQ(AgeText(std::chrono::seconds{30}), "less than a minute");
    EXPECT_EQ(AgeText(std::chrono::minutes{1}), "1 minute");
    // 47 hours are still given in hours, while 72 are given in days.
    EXPECT_EQ(AgeText(std::chrono::hours{47}), "47 hours");
    EXPECT_EQ(AgeText(std::chrono::hours{72}), "3 days");
    EXPECT_EQ(HolderText({4711, "tukan", "kitchen-pc", "", ""}), "process 4711 on kitchen-pc");
    const test::MarkedTexts marked;
    const std::string o = "\xE2\x80\xB9", c = "\xE2\x80\xBA";
    // The marks show where each translated text begins and ends: ‹‹Error saving: ›‹Disk full›
    // (Error # 61- 2›). The prefix and the failure's text are translated on their own and then set
    // inside the outer text, which closes after the step.
    EXPECT_EQ(ErrorMessage(Tr("Test", "Error saving: "), Failure(err::DiskFull), {2}),
              o + o + "Error saving: " + c + o + "Disk full" + c + " (Error # 61- 2" + c + ")");
    EXPECT_EQ(AgeText(std::chrono::hours{3}), o + "3 hours" + c);
    EXPECT_EQ(HolderText({4711, "tukan", "kitchen-pc", "", ""}), o + "process 4711 on kitchen-pc" + c);
}

TEST(Language, TheDesktopsLanguageFollowsGettextsOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE is tried in order before that
    // locale, with the region cut off: in sv:nl_BE:de, sv is passed over and nl_BE gives nl. When
    // the list has no match, as with sv:fi, the pt of LANG counts. A C locale gives English
    // whatever LANGUAGE says.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
        // LANGUAGE's list: the first language we speak.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:nl_BE:de"}}, "nl"},
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "sv:fi"}}, "pt"},
        // A language we do not speak, or the C locale, gives English.
        {{{"LANG", "sv_SE.UTF-8"}}, "en"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
    };
    for (const Case& c : cases) {
        // An unset variable is handed over as an empty text.
        const std::string got = DesktopLanguage([&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        });
        EXPECT_EQ(got, c.language) << (c.env.count("LANG") ? c.env.at("LANG") : "");
    }
}

TEST(Language, TheChoiceInSetupOutranksTheDesktop) {
    EXPECT_EQ(LanguageToShow("", "de"), "de");
    EXPECT_EQ(LanguageToShow("fr", "de"), "fr");
    EXPECT_EQ(LanguageToShow("en", "de"), "en");
    // An unknown choice counts as no choice, and an unknown desktop language as English.
    EXPECT_EQ(LanguageToShow("xx", "it"), "it");
    EXPECT_EQ(LanguageToShow("", "xx"), "en");
    ASSERT_EQ(InterfaceLanguages().size(), 7u);
    EXPECT_EQ(InterfaceLanguages()[0].Code, "en");
    EXPECT_EQ(LanguageChangeNote("fr", "de"),
              "Tukan speaks Français from its next start; the graphs and the help opened from now on speak it already.");
    EXPECT_EQ(LanguageChangeNote("", "de"), "Tukan speaks the desktop's language, Deutsch, from its next start; the "
                                            "graphs and the help opened from now on speak it already.");
    EXPECT_EQ(LanguageChangeNote("", "xx"), "Tukan speaks the desktop's language, English, from its next start; the "
                                            "graphs and the help opened from now on speak it already.");
    EXPECT_EQ(ManualFileName("en"), "TUKAN1.HLP");
    EXPECT_EQ(ManualFileName(""), "TUKAN1.HLP");
    EXPECT_EQ(ManualFileName("de"), "TUKAN1_de.HLP");
}

} // namespace
} // namespace tukan
