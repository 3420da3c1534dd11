#include "ui/optimize/optimierung.h"

#include <memory>

#include "params/zahlen.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/optimize/frmgrenzwert.h"
#include "ui/optimize/frmoptimize.h"

namespace telidor::ui {

using platform::Q;

Optimierung::Optimierung(Anwendung& app) : m_app(app) {}

Optimierung::~Optimierung() {
    delete m_grenzwert.data();
    delete m_optimize.data();
}

void Optimierung::VorOeffnen() {
    m_waehrung = m_app.WaehrungsSymbol;
    if (m_optimize) m_optimize->WaehrungZeigen(m_waehrung);
}

void Optimierung::Platzieren(int links, int oben) { platform::PlatziereFenster(&Widget(), links, oben); }

void Optimierung::Anzeigen() {
    FrmOptimize& w = Widget();
    CheckEntryOptimize();
    w.show();
    w.raise();
    w.activateWindow();
}

void Optimierung::DateiLesen() { TexteSetzen(datafiles::OptParLesen()); }

void Optimierung::DateiSchreiben(bool erzwingen) {
    if (!erzwingen && !m_app.Geoeffnet(Fenster::Optimize)) return;
    if (!datafiles::OptParSchreiben(Texte())) m_app.NichtGespeichert(QStringLiteral("OptPar.dat"), m_optimize);
}

void Optimierung::InitializeData() { TexteSetzen({}); }

void Optimierung::ErgebnisseLeeren() {
    if (m_optimize) m_optimize->ErgebnisseLeeren();
}

void Optimierung::FolgebefehleSperren() {
    if (m_optimize) m_optimize->FolgeknoepfeSperren();
}

void Optimierung::RechnenFreigeben(bool numerisch) {
    if (!m_optimize) return;
    m_optimize->BerechnenFreigeben(numerisch);
    if (!numerisch) m_optimize->FolgebefehleFreigeben(false);
}

void Optimierung::Schliessen() {
    if (m_optimize) m_optimize->close();
}

void Optimierung::Grenzwert::ErgebnisseLeeren() {
    if (m_o.m_grenzwert) m_o.m_grenzwert->Leeren();
}

void Optimierung::Grenzwert::Schliessen() {
    if (m_o.m_grenzwert) m_o.m_grenzwert->close();
}

FrmOptimize& Optimierung::Widget() {
    if (m_optimize) return *m_optimize;
    auto* w = new FrmOptimize(m_app.HauptWidget(), m_waehrung);
    m_optimize = w;
    w->TexteSetzen(m_texte);
    QObject::connect(w, &FrmOptimize::tasteLosgelassen, w, [this] { TasteLosgelassen(); });
    QObject::connect(w, &FrmOptimize::berechnen, w, [this] { Berechne(); });
    QObject::connect(w, &FrmOptimize::grenzwerte, w, [this] { Grenzwerte(); });
    QObject::connect(w, &FrmOptimize::grafikOpt, w, [this] { GrafikOpt(); });
    QObject::connect(w, &FrmOptimize::geschlossen, w, [this] { Entladen(); });
    return *w;
}

FrmGrenzwert& Optimierung::GrenzwertWidget() {
    if (m_grenzwert) return *m_grenzwert;
    auto* w = new FrmGrenzwert(m_app.HauptWidget());
    m_grenzwert = w;
    // A closed window is gone for the role, though deleted only once its
    // closing event has been handled.
    QObject::connect(w, &FrmGrenzwert::geschlossen, w, [this] { m_grenzwert = nullptr; });
    return *w;
}

datafiles::OptParDaten Optimierung::Texte() const { return m_optimize ? m_optimize->Texte() : m_texte; }

void Optimierung::TexteSetzen(const datafiles::OptParDaten& texte) {
    m_texte = texte;
    if (m_optimize) m_optimize->TexteSetzen(texte);
}

void Optimierung::CheckEntryOptimize() {
    if (!m_optimize) return;
    const ZahlLeser leser = platform::Zahlleser();
    const datafiles::OptParDaten t = Texte();
    m_optimize->BerechnenFreigeben(IstZahlText(t.txtDeckungsbeitrag, leser) && IstZahlText(t.txtKostenTSR, leser));
}

// Any key released in one of the two inputs, whether or not it changed the
// text: results, marginal values and graph show only what belongs to the
// texts in the two boxes.
void Optimierung::TasteLosgelassen() {
    FrmOptimize* w = m_optimize;
    if (!w) return;
    CheckEntryOptimize();
    w->FolgebefehleFreigeben(false);
    m_grenzwertRolle.Schliessen();
    w->ErgebnisseLeeren();
    m_app.Schliessen(Fenster::GrafikOpt);
}

// "Berechne": the search for the optimal staff and its metrics.
void Optimierung::Berechne() {
    QPointer<FrmOptimize> w = m_optimize;
    HauptRolle* haupt = m_app.Haupt();
    if (!w || !haupt) return;
    // The base parameters can enable the command while a money text is no
    // number (emptied, or pasted without a key). It then does nothing, as a
    // disabled command would.
    const datafiles::OptParDaten t = Texte();
    const std::optional<double> deckungsbeitrag = platform::LiesZahl(t.txtDeckungsbeitrag);
    const std::optional<double> kosten = platform::LiesZahl(t.txtKostenTSR);
    if (!deckungsbeitrag || !kosten) return;

    if (!haupt->Prolog()) return;
    const calc::OptimumErgebnis r =
        calc::BerechneOptimum(deckungsbeitrag, kosten, m_app.Grundparameter, platform::Zahlformat());
    if (r.meldung) {
        // Results, commands and the state of the last search stay as they
        // were, so that the marginal values and the graph still describe the
        // results on screen.
        platform::Fehlermeldung(w, Q(r.meldung->titel), Q(r.meldung->text));
        if (w) w->FokusAuf(r.meldung->fokus);
        return;
    }
    m_stand = r.stand;
    w->FolgebefehleFreigeben(true);
    w->ErgebnisseZeigen(r.texte);
}

// "Grenzwerte im Optimum": the marginal values of the last search, in a window
// directly below this one.
void Optimierung::Grenzwerte() {
    FrmOptimize* w = m_optimize;
    if (!w) return;
    const calc::Grenzwerte g = calc::BerechneGrenzwerte(m_stand, m_app.Grundparameter,
                                                        m_app.WaehrungsSymbol.toStdString(), platform::Zahlformat());
    FrmGrenzwert& gw = GrenzwertWidget();
    gw.Zeigen(g);
    platform::PlatziereFenster(&gw, platform::FensterLinks(w), platform::FensterOben(w) + platform::FensterHoehe(w));
    gw.show();
    gw.raise();
    gw.activateWindow();
}

// "Kosten/Nutzen Grafik": the cost/benefit graph of the last search.
void Optimierung::GrafikOpt() {
    const OptimumStand stand{m_stand.TSROpt, m_stand.Deckungsbeitrag, m_stand.KostenTSR};
    m_app.KostenGrafik().GrafikOptOeffnen(stand);
}

// Unload, by "Schließen", the frame or the main window: the file, the main
// window's flag and slot, the marginal values. The graph stays; it keeps
// showing the last search. The widget deletes itself once closed.
void Optimierung::Entladen() {
    DateiSchreiben(false);
    m_texte = Texte();
    m_app.RechenfensterGeschlossen(Fenster::Optimize);
    m_grenzwertRolle.Schliessen();
    m_optimize = nullptr;
}

void OptimierungAnschliessen(Anwendung& app) {
    auto o = std::make_shared<Optimierung>(app);
    app.Anschliessen<Fenster::Optimize>(*o, o);
    app.Anschliessen<Fenster::Grenzwert>(o->GrenzwertRolle(), o);
}

}  // namespace telidor::ui
