#include "ui/optimize/optimierung.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "calc/optimum.h"
#include "params/optpar_file.h"
#include "params/zahlen.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"
#include "ui/optimize/frmgrenzwert.h"
#include "ui/optimize/frmoptimize.h"

namespace telidor::ui {

namespace {

using platform::Q;

class Optimierungsfenster final : public Rechenfenster {
public:
    explicit Optimierungsfenster(Anwendung& app) : m_app(app) {}
    ~Optimierungsfenster() {
        // The program is going: the widgets go without their closing handling.
        delete m_grenzwert.data();
        delete m_optimize.data();
    }
    Optimierungsfenster(const Optimierungsfenster&) = delete;
    Optimierungsfenster& operator=(const Optimierungsfenster&) = delete;

    // --- frmOptimize's role ----------------------------------------------

    // Opening, before the base parameters are checked: the captions in the
    // currency chosen now.
    void VorOeffnen() override {
        m_waehrung = m_app.WaehrungsSymbol;
        if (m_optimize) m_optimize->WaehrungZeigen(m_waehrung);
    }

    void Platzieren(int links, int oben) override { platform::PlatziereFenster(&Widget(), links, oben); }

    // Opening, last: "Berechne" as the two texts allow, then shown.
    void Anzeigen() override {
        FrmOptimize& w = Widget();
        CheckEntryOptimize();
        w.show();
        w.raise();
        w.activateWindow();
    }

    // OptPar.dat into the two inputs. Setting them is no key release: the
    // results and the commands stay as they are.
    void DateiLesen() override { TexteSetzen(datafiles::OptParLesen()); }

    // OptPar.dat from the two inputs, while the main window counts the window
    // as opened (or when Reset asks for it).
    void DateiSchreiben(bool erzwingen) override {
        if (!erzwingen && !m_app.Geoeffnet(Fenster::Optimize)) return;
        if (!datafiles::OptParSchreiben(Texte())) m_app.NichtGespeichert(QStringLiteral("OptPar.dat"), m_optimize);
    }

    void InitializeData() override { TexteSetzen({}); }

    // A base parameter changed: the seven results go.
    void ErgebnisseLeeren() override {
        if (!m_optimize) return;
        m_optimize->lblASA->clear();
        for (QLabel* l : {m_optimize->lblLC, m_optimize->lblOCC, m_optimize->lblP0, m_optimize->lblSL,
                          m_optimize->lblTKLD, m_optimize->lblTSR})
            l->clear();
    }

    // A base parameter changed: the two follow-on buttons (not their menu
    // items) are disabled.
    void FolgebefehleSperren() override {
        if (!m_optimize) return;
        m_optimize->cmdGrafikOpt->setEnabled(false);
        m_optimize->cmdGrenzwerte->setEnabled(false);
    }

    // Whether every base parameter is a number: "Berechne" follows; while
    // one is not, the follow-on menu items are disabled too.
    void RechnenFreigeben(bool numerisch) override {
        if (!m_optimize) return;
        m_optimize->cmdCalcOpt->setEnabled(numerisch);
        m_optimize->mnuCalcOpt->setEnabled(numerisch);
        if (!numerisch) {
            m_optimize->mnuGrafikOpt->setEnabled(false);
            m_optimize->mnuGrenzwerte->setEnabled(false);
        }
    }

    void Schliessen() override {
        if (m_optimize) m_optimize->close();
    }

    // --- For frmGrenzwert's role --------------------------------------------

    void GrenzwertLeeren() {
        if (m_grenzwert) m_grenzwert->Leeren();
    }

    void GrenzwertSchliessen() {
        if (m_grenzwert) m_grenzwert->close();
    }

private:
    FrmOptimize& Widget();
    FrmGrenzwert& GrenzwertWidget();

    // The two input texts: those in the boxes while the window is open,
    // those kept from it while it is closed.
    datafiles::OptParDaten Texte() const;
    void TexteSetzen(const datafiles::OptParDaten& texte);

    void CheckEntryOptimize();
    void TasteLosgelassen();
    void Berechne();
    void Grenzwerte();
    void GrafikOpt();
    void Entladen();


    Anwendung& m_app;
    // The public members: the state of the last completed search.
    calc::Optimierung m_stand;
    datafiles::OptParDaten m_texte;
    QString m_waehrung = QStringLiteral("€");
    QPointer<FrmOptimize> m_optimize;
    QPointer<FrmGrenzwert> m_grenzwert;
};

FrmOptimize& Optimierungsfenster::Widget() {
    if (m_optimize) return *m_optimize;
    auto* w = new FrmOptimize(m_app.Haupt(), m_waehrung);
    m_optimize = w;
    w->txtDeckungsbeitrag->setText(Q(m_texte.txtDeckungsbeitrag));
    w->txtKostenTSR->setText(Q(m_texte.txtKostenTSR));

    for (platform::TextFeld* t : {w->txtDeckungsbeitrag, w->txtKostenTSR})
        QObject::connect(t, &platform::TextFeld::tasteLosgelassen, w, [this] { TasteLosgelassen(); });
    QObject::connect(w->cmdCalcOpt, &QPushButton::clicked, w, [this] { Berechne(); });
    QObject::connect(w->mnuCalcOpt, &QAction::triggered, w, [this] { Berechne(); });
    QObject::connect(w->cmdGrenzwerte, &QPushButton::clicked, w, [this] { Grenzwerte(); });
    QObject::connect(w->mnuGrenzwerte, &QAction::triggered, w, [this] { Grenzwerte(); });
    QObject::connect(w->cmdGrafikOpt, &QPushButton::clicked, w, [this] { GrafikOpt(); });
    QObject::connect(w->mnuGrafikOpt, &QAction::triggered, w, [this] { GrafikOpt(); });
    w->beimEntladen = [this] { Entladen(); };
    return *w;
}

FrmGrenzwert& Optimierungsfenster::GrenzwertWidget() {
    if (m_grenzwert) return *m_grenzwert;
    auto* w = new FrmGrenzwert(m_app.Haupt());
    m_grenzwert = w;
    w->beimSchliessen = [this, w] {
        m_grenzwert = nullptr;
        w->deleteLater();
    };
    return *w;
}

datafiles::OptParDaten Optimierungsfenster::Texte() const {
    if (!m_optimize) return m_texte;
    return {m_optimize->txtDeckungsbeitrag->text().toStdString(), m_optimize->txtKostenTSR->text().toStdString()};
}

void Optimierungsfenster::TexteSetzen(const datafiles::OptParDaten& texte) {
    m_texte = texte;
    if (!m_optimize) return;
    m_optimize->txtDeckungsbeitrag->setText(Q(texte.txtDeckungsbeitrag));
    m_optimize->txtKostenTSR->setText(Q(texte.txtKostenTSR));
}

void Optimierungsfenster::CheckEntryOptimize() {
    if (!m_optimize) return;
    const ZahlLeser leser = platform::Zahlleser();
    const datafiles::OptParDaten t = Texte();
    const bool numerisch = IstZahlText(t.txtDeckungsbeitrag, leser) && IstZahlText(t.txtKostenTSR, leser);
    m_optimize->cmdCalcOpt->setEnabled(numerisch);
    m_optimize->mnuCalcOpt->setEnabled(numerisch);
}

// Any key released in one of the two inputs, whether or not it changed the
// text: results, marginal values and graph show only what belongs to the
// texts in the two boxes.
void Optimierungsfenster::TasteLosgelassen() {
    FrmOptimize* w = m_optimize;
    if (!w) return;
    CheckEntryOptimize();
    for (QPushButton* k : {w->cmdGrafikOpt, w->cmdGrenzwerte}) k->setEnabled(false);
    for (QAction* a : {w->mnuGrafikOpt, w->mnuGrenzwerte}) a->setEnabled(false);
    w->lblASA->clear();
    GrenzwertSchliessen();
    for (QLabel* l : {w->lblLC, w->lblOCC, w->lblP0, w->lblSL, w->lblTKLD, w->lblTSR}) l->clear();
    m_app.Schliessen(Fenster::GrafikOpt);
}

// "Berechne": the search for the optimal staff and its metrics.
void Optimierungsfenster::Berechne() {
    QPointer<FrmOptimize> w = m_optimize;
    FrmHaupt* haupt = m_app.Haupt();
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
        if (w)
            (r.meldung->fokus == calc::Eingabe::KostenTSR ? w->txtKostenTSR : w->txtDeckungsbeitrag)
                ->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_stand = r.stand;
    w->cmdGrenzwerte->setEnabled(true);
    w->mnuGrenzwerte->setEnabled(true);
    w->cmdGrafikOpt->setEnabled(true);
    w->mnuGrafikOpt->setEnabled(true);
    w->ErgebnisseZeigen(r.texte);
}

// "Grenzwerte im Optimum": the marginal values of the last search, in a window
// directly below this one.
void Optimierungsfenster::Grenzwerte() {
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
void Optimierungsfenster::GrafikOpt() {
    const OptimumStand stand{m_stand.TSROpt, m_stand.Deckungsbeitrag, m_stand.KostenTSR};
    m_app.KostenGrafik().GrafikOptOeffnen(stand);
}

// Unload, by "Schließen", the frame or the main window: the file, the main
// window's flag and slot, the marginal values. The graph stays; it keeps
// showing the last search.
void Optimierungsfenster::Entladen() {
    DateiSchreiben(false);
    m_texte = Texte();
    m_app.RechenfensterGeschlossen(Fenster::Optimize);
    GrenzwertSchliessen();
    FrmOptimize* w = m_optimize;
    m_optimize = nullptr;
    w->deleteLater();
}

// frmGrenzwert's role, filled by the optimisation window that owns it.
class Grenzwertfenster final : public GrenzwertRolle {
public:
    explicit Grenzwertfenster(Optimierungsfenster& o) : m_o(o) {}
    void ErgebnisseLeeren() override { m_o.GrenzwertLeeren(); }
    void Schliessen() override { m_o.GrenzwertSchliessen(); }

private:
    Optimierungsfenster& m_o;
};

struct OptimierungsGruppe {
    explicit OptimierungsGruppe(Anwendung& app) : optimierung(app), grenzwert(optimierung) {}
    Optimierungsfenster optimierung;
    Grenzwertfenster grenzwert;
};

}  // namespace

void OptimierungAnschliessen(Anwendung& app) {
    auto g = std::make_shared<OptimierungsGruppe>(app);
    app.Anschliessen<Fenster::Optimize>(g->optimierung, g);
    app.Anschliessen<Fenster::Grenzwert>(g->grenzwert, g);
}

}  // namespace telidor::ui
