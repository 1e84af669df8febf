// The printed statistics in every language: a translated row label may be
// wider than the English one its column was measured by.

#include "platform/qt/Translation.h"
#include "statistics/StatisticsReport.h"
#include "statistics/StatsSheet.h"
#include "statistics/StatsTexts.h"
#include "support/RecordingPrinter.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tukan::test {
namespace {

// Blanks a third as wide as a letter, as in the fonts printers have.
struct NarrowBlankPrinter : RecordingPrinter {
    static double Width(const std::string& text, double size) {
        double w = WidthAt(text, size);
        for (char c : text)
            if (c == ' ') w -= size * 10 * 2 / 3;
        return w;
    }
    double TextWidth(const std::string& text) override { return Width(text, CurrentFont().size); }
};

struct TranslatedReport : StateFixture, ::testing::WithParamInterface<const char*> {
    Translations translations;
    void SetUp() override { ASSERT_TRUE(translations.Install(GetParam(), TUKAN_QM_DIR)); }
};

TEST_P(TranslatedReport, NoRowLabelReachesTheFiguresBesideIt) {
    UseVehicle();
    StatisticsSheet sheet;
    sheet.SDBox = "01/01/2025";
    sheet.EDBox = "12/22/2026";
    sheet.SMBox = "1500.0";
    sheet.EMBox = "12000.5";
    StatisticsTexts texts;
    texts.TMo = "23.7";
    texts.TMi = "10500.5";
    for (int i = 0; i < kSummaryCells; ++i) texts.OS[i] = "1749.80";
    for (int i = 0; i < kHistoryCells; ++i) texts.AH[i] = "1749.80";
    for (int k = 0; k < kHistoryYears; ++k) texts.AHL[k] = std::to_string(2026 - k);
    for (int i = 0; i < kGasolineCells; ++i) texts.GS[i] = "12.345";
    NarrowBlankPrinter printer;
    printer.pageWidth = 40000;
    PrintStatistics(state, printer, sheet, texts);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_GT(printer.LastLine(), 40);
    for (int n = 0; n <= printer.LastLine(); ++n) {
        const auto items = printer.Line(n);
        // Where each text's letters begin and end: its own leading and trailing blanks are no gap.
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const double size = items[i]->font.size;
            const std::string& left = items[i]->text;
            const std::string& right = items[i + 1]->text;
            const double end = items[i]->x + NarrowBlankPrinter::Width(left.substr(0, left.find_last_not_of(' ') + 1), size);
            const double start = items[i + 1]->x + NarrowBlankPrinter::Width(right.substr(0, right.find_first_not_of(' ')), size);
            EXPECT_GE(start - end, NarrowBlankPrinter::Width(" ", size) - 1e-9)
                << "line " << n << ": \"" << left << "\" | \"" << right << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedReport, ::testing::Values("en", "de", "fr", "es", "it", "nl", "pt"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tukan::test
