#include "ui/staffing/frmcalctsr.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "calc/leistung.h"
#include "calc/personalbedarf.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/hilfethemen.h"
#include "ui/staffing/calctsr.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;

// Geometry in twips, inside the window's area below the menu. The target
// kind and the target value in two rows with "Berechne" beside them; the
// frame with two columns of three results and the probability of waiting
// across its bottom; the two follow-on commands below.
constexpr int kZeilenhoehe = 315;
constexpr int kZielLinks = 1320;    // the list and the target box
constexpr int kZielZeilen[2] = {45, 420};
constexpr int kRahmenOben = 780;
constexpr int kRahmenHoehe = 1530;
// Inside the frame: the rows.
constexpr int kAusgabeHoehe = 285;
constexpr std::array<int, 4> kZeilenOben{255, 555, 855, 1155};
constexpr int kKnopfOben = 2370;
constexpr int kKnopfHoehe = 330;

// The target box takes six characters.
constexpr int kMaxLaenge = 6;

using platform::Q;

}  // namespace

FrmCalcTSR::FrmCalcTSR(CalcTSR& stand, QWidget* parent)
    : Rechenansicht(parent, {"frmCalcTSR", "Plane Personalbedarf", "mnuCalcTSR", hilfethema::PlanePersonalbedarf}),
      m_stand(stand) {
    Aufbauen();
    // A kind chosen by the user, also by the arrow keys or the wheel.
    connect(m_cmbZielSLLC, &QComboBox::activated, this, &FrmCalcTSR::cmbZielSLLC_Click);
    connect(m_txtInZielSLLC, &platform::TextFeld::tasteLosgelassen, this, &FrmCalcTSR::txtInZielSLLC_KeyUp);
    RechnenFreigeben(m_stand.App().RechnenFreigegeben);

    // Loading.
    const HauptRolle* haupt = m_stand.App().Haupt();
    if (haupt && haupt->StandardEingabewerteAnzeigen()) {
        ZielArtWaehlen(Q(telidor::ZielArtText(ZielArt::ServiceLevel)));
        m_txtInZielSLLC->setText(QStringLiteral("80"));
    }
    VergleichFreigeben(false);
}

void FrmCalcTSR::Aufbauen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    // Creation order is the tab order: the kind, the target, "Berechne", the
    // follow-on commands.
    const int captionBreite = kZielLinks - 60 - 120;
    QLabel* ziel =
        platform::Beschriftung(flaeche, "lblInZielSLLC", QStringLiteral("Zielvorgabe für"),
                               QRect(120, kZielZeilen[0], captionBreite, kZeilenhoehe), Qt::AlignRight | Qt::AlignVCenter);
    m_cmbZielSLLC = new QComboBox(flaeche);
    m_cmbZielSLLC->setObjectName(QStringLiteral("cmbZielSLLC"));
    platform::Benennen(m_cmbZielSLLC, ziel);
    for (std::string_view art : kZielArten) m_cmbZielSLLC->addItem(Q(art));
    SetzeGeometrie(m_cmbZielSLLC, kZielLinks, kZielZeilen[0], 1395, kZeilenhoehe);
    platform::Beschriftung(flaeche, "lblDoppelpunkt", QStringLiteral(" :"),
                           QRect(kZielLinks + 1395, kZielZeilen[0], 180, kZeilenhoehe));

    const calc::ZielBeschriftung sl = calc::ZielBeschriftungFuer(ZielArt::ServiceLevel);
    m_lblVariableBeschriftung =
        platform::Beschriftung(flaeche, "lblVariableBeschriftung", QString::fromUtf8(sl.Bedingung),
                               QRect(120, kZielZeilen[1], captionBreite, kZeilenhoehe), Qt::AlignRight | Qt::AlignVCenter);
    m_txtInZielSLLC = platform::Eingabefeld(flaeche, "txtInZielSLLC", QRect(kZielLinks, kZielZeilen[1], 735, kZeilenhoehe),
                                            kMaxLaenge);
    platform::Benennen(m_txtInZielSLLC, m_lblVariableBeschriftung);
    m_lblEinheit = platform::Beschriftung(flaeche, "lblEinheit", QString::fromUtf8(sl.Einheit),
                                          QRect(kZielLinks + 795, kZielZeilen[1], 1020, kZeilenhoehe));
    QPushButton* berechnen = platform::Knopf(flaeche, "cmdCalcTSR", QStringLiteral("Berechne"),
                                   QRect(3300, kZielZeilen[0], 1215, kZielZeilen[1] + kZeilenhoehe - kZielZeilen[0]));

    QWidget* rahmen = Ergebnisrahmen(flaeche, "frmErgebnisseKap", kRahmenOben, kRahmenHoehe);
    const Kennzahllage lage{kZeilenOben, kAusgabeHoehe, 1, kRechtsCaption};
    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen;
    m_lblOutTSRKap = Ergebniszeile(rahmen, lage, 0, kLinksCaption, kLinksAusgabe, "conOutTSRKap",
                                   QString::fromUtf8(b.TSR), "lblOutTSRKap");
    const Kennzahlfelder felder = Kennzahlzeilen(rahmen, lage, "Kap", b);

    QPushButton* vergleich = platform::Knopf(flaeche, "cmdVglErlangCTSR", QStringLiteral("Vergleich mit Erlang C"),
                                             QRect(120, kKnopfOben, 2130, kKnopfHoehe));
    QPushButton* grafik = platform::Knopf(flaeche, "cmdGrafik", QStringLiteral("Performance Grafik"),
                                          QRect(2385, kKnopfOben, 2130, kKnopfHoehe));
    Einrichten(berechnen, vergleich, grafik, felder, {m_lblOutTSRKap});
}

// --- The target kind and the target box --------------------------------------

QString FrmCalcTSR::ZielArtText() const { return m_cmbZielSLLC->currentText(); }

std::optional<ZielArt> FrmCalcTSR::GewaehlteArt() const {
    return ZielArtAusText(m_cmbZielSLLC->currentText().toStdString());
}

void FrmCalcTSR::ZielArtWaehlen(const QString& art) {
    const int index = m_cmbZielSLLC->findText(art, Qt::MatchExactly);
    if (index < 0) return;  // a selection-only list holds nothing else
    m_cmbZielSLLC->setCurrentIndex(index);
    cmbZielSLLC_Click();
}

void FrmCalcTSR::cmbZielSLLC_Click() {
    if (const std::optional<ZielArt> art = GewaehlteArt()) {
        const calc::ZielBeschriftung b = calc::ZielBeschriftungFuer(*art);
        m_lblVariableBeschriftung->setText(QString::fromUtf8(b.Bedingung));
        platform::Benennen(m_txtInZielSLLC, m_lblVariableBeschriftung);
        m_lblEinheit->setText(QString::fromUtf8(b.Einheit));
        // Plain Erlang C loses no calls: nothing to compare a lost-call target with.
        if (*art == ZielArt::LostCalls) VergleichFreigeben(false);
    }
    if (m_stand.DoNotChangeZielSLLC) return;
    ErgebnisseLeeren();
    m_txtInZielSLLC->clear();
    ErlangCSchliessenWennEigene();
    // Back with the first valid target typed.
    BerechnenFreigeben(false);
}

void FrmCalcTSR::txtInZielSLLC_KeyUp() {
    ErlangCSchliessenWennEigene();
    const std::optional<bool> frei =
        calc::ZielwertZulaessig(GewaehlteArt(), platform::LiesZahl(m_txtInZielSLLC->text().toStdString()));
    if (frei) BerechnenFreigeben(*frei);
    VergleichFreigeben(false);
    ErgebnisseLeeren();
}

void FrmCalcTSR::ErlangCSchliessenWennEigene() {
    Anwendung& app = m_stand.App();
    if (app.ErgebnisseErlangQuelle == ErlangQuelle::Personal) app.Schliessen(Fenster::ErgebnisseErlang);
}

// --- Commands --------------------------------------------------------------

void FrmCalcTSR::Berechnen() {
    // The main window enables the command whenever its own inputs are numbers,
    // whatever the target box holds: a target that is no number is refused
    // without a word, and nothing changes.
    const std::optional<double> ziel = platform::LiesZahl(m_txtInZielSLLC->text().toStdString());
    if (!ziel) return;
    Anwendung& app = m_stand.App();
    HauptRolle* haupt = app.Haupt();
    if (!haupt || !haupt->Prolog()) return;

    const calc::Personalbedarf r =
        calc::SuchePersonalbedarf(GewaehlteArt(), *ziel, app.Grundparameter, platform::Zahlformat());
    if (r.vergleichMoeglich) VergleichFreigeben(true);
    m_stand.Grenzen = r.grenzen;
    m_stand.Talkanteil = r.Talkanteil;
    m_stand.TSR = r.TSR;
    m_stand.Lost = r.werte.Lost;
    m_stand.P0 = r.werte.P0;

    m_lblOutTSRKap->setText(Q(r.TSRText));
    KennzahlenZeigen(r.texte);

    // A target that cannot be reached before the probability of waiting falls
    // below 1 % is answered with the value reached, selected for correction.
    if (r.writeBack) {
        m_txtInZielSLLC->setText(Q(*r.writeBack));
        platform::FokusZurKorrektur(m_txtInZielSLLC);
    }
}

void FrmCalcTSR::Vergleichen() {
    Anwendung& app = m_stand.App();
    HauptRolle* haupt = app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    m_stand.Lost = 0;
    // The bounds of the last search; the talk share of the base parameters
    // just read, with which the results window shows the count too.
    const calc::PersonalbedarfErlangC e = calc::SuchePersonalbedarfErlangC(
        m_stand.Grenzen, calc::TalkanteilVon(app.Grundparameter), app.Grundparameter, platform::Zahlformat());
    m_stand.TSR = e.TSR;
    m_stand.P0 = e.werte.P0;
    app.ErgebnisseErlang().ErgebnisseErlangZeigen(e.TSR,
             static_cast<const QWidget*>(this), ErlangQuelle::Personal);
}

void FrmCalcTSR::GrafikZeigen() {
    Anwendung& app = m_stand.App();
    HauptRolle* haupt = app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    // The count found by the last search; none once the results are empty.
    const std::int32_t punkt = calc::TSRPunktAus(platform::LiesZahl(m_lblOutTSRKap->text().toStdString()));
    app.LeistungsGrafik().GrafikOeffnen(punkt);
}

}  // namespace telidor::ui
