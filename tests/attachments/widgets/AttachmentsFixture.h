/*
 * Opens the main window for the attachment tests and gives them short ways to reach what they
 * check. OpenMaintenance has to run first, since Rows, Status and Undo go through the window it
 * shows. Opening a file is replaced by a recorder, so a test looks in opened and no desktop
 * program starts.
 */
#pragma once

#include "attachments/RowAttachments.h"
#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/TableHistory.h"
#include "storage/Table.h"
#include "support/MainWindowFixture.h"

#include <QImage>
#include <QStatusBar>
#include <QUndoStack>

#include <map>

namespace tukan::test {

// The main window on a maintenance table of three rows, and receipts outside
// the data folder to attach.
struct AttachmentsFixture : MainWindowFixture {
    TempFolder outside;
    std::vector<std::string> opened;

    // A test compares the saved file with this text byte for byte, so its quoting must stay as
    // saving writes it.
    static constexpr const char* kTable = "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                          "\"3/4/26\",48210,\"Oil change\",\"Quick Lube\",39.95,\r\n"
                                          "\"1/10/26\",47000,\"Tyres\",\"Tyre Shop\",420,\r\n"
                                          "\"5/1/26\",50000,\"Brakes\",\"Garage\",310,\r\n";

    void OpenMaintenance() {
        UseVehicle();
        // The table and the mode are in place before the window is shown, so that it comes up with
        // these rows.
        Write("ABC123.2DT", kTable);
        state.CurrentMode = Maintenance;
        ShowMainWindow();
        // The contents differ so that a test can tell which file was copied.
        outside.Write("receipt.pdf", "%PDF-1.4 not a real one");
        outside.Write("invoice.pdf", "%PDF-1.4 another");
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        photo.save(QString::fromStdString((outside.Path() / "photo.png").string()));
        // Set only after the window exists, because Rows asks the window for its attachments.
        Rows()->OpenUrl = [this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        };
    }
    attachments::RowAttachments* Rows() const { return window->Attachments(); }
    std::filesystem::path Outside(const std::string& name) const { return outside.Path() / name; }
    std::string Status() const { return window->statusBar()->currentMessage().toStdString(); }
    QUndoStack* Undo() const { return window->History()->Stack(); }
    // Gives the first matching table row, counted from 1, or 0 if there is none.
    int RowOf(const std::string& service) const {
        for (int r = 1; r <= kTableRows; ++r) {
            if (state.TableData.Text(3, r) == service) return r;
        }
        return 0;
    }
    // Service Performed of every row with attachments, and their names.
    std::map<std::string, std::string> LinksByService() const {
        std::map<std::string, std::string> out;
        for (int r = 1; r <= kTableRows; ++r) {
            std::string names;
            for (const std::string& n : state.Attachments.rows[static_cast<std::size_t>(r)])
                names += (names.empty() ? "" : "+") + n;
            // The service is the key, so of two rows with the same service the lower one's names
            // are kept.
            if (!names.empty()) out[state.TableData.Text(3, r)] = names;
        }
        return out;
    }
    void SaveAndReopen() {
        window->SaveShownTable();
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }
};

} // namespace tukan::test
