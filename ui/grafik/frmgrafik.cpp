/*
 * Implements the performance graph: the Grafik object holding its settings file and computed
 * curves, and the FrmGrafik window built on GrafikFenster. Grafik::Oeffnen creates the window on
 * first call, sets the TSR point, rereads the settings and redraws. Werte() gives the cache a
 * check on TSRPunkt and the computation to run when that check fails, so the drawing calls can
 * share one result. The window adds eight curve rows and a yellow Erlang C hint. The hint appears
 * when one Erlang curve is ticked, and goes away on a click on it, when an option field opens, or
 * when the option panels hide.
 */
#include "ui/grafik/frmgrafik.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/hilfethemen.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/grafik/zeichenflaeche.h"

namespace telidor::ui::grafik {

namespace {

// Request codes of the colour picker, indexed like kKurven.
constexpr std::array<Farbanfrage, 8> kKurvencodes = {
    Farbanfrage::GrafikSL,        Farbanfrage::GrafikLC,       Farbanfrage::GrafikOCC,
    Farbanfrage::GrafikP0,        Farbanfrage::GrafikSLErlang, Farbanfrage::GrafikLCErlang,
    Farbanfrage::GrafikOCCErlang, Farbanfrage::GrafikP0Erlang};

// Window object name, title, help topic, and the request codes for background, axes, grid and text
// colours.
constexpr Grafikfensterart kArt = {"frmGrafik", "Performance Grafik", hilfethema::GrafikPerformance,
                                   Farbanfrage::GrafikHintergrund, Farbanfrage::GrafikKS,
                                   Farbanfrage::GrafikRaster, Farbanfrage::GrafikSchrift};

// The rows: the model's curves left, their Erlang C twins right, one row
// every 240 twips.
KurvenzeilenLage Lage(graph::Kurve k) {
    const int i = static_cast<int>(k);
    // Indices 0–3 go in the left column, 4–7 in the right. Example: i = 5 gives oben 360, the
    // check box at x 3600, colour button at 6715, style at 7320, width at 7920; each field opens
    // 240 twips right of and below its button.
    const bool erlang = i >= 4;
    const int oben = 120 + 240 * (i % 4);
    KurvenzeilenLage l;
    l.chk = erlang ? QRect(3600, oben, 3015, 255) : QRect(120, oben, 1335, 255);
    l.knopfOben = oben;
    l.farbeLinks = erlang ? 6715 : 1555;
    l.styleLinks = erlang ? 7320 : 2160;
    l.breiteLinks = erlang ? 7920 : 2760;
    l.styleFeld = QPoint(l.styleLinks + 240, oben + 240);
    l.breiteFeld = QPoint(l.breiteLinks + 240, oben + 240);
    return l;
}

}  // namespace

// --- The public object --------------------------------------------------------

Grafik::Grafik(Anwendung& app)
    : Grafikobjekt(app, {"GrafikPar.dat", datafiles::GrafikParStandard, datafiles::GrafikParLesen,
                         datafiles::GrafikParSchreiben}) {}

void Grafik::DateiLesen() {
    Grafikobjekt::DateiLesen();
    // Only an open window gets its option controls set from the file just read.
    if (FrmGrafik* f = Fenster()) f->OptionenAuswaehlen();
}

void Grafik::Oeffnen(std::int32_t tsrPunkt) {
    const bool neu = !Fenster();
    if (neu) FensterMerken(new FrmGrafik(*this, App().HauptWidget()));
    FrmGrafik* f = Fenster();
    // Set before reading and redrawing, so Werte() checks against the new point.
    TSRPunkt = tsrPunkt;
    DateiLesen();
    f->KontrollkaestchenSetzen();
    f->RefreshGraphs();
    GrafikfensterZeigen(f, neu);
}

const graph::LeistungsKurven& Grafik::Werte() {
    // The settings are handed to the cache along with the TSR check and the computation.
    const Grundparameter& gp = App().Grundparameter;
    return m_werte.Holen(
        gp, [this](const graph::LeistungsKurven& w) { return w.TSRPunkt == TSRPunkt; },
        [&] { return graph::LeistungsKurvenBerechnen(gp, TSRPunkt); });
}

// --- The window ---------------------------------------------------------------

FrmGrafik::FrmGrafik(Grafik& grafik, QWidget* parent)
    : GrafikFenster(parent, kArt, grafik.FensterEinstellungen()), m_g(grafik) {
    // Each row gets the colour request code at its own index in kKurvencodes.
    ZeilenAnlegen(graph::kKurven, Lage, kKurvencodes);

    m_txtHinweisErlangC = new QPlainTextEdit(Client());
    m_txtHinweisErlangC->setObjectName(QStringLiteral("txtHinweisErlangC"));
    m_txtHinweisErlangC->setPlainText(QStringLiteral(
        "Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz \nder Anrufer, so dass keine Lost Calls "
        "auftreten können.\n"));
    m_txtHinweisErlangC->setReadOnly(true);
    m_txtHinweisErlangC->setTextInteractionFlags(Qt::NoTextInteraction);
    // The hint can be neither selected nor focused; a click on it only hides it, through the event
    // filter installed below.
    m_txtHinweisErlangC->setFocusPolicy(Qt::NoFocus);
    m_txtHinweisErlangC->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtHinweisErlangC->viewport()->setCursor(Qt::ArrowCursor);
    QPalette p = m_txtHinweisErlangC->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 128));
    // The light yellow background is fixed; the text takes the application's tooltip text colour.
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    m_txtHinweisErlangC->setPalette(p);
    platform::SetzeGeometrie(m_txtHinweisErlangC, 3840, 720, 4335, 495);
    m_txtHinweisErlangC->hide();

    Verbinden();
    // The filter sits on the viewport because that is where a QPlainTextEdit receives mouse
    // presses.
    m_txtHinweisErlangC->viewport()->installEventFilter(this);
}

FrmGrafik::~FrmGrafik() = default;

// --- Drawing -------------------------------------------------------------------

void FrmGrafik::ZeichneKS() {
    const graph::LeistungsKurven& w = m_g.Werte();
    // The axis values are copied into the settings object before ZeichneKS gets it.
    m_g.TSRMax = w.achse.TSRMax;
    m_g.StepLenX = w.achse.StepLenX;
    graph::ZeichneKS(Flaeche().leinwand(), w, m_g);
    Flaeche().Zeigen();
}

void FrmGrafik::PlotGraphsAlle() {
    // Both plots set m_g.TSR and m_g.Lost; with this order the lost-call values stay: TSRMax +
    // StepLenX and LostPunkt.
    PlotGraphsErlang();
    PlotGraphsErlost();
}

void FrmGrafik::PlotGraphsErlang() {
    const graph::LeistungsKurven& w = m_g.Werte();
    graph::Legende legende;
    // Legend entries start as Unveraendert, so only those the plot sets change.
    legende.fill(graph::Legendenfarbe::Unveraendert);
    // Example: with TSRMax 30, m_g ends with Lost 0 and TSR 31 after this plot.
    m_g.Lost = 0;
    graph::PlotGraphsErlang(Flaeche().leinwand(), w, m_g, legende);
    m_g.TSR = w.achse.TSRMax + 1;
    LegendeZeigen(legende);
    Flaeche().Zeigen();
}

void FrmGrafik::PlotGraphsErlost() {
    const graph::LeistungsKurven& w = m_g.Werte();
    graph::Legende legende;
    legende.fill(graph::Legendenfarbe::Unveraendert);
    graph::PlotGraphsErlost(Flaeche().leinwand(), w, m_g, legende);
    m_g.TSR = w.achse.TSRMax + w.achse.StepLenX;
    m_g.Lost = w.LostPunkt;
    LegendeZeigen(legende);
    Flaeche().Zeigen();
}

void FrmGrafik::HideOptionPanels() {
    GrafikFenster::HideOptionPanels();
    m_txtHinweisErlangC->hide();
}

// --- Controls --------------------------------------------------------------------

void FrmGrafik::ZeichneGeaendert(std::size_t zeile, bool angehakt) {
    GrafikFenster::ZeichneGeaendert(zeile, angehakt);
    // Why that curve lies on the horizontal axis.
    if (static_cast<graph::Kurve>(zeile) == graph::Kurve::LCErlang && angehakt) {
        m_txtHinweisErlangC->show();
        m_txtHinweisErlangC->raise();
    }
}

void FrmGrafik::FeldWirdGeoeffnet() { m_txtHinweisErlangC->hide(); }

graph::Bericht FrmGrafik::BerichtZeichnung() {
    // Curves and settings are copied into the lambda, so the report drawing does not follow later
    // changes to the window.
    const graph::LeistungsKurven w = m_g.Werte();
    const datafiles::GrafikParDaten d = m_g;
    return {windowTitle(), graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
            [w, d](graph::Leinwand& l) { graph::LeistungsgrafikZeichnen(l, w, d); }};
}

// --- Events --------------------------------------------------------------------

bool FrmGrafik::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_txtHinweisErlangC->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_txtHinweisErlangC->hide();
        // Returning true swallows the press, so the text box gets nothing from it.
        return true;
    }
    return GrafikFenster::eventFilter(objekt, event);
}

// --- Registration -------------------------------------------------------------------

std::shared_ptr<Grafik> GrafikAnschliessen(Anwendung& app) {
    // The same shared object is passed to Anschliessen twice, and it is returned to the caller.
    auto g = std::make_shared<Grafik>(app);
    app.Anschliessen<Fenster::Grafik>(*g, g);
    return g;
}

}  // namespace telidor::ui::grafik
