// The chart of a day plan over a day or a week: the calls offered per interval
// as a filled step area on the left axis, the TSRs required and the heads
// scheduled after shrinkage as step lines on the right axis, a dashed line at
// every change of day, and the values of an interval on pointing at it.
//
// The chart only knows a plain list of intervals, so that the window, the
// picture export and the printout fill it alike.
#pragma once

#include <QChart>
#include <QByteArray>
#include <QChartView>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace telidor::plan {
struct PlanZeile;
}

namespace telidor::ui {

// One interval as the chart shows it.
struct PlanPunkt {
    std::string label;        // the interval's label from the forecast, e.g. "Mo 10:30"
    std::int64_t anrufe = 0;  // calls offered
    std::int32_t TSR = 0;     // TSRs required
    std::int64_t Koepfe = 0;  // heads scheduled after shrinkage
};

// What the chart shows of the intervals: a day plan with its calls offered,
// TSRs and heads, or a shift plan with the heads required (PlanPunkt::TSR)
// against the heads at work in the planned shifts (PlanPunkt::Koepfe) and
// no calls.
enum class DiagrammArt { Tagesplan, Schichtplan };

// The chart's intervals of a plan's rows, in their order.
std::vector<PlanPunkt> PlanPunkte(const std::vector<plan::PlanZeile>& zeilen);

// The chart itself, without a view: shown by TagesplanAnsicht, drawn into
// pictures and printouts by ZeichneTagesplan.
class TagesplanDiagramm : public QChart {
    Q_OBJECT
public:
    explicit TagesplanDiagramm(QGraphicsItem* parent = nullptr);

    // Replaces the intervals shown (an empty list empties the chart).
    void DatenSetzen(std::vector<PlanPunkt> punkte);
    const std::vector<PlanPunkt>& Punkte() const { return m_punkte; }

    // A line above the chart saying what the values no longer match (the
    // results are outdated); empty: none.
    void HinweisSetzen(const QString& hinweis);
    QString Hinweis() const { return title(); }

    // Switches the series, their names and the axes to what `art` shows.
    void ArtSetzen(DiagrammArt art);
    DiagrammArt Art() const { return m_art; }

    // The interval under a point in the chart's own coordinates; -1 outside
    // the plot area or the intervals.
    int IntervallBei(QPointF punkt) const;
    // What pointing at an interval shows: its label and its three values.
    QString Hinweis(int intervall) const;
    // The interval marked as pointed at (-1: none).
    void Markieren(int intervall);

    // Lays the chart out now (not on the next pass of the event loop) and
    // thins the interval labels for the width it got.
    void Anordnen();

    // The indices of the intervals that start a new day: where the label's
    // first word (the day) differs from the interval before.
    const std::vector<int>& Tagesanfaenge() const { return m_tagesanfaenge; }
    // The indices of the intervals whose labels the axis shows.
    const std::vector<int>& BeschrifteteIntervalle() const { return m_beschriftet; }

    QAreaSeries* ReiheAnrufe() const { return m_anrufe; }
    QLineSeries* ReiheTSR() const { return m_tsr; }
    QLineSeries* ReiheKoepfe() const { return m_koepfe; }
    QCategoryAxis* AchseIntervalle() const { return m_x; }
    QValueAxis* AchseAnrufe() const { return m_yAnrufe; }
    QValueAxis* AchsePersonal() const { return m_yPersonal; }

private:
    void BeschriftungAnpassen();
    void Tagesgrenzen();
    void GrenzenLegen();

    std::vector<PlanPunkt> m_punkte;
    std::vector<int> m_tagesanfaenge, m_beschriftet;
    QLineSeries* m_anrufeLinie = nullptr;
    QAreaSeries* m_anrufe = nullptr;
    QLineSeries* m_tsr = nullptr;
    QLineSeries* m_koepfe = nullptr;
    std::vector<QGraphicsLineItem*> m_grenzen;  // the day boundaries
    QCategoryAxis* m_x = nullptr;
    QValueAxis* m_yAnrufe = nullptr;
    QValueAxis* m_yPersonal = nullptr;
    QGraphicsRectItem* m_markierung = nullptr;
    int m_markiert = -1;
    qreal m_beschriftetFuer = -1;  // the plot width the labels were thinned for
    DiagrammArt m_art = DiagrammArt::Tagesplan;
};

// Draws the chart of the intervals into a rectangle of any painter (screen,
// image, SVG, printer, PDF). The chart is laid out at `szene` (in pixels of a
// 96-dpi screen, so that its fonts keep their size relative to it) and scaled
// into `ziel`; an empty `szene` takes the size of `ziel`.
// `hinweis`: the chart's line above the plot (HinweisSetzen).
void ZeichneTagesplan(QPainter& maler, const QRectF& ziel, const std::vector<PlanPunkt>& punkte,
                      QSizeF szene = {}, DiagrammArt art = DiagrammArt::Tagesplan, const QString& hinweis = {});

// Writes a file the user named (a picture, a PDF, a CSV) with the program's
// one file writer: the file is replaced only once the new content is complete
// on disk. On failure the result is false and *fehler names the file and the
// system's reason ("\"pfad\" lässt sich nicht schreiben: …").
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// The file dialog's filter for "Bild speichern…".
QString BildDateifilter();
// The path with the suffix of the filter chosen in the dialog when it has
// neither ".png" nor ".svg".
QString BildPfadMitEndung(const QString& pfad, const QString& gewaehlterFilter);

// Saves the chart of the intervals as PNG or SVG, chosen by the path's suffix
// (".png" or ".svg", in any case), `groesse` pixels large. The file is
// replaced only once the picture is complete on disk. On failure the result
// is false and *fehler says why, in the words of a message box.
bool BildSpeichern(const QString& pfad, const std::vector<PlanPunkt>& punkte, QSize groesse,
                   QString* fehler = nullptr, DiagrammArt art = DiagrammArt::Tagesplan, const QString& hinweis = {});

// The chart in a window (objectName "picTagesplan"): pointing at an interval
// marks it and shows its values as a tooltip; with the keyboard focus, the
// arrow keys, Home and End step the mark from interval to interval.
class TagesplanAnsicht : public QChartView {
    Q_OBJECT
public:
    explicit TagesplanAnsicht(QWidget* parent = nullptr);

    void DatenSetzen(std::vector<PlanPunkt> punkte);
    TagesplanDiagramm* Diagramm() const { return m_diagramm; }

    // "Bild speichern…": the chart at the size it has on screen (at least
    // 800 × 450 pixels), with its line above the plot, as BildSpeichern above.
    bool BildSpeichern(const QString& pfad, QString* fehler = nullptr) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Marks the interval and shows its values at `wo` (in the view), or
    // above the interval's band when `wo` is not given.
    void Zeigen(int intervall, std::optional<QPoint> wo = std::nullopt);

    TagesplanDiagramm* m_diagramm;
    int m_gezeigt = -1;
};

}  // namespace telidor::ui
