#include "ui/perf/frmcalcperf.h"

#include <QLabel>
#include <QPushButton>

#include "calc/ergebnisliste.h"
#include "calc/erlang_c.h"
#include "calc/leistung.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/hilfethemen.h"
#include "ui/perf/calcperf.h"
#include "ui/perf/frmergebnisliste.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;

// Geometry in twips, inside the window's area below the menu. The count box
// and "Berechne" at the top; the frame with two columns of results and the
// probability of waiting across its bottom; the two follow-on commands below.
constexpr int kZeilenhoehe = 315;
constexpr int kRahmenOben = 540;
constexpr int kRahmenHoehe = 1650;
// Inside the frame: the rows.
constexpr std::array<int, 4> kZeilenOben{255, 585, 915, 1245};
constexpr int kKnopfOben = 2280;

// The count box takes 8 characters for the first key after it gains the
// focus, 6 for every further key.
constexpr int kMaxLaengeFokus = 8;
constexpr int kMaxLaengeTippen = 6;

using platform::Q;

}  // namespace

FrmCalcPerf::FrmCalcPerf(CalcPerf& stand, QWidget* parent)
    : Rechenansicht(parent, {"frmCalcPerf", "Berechne Performance", "mnuCalcPerf", hilfethema::BerechnePerformance}),
      m_stand(stand) {
    Aufbauen();
    connect(m_txtInTSR, &platform::TextFeld::tasteLosgelassen, this, &FrmCalcPerf::txtInTSR_KeyUp);
    connect(m_txtInTSR, &platform::TextFeld::fokusVerloren, this, &FrmCalcPerf::txtInTSR_LostFocus);
    // Loading: no result yet to compare.
    VergleichFreigeben(false);
    RechnenFreigeben(m_stand.App().RechnenFreigegeben);
}

void FrmCalcPerf::Aufbauen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    // Creation order is the tab order: the count box, "Berechne", the
    // follow-on commands.
    QLabel* anzahl = platform::Beschriftung(flaeche, "lblInTSR", QStringLiteral("Anzahl TSRs:"),
                                            QRect(120, 120, 1020, kZeilenhoehe), Qt::AlignRight | Qt::AlignVCenter);
    m_txtInTSR = platform::Eingabefeld(flaeche, "txtInTSR", QRect(1200, 120, 1095, kZeilenhoehe), kMaxLaengeFokus);
    platform::Benennen(m_txtInTSR, anzahl);
    QPushButton* berechnen = platform::Knopf(flaeche, "cmdCalcPerf", QStringLiteral("Berechne"), QRect(3300, 90, 1215, 375));

    QWidget* rahmen = Ergebnisrahmen(flaeche, "frmErgebnissePerf", kRahmenOben, kRahmenHoehe);
    // A caption reaches left as far as the row leaves room: the left column
    // has two rows, so the third row's caption and the bottom row's run
    // further.
    const Kennzahlfelder felder = Kennzahlzeilen(rahmen, {kZeilenOben, kZeilenhoehe, 0, kLinksAusgabe}, "Perf",
                                                 calc::kBeschriftungenLeistung);

    QPushButton* vergleich = platform::Knopf(flaeche, "cmdVglErlangCPerf", QStringLiteral("Vergleich mit Erlang C"),
                                             QRect(120, kKnopfOben, 2130, 360));
    QPushButton* grafik =
        platform::Knopf(flaeche, "cmdGrafik", QStringLiteral("Performance Grafik"), QRect(2385, kKnopfOben, 2130, 360));
    Einrichten(berechnen, vergleich, grafik, felder);
}

// --- Commands --------------------------------------------------------------

void FrmCalcPerf::Berechnen() {
    Anwendung& app = m_stand.App();
    HauptRolle* haupt = app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    const calc::ZahlFormat format = platform::Zahlformat();
    const calc::LeistungsBefehl r =
        calc::BerechneLeistung(platform::LiesZahl(m_txtInTSR->text().toStdString()), app.Grundparameter, format);

    if (r.art == calc::LeistungsBefehl::Art::Liste) {
        const calc::Ergebnisliste liste = calc::BerechneErgebnisliste(app.Grundparameter, format);
        m_stand.Talkanteil = liste.Talkanteil;
        m_stand.Lost = liste.Lost;
        m_stand.P0 = liste.P0;
        m_stand.TSR = liste.TSR;
        m_stand.TSRMax = liste.TSRMax;
        m_stand.Liste().Zeigen(liste.kopf, liste.zeilen);
        VergleichFreigeben(true);
        return;
    }

    m_stand.TSR = r.TSR;
    // A count with a fraction is written back rounded before it is checked.
    if (r.rewrittenTSR) {
        m_txtInTSR->setText(Q(*r.rewrittenTSR));
        FokusInsFeld();
    }
    if (r.art == calc::LeistungsBefehl::Art::Abgelehnt) {
        platform::Fehlermeldung(this, Q(r.meldung->titel), Q(r.meldung->text));
        FokusInsFeld();
        return;
    }
    m_stand.Talkanteil = r.Talkanteil;
    m_stand.Lost = r.werte.Lost;
    m_stand.P0 = r.werte.P0;
    KennzahlenZeigen(r.texte);
    VergleichFreigeben(true);
}

void FrmCalcPerf::Vergleichen() {
    Anwendung& app = m_stand.App();
    HauptRolle* haupt = app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    m_stand.Lost = 0;
    if (platform::LiesZahl(m_txtInTSR->text().toStdString())) {
        // The count of the last calculation; the box is not read again.
        app.ErgebnisseErlang().ErgebnisseErlangZeigen(m_stand.TSR,
                 static_cast<const QWidget*>(this), ErlangQuelle::Leistung);
        return;
    }
    const calc::ErlangCListe liste = calc::BerechneErlangCListe(app.Grundparameter, platform::Zahlformat());
    m_stand.Talkanteil = liste.Talkanteil;
    m_stand.P0 = liste.P0;
    m_stand.TSR = liste.TSR;
    m_stand.TSRMax = liste.TSRMax;
    m_stand.ListeErlang().Zeigen(liste.kopf, liste.zeilen);
}

void FrmCalcPerf::GrafikZeigen() { m_stand.GrafikZeichnen(); }

void FrmCalcPerf::MenueSchliessen() {
    Anwendung& app = m_stand.App();
    close();
    app.Schliessen(Fenster::ErgebnisListe);
}

// --- The count box ---------------------------------------------------------

void FrmCalcPerf::txtInTSR_KeyUp() {
    m_txtInTSR->SetzeMaxLaenge(kMaxLaengeTippen);
    Anwendung& app = m_stand.App();
    if (app.ErgebnisseErlangQuelle == ErlangQuelle::Leistung) app.Schliessen(Fenster::ErgebnisseErlang);
    VergleichFreigeben(false);
    ErgebnisseLeeren();
}

void FrmCalcPerf::txtInTSR_LostFocus() { m_txtInTSR->SetzeMaxLaenge(kMaxLaengeFokus); }

void FrmCalcPerf::FokusInsFeld() { platform::FokusZurKorrektur(m_txtInTSR); }

}  // namespace telidor::ui
