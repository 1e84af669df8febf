/*
 * Triggers the print menu entry with its dialog answered by a callback, once accepted into a PDF
 * and once cancelled, then looks at what the folder holds. The answer has to be arranged before
 * the action is triggered, because the dialog opens during the trigger.
 */
#include "mainwindow/MainWindow.h"

#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tukan {
namespace {

using test::Find;

struct PrintMenuTest : test::MainWindowFixture {
    void Open(int mode) {
        UseVehicle();
        state.CurrentMode = mode;
        state.PrinterFontName = "DejaVu Sans";
        Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/5/26\",1000,1250.5,10.5,3.199,\"Full\"\r\n");
        ShowMainWindow();
    }
    // Answers the print dialog the menu entry opens: into `pdf`, or cancelled when empty.
    void AnswerDialog(const std::string& pdf, std::string* seen) {
        // The callback runs after AnswerDialog has returned, so it copies pdf; seen points to the
        // caller's variable, which must outlive the trigger.
        test::OnNextModal([this, pdf, seen](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) {
                *seen = "not a print dialog";
                w->close();
                return;
            }
            *seen = test::Str(dialog->objectName());
            if (pdf.empty()) {
                dialog->reject();
                return;
            }
            // The file output is set before the dialog is accepted, so printing finds it in place.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString((folder.Path() / pdf).string()));
            dialog->done(QDialog::Accepted);
        });
    }
};

TEST_F(PrintMenuTest, PrintOpensThePrintDialogAndPrintsTheTableIntoTheChosenFile) {
    Open(Gasoline);
    std::string seen;
    AnswerDialog("gas.pdf", &seen);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    // A PDF begins with these five bytes.
    EXPECT_EQ(Read("gas.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(PrintMenuTest, CancellingThePrintDialogPrintsNothing) {
    Open(Gasoline);
    std::string seen;
    AnswerDialog("", &seen);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    // The listing holds just the table written by Open, so cancelling left no output behind.
    EXPECT_EQ(Listing(), "ABC123.1DT;");
}

} // namespace
} // namespace tukan
