/*
 * Shows one chart at a time for a vehicle, with boxes for the chart and its dates, a line for the
 * value under the pointer, a note, and saving as PNG. User actions first go through ReadRange,
 * which commits range_ only when both boxes are good, and then ShowChart builds a new chart and
 * replaces the old. A resize skips ReadRange and redraws from current_ and range_ as they stand.
 * ShowChart also keeps the note in note_, which SaveImage later writes into the picture.
 */
#include "graph/GraphWindow.h"

#include "graph/ChartBuilders.h"

#include "platform/qt/Translation.h"
#include "platform/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Placement.h"
#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/qt/Colour.h"
#include "platform/qt/Text.h"
#include "storage/AppState.h"

#include <QAbstractAxis>
#include <QLegend>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>

#include "platform/qt/CloseKeys.h"
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QResizeEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTimeZone>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tukan {

namespace {

// A date as the vehicle writes it, in the From and To boxes.
QString DateText(const Date& d, const VehicleUnits& u, int currentYear) {
    // ReadRange parses with the same date order, so a date put in a box by this function is read
    // back in the order it was written.
    return Q(FormatDateIn(d, "m/d/yyyy", u.dates, currentYear));
}

} // namespace


QString ChartCaption(ChartKind kind) { return Q(ChartCaptionText(kind)); }

// BuildControls must come first, since the later steps use the boxes, the view and the labels it
// creates. Filling the date boxes with setText triggers no redraw and leaves range_ untouched, so
// the first chart is drawn without reading them.
GraphWindow::GraphWindow(const GraphVehicle& vehicle, ExpenseTables tables, Prompter& prompter, int currentYear,
                         QWidget* parent)
    : QMainWindow(parent), vehicle_(vehicle), tables_(std::move(tables)), prompt_(prompter), currentYear_(currentYear) {
    setObjectName("TukanGraphs");
    setWindowTitle(Q(Fill(Tr("Graphs", "Tukan Graphs: %1"), {vehicle_.vehicle.Name})));
    BuildControls();
    AddCloseKeys(this);
    if (auto span = DataSpan(tables_, currentYear_)) {
        fromBox_->setText(DateText(*span->from, vehicle_.units, currentYear_));
        toBox_->setText(DateText(*span->to, vehicle_.units, currentYear_));
    }
    ShowChart(ChartKind::MonthlyCosts);
}

// The widgets are children of central, which the window takes over in setCentralWidget, so Qt
// deletes them with the window.
void GraphWindow::BuildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    auto* chartLabel = new QLabel(TrQ("Graphs", "&Chart:"), central);
    chartBox_ = new QComboBox(central);
    chartBox_->setObjectName("ChartBox");
    // Each entry carries its kind as item data because the list order differs from the enum's.
    // ShowChart finds the entry again by that value.
    for (ChartKind k : ChartsOf(vehicle_.units))
        chartBox_->addItem(Q(UnitsCaption(k, vehicle_.units)), static_cast<int>(k));
    chartLabel->setBuddy(chartBox_);
    auto* fromLabel = new QLabel(TrQ("Graphs", "&From:"), central);
    fromBox_ = new QLineEdit(central);
    fromBox_->setObjectName("FromBox");
    fromBox_->setAccessibleName(TrQ("Graphs", "First date shown"));
    fromBox_->setPlaceholderText(TrQ("Graphs", "first date"));
    fromLabel->setBuddy(fromBox_);
    auto* toLabel = new QLabel(TrQ("Graphs", "&To:"), central);
    toBox_ = new QLineEdit(central);
    toBox_->setObjectName("ToBox");
    toBox_->setAccessibleName(TrQ("Graphs", "Last date shown"));
    toBox_->setPlaceholderText(TrQ("Graphs", "last date"));
    toLabel->setBuddy(toBox_);
    // Wide enough for a date with two-digit day and month in the window's font, plus 16 pixels.
    for (QLineEdit* box : {fromBox_, toBox_}) box->setMaximumWidth(fontMetrics().horizontalAdvance("00/00/00000") + 16);
    showButton_ = new QPushButton(TrQ("Graphs", "&Show"), central);
    showButton_->setObjectName("ShowButton");
    saveImageButton_ = new QPushButton(TrQ("Graphs", "Save &Image..."), central);
    saveImageButton_->setObjectName("SaveImageButton");
    top->addWidget(chartLabel);
    top->addWidget(chartBox_, 1);
    top->addSpacing(12);
    top->addWidget(fromLabel);
    top->addWidget(fromBox_);
    top->addWidget(toLabel);
    top->addWidget(toBox_);
    top->addWidget(showButton_);
    top->addStretch(0);
    top->addSpacing(12);
    top->addWidget(saveImageButton_);
    column->addLayout(top);

    view_ = new QChartView(central);
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(480, 320);
    column->addWidget(view_, 1);

    valueLabel_ = new QLabel(" ", central);
    valueLabel_->setObjectName("ValueLabel");
    valueLabel_->setAccessibleName(TrQ("Graphs", "Value under the pointer"));
    column->addWidget(valueLabel_);
    noteLabel_ = new QLabel(central);
    noteLabel_->setObjectName("ChartNoteLabel");
    noteLabel_->setAccessibleName(TrQ("Graphs", "What the chart leaves out"));
    noteLabel_->setWordWrap(true);
    noteLabel_->hide();
    column->addWidget(noteLabel_);
    setCentralWidget(central);

    // The activated signal comes from a user's choice and not from setCurrentIndex, so ShowChart
    // can set the box without starting itself again.
    connect(chartBox_, &QComboBox::activated, this, [this](int index) {
        if (ReadRange()) ShowChart(static_cast<ChartKind>(chartBox_->itemData(index).toInt()));
    });
    auto redraw = [this] {
        if (ReadRange()) ShowChart(current_);
    };
    connect(showButton_, &QPushButton::clicked, this, redraw);
    connect(fromBox_, &QLineEdit::returnPressed, this, redraw);
    connect(toBox_, &QLineEdit::returnPressed, this, redraw);
    connect(saveImageButton_, &QPushButton::clicked, this, &GraphWindow::OnSaveImage);
}

// Collects both ends in a local range and stores it at the end, so a bad second date leaves range_
// as it was. An empty box means that end is open. Callers redraw only on true.
bool GraphWindow::ReadRange() {
    DateRange r;
    struct Box {
        QLineEdit* box;
        std::optional<Date>* end;
        const char* name;
    } boxes[] = {{fromBox_, &r.from, TR_NOOP("Graphs", "From")}, {toBox_, &r.to, TR_NOOP("Graphs", "To")}};
    for (const Box& b : boxes) {
        const std::string text = b.box->text().trimmed().toStdString();
        if (text.empty()) continue;
        const DateOrder order = vehicle_.units.dates;
        auto d = ReadTypedDate(text, order, currentYear_);
        if (!d) {
            const std::string form = order == DateOrder::DayMonthYear   ? Tr("Graphs", "day/month/year")
                                     : order == DateOrder::YearMonthDay ? Tr("Graphs", "year-month-day")
                                                                        : Tr("Graphs", "month/day/year");
            prompt_.Message(Fill(Tr("Graphs", "The date in \"%1\" is not a valid date (%2)."), {Tr("Graphs", b.name), form}),
                            Tr("Graphs", "Tukan Graphs"), Buttons::OK, Icon::Exclamation);
            // The faulty text is selected so that typing replaces it. Returning at the first bad
            // box gives one message at a time.
            b.box->setFocus();
            b.box->selectAll();
            return false;
        }
        *b.end = *d;
        // Writing the date back shows the user how the typing was understood.
        b.box->setText(DateText(*d, vehicle_.units, currentYear_));
    }
    range_ = r;
    return true;
}

// A space stands in for an empty text so the label keeps its line height and the chart above does
// not jump as values come and go.
void GraphWindow::ShowValue(const QString& text) { valueLabel_->setText(text.isEmpty() ? " " : text); }

// Rebuilds everything from tables_, range_ and the vehicle, so it can be called again at any time
// after BuildControls. A failed build still ends in a chart, one whose title gives the reason.
void GraphWindow::ShowChart(ChartKind kind) {
    // Set before building, so that Show or a resize tries this same kind again after a failure.
    current_ = kind;
    chartBox_->setCurrentIndex(chartBox_->findData(static_cast<int>(kind)));
    ShowValue({});
    BuiltChart built;
    // Builders may throw, and an exception must not escape into Qt's event loop, from which this
    // is often called.
    try {
        // The source is a temporary that ends with this call. A builder that connects pointer
        // events must keep its own copy of showValue, not a reference to the source.
        built = BuildChart(kind, ChartSource{tables_, range_, currentYear_, vehicle_.units, PlotPixels(), this,
                                             [this](const QString& text) { ShowValue(text); }});
    } catch (...) {
        const Failure f = CurrentFailure();
        // The description stays empty here, so the screen reader is given the title with the error
        // instead.
        built = BuiltChart{std::make_unique<QChart>(), {}};
        built.chart->setTitle(Q(Fill(Tr("Graphs", "No data (%1)"), {f.Text()})));
    }
    // From here no smart pointer owns the chart; setChart below hands it to the view.
    QChart* chart = built.chart.release();
    const QColor background = ColourFromSetting(vehicle_.colour);
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    // Titles, labels and the legend stand on the vehicle's colour: light on a dark one.
    if (background.lightness() < 128) {
        const QColor light(0xF0, 0xF0, 0xF0);
        chart->setTitleBrush(light);
        chart->legend()->setLabelColor(light);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsColor(light);
            axis->setTitleBrush(light);
            axis->setGridLineColor(QColor(0x70, 0x70, 0x70));
        }
        for (QAbstractSeries* series : chart->series()) {
            // Only lines in exactly this dark grey are lightened, since they would be lost on a
            // dark background; other colours stay. The value must match the one the builders draw
            // with. Bar series fail the cast and are skipped.
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line && line->pen().color() == QColor(40, 40, 40)) {
                QPen pen = line->pen();
                pen.setColor(light);
                line->setPen(pen);
            }
        }
    }
    // The old chart is fetched first because chart() returns the new one after setChart. The view
    // gives up ownership of the chart it replaces, so it is deleted here.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    view_->setAccessibleName(chart->title());
    view_->setAccessibleDescription(built.description.empty() ? chart->title() : Q(built.description));
    std::string note = built.note;
    // Rows in the range that fall outside the chart years are reported after the builder's own
    // note, two spaces apart.
    const std::string outside = OutsideYearsNote(RowsOutsideChartYears(tables_, range_, currentYear_));
    if (!outside.empty()) note += (note.empty() ? "" : "  ") + outside;
    note_ = note;
    noteLabel_->setText(Q(note));
    noteLabel_->setVisible(!note.empty());
}

// The tukan:: is needed: inside the class the plain name finds this member, not the free function.
QString GraphWindow::ImageCaption() const {
    return Q(tukan::ImageCaption(vehicle_.vehicle, range_, tables_, currentYear_, vehicle_.units));
}

// Takes 150 pixels off the view for what surrounds the plot, with 200 as the least. A view 480
// wide gives 330, and one 300 wide gives 200.
double GraphWindow::PlotPixels() const { return std::max(200, view_->width() - 150); }

// Redraws only after the width has moved more than 40 pixels from the last spacing, so dragging
// the edge does not rebuild the chart at each step. From 800, a width of 830 changes nothing and
// 841 redraws. The test of view_ covers an event that arrives before the controls exist.
void GraphWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The axis labels were spaced for another width.
    if (view_ && std::abs(view_->width() - spacedFor_) > 40) {
        spacedFor_ = view_->width();
        ShowChart(current_);
    }
}


// The key handler keeps a reference to state, so state must outlive this window.
void GraphWindow::InstallHelp(AppState& state) {
    InstallHelpKey(this,
                   [&state] { OpenHelp(state.Prompt, state.Programs, state.ProgramDirectory, state.PackageProgramDirectory, state.Files,
                                            "graphs"); });
}

// Asks for 1000 by 640 and lets InsideScreen fit that to the available area.
void GraphWindow::PlaceOnScreen(const QRect& available) {
    const PixelRect r =
        InsideScreen({available.left(), available.top(), available.width(), available.height()}, 1000, 640);
    setGeometry(r.Left, r.Top, r.Width, r.Height);
}

// Copies the view as it looks now into a taller image, with the caption and note in a band above
// it. A failed grab leaves the image null and ends in the same message as a failed write; true
// means the file was written.
bool GraphWindow::SaveImage(const QString& path) {
    const QImage chart = view_->grab().toImage();
    QImage image;
    const QString caption = ImageCaption();
    if (!chart.isNull()) {
        QFont font = view_->font();
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int captionBand = metrics.height() * 2;
        // The note the window shows beside the chart goes under the caption, wrapped to the width.
        const QString note = Q(note_);
        const QFontMetrics noteMetrics(view_->font());
        // The 10000 is only generous height for measuring the wrapped note. Width, font and
        // wrapping must match the drawText below, or the note is cut off.
        const QRect noteRect =
            note.isEmpty() ? QRect()
                           : noteMetrics.boundingRect(QRect(8, 0, chart.width() - 16, 10000), Qt::TextWordWrap, note);
        // With a bold line height of 16 and a note 30 high, the band is 32 + 30 + 8 = 70, and the
        // chart starts at y = 70.
        const int band = captionBand + (note.isEmpty() ? 0 : noteRect.height() + metrics.height() / 2);
        image = QImage(chart.width(), chart.height() + band, QImage::Format_RGB32);
        image.fill(ColourFromSetting(vehicle_.colour));
        QPainter painter(&image);
        painter.setFont(font);
        // As the chart's own titles: light on a dark colour.
        const QColor paper = ColourFromSetting(vehicle_.colour);
        painter.setPen(paper.lightness() < 128 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::black));
        // A caption too long for the width ends in an ellipsis instead of wrapping into the note.
        painter.drawText(QRect(8, 0, chart.width() - 16, captionBand), Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(caption, Qt::ElideRight, chart.width() - 16));
        if (!note.isEmpty()) {
            painter.setFont(view_->font());
            painter.drawText(QRect(8, captionBand, chart.width() - 16, noteRect.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
        }
        painter.drawImage(0, band, chart);
        painter.end();
        // PNG stores these as text entries, so the caption and note can also be read without
        // looking at the picture.
        image.setText("Title", caption);
        if (!note.isEmpty()) image.setText("Description", note);
    }
    if (!image.isNull() && image.save(path, "PNG")) return true;
    prompt_.Message(Fill(Tr("Graphs", "The image could not be saved to \"%1\"."), {path.toStdString()}),
                    Tr("Graphs", "Tukan Graphs"), Buttons::OK, Icon::Exclamation);
    return false;
}

// Suggests a name from the plate, such as "ABC123-chart.png" for ABC123. The result of SaveImage
// is not needed because it reports its own failure.
void GraphWindow::OnSaveImage() {
    const QString suggested =
        QString::fromStdString(vehicle_.vehicle.LicensePlate.empty() ? "chart" : vehicle_.vehicle.LicensePlate) +
        "-chart.png";
    QString path = QFileDialog::getSaveFileName(this, TrQ("Graphs", "Save Image"), suggested, TrQ("Graphs", "PNG images (*.png)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // "costs.PNG" is kept, while "costs.jpg" becomes "costs.jpg.png", because the content is PNG
    // whatever name was typed.
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    SaveImage(path);
}

} // namespace tukan
