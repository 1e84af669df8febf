/*
 * Checks the Qt printer at two levels: alone, for font choice, text measuring and cursor moves,
 * and under PrintTable, where the result is judged by the ink on the page images or by the PDF
 * file written. A printer built with a page size draws into images that Pages returns, while one
 * built without arguments gets its target from ShowDialog, which the tests replace. Setup comes
 * before any font or measuring call; PrintTable makes that call itself.
 */
#include "platform/qt/QtPrinter.h"

#include "output/TablePrint.h"
#include "platform/Failure.h"
#include "storage/AppState.h"
#include "support/PageInk.h"
#include "support/StateFixture.h"

#include <QFontInfo>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tukan::test {
namespace {

TEST(QtPrinter, RefusesAFontNoInstalledFamilyBears) {
    QtPrinter printer(QSize(850, 1100), 100);
    ASSERT_TRUE(printer.Setup());
    const std::string family = SomeInstalledFamily();
    ASSERT_FALSE(family.empty());
    // Setup has already chosen a font, and a refused name must leave that choice in place rather
    // than clear it.
    const std::string before = printer.FontName();
    EXPECT_FALSE(printer.SetFontName("No Such Family Anywhere"));
    EXPECT_FALSE(printer.SetFontName(""));
    EXPECT_EQ(printer.FontName(), before);
    // The name is matched without regard to case and takes the family's own spelling.
    QString upper = QString::fromStdString(family).toUpper();
    EXPECT_TRUE(printer.SetFontName(upper.toStdString()));
    EXPECT_EQ(printer.FontName(), family);
}

TEST(QtPrinter, TakesAFamilyTheFontSystemSubstitutesByName) {
    // Debian has no Arial but maps the name to a metric twin; the default printer font must not be refused.
    const QString twin = QFontInfo(QFont("Arial")).family();
    // An unknown name also resolves to some fallback family. If Arial resolves to the same one,
    // the font system has no real substitute for it and the test would prove nothing.
    if (twin == QFontInfo(QFont("No Such Family Anywhere")).family()) GTEST_SKIP() << "no substitute for Arial here";
    QtPrinter printer(QSize(850, 1100), 100);
    ASSERT_TRUE(printer.Setup());
    EXPECT_TRUE(printer.SetFontName("Arial"));
    EXPECT_EQ(printer.FontName(), twin.toStdString());
}

TEST(QtPrinter, MeasuresAndMovesInItsOwnUnits) {
    QtPrinter printer(QSize(850, 1100), 100);
    ASSERT_TRUE(printer.Setup());
    EXPECT_EQ(printer.PrintableWidth(), 850);
    printer.SetFontSize(10);
    const double one = printer.TextWidth("W");
    EXPECT_GT(one, 0);
    printer.SetFontSize(20);
    EXPECT_NEAR(printer.TextWidth("W"), 2 * one, 2);
    printer.Print("abc", false);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), printer.TextWidth("abc"));
    printer.EndLine();
    EXPECT_EQ(printer.CurrentX(), 0);
    printer.TabToColumn(1);
    EXPECT_EQ(printer.CurrentX(), 0);
    printer.TabToColumn(20);
    // Columns count from 1, so column 20 lies 19 column widths from the edge. The bound is loose:
    // one was measured at size 10, while the current size is 20.
    EXPECT_GT(printer.CurrentX(), 19 * one / 3);
    EXPECT_THROW(printer.SetFontSize(0), Failure);
}

struct QtPrinterPages : StateFixture {
    void SetUp() override {
        UseVehicle();
        state.PrinterFontName = SomeInstalledFamily();
        state.PrinterFontSize = 8;
        state.CurrentMode = Gasoline;
    }
    void GasRows(int count) {
        for (int r = 1; r <= count; ++r) {
            // The remainder keeps the day between 1 and 28, valid in any month. Each row starts at
            // the mileage where the one before ended: row 1 runs from 1300 to 1600, row 2 from
            // 1600 to 1900.
            state.TableData.SetText(1, r, "1/" + std::to_string(r % 28 + 1) + "/26");
            state.TableData.SetText(2, r, std::to_string(1000 + r * 300));
            state.TableData.SetText(3, r, std::to_string(1300 + r * 300));
            state.TableData.SetText(4, r, "10.5");
            state.TableData.SetText(5, r, "3.199");
        }
    }
};

TEST_F(QtPrinterPages, AGasolineTablePageHasInkWhereTitleHeadingsAndFirstRowStand) {
    GasRows(3);
    QtPrinter printer(QSize(1100, 1400), 130);
    PrintTable(state, printer, true, 2000);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(printer.Pages().size(), 1u);
    const QImage& page = printer.Pages()[0];
    const int w = page.width();
    // Setting the variable to a file name saves the page for a look by eye; the checks do not
    // depend on it.
    if (const char* dump = std::getenv("TUKAN_DUMP_PAGE")) page.save(dump);
    // Title, headings and three rows, then nothing.
    auto bands = LineBands(page, state.PrinterFontName, {{10, true}, {8, true}, {8, false}, {8, false}, {8, false}});
    EXPECT_TRUE(InkIn(page, bands[0], 0, w / 10));
    EXPECT_FALSE(InkIn(page, bands[0], w / 2, w));
    // Headings and the first row have ink at the left edge of every column
    // and none just before the Miles column.
    for (int b : {1, 2}) {
        SCOPED_TRACE(b);
        // These are the column edges as shares of the width. The Notes edge at 0.33 is left out,
        // since GasRows writes no notes and the row would have no ink there.
        for (double left : {0.0, 0.075, 0.15, 0.22, 0.27, 0.72, 0.79, 0.86}) {
            EXPECT_TRUE(InkIn(page, bands[b], int(left * w), int(left * w) + w / 40)) << left;
        }
        EXPECT_FALSE(InkIn(page, bands[b], int(0.69 * w), int(0.72 * w) - 1));
    }
    EXPECT_TRUE(InkIn(page, bands[4], 0, w));
    // Then nothing down to the footer on the page's last line: vehicle, page number, date.
    QFont body(QString::fromStdString(state.PrinterFontName));
    body.setPointSizeF(8);
    const QFontMetricsF metrics(body, &page);
    // The metrics are taken for the page image, so they follow its resolution. The extra unit
    // allows for rounding, as ink just above the computed edge would otherwise count as a stray
    // mark.
    const int footer = page.height() - static_cast<int>(std::max(metrics.lineSpacing(), metrics.height())) - 1;
    EXPECT_FALSE(InkIn(page, {bands[4].bottom + 1, footer}, 0, w));
    const Band last{footer, page.height()};
    EXPECT_TRUE(InkIn(page, last, 0, w / 10));
    EXPECT_TRUE(InkIn(page, last, w * 9 / 20, w * 11 / 20));
    EXPECT_TRUE(InkIn(page, last, w * 9 / 10, w));
}

TEST_F(QtPrinterPages, RowsGoOnOnANewPageWhenThePageIsFull) {
    GasRows(100);
    QtPrinter printer(QSize(850, 1100), 100);
    PrintTable(state, printer, true, 2000);
    ASSERT_GE(printer.Pages().size(), 2u);
    // Later pages carry rows only, from the top.
    const QImage& second = printer.Pages()[1];
    auto bands = LineBands(second, state.PrinterFontName, {{8, false}});
    EXPECT_TRUE(InkIn(second, bands[0], 0, int(0.05 * 850)));
    EXPECT_TRUE(InkIn(second, bands[0], int(0.72 * 850), int(0.76 * 850)));
}

TEST_F(QtPrinterPages, PrintsIntoThePdfFileChosenInTheDialog) {
    GasRows(100);
    const std::string file = (folder.Path() / "table.pdf").string();
    QtPrinter printer;
    int dialogs = 0;
    // Stands in for the user: it points the QPrinter at a PDF file and returns true for accepted.
    // The counter shows that one job asks just once.
    printer.ShowDialog = [&](QPrinter* p) {
        ++dialogs;
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(file));
        return true;
    };
    PrintTable(state, printer, true, 2000);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(prompter.boxes.empty());
    const std::string pdf = Read("table.pdf");
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    int pages = 0;
    // The line break in the pattern keeps "/Type /Pages", the page tree's entry, from being
    // counted. Stepping at forward makes the next search start past the match just found.
    for (std::size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at) ++pages;
    EXPECT_GE(pages, 2);
}

TEST_F(QtPrinterPages, ACancelledDialogWritesNoFile) {
    GasRows(2);
    QtPrinter printer;
    printer.ShowDialog = [&](QPrinter* p) {
        // The file name is set although the dialog is then cancelled, so an empty folder shows
        // that nothing was painted after the refusal.
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString((folder.Path() / "table.pdf").string()));
        return false;
    };
    PrintTable(state, printer, true, 2000);
    EXPECT_EQ(Listing(), "");
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan::test
