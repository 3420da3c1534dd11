#include "ui/tagesplanung/tagesplandiagramm.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLineSeries>
#include <QLocale>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "plan/prognose.h"

namespace telidor::ui {
namespace {

// Grid divisions of the two value axes: the same for both, so that their
// grid lines coincide.
constexpr int kTeile = 5;

const QColor kFarbeAnrufe(70, 130, 180);
const QColor kFarbeTSR(200, 80, 20);
const QColor kFarbeKoepfe(40, 140, 60);

// The upper end of a value axis of kTeile divisions with a round whole step
// (1, 2, 3, 4, 5 × 10^k, or 25 × 10^k) that holds the largest value.
double RundesEnde(double groesster) {
    const double roh = std::max(groesster, 1.0) / kTeile;
    for (double zehner = 1;; zehner *= 10) {
        for (double f : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0}) {
            if (f == 2.5 && zehner < 10) continue;  // 2.5 would give fractional labels
            if (f * zehner >= roh) return f * zehner * kTeile;
        }
    }
}

// The day in an interval's label: its first word when there is another after
// it ("Mo" of "Mo 10:30"); empty for labels of one word.
std::string_view Tag(const std::string& label) {
    const auto leer = label.find(' ');
    if (leer == std::string::npos) return {};
    return std::string_view(label).substr(0, leer);
}

// Steps: the value of interval i holds from i to i + 1.
template <typename Wert>
QList<QPointF> Stufen(const std::vector<PlanPunkt>& punkte, Wert wert) {
    QList<QPointF> p;
    p.reserve(static_cast<qsizetype>(punkte.size() * 2));
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const auto y = static_cast<qreal>(wert(punkte[i]));
        p.append(QPointF(static_cast<qreal>(i), y));
        p.append(QPointF(static_cast<qreal>(i + 1), y));
    }
    return p;
}

QLineSeries* Stufenlinie(const QString& name, const QColor& farbe, Qt::PenStyle stil) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen stift(farbe, 2, stil);
    stift.setCapStyle(Qt::FlatCap);
    s->setPen(stift);
    return s;
}

}  // namespace

std::vector<PlanPunkt> PlanPunkte(const std::vector<plan::PlanZeile>& zeilen) {
    std::vector<PlanPunkt> punkte;
    punkte.reserve(zeilen.size());
    for (const auto& z : zeilen) punkte.push_back({z.intervall, z.gp.Anzahl, z.ergebnis.TSR, z.ergebnis.Koepfe});
    return punkte;
}

TagesplanDiagramm::TagesplanDiagramm(QGraphicsItem* parent) : QChart(parent) {
    setBackgroundRoundness(0);
    setMargins(QMargins(6, 6, 6, 6));
    legend()->setAlignment(Qt::AlignBottom);

    m_x = new QCategoryAxis;
    m_x->setTitleText(QStringLiteral("Intervall"));
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_x->setStartValue(0);
    m_x->setRange(0, 1);
    m_yAnrufe = new QValueAxis;
    m_yAnrufe->setTitleText(QStringLiteral("Angebotene Anrufe"));
    m_yPersonal = new QValueAxis;
    m_yPersonal->setTitleText(QStringLiteral("TSR / Köpfe"));
    for (QValueAxis* y : {m_yAnrufe, m_yPersonal}) {
        y->setLabelFormat(QStringLiteral("%.0f"));
        y->setTickCount(kTeile + 1);
        y->setRange(0, kTeile);
    }
    m_yPersonal->setGridLineVisible(false);  // the calls' grid lines are at the same heights
    addAxis(m_x, Qt::AlignBottom);
    addAxis(m_yAnrufe, Qt::AlignLeft);
    addAxis(m_yPersonal, Qt::AlignRight);
    setLocalizeNumbers(true);

    m_anrufeLinie = new QLineSeries(this);
    m_anrufe = new QAreaSeries(m_anrufeLinie);
    m_anrufe->setName(QStringLiteral("Angebotene Anrufe"));
    QColor fuellung = kFarbeAnrufe;
    fuellung.setAlpha(90);
    m_anrufe->setBrush(fuellung);
    m_anrufe->setPen(QPen(kFarbeAnrufe, 1));
    m_tsr = Stufenlinie(QStringLiteral("TSR"), kFarbeTSR, Qt::SolidLine);
    m_koepfe = Stufenlinie(QStringLiteral("Köpfe"), kFarbeKoepfe, Qt::DashLine);

    addSeries(m_anrufe);
    m_anrufe->attachAxis(m_x);
    m_anrufe->attachAxis(m_yAnrufe);
    for (QLineSeries* s : {m_tsr, m_koepfe}) {  // the dashed heads over the TSRs where they meet
        addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(m_yPersonal);
    }

    // The interval pointed at: a light band over the plot's height.
    m_markierung = new QGraphicsRectItem(this);
    m_markierung->setPen(Qt::NoPen);
    m_markierung->setBrush(QColor(0, 0, 0, 40));
    m_markierung->setZValue(100);
    m_markierung->hide();

    connect(this, &QChart::plotAreaChanged, this, [this](const QRectF& flaeche) {
        if (std::abs(flaeche.width() - m_beschriftetFuer) >= 0.5) BeschriftungAnpassen();
        GrenzenLegen();
        Markieren(m_markiert);
    });
}

void TagesplanDiagramm::DatenSetzen(std::vector<PlanPunkt> punkte) {
    m_punkte = std::move(punkte);
    m_markiert = -1;
    m_markierung->hide();

    // The lines emptied before the axes change and filled after: each change
    // of an axis lays out every point of its lines again, which for a plan
    // of thousands of intervals is most of the time the chart takes.
    m_anrufeLinie->clear();
    m_tsr->clear();
    m_koepfe->clear();
    std::int64_t anrufe = 0, personal = 0;
    for (const auto& p : m_punkte) {
        anrufe = std::max(anrufe, p.anrufe);
        personal = std::max({personal, static_cast<std::int64_t>(p.TSR), p.Koepfe});
    }
    m_yAnrufe->setRange(0, RundesEnde(static_cast<double>(anrufe)));
    m_yPersonal->setRange(0, RundesEnde(static_cast<double>(personal)));
    m_x->setRange(0, std::max<qreal>(1, static_cast<qreal>(m_punkte.size())));

    m_anrufeLinie->replace(Stufen(m_punkte, [](const PlanPunkt& p) { return p.anrufe; }));
    m_tsr->replace(Stufen(m_punkte, [](const PlanPunkt& p) { return p.TSR; }));
    m_koepfe->replace(Stufen(m_punkte, [](const PlanPunkt& p) { return p.Koepfe; }));

    Tagesgrenzen();
    BeschriftungAnpassen();
}

void TagesplanDiagramm::ArtSetzen(DiagrammArt art) {
    m_art = art;
    const bool tag = art == DiagrammArt::Tagesplan;
    m_anrufe->setVisible(tag);
    for (QLegendMarker* m : legend()->markers(m_anrufe)) m->setVisible(tag);
    m_yAnrufe->setVisible(tag);
    m_yPersonal->setGridLineVisible(!tag);  // without the calls' axis its grid lines are the right axis's
    m_tsr->setName(tag ? QStringLiteral("TSR") : QStringLiteral("Bedarf"));
    m_koepfe->setName(tag ? QStringLiteral("Köpfe") : QStringLiteral("Geplant"));
    m_yPersonal->setTitleText(tag ? QStringLiteral("TSR / Köpfe") : QStringLiteral("Köpfe"));
}

void TagesplanDiagramm::HinweisSetzen(const QString& hinweis) {
    if (hinweis == title()) return;
    QFont f = titleFont();
    f.setBold(true);
    setTitleFont(f);
    setTitleBrush(QColor(170, 0, 0));
    setTitle(hinweis);
}

void TagesplanDiagramm::Tagesgrenzen() {
    m_tagesanfaenge.clear();
    for (std::size_t i = 1; i < m_punkte.size(); ++i) {
        const auto tag = Tag(m_punkte[i].label);
        if (!tag.empty() && tag != Tag(m_punkte[i - 1].label)) m_tagesanfaenge.push_back(static_cast<int>(i));
    }
    // Drawn over the plot rather than as series, which would need hiding
    // from the legend.
    while (m_grenzen.size() > m_tagesanfaenge.size()) {
        delete m_grenzen.back();
        m_grenzen.pop_back();
    }
    while (m_grenzen.size() < m_tagesanfaenge.size()) {
        auto* linie = new QGraphicsLineItem(this);
        linie->setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        linie->setZValue(50);
        m_grenzen.push_back(linie);
    }
    GrenzenLegen();
}

void TagesplanDiagramm::GrenzenLegen() {
    const QRectF flaeche = plotArea();
    for (std::size_t k = 0; k < m_grenzen.size(); ++k) {
        const qreal x = mapToPosition(QPointF(m_tagesanfaenge[k], 0), m_tsr).x();
        m_grenzen[k]->setLine(QLineF(x, flaeche.top(), x, flaeche.bottom()));
    }
}

void TagesplanDiagramm::BeschriftungAnpassen() {
    const qreal breite = plotArea().width();
    m_beschriftetFuer = breite;
    for (const QString& alt : m_x->categoriesLabels()) m_x->remove(alt);
    m_beschriftet.clear();
    const int n = static_cast<int>(m_punkte.size());
    if (n == 0 || breite <= 0) return;

    // Every label as wide as the widest one plus a gap of two characters:
    // the step between labels is the smallest of the usual divisions of a
    // day (in intervals) at which neighbours cannot touch.
    const QFontMetricsF fm(m_x->labelsFont());
    const qreal luecke = 2 * fm.averageCharWidth();
    qreal textbreite = 0, tagbreite = 0;
    for (const auto& p : m_punkte) {
        textbreite = std::max(textbreite, fm.horizontalAdvance(QString::fromStdString(p.label)));
        tagbreite = std::max(tagbreite, fm.horizontalAdvance(QString::fromStdString(std::string(Tag(p.label)))));
    }
    const qreal proIntervall = breite / n;

    std::vector<int> anfaenge{0};
    anfaenge.insert(anfaenge.end(), m_tagesanfaenge.begin(), m_tagesanfaenge.end());
    anfaenge.push_back(n);
    int kuerzesterTag = n;
    for (std::size_t t = 0; t + 1 < anfaenge.size(); ++t)
        kuerzesterTag = std::min(kuerzesterTag, anfaenge[t + 1] - anfaenge[t]);

    std::vector<QString> texte;
    const auto setzen = [&](int i, QString text) {
        m_beschriftet.push_back(i);
        texte.push_back(std::move(text));
    };
    if (!m_tagesanfaenge.empty() && kuerzesterTag * proIntervall < textbreite + luecke) {
        // Too narrow for a whole label per day: each day's start gets the
        // day's name, as far as they fit.
        const qreal abstand = tagbreite + luecke;
        for (std::size_t t = 0; t + 1 < anfaenge.size(); ++t) {
            const int i = anfaenge[t];
            if (!m_beschriftet.empty() && (i - m_beschriftet.back()) * proIntervall < abstand) continue;
            setzen(i, QString::fromStdString(std::string(Tag(m_punkte[static_cast<std::size_t>(i)].label))));
        }
    } else {
        const qreal abstand = textbreite + luecke;
        int schritt = 1;
        for (int s : {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96}) {
            schritt = s;
            if (s * proIntervall >= abstand) break;
        }
        while (schritt * proIntervall < abstand && schritt < n) schritt *= 2;
        // Each day starts with its label; within a day every schritt-th
        // interval, unless it comes too close to the next day's first label.
        for (std::size_t t = 0; t + 1 < anfaenge.size(); ++t) {
            const bool letzterTag = t + 2 == anfaenge.size();
            for (int i = anfaenge[t]; i < anfaenge[t + 1]; i += schritt) {
                if (!m_beschriftet.empty() && (i - m_beschriftet.back()) * proIntervall < abstand) continue;
                if (!letzterTag && (anfaenge[t + 1] - i) * proIntervall < abstand) continue;
                setzen(i, QString::fromStdString(m_punkte[static_cast<std::size_t>(i)].label));
            }
        }
    }

    // The axis keys its categories by label: a label repeated in the
    // forecast gets invisible zero-width spaces to keep it apart.
    QSet<QString> vergeben;
    for (std::size_t k = 0; k < m_beschriftet.size(); ++k) {
        QString text = texte[k];
        while (vergeben.contains(text)) text += QChar(0x200B);
        vergeben.insert(text);
        m_x->append(text, m_beschriftet[k]);
    }
}

void TagesplanDiagramm::Anordnen() {
    if (!layout()) return;
    // The legend writes new series names only when it is laid out again.
    if (QGraphicsLayout* l = legend()->layout()) {
        l->invalidate();
        l->activate();
    }
    layout()->invalidate();
    layout()->activate();
    if (std::abs(plotArea().width() - m_beschriftetFuer) >= 0.5) BeschriftungAnpassen();
    layout()->activate();
    GrenzenLegen();
}

int TagesplanDiagramm::IntervallBei(QPointF punkt) const {
    if (m_punkte.empty() || !plotArea().contains(punkt)) return -1;
    const QRectF flaeche = plotArea();
    const qreal x = m_x->min() + (punkt.x() - flaeche.left()) / flaeche.width() * (m_x->max() - m_x->min());
    if (x < 0) return -1;
    const auto i = static_cast<std::size_t>(std::floor(x));
    return i < m_punkte.size() ? static_cast<int>(i) : -1;
}

QString TagesplanDiagramm::Hinweis(int intervall) const {
    if (intervall < 0 || static_cast<std::size_t>(intervall) >= m_punkte.size()) return {};
    const auto& p = m_punkte[static_cast<std::size_t>(intervall)];
    const QLocale ort;
    if (m_art == DiagrammArt::Schichtplan)
        return QStringLiteral("%1\nBedarf: %2\nGeplant: %3")
            .arg(QString::fromStdString(p.label), ort.toString(p.TSR), ort.toString(static_cast<qlonglong>(p.Koepfe)));
    return QStringLiteral("%1\nAngebotene Anrufe: %2\nTSR: %3\nKöpfe: %4")
        .arg(QString::fromStdString(p.label), ort.toString(static_cast<qlonglong>(p.anrufe)),
             ort.toString(p.TSR), ort.toString(static_cast<qlonglong>(p.Koepfe)));
}

void TagesplanDiagramm::Markieren(int intervall) {
    m_markiert = intervall;
    if (intervall < 0 || static_cast<std::size_t>(intervall) >= m_punkte.size()) {
        m_markierung->hide();
        return;
    }
    const QRectF flaeche = plotArea();
    const qreal links = mapToPosition(QPointF(intervall, 0), m_tsr).x();
    const qreal rechts = mapToPosition(QPointF(intervall + 1, 0), m_tsr).x();
    m_markierung->setRect(QRectF(QPointF(links, flaeche.top()), QPointF(rechts, flaeche.bottom())));
    m_markierung->show();
}

// The view made with its chart: a view made without one makes a chart of its
// own, which setChart would release and leave to nobody.
TagesplanAnsicht::TagesplanAnsicht(QWidget* parent)
    : QChartView(new TagesplanDiagramm, parent), m_diagramm(static_cast<TagesplanDiagramm*>(chart())) {
    setObjectName(QStringLiteral("picTagesplan"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 250);
}

void TagesplanAnsicht::DatenSetzen(std::vector<PlanPunkt> punkte) {
    m_gezeigt = -1;
    QToolTip::hideText();
    m_diagramm->DatenSetzen(std::move(punkte));
}

bool TagesplanAnsicht::BildSpeichern(const QString& pfad, QString* fehler) const {
    return ui::BildSpeichern(pfad, m_diagramm->Punkte(), size().expandedTo(QSize(800, 450)), fehler, m_diagramm->Art(),
                             m_diagramm->Hinweis());
}

void TagesplanAnsicht::Zeigen(int intervall, std::optional<QPoint> wo) {
    m_gezeigt = intervall;
    m_diagramm->Markieren(intervall);
    if (intervall < 0) {
        QToolTip::hideText();
        return;
    }
    if (!wo) {
        const QRectF flaeche = m_diagramm->plotArea();
        const qreal x = m_diagramm->mapToPosition(QPointF(intervall + 0.5, 0), m_diagramm->ReiheTSR()).x();
        wo = mapFromScene(m_diagramm->mapToScene(QPointF(x, flaeche.top() + flaeche.height() / 3)));
    }
    QToolTip::showText(viewport()->mapToGlobal(*wo), m_diagramm->Hinweis(intervall), this);
}

void TagesplanAnsicht::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const QPoint wo = event->position().toPoint();
    Zeigen(m_diagramm->IntervallBei(m_diagramm->mapFromScene(mapToScene(wo))), wo);
}

void TagesplanAnsicht::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(m_diagramm->Punkte().size());
    int ziel = -1;
    switch (event->key()) {
        case Qt::Key_Left: ziel = m_gezeigt < 0 ? n - 1 : std::max(0, m_gezeigt - 1); break;
        case Qt::Key_Right: ziel = m_gezeigt < 0 ? 0 : std::min(n - 1, m_gezeigt + 1); break;
        case Qt::Key_Home: ziel = 0; break;
        case Qt::Key_End: ziel = n - 1; break;
        default: QChartView::keyPressEvent(event); return;
    }
    if (n > 0) Zeigen(ziel);
    event->accept();
}

void TagesplanAnsicht::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    if (!hasFocus()) Zeigen(-1);
}

void TagesplanAnsicht::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    m_diagramm->Anordnen();
}

}  // namespace telidor::ui
