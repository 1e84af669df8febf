#include "graph/GraphWindow.h"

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

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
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

const QColor kCategoryColour[] = {{},
                                  QColor(214, 96, 20),
                                  QColor(40, 110, 180),
                                  QColor(60, 150, 70),
                                  QColor(150, 60, 160),
                                  QColor(200, 170, 20),
                                  QColor(110, 110, 110)};

qreal Msecs(const Date& d) {
    const QDate day(static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                    static_cast<int>(unsigned(d.day())));
    return static_cast<qreal>(QDateTime(day, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

Date DateOfMsecs(qreal ms) {
    const QDate d = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(ms)), QTimeZone::utc()).date();
    return std::chrono::year{d.year()} / d.month() / d.day();
}

QString DateText(const Date& d) { return Q(FormatDate(d, "m/d/yyyy")); }

QString PeriodText(const PeriodCosts& p) {
    return p.month ? QString::number(p.month) + "/" + QString::number(p.year) : QString::number(p.year);
}

// A value axis from 0 (or the lowest value when below 0) to a little above the highest.
QValueAxis* ValueAxis(double low, double high, const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setRange(std::min(0.0, low), high > 0 ? high * 1.08 : 1.0);
    axis->setTitleText(title);
    axis->setLabelFormat(format);
    axis->applyNiceNumbers();
    return axis;
}

// A date axis a little wider than the points, so that the marks at both ends
// show whole, with as many dates (up to 7) as fit side by side.
QDateTimeAxis* TimeAxis(qreal first, qreal last, double plotPixels) {
    auto* axis = new QDateTimeAxis;
    axis->setFormat("M/d/yyyy");
    axis->setTitleText(TrQ("Graphs", "Date"));
    const qreal day = 86400000.0;
    const qreal margin = std::max(3 * day, (last - first) * 0.02);
    first -= margin;
    last += margin;
    axis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first), QTimeZone::utc()),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last), QTimeZone::utc()));
    const double label = QFontMetricsF(axis->labelsFont()).horizontalAdvance("12/31/2026") + 24;
    axis->setTickCount(std::clamp(static_cast<int>(plotPixels / label) + 1, 2, 7));
    return axis;
}

// A bar chart's axis from `low` to `high` with labels at the given places,
// as many as fit without running into each other (the first always).
QCategoryAxis* SpacedAxis(const std::vector<std::pair<double, QString>>& marks, double low, double high,
                          double plotPixels) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(low, high);
    axis->setStartValue(low);
    const QFontMetricsF metrics(axis->labelsFont());
    double widest = 0;
    std::vector<double> at;
    for (const auto& [place, label] : marks) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
        at.push_back(place);
    }
    const double gap = (widest + 16) * (high - low) / std::max(plotPixels, 1.0);
    for (std::size_t i : SpacedLabels(at, gap)) axis->append(marks[i].second, marks[i].first);
    return axis;
}

} // namespace


QString ChartCaption(ChartKind kind) { return Q(ChartCaptionText(kind)); }

GraphWindow::GraphWindow(const GraphVehicle& vehicle, ExpenseTables tables, Prompter& prompter, int currentYear,
                         QWidget* parent)
    : QMainWindow(parent), vehicle_(vehicle), tables_(std::move(tables)), prompt_(prompter), currentYear_(currentYear) {
    setObjectName("TukanGraphs");
    setWindowTitle(Q(Fill(Tr("Graphs", "Tukan Graphs: %1"), {vehicle_.vehicle.Name})));
    BuildControls();
    if (auto span = DataSpan(tables_, currentYear_)) {
        fromBox_->setText(DateText(*span->from));
        toBox_->setText(DateText(*span->to));
    }
    ShowChart(ChartKind::MonthlyCosts);
}

void GraphWindow::BuildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    auto* chartLabel = new QLabel(TrQ("Graphs", "&Chart:"), central);
    chartBox_ = new QComboBox(central);
    chartBox_->setObjectName("ChartBox");
    for (int k = 0; k < kChartKinds; ++k) chartBox_->addItem(ChartCaption(static_cast<ChartKind>(k)));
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

    connect(chartBox_, &QComboBox::activated, this, [this](int k) {
        if (ReadRange()) ShowChart(static_cast<ChartKind>(k));
    });
    auto redraw = [this] {
        if (ReadRange()) ShowChart(current_);
    };
    connect(showButton_, &QPushButton::clicked, this, redraw);
    connect(fromBox_, &QLineEdit::returnPressed, this, redraw);
    connect(toBox_, &QLineEdit::returnPressed, this, redraw);
    connect(saveImageButton_, &QPushButton::clicked, this, &GraphWindow::OnSaveImage);
}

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
        auto d = ParseDate(text, currentYear_);
        if (!d) {
            prompt_.Message(Fill(Tr("Graphs", "The date in \"%1\" is not a valid date (month/day/year)."), {Tr("Graphs", b.name)}),
                            Tr("Graphs", "Tukan Graphs"), Buttons::OK, Icon::Exclamation);
            b.box->setFocus();
            b.box->selectAll();
            return false;
        }
        *b.end = *d;
        b.box->setText(DateText(*d));
    }
    range_ = r;
    return true;
}

void GraphWindow::ShowValue(const QString& text) { valueLabel_->setText(text.isEmpty() ? " " : text); }

void GraphWindow::ShowChart(ChartKind kind) {
    current_ = kind;
    chartBox_->setCurrentIndex(static_cast<int>(kind));
    ShowValue({});
    QChart* chart = nullptr;
    chartNote_.clear();
    try {
        chart = BuildChart(kind);
    } catch (...) {
        const Failure f = CurrentFailure();
        chart = new QChart;
        chart->setTitle(Q(Fill(Tr("Graphs", "No data (%1)"), {f.Text()})));
    }
    chart->setBackgroundBrush(ColourFromSetting(vehicle_.colour));
    chart->setBackgroundRoundness(0);
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    std::string note = chartNote_;
    const std::string outside = OutsideYearsNote(RowsOutsideChartYears(tables_, range_, currentYear_));
    if (!outside.empty()) note += (note.empty() ? "" : "  ") + outside;
    noteLabel_->setText(Q(note));
    noteLabel_->setVisible(!note.empty());
}

QChart* GraphWindow::BuildChart(ChartKind kind) {
    // Owned here until it is complete: a series function may throw halfway.
    auto owned = std::make_unique<QChart>();
    QChart* chart = owned.get();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QString caption = Q(UnitsCaption(kind, vehicle_.units));
    std::string economyUnit;
    // Axis figures in the vehicle's marks.
    if (vehicle_.units.mark == DecimalMark::Comma) {
        QLocale marks(QLocale::German, QLocale::Germany);
        marks.setNumberOptions(QLocale::DefaultNumberOptions);
        chart->setLocale(marks);
        chart->setLocalizeNumbers(true);
    }
    auto noData = [&] {
        chart->setTitle(TrQ("Graphs", "No data"));
        chart->legend()->hide();
        return owned.release();
    };

    if (kind == ChartKind::MonthlyCosts || kind == ChartKind::YearlyCosts) {
        // A span too long for monthly bars is shown by year.
        CostBars bars;
        if (kind == ChartKind::MonthlyCosts) {
            bars = MonthlyBars(tables_, range_, currentYear_);
        } else {
            bars.periods = YearlyCosts(tables_, range_, currentYear_);
            bars.monthly = false;
        }
        chartNote_ = bars.note;
        const bool monthly = bars.monthly;
        const std::vector<PeriodCosts>& periods = bars.periods;
        if (periods.empty()) return noData();
        QAbstractBarSeries* series = monthly ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QBarSeries);
        QStringList labels;
        double high = 0;
        for (const PeriodCosts& p : periods) {
            labels << PeriodText(p);
            high = std::max(high, monthly ? p.Total().ToDouble() : 0.0);
        }
        for (int m = 1; m <= 6; ++m) {
            auto* set = new QBarSet(Q(ShownTableName(m)));
            set->setColor(kCategoryColour[m]);
            set->setBorderColor(kCategoryColour[m].darker(130));
            for (const PeriodCosts& p : periods) {
                *set << p.byMode[m].ToDouble();
                if (!monthly) high = std::max(high, p.byMode[m].ToDouble());
            }
            connect(set, &QBarSet::hovered, this, [this, set, periods, m](bool on, int i) {
                if (!on || i < 0 || i >= static_cast<int>(periods.size())) return ShowValue({});
                const VehicleUnits& u = vehicle_.units;
                ShowValue(TrQ("Graphs", "%1 %2: %3   (all categories: %4)")
                              .arg(PeriodText(periods[i]), set->label(),
                                   Q(ShowNumber(periods[i].byMode[m].ToText(), "$###,##0.00", u)),
                                   Q(ShowNumber(periods[i].Total().ToText(), "$###,##0.00", u))));
            });
            series->append(set);
        }
        chart->addSeries(series);
        QAbstractAxis* x = nullptr;
        const double end = static_cast<double>(periods.size()) - 0.5;
        if (monthly && periods.size() > 24) {
            // Too many months to name each one: each year's label stands where its months begin.
            std::vector<std::pair<double, QString>> years;
            for (std::size_t i = 0; i < periods.size(); ++i) {
                if (i == 0 || periods[i - 1].year != periods[i].year)
                    years.push_back({static_cast<double>(i) - 0.5, QString::number(periods[i].year)});
            }
            x = SpacedAxis(years, -0.5, end, PlotPixels());
            x->setTitleText(TrQ("Graphs", "Month"));
        } else if (!monthly && periods.size() > 12) {
            std::vector<std::pair<double, QString>> years;
            for (std::size_t i = 0; i < periods.size(); ++i) years.push_back({static_cast<double>(i), labels[int(i)]});
            x = SpacedAxis(years, -0.5, end, PlotPixels());
            x->setTitleText(TrQ("Graphs", "Year"));
        } else {
            auto* names = new QBarCategoryAxis;
            names->append(labels);
            names->setTitleText(monthly ? TrQ("Graphs", "Month") : TrQ("Graphs", "Year"));
            if (labels.size() > 12) names->setLabelsAngle(-90);
            x = names;
        }
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        QValueAxis* y = ValueAxis(0, high, Q(ValueAxisTitle(kind, vehicle_.units)), "%.0f");
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(y);
        chart->setTitle(caption);
        return owned.release();
    }

    // Charts over time: one line with its points marked.
    struct Point {
        qreal x;
        double y;
    };
    std::vector<Point> points;
    const QString yTitle = Q(ValueAxisTitle(kind, vehicle_.units));
    const char* pattern = "###,##0.0";
    const char* unit = "";
    const char* prefix = "";
    const char* axisFormat = "%.1f";
    MpgSeries mpg;
    switch (kind) {
    case ChartKind::MilesPerGallon:
        mpg = MilesPerGallon(tables_, range_, currentYear_, vehicle_.units);
        for (const DatedValue& v : mpg.points) points.push_back({Msecs(v.date), v.value});
        economyUnit = " " + EconomyName(vehicle_.units.economy);
        unit = economyUnit.c_str();
        break;
    case ChartKind::PricePerGallon:
        for (const DatedValue& v : PricePerGallon(tables_, range_, currentYear_))
            points.push_back({Msecs(v.date), v.value});
        pattern = "##0.000";
        prefix = "$";
        axisFormat = "%.2f";
        break;
    case ChartKind::CostPerMile:
        for (const DatedValue& v : CostPerMile(tables_, range_, currentYear_))
            points.push_back({Msecs(v.date), v.value});
        pattern = "##0.000";
        prefix = "$";
        axisFormat = "%.3f";
        break;
    default:
        for (const CumulativePoint& p : CumulativeCost(tables_, range_, currentYear_))
            points.push_back({Msecs(p.date), p.total.ToDouble()});
        pattern = "###,##0.00";
        prefix = "$";
        axisFormat = "%.0f";
        break;
    }
    if (points.empty()) return noData();

    auto* line = new QLineSeries;
    line->setName(caption);
    line->setColor(kind == ChartKind::CumulativeCost ? QColor(40, 110, 180) : QColor(214, 96, 20));
    auto* marks = new QScatterSeries;
    marks->setName(TrQ("Graphs", "Fill-ups"));
    marks->setMarkerSize(7);
    marks->setColor(line->color());
    marks->setBorderColor(line->color().darker(140));
    double low = points.front().y, high = low;
    for (const Point& p : points) {
        line->append(p.x, p.y);
        marks->append(p.x, p.y);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const QString valueUnit = unit;
    // "$" in the pattern stands for the vehicle's currency, before or after.
    const std::string pat = std::string(prefix) + pattern;
    auto describe = [this, valueUnit, pat](const QPointF& p, bool on) {
        if (!on) return ShowValue({});
        const VehicleUnits& u = vehicle_.units;
        ShowValue(Q(FormatDateIn(DateOfMsecs(p.x()), "m/d/yyyy", u.dates, currentYear_)) + ": " +
                  Q(ShowNumber(PlainDecimal(p.y()), pat, u)) + valueUnit);
    };
    connect(line, &QXYSeries::hovered, this, describe);
    connect(marks, &QXYSeries::hovered, this, describe);
    std::vector<QAbstractSeries*> all{line};
    if (kind == ChartKind::CumulativeCost) {
        marks->setName(TrQ("Graphs", "Dates with costs"));
        marks->setMarkerSize(5);
    }
    all.push_back(marks);

    if (kind == ChartKind::MilesPerGallon) {
        auto* avg = new QLineSeries;
        avg->setName(Q(Fill(Tr("Graphs", "Average %1"), {ShowNumber(PlainDecimal(mpg.average), pattern, vehicle_.units)})));
        QPen pen(QColor(40, 40, 40));
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        avg->setPen(pen);
        avg->append(points.front().x, mpg.average);
        avg->append(points.back().x, mpg.average);
        auto* best = new QScatterSeries;
        best->setName(Q(Fill(Tr("Graphs", "Best %1"), {ShowNumber(PlainDecimal(mpg.points[mpg.best].value), pattern, vehicle_.units)})));
        best->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        best->setMarkerSize(13);
        best->setColor(QColor(40, 160, 60));
        best->append(points[mpg.best].x, points[mpg.best].y);
        auto* worst = new QScatterSeries;
        worst->setName(Q(Fill(Tr("Graphs", "Worst %1"), {ShowNumber(PlainDecimal(mpg.points[mpg.worst].value), pattern, vehicle_.units)})));
        worst->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        worst->setMarkerSize(13);
        worst->setColor(QColor(200, 30, 30));
        worst->append(points[mpg.worst].x, points[mpg.worst].y);
        for (QXYSeries* s : {static_cast<QXYSeries*>(best), static_cast<QXYSeries*>(worst)})
            connect(s, &QXYSeries::hovered, this, describe);
        all.insert(all.end(), {avg, best, worst});
        low = std::min(low, mpg.average);
        high = std::max(high, mpg.average);
    }
    for (QAbstractSeries* s : all) chart->addSeries(s);
    for (QLegendMarker* m : chart->legend()->markers(marks)) m->setVisible(false);
    QDateTimeAxis* x = TimeAxis(points.front().x, points.back().x, PlotPixels());
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(low, high, yTitle, axisFormat);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : all) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->setTitle(caption);
    return owned.release();
}



QString GraphWindow::ImageCaption() const {
    return Q(tukan::ImageCaption(vehicle_.vehicle, range_, tables_, currentYear_));
}

double GraphWindow::PlotPixels() const { return std::max(200, view_->width() - 150); }

void GraphWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The axis labels were spaced for another width.
    if (view_ && std::abs(view_->width() - spacedFor_) > 40) {
        spacedFor_ = view_->width();
        ShowChart(current_);
    }
}


void GraphWindow::InstallHelp(AppState& state) {
    InstallHelpKey(this,
                   [&state] { OpenHelp(state.Prompt, state.Programs, state.ProgramDirectory, state.Files, "graphs"); });
}

void GraphWindow::PlaceOnScreen(const QRect& available) {
    const PixelRect r =
        InsideScreen({available.left(), available.top(), available.width(), available.height()}, 1000, 640);
    setGeometry(r.Left, r.Top, r.Width, r.Height);
}

bool GraphWindow::SaveImage(const QString& path) {
    const QImage chart = view_->grab().toImage();
    QImage image;
    const QString caption = ImageCaption();
    if (!chart.isNull()) {
        QFont font = view_->font();
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int band = metrics.height() * 2;
        image = QImage(chart.width(), chart.height() + band, QImage::Format_RGB32);
        image.fill(ColourFromSetting(vehicle_.colour));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, 0, chart.width() - 16, band), Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(caption, Qt::ElideRight, chart.width() - 16));
        painter.drawImage(0, band, chart);
        painter.end();
        image.setText("Title", caption);
    }
    if (!image.isNull() && image.save(path, "PNG")) return true;
    prompt_.Message(Fill(Tr("Graphs", "The image could not be saved to \"%1\"."), {path.toStdString()}),
                    Tr("Graphs", "Tukan Graphs"), Buttons::OK, Icon::Exclamation);
    return false;
}

void GraphWindow::OnSaveImage() {
    const QString suggested =
        QString::fromStdString(vehicle_.vehicle.LicensePlate.empty() ? "chart" : vehicle_.vehicle.LicensePlate) +
        "-chart.png";
    QString path = QFileDialog::getSaveFileName(this, TrQ("Graphs", "Save Image"), suggested, TrQ("Graphs", "PNG images (*.png)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    SaveImage(path);
}

} // namespace tukan
