/*
 * Builds and runs the widget side of a calculation window. A derived window builds its controls
 * and lays out the metrics with Ergebnisrahmen and Kennzahlzeilen. It then calls Einrichten once,
 * which stores the buttons and result boxes, builds the menus and ties each button and its menu
 * entry to the same virtual command. The enabling and clearing methods work on what Einrichten
 * stored, and closeEvent reports the closing once through the signal geschlossen.
 */
#include "ui/app/rechenansicht.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/fensterbausteine.h"

namespace telidor::ui {

// The objectName is read as Latin-1 and the title as UTF-8, so umlauts in a title such as "Plane
// Personalbedarf" windows come through.
Rechenansicht::Rechenansicht(QWidget* parent, const Art& art) : QMainWindow(parent), m_art(art) {
    setObjectName(QLatin1String(art.name));
    setWindowTitle(QString::fromUtf8(art.titel));
    FensterRahmen(this, true);
}

Rechenansicht::~Rechenansicht() { platform::SteuerelementeTrennen(this); }

QWidget* Rechenansicht::Ergebnisrahmen(QWidget* flaeche, const char* name, int oben, int hoehe) {
    auto* rahmen = new QGroupBox(QStringLiteral("Ergebnisse"), flaeche);
    rahmen->setObjectName(QLatin1String(name));
    // Left edge and width are the shared twips constants, so the frames of both windows line up;
    // only their top and height differ.
    platform::SetzeGeometrie(rahmen, kRahmenLinks, oben, kRahmenBreite, hoehe);
    return rahmen;
}

QLabel* Rechenansicht::Ergebniszeile(QWidget* rahmen, const Kennzahllage& lage, int zeile, int captionLinks,
                                     int ausgabeLinks, const char* caption, const QString& text,
                                     const char* ausgabe) {
    // zeile indexes the four row tops unchecked, so it must lie from 0 to 3; every output gets the
    // same width kAusgabeBreite and the layout's common height.
    return platform::Ergebniszeile(
        rahmen, caption, text, captionLinks, ausgabe,
        QRect(ausgabeLinks, lage.zeilenOben[static_cast<std::size_t>(zeile)], kAusgabeBreite, lage.ausgabeHoehe));
}

Rechenansicht::Kennzahlfelder Rechenansicht::Kennzahlzeilen(QWidget* rahmen, const Kennzahllage& lage,
                                                            const char* suffix,
                                                            const calc::KennzahlBeschriftungen& texte) {
    // Control names join a prefix, the metric and the suffix: metric SL with suffix Perf gives
    // conOutSLPerf for the caption and lblOutSLPerf for the output.
    auto Zeile = [&](const char* kennzahl, const char* text, int zeile, int captionLinks, int ausgabeLinks) {
        const QByteArray k = QByteArray(kennzahl) + suffix;
        return Ergebniszeile(rahmen, lage, zeile, captionLinks, ausgabeLinks, ("conOut" + k).constData(),
                             QString::fromUtf8(text), ("lblOut" + k).constData());
    };
    Kennzahlfelder f{};
    // Service level and lost calls take two consecutive rows from linksAb, so linksAb may be at
    // most 2; with 0 they sit in rows 0 and 1, beside occupancy and trunk load.
    f.SL = Zeile("SL", texte.SL, lage.linksAb, kLinksCaption, kLinksAusgabe);
    f.LC = Zeile("LC", texte.LC, lage.linksAb + 1, kLinksCaption, kLinksAusgabe);
    f.OCC = Zeile("OCC", texte.OCC, 0, kRechtsCaption, kRechtsAusgabe);
    f.TKLD = Zeile("TKLD", texte.TKLD, 1, kRechtsCaption, kRechtsAusgabe);
    f.ASA = Zeile("ASA", texte.ASA, 2, lage.asaCaptionLinks, kRechtsAusgabe);
    // P0's caption starts at the left column while its output uses the right column's edge, so
    // this metric spans the bottom row.
    f.P0 = Zeile("P0", texte.P0, 3, kLinksCaption, kRechtsAusgabe);
    return f;
}

void Rechenansicht::Einrichten(QPushButton* berechnen, QPushButton* vergleich, QPushButton* grafik,
                               const Kennzahlfelder& felder, std::initializer_list<QLabel*> weitere) {
    // Einrichten must run before any enabling or clearing method, because those dereference these
    // buttons, boxes and menu entries, which are null until here.
    m_cmdBerechnen = berechnen;
    m_cmdVergleich = vergleich;
    m_cmdGrafik = grafik;
    m_kennzahlen = felder;
    // The six metric boxes come first, then each box of weitere in the given order;
    // ErgebnisseLeeren clears this whole list.
    m_ergebnisse = {felder.SL, felder.LC, felder.OCC, felder.TKLD, felder.ASA, felder.P0};
    m_ergebnisse.insert(m_ergebnisse.end(), weitere);

    // FensterMenue leaves closing to the caller; here it goes through MenueSchliessen, which a
    // derived window may override.
    m_mnuCloseWindow = FensterMenue(this);
    const AusfuehrenEintraege exe = AusfuehrenMenue(this, m_art.berechnungsEintrag);
    m_mnuBerechnen = exe.berechnung;
    m_mnuGrafik = exe.grafik;
    m_mnuVglErlangC = exe.vergleich;
    HilfeMenue(this, m_art.hilfethema);

    // The button and the menu entry of one command call the same virtual method, so a derived
    // window implements each command once. With this as the context, the connections are dropped
    // together with the widget.
    connect(m_cmdBerechnen, &QPushButton::clicked, this, [this] { Berechnen(); });
    connect(m_cmdVergleich, &QPushButton::clicked, this, [this] { Vergleichen(); });
    connect(m_cmdGrafik, &QPushButton::clicked, this, [this] { GrafikZeigen(); });
    connect(m_mnuCloseWindow, &QAction::triggered, this, [this] { MenueSchliessen(); });
    connect(m_mnuBerechnen, &QAction::triggered, this, [this] { Berechnen(); });
    connect(m_mnuGrafik, &QAction::triggered, this, [this] { GrafikZeigen(); });
    connect(m_mnuVglErlangC, &QAction::triggered, this, [this] { Vergleichen(); });

    platform::SetzeFenstergroesse(this, kBreite, kHoehe);
    // Enter in an input box calculates.
    m_cmdBerechnen->setDefault(true);
}

void Rechenansicht::MenueSchliessen() { close(); }

void Rechenansicht::KennzahlenZeigen(const calc::KennzahlTexte& t) {
    m_kennzahlen.SL->setText(QString::fromStdString(t.SL));
    m_kennzahlen.LC->setText(QString::fromStdString(t.LC));
    m_kennzahlen.OCC->setText(QString::fromStdString(t.OCC));
    m_kennzahlen.TKLD->setText(QString::fromStdString(t.TKLD));
    m_kennzahlen.ASA->setText(QString::fromStdString(t.ASA));
    m_kennzahlen.P0->setText(QString::fromStdString(t.P0));
}

void Rechenansicht::ErgebnisseLeeren() {
    for (QLabel* l : m_ergebnisse) l->clear();
}

// Only the button is disabled; the menu entry keeps its state until VergleichFreigeben or
// RechnenFreigeben(false) changes it.
void Rechenansicht::VergleichKnopfSperren() { m_cmdVergleich->setEnabled(false); }

void Rechenansicht::VergleichFreigeben(bool frei) {
    m_cmdVergleich->setEnabled(frei);
    m_mnuVglErlangC->setEnabled(frei);
}

void Rechenansicht::BerechnenFreigeben(bool frei) {
    m_cmdBerechnen->setEnabled(frei);
    m_mnuBerechnen->setEnabled(frei);
}

// With false, the calculation and graph buttons and all three menu entries are disabled, but the
// comparison button is not. With true, the comparison's menu entry stays as it was, so only
// VergleichFreigeben enables it again.
void Rechenansicht::RechnenFreigeben(bool numerisch) {
    BerechnenFreigeben(numerisch);
    m_cmdGrafik->setEnabled(numerisch);
    m_mnuGrafik->setEnabled(numerisch);
    if (!numerisch) m_mnuVglErlangC->setEnabled(false);
}

// The close is always accepted; m_geschlossen makes any later closeEvent emit nothing, so
// listeners run their closing handling once.
void Rechenansicht::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    emit geschlossen();
}

}  // namespace telidor::ui
