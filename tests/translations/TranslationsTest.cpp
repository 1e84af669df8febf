/*
 * Checks the translations from two sides: the .ts sources as XML, and the installed translations
 * as real windows show them. ReadTs turns a source file into Message records, and Placeholders
 * pulls out the marks that the English text and its translation must share. The window tests
 * install a language first, then open the main window, a message box and the statistics window and
 * compare their texts with kExpected. The last test covers English, a failed install, plural forms
 * and numbers filled into a text.
 */
#include "mainwindow/MainHandlers.h"
#include "platform/Language.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/Translation.h"
#include "statistics/StatisticsWindow.h"
#include "storage/Columns.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace tukan::test {
namespace {

// English is not listed, since its texts are the source texts themselves.
const char* kLanguages[] = {"de", "fr", "es", "it", "nl", "pt"};

// One message of a .ts file. The English plural is taken from the message's comment element, and
// forms holds one text, or one for each numerus form.
struct Message {
    QString context, source, plural;
    bool numerus = false, unfinished = false;
    QStringList forms;
};

// Walks the file once, carrying the context and the message under way from element to element.
// This relies on the order within the file: the name before its messages, and source and comment
// before translation, because the message is stored when its translation is met. A file that does
// not open is recorded as a failure, but the function still returns what it has.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Str(path);
    std::vector<Message> out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        // IncludeChildElements takes in the text of nested elements, which the reader would
        // otherwise report as an error.
        if (name == QLatin1String("name")) context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("message")) {
            // A fresh Message each time, so that a plural or a form of the message before cannot
            // stay behind in one that has none.
            m = Message{context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes"), false, {}};
        }
        if (name == QLatin1String("source")) m.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("comment")) m.plural = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("translation")) {
            m.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            if (m.numerus) {
                while (xml.readNextStartElement()) m.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                m.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            out.push_back(m);
        }
    }
    // A syntax error also ends the loop, as atEnd is then true, so only this check tells a broken
    // file from a finished one.
    EXPECT_FALSE(xml.hasError()) << Str(path) << ": " << Str(xml.errorString());
    return out;
}

// %1 ... %9, %n, and the unit words UnitLabel fills in ("[Miles]").
std::multiset<QString> Placeholders(const QString& text) {
    // Matches a percent sign with one digit or n, or a bracketed word with its brackets:
    // "[Gallons] of [Gasoline] Used:" gives "[Gallons]" and "[Gasoline]". An empty pair of
    // brackets is no mark.
    static const QRegularExpression marker("%(\\d|n)|\\[[^\\]]+\\]");
    std::multiset<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured(0));
    return found;
}

// Each translation is finished, and each of its forms keeps every %1 ... %9,
// %n and marked unit word of its English text.
TEST(Translations, EveryTextIsTranslatedWithAllItsPlaceholders) {
    for (const char* language : kLanguages) {
        const std::vector<Message> messages =
            ReadTs(QStringLiteral(TUKAN_TS_DIR "/tukan_%1.ts").arg(QLatin1String(language)));
        // Without a lower bound, an empty list would pass, as the loop below would have nothing to
        // check.
        EXPECT_GT(messages.size(), 500u) << language;
        for (const Message& m : messages) {
            const std::string where = std::string(language) + " " + Str(m.context) + ": " + Str(m.source);
            EXPECT_FALSE(m.unfinished) << where;
            // A message with a number needs exactly two forms, singular and plural; any other
            // needs one.
            ASSERT_EQ(m.forms.size(), m.numerus ? 2 : 1) << where;
            std::multiset<QString> wanted = Placeholders(m.source);
            if (m.numerus) {
                // The plural may say %n where the singular says "one".
                for (const QString& p : Placeholders(m.plural)) wanted.insert(p);
            }
            // Each form is held to the marks of both English texts together. With "%n day" and "%n
            // days", the singular form needs its %n as much as the plural does.
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.isEmpty()) << where;
                const std::multiset<QString> inForm = Placeholders(form);
                // As sets, repeats no longer count: a form may use %1 twice where the English has
                // it once. The two loops then look for marks that are lacking and marks that were
                // added.
                const std::set<QString> have(inForm.begin(), inForm.end());
                for (const QString& p : std::set<QString>(wanted.begin(), wanted.end()))
                    EXPECT_TRUE(have.count(p)) << where << " lacks " << Str(p) << " in " << Str(form);
                for (const QString& p : have) EXPECT_TRUE(wanted.count(p)) << where << " adds " << Str(p);
            }
        }
    }
}

// What a language shows in the three places every user meets first.
struct Expected {
    const char* language;
    const char* title;         // the main window's title over the gasoline table
    const char* fileMenu;      // its first menu
    const char* saveButton;    // its Save Data button
    const char* deleteRow;     // the question of Delete Row, a message box
    const char* yes;           // Qt's own Yes button in that box
    const char* statistics;    // the statistics window's title
    const char* calculate;     // and its Calculate button
};

// The texts are compared as the widgets hold them, so the & before a shortcut letter belongs to
// the expected string.
const Expected kExpected[] = {
    {"de", "Tukan: Tanken für My Car", "&Datei", "Daten speichern", "Die markierte Zeile löschen?", "&Ja", "Tukan Statistik", "Berechnen"},
    {"fr", "Tukan : Essence pour My Car", "&Fichier", "Enregistrer", "Supprimer la ligne sélectionnée ?", "&Oui",
     "Statistiques Tukan", "Calculer"},
    {"es", "Tukan: Gasolina de My Car", "&Archivo", "Guardar datos", "¿Borrar la fila seleccionada?", "&Sí",
     "Estadísticas de Tukan", "Calcular"},
    {"it", "Tukan: Benzina di My Car", "&File", "Salva dati", "Eliminare la riga evidenziata?", "&Sì",
     "Statistiche di Tukan", "Calcola"},
    {"nl", "Tukan: Tanken voor My Car", "&Bestand", "Gegevens opslaan", "De gemarkeerde rij verwijderen?", "&Ja",
     "Tukan Statistieken", "Berekenen"},
    {"pt", "Tukan: Gasolina de My Car", "&Arquivo", "Salvar dados", "Excluir a linha destacada?", "&Sim",
     "Estatísticas do Tukan", "Calcular"},
};

struct TranslatedWindows : MainWindowFixture, ::testing::WithParamInterface<Expected> {
    // A member, not a local of SetUp, so that the installed language lasts through the test body.
    Translations translations;
    void SetUp() override {
        // Comes before the test opens any window, so that the texts are looked up with the
        // language in place. If it fails, the test body is not run.
        ASSERT_TRUE(translations.Install(GetParam().language, TUKAN_QM_DIR));
        UseVehicle();
        state.CurrentMode = Gasoline;
    }
};

TEST_P(TranslatedWindows, TheMainWindowAMessageBoxAndTheStatisticsSpeakTheLanguage) {
    const Expected& e = GetParam();
    ShowMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Str(window->menuBar()->actions().first()->text()), e.fileMenu);
    EXPECT_EQ(Str(Button("SaveDataButton")->text()), e.saveButton);
    EXPECT_EQ(Str(window->windowTitle()), e.title);
    // The grid's headings as well, in the vehicle's units.
    EXPECT_NE(ShownHeading(Gasoline, 2, state.CurrentUnits), "Start Mi.");

    // A real message box: the program's question and Qt's own button.
    QtPrompter real;
    std::string text, yes;
    // Registered before real.Message, which does not return until the box is closed. The callback
    // copies both texts while the box exists, then clicks No to end it.
    OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = Str(box->text());
        yes = Str(box->button(QMessageBox::Yes)->text());
        box->button(QMessageBox::No)->click();
    });
    real.Message(Tr("MainWindow", "Delete the highlighted row?"), Tr("MainWindow", "Tukan Warning"), Buttons::YesNo,
                 Icon::Warning);
    EXPECT_EQ(text, e.deleteRow);
    EXPECT_EQ(yes, e.yes);

    // A local with the main window as its parent: it is destroyed when the test body ends, before
    // the fixture lets go of that window.
    StatisticsWindow stats(state, window.get());
    ShowActive(&stats);
    EXPECT_EQ(Str(stats.windowTitle()), e.statistics);
    EXPECT_EQ(Str(Find<QAbstractButton>(&stats, "ReCalcButton")->text()), e.calculate);
    // Every caption of the window is translated: none is left as its English text.
    for (QLabel* label : stats.findChildren<QLabel*>()) {
        const std::string shown = Str(label->text());
        for (const char* english : {"Starting Date:", "Total Months:", "Overall Summary", "Maintenance:"})
            EXPECT_NE(shown, english);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(Translations, EnglishAndAMissingFileKeepTheEnglishTexts) {
    Translations t;
    EXPECT_TRUE(t.Install("en", TUKAN_QM_DIR));
    EXPECT_EQ(Tr("MainWindow", "Save Data"), "Save Data");
    // A failed install returns false and leaves the language as it was, here "en", with the
    // English texts still shown.
    EXPECT_FALSE(t.Install("de", QDir::tempPath() + "/no-such-folder"));
    EXPECT_EQ(t.Language(), "en");
    EXPECT_EQ(Tr("MainWindow", "Save Data"), "Save Data");
    ASSERT_TRUE(t.Install("de", TUKAN_QM_DIR));
    // The count chooses the form and also replaces %n: 1 takes the singular "Tag", 12 the plural
    // "Tage".
    EXPECT_EQ(TrN("Reminders", "%n day", "%n days", 1), "1 Tag");
    EXPECT_EQ(TrN("Reminders", "%n day", "%n days", 12), "12 Tage");
    // A number in a text keeps its plain digits whatever the language.
    EXPECT_EQ(Fill(Tr("Printing", "Page %1 of %2"), {"3", "30"}), "Seite 3 von 30");
}

} // namespace
} // namespace tukan::test
