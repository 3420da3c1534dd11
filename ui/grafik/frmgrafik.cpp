#include "ui/grafik/frmgrafik.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/grafik/zeichenflaeche.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/hilfethemen.h"

namespace telidor::graph {

namespace {

// Request codes of the colour picker.
constexpr std::int16_t kCodeHintergrund = 9, kCodeKS = 10, kCodeRaster = 11, kCodeSchrift = 12;
std::int16_t Anfragecode(Kurve k) {
    switch (k) {
        case Kurve::LC: return 1;
        case Kurve::LCErlang: return 2;
        case Kurve::OCC: return 3;
        case Kurve::OCCErlang: return 4;
        case Kurve::P0: return 5;
        case Kurve::P0Erlang: return 6;
        case Kurve::SL: return 7;
        case Kurve::SLErlang: return 8;
    }
    return 7;
}

// The rows: the model's curves left, their Erlang C twins right, one row
// every 240 twips.
KurvenzeilenLage Lage(Kurve k) {
    const int i = static_cast<int>(k);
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

Grafik::Grafik(ui::Anwendung& app) : datafiles::GrafikParDaten(datafiles::GrafikParStandard()), m_app(app) {}

Grafik::~Grafik() { delete m_fenster.data(); }

FrmGrafik* Grafik::Fenster() const { return m_fenster; }

void Grafik::DateiLesen() {
    static_cast<datafiles::GrafikParDaten&>(*this) = datafiles::GrafikParLesen();
    if (m_fenster) m_fenster->OptionenAuswaehlen();
}

void Grafik::DateiSchreiben() {
    if (!datafiles::GrafikParSchreiben(*this)) m_app.NichtGespeichert(QStringLiteral("GrafikPar.dat"), m_fenster);
}

void Grafik::InitializeSettings() {
    static_cast<datafiles::GrafikParDaten&>(*this) = datafiles::GrafikParStandard();
}

void Grafik::Oeffnen(std::int32_t tsrPunkt) {
    const bool neu = !m_fenster;
    if (neu) m_fenster = new FrmGrafik(*this, m_app.Haupt());
    FrmGrafik* f = m_fenster;
    TSRPunkt = tsrPunkt;
    DateiLesen();
    f->KontrollkaestchenSetzen();
    f->RefreshPicture();
    f->PlotGraphsErlang();
    f->PlotGraphsErlost();
    GrafikfensterZeigen(f, neu);
}

void Grafik::Schliessen() {
    if (m_fenster) m_fenster->close();
}

const LeistungsKurven& Grafik::Werte() {
    const Grundparameter& gp = m_app.Grundparameter;
    if (!m_werte || m_werte->TSRPunkt != TSRPunkt || !GleicheGrundparameter(m_werteFuer, gp)) {
        m_werte = LeistungsKurvenBerechnen(gp, TSRPunkt);
        m_werteFuer = gp;
    }
    return *m_werte;
}

// --- The window ---------------------------------------------------------------

FrmGrafik::FrmGrafik(Grafik& grafik, QWidget* parent)
    : GrafikFenster(parent, {"frmGrafik", "Performance Grafik", ui::hilfethema::GrafikPerformance},
                    {grafik.ColorHintergrund, grafik.ColorKS, grafik.ColorRaster, grafik.ColorSchrift,
                     grafik.DrawModeIndex},
                    {kCodeHintergrund, kCodeKS, kCodeRaster, kCodeSchrift, 1, 12}),
      m_g(grafik) {
    for (Kurve k : kKurven)
        ZeileAnlegen(QLatin1String(KurvenSchluessel(k)), QString::fromUtf8(KurvenBeschriftung(k)), Lage(k));

    m_txtHinweisErlangC = new QPlainTextEdit(Client());
    m_txtHinweisErlangC->setObjectName(QStringLiteral("txtHinweisErlangC"));
    m_txtHinweisErlangC->setPlainText(QStringLiteral(
        "Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz \nder Anrufer, so dass keine Lost Calls "
        "auftreten können.\n"));
    m_txtHinweisErlangC->setReadOnly(true);
    m_txtHinweisErlangC->setTextInteractionFlags(Qt::NoTextInteraction);
    m_txtHinweisErlangC->setFocusPolicy(Qt::NoFocus);
    m_txtHinweisErlangC->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtHinweisErlangC->viewport()->setCursor(Qt::ArrowCursor);
    QPalette p = m_txtHinweisErlangC->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 128));
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    m_txtHinweisErlangC->setPalette(p);
    platform::SetzeGeometrie(m_txtHinweisErlangC, 3840, 720, 4335, 495);
    m_txtHinweisErlangC->hide();

    Verbinden();
    m_txtHinweisErlangC->viewport()->installEventFilter(this);
}

FrmGrafik::~FrmGrafik() = default;

// --- Drawing -------------------------------------------------------------------

void FrmGrafik::ZeichneKS() {
    const LeistungsKurven& w = m_g.Werte();
    m_g.TSRMax = w.achse.TSRMax;
    m_g.StepLenX = w.achse.StepLenX;
    graph::ZeichneKS(Flaeche().leinwand(), w, m_g);
    Flaeche().Zeigen();
}

void FrmGrafik::PlotGraphsAlle() {
    PlotGraphsErlang();
    PlotGraphsErlost();
}

void FrmGrafik::PlotGraphsErlang() {
    const LeistungsKurven& w = m_g.Werte();
    Legende legende;
    legende.fill(Legendenfarbe::Unveraendert);
    m_g.Lost = 0;
    graph::PlotGraphsErlang(Flaeche().leinwand(), w, m_g, legende);
    m_g.TSR = w.achse.TSRMax + 1;
    LegendeZeigen(legende);
    Flaeche().Zeigen();
}

void FrmGrafik::PlotGraphsErlost() {
    const LeistungsKurven& w = m_g.Werte();
    Legende legende;
    legende.fill(Legendenfarbe::Unveraendert);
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

KurvenMitglieder FrmGrafik::Mitglieder(std::size_t zeile) { return graph::Mitglieder(m_g, static_cast<Kurve>(zeile)); }

std::int16_t FrmGrafik::Anfragecode(std::size_t zeile) const { return graph::Anfragecode(static_cast<Kurve>(zeile)); }

void FrmGrafik::ZeichneGeaendert(std::size_t zeile, bool angehakt) {
    GrafikFenster::ZeichneGeaendert(zeile, angehakt);
    // Why that curve lies on the horizontal axis.
    if (static_cast<Kurve>(zeile) == Kurve::LCErlang && angehakt) {
        m_txtHinweisErlangC->show();
        m_txtHinweisErlangC->raise();
    }
}

void FrmGrafik::FeldWirdGeoeffnet() { m_txtHinweisErlangC->hide(); }

void FrmGrafik::OptionenAuswaehlen() {
    for (Kurve k : kKurven) {
        const KurvenDarstellung d = Darstellung(m_g, k);
        Zeile(k).BreiteAuswaehlen(d.Breite);
        Zeile(k).StyleAuswaehlen(d.Style);
    }
}

Bericht FrmGrafik::BerichtZeichnung() {
    const LeistungsKurven w = m_g.Werte();
    const datafiles::GrafikParDaten d = m_g;
    return {windowTitle(), Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
            [w, d](Leinwand& l) { LeistungsgrafikZeichnen(l, w, d); }};
}

void FrmGrafik::mnuReset_Click() {
    m_g.InitializeSettings();
    KontrollkaestchenSetzen();
    RefreshGraphs();
}

// --- Events --------------------------------------------------------------------

bool FrmGrafik::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_txtHinweisErlangC->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_txtHinweisErlangC->hide();
        return true;
    }
    return GrafikFenster::eventFilter(objekt, event);
}

void FrmGrafik::Entladen() {
    // Unload: the settings go to GrafikPar.dat.
    m_g.DateiSchreiben();
    if (m_g.m_fenster == this) m_g.m_fenster = nullptr;
}

// --- Registration -------------------------------------------------------------------

std::shared_ptr<Grafik> GrafikAnschliessen(ui::Anwendung& app) {
    auto g = std::make_shared<Grafik>(app);
    app.Anschliessen<ui::Fenster::Grafik>(*g, g);
    return g;
}

}  // namespace telidor::graph
