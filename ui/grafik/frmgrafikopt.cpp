#include "ui/grafik/frmgrafikopt.h"

#include <QCheckBox>

#include "graph/leistungskurven.h"
#include "ui/app/anwendung.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/grafik/zeichenflaeche.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/hilfethemen.h"

namespace telidor::graph {

namespace {

// Request codes of the colour picker.
constexpr std::int16_t kCodeHintergrund = 17, kCodeKS = 18, kCodeRaster = 19, kCodeSchrift = 20;
std::int16_t Anfragecode(KostenKurve k) {
    switch (k) {
        case KostenKurve::KostenGesamt: return 13;
        case KostenKurve::KostenTSR: return 14;
        case KostenKurve::OppCost: return 15;
        case KostenKurve::CCErgebnis: break;
    }
    return 16;
}

// The rows: the two costs left, the total and the realised contribution
// right; the upper row of each column has room for a caption of two lines.
KurvenzeilenLage Lage(KostenKurve k) {
    const int i = static_cast<int>(k);
    const bool rechts = i >= 2, unten = i % 2 == 1;
    const int links = rechts ? 4440 : 120;
    const int versatz = rechts ? 4320 : 0;  // the right column's buttons and panels
    KurvenzeilenLage l;
    l.chk = unten ? QRect(links, 720, k == KostenKurve::CCErgebnis ? 2295 : 2055, 375) : QRect(links, 120, 2055, 615);
    l.knopfOben = unten ? 800 : 320;
    l.farbeLinks = 2275 + versatz;
    l.styleLinks = 2880 + versatz;
    l.breiteLinks = 3480 + versatz;
    const int feldOben = unten ? 960 : 480;
    l.styleFeld = QPoint(3120 + versatz, feldOben);
    l.breiteFeld = QPoint(3720 + versatz, feldOben);
    return l;
}

bool GleichesOptimum(const ui::OptimumStand& a, const KostenEingaben& b) {
    return a.TSROpt == b.TSROpt && a.Deckungsbeitrag == b.Deckungsbeitrag && a.KostenTSR == b.KostenTSR;
}

}  // namespace

// --- The public object --------------------------------------------------------

GrafikOpt::GrafikOpt(ui::Anwendung& app)
    : datafiles::GrafikOptParDaten(datafiles::GrafikOptParStandard()), m_app(app) {}

GrafikOpt::~GrafikOpt() { delete m_fenster.data(); }

FrmGrafikOpt* GrafikOpt::Fenster() const { return m_fenster; }

void GrafikOpt::DateiLesen() {
    static_cast<datafiles::GrafikOptParDaten&>(*this) = datafiles::GrafikOptParLesen();
}

void GrafikOpt::DateiSchreiben() {
    if (!datafiles::GrafikOptParSchreiben(*this)) m_app.NichtGespeichert(QStringLiteral("GrafikOptPar.dat"), m_fenster);
}

void GrafikOpt::InitializeSettings() {
    static_cast<datafiles::GrafikOptParDaten&>(*this) = datafiles::GrafikOptParStandard();
}

void GrafikOpt::Oeffnen(const ui::OptimumStand& optimum) {
    if (m_fenster) {
        // Open already: only to the front, not drawn anew.
        GrafikfensterZeigen(m_fenster, false);
        return;
    }
    // Loading: drawing mode 13 (the window's Load),
    // the settings file, the check boxes (each change redraws), the drawing.
    Optimum = optimum;
    auto* f = new FrmGrafikOpt(*this, m_app.Haupt());
    m_fenster = f;
    DateiLesen();
    f->KontrollkaestchenSetzen();
    f->RefreshPicture();
    f->PlotGraphs();
    GrafikfensterZeigen(f, true);
}

void GrafikOpt::Schliessen() {
    if (m_fenster) m_fenster->close();
}

const KostenKurven& GrafikOpt::Werte() {
    const Grundparameter& gp = m_app.Grundparameter;
    if (!m_werte || !GleichesOptimum(Optimum, m_werte->eingaben) || !GleicheGrundparameter(m_werteFuer, gp)) {
        m_werte = KostenKurvenBerechnen(gp, {Optimum.TSROpt, Optimum.Deckungsbeitrag, Optimum.KostenTSR});
        m_werteFuer = gp;
    }
    return *m_werte;
}

// --- The window ---------------------------------------------------------------

FrmGrafikOpt::FrmGrafikOpt(GrafikOpt& grafik, QWidget* parent)
    : GrafikFenster(parent, {"frmGrafikOpt", "Kosten/Nutzen Grafik", ui::hilfethema::GrafikOptimierung},
                    {grafik.ColorHintergrund, grafik.ColorKS, grafik.ColorRaster, grafik.ColorSchrift,
                     grafik.DrawModeIndex},
                    {kCodeHintergrund, kCodeKS, kCodeRaster, kCodeSchrift, 13, 20}),
      m_g(grafik) {
    for (KostenKurve k : kKostenKurven)
        ZeileAnlegen(QLatin1String(KurvenSchluessel(k)), QString::fromUtf8(KurvenBeschriftung(k)), Lage(k));
    Verbinden();
}

FrmGrafikOpt::~FrmGrafikOpt() = default;

void FrmGrafikOpt::ZeichneKS() {
    const KostenKurven& w = m_g.Werte();
    m_g.TSRMax = w.achse.TSRMax;
    m_g.StepLenX = w.achse.StepLenX;
    m_g.MaxOppCost = w.geld.MaxOppCost;
    m_g.MaxKostenTSR = w.geld.MaxKostenTSR;
    m_g.MaxY = w.geld.MaxY;
    m_g.MinY = w.geld.MinY;
    m_g.MultiplikatorY = w.geld.MultiplikatorY;
    m_g.StepLenY = w.geld.StepLenY;
    m_g.QuotientGanzzahl = w.geld.QuotientGanzzahl;
    graph::ZeichneKS(Flaeche().leinwand(), w, m_g, m_g.App().WaehrungsSymbol.toStdString());
    Flaeche().Zeigen();
}

void FrmGrafikOpt::PlotGraphs() {
    const KostenKurven& w = m_g.Werte();
    KostenLegende legende;
    legende.fill(Legendenfarbe::Unveraendert);
    graph::PlotGraphs(Flaeche().leinwand(), w, m_g, legende);
    m_g.Lost = w.Lost.back();
    m_g.OppCost = w.OppCost;
    m_g.KumuliertKostenTSR = w.KumuliertKostenTSR;
    m_g.KostenGesamt = w.KostenGesamt;
    LegendeZeigen(legende);
    Flaeche().Zeigen();
}

KurvenMitglieder FrmGrafikOpt::Mitglieder(std::size_t zeile) {
    return graph::Mitglieder(m_g, static_cast<KostenKurve>(zeile));
}

std::int16_t FrmGrafikOpt::Anfragecode(std::size_t zeile) const {
    return graph::Anfragecode(static_cast<KostenKurve>(zeile));
}

Bericht FrmGrafikOpt::BerichtZeichnung() {
    const KostenKurven w = m_g.Werte();
    const datafiles::GrafikOptParDaten d = m_g;
    const std::string waehrung = m_g.App().WaehrungsSymbol.toStdString();
    return {windowTitle(), Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
            [w, d, waehrung](Leinwand& l) { KostengrafikZeichnen(l, w, d, waehrung); }};
}

void FrmGrafikOpt::mnuReset_Click() {
    m_g.InitializeSettings();
    KontrollkaestchenSetzen();
    RefreshGraphs();
}

void FrmGrafikOpt::Entladen() {
    // Unload: the settings go to GrafikOptPar.dat.
    m_g.DateiSchreiben();
    if (m_g.m_fenster == this) m_g.m_fenster = nullptr;
}

// --- Registration -------------------------------------------------------------------

std::shared_ptr<GrafikOpt> GrafikOptAnschliessen(ui::Anwendung& app) {
    auto g = std::make_shared<GrafikOpt>(app);
    app.Anschliessen<ui::Fenster::GrafikOpt>(*g, g);
    return g;
}

}  // namespace telidor::graph
