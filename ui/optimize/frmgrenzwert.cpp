#include "ui/optimize/frmgrenzwert.h"

#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <algorithm>

#include "platform/qtext.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"

namespace telidor::ui {

namespace {

using platform::Beschriftung;

// Geometry in twips. The window's outer height; its controls are laid out in
// the area below the menu bar, which under a window manager's title bar is
// about 2070 twips high.
constexpr int kBreite = 4710;
constexpr int kHoehe = 2850;
constexpr int kZeilen[] = {300, 660, 1020};
constexpr int kWertLinks = 3480;
constexpr int kWertRechts = 4215;  // the right edge of every value box
constexpr int kWertBreite = kWertRechts - kWertLinks;
constexpr int kAusgabeHoehe = 315;
constexpr int kBreitLinks = 3240;  // the total's box above 9999,99, the widest box
constexpr int kTextLinks = 120;
constexpr int kTextBreite = 3060;  // ends left of the widened total box

// The value in red: what the next TSR would lose.
constexpr QRgb kRot = qRgb(255, 0, 0);

using platform::Q;

// Shows a value in the box of row `zeile`, which keeps its right edge and
// starts at its own width (`breit`: the wide one). A text the box cannot hold
// widens it to the left as far as the captions leave room, and beyond that is
// set smaller until it fits: a value is never cut (a loss would lose its
// minus sign).
void WertZeigen(QLabel* feld, int zeile, const QString& text, bool breit) {
    const auto Ab = [&](int links) {
        platform::SetzeGeometrie(feld, links, kZeilen[zeile], kWertRechts - links, kAusgabeHoehe);
    };
    const auto Passt = [feld] {
        return feld->fontMetrics().horizontalAdvance(feld->text()) + std::max(0, feld->indent()) <=
               feld->contentsRect().width();
    };
    feld->setFont(QFont());
    feld->setText(text);
    Ab(breit ? kBreitLinks : kWertLinks);
    if (Passt()) return;
    Ab(kBreitLinks);
    QFont kleiner = feld->font();
    while (!Passt() && kleiner.pointSizeF() > 4) {
        kleiner.setPointSizeF(kleiner.pointSizeF() - 0.5);
        feld->setFont(kleiner);
    }
}

}  // namespace

FrmGrenzwert::FrmGrenzwert(QWidget* eltern) : QMainWindow(eltern) {
    setObjectName(QStringLiteral("frmGrenzwert"));
    setWindowTitle(QStringLiteral("Grenzwerte im Optimum"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    FensterRahmen(this, true);

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Grenzwertflaeche"));
    setCentralWidget(flaeche);

    m_Frame1 = new QGroupBox(flaeche);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    platform::SetzeGeometrie(m_Frame1, 120, 60, 4455, 1440);
    auto Text = [&](const char* name, const QString& text, int zeile) {
        return Beschriftung(m_Frame1, name, text, QRect(kTextLinks, kZeilen[zeile] + 37, kTextBreite, 240));
    };
    m_lblTSRWirt = Text("lblTSRWirt", QString(), 0);
    m_lblDBLetzterTSR =
        platform::Ausgabefeld(m_Frame1, "lblDBLetzterTSR", QRect(kWertLinks, kZeilen[0], kWertBreite, kAusgabeHoehe));
    m_lblTSRUnwirt = Text("lblTSRUnwirt", QString(), 1);
    m_lblDBnaechsterTSR =
        platform::Ausgabefeld(m_Frame1, "lblDBnaechsterTSR", QRect(kWertLinks, kZeilen[1], kWertBreite, kAusgabeHoehe));
    QLabel* insgesamt = Text("conOutTSRKap(1)", QStringLiteral("...im Optimum insgesamt*:"), 2);
    m_lblCCErgebnis =
        platform::Ausgabefeld(m_Frame1, "lblCCErgebnis", QRect(kWertLinks, kZeilen[2], kWertBreite, kAusgabeHoehe));
    platform::Benennen(m_lblCCErgebnis, insgesamt);

    Beschriftung(flaeche, "lblFussnote", QStringLiteral("*) über die Kosten der TSRs"), QRect(180, 1560, 4395, 240));

    FensterUndHilfeMenue(this, hilfethema::GrenzwerteImOptimum);

    platform::SetzeFenstergroesse(this, kBreite, kHoehe);
}

void FrmGrenzwert::Zeigen(const calc::Grenzwerte& g) {
    m_Frame1->setTitle(Q(g.Frame1));
    m_lblTSRWirt->setText(Q(g.lblTSRWirt));
    m_lblTSRUnwirt->setText(Q(g.lblTSRUnwirt));
    platform::Benennen(m_lblDBLetzterTSR, m_lblTSRWirt);
    platform::Benennen(m_lblDBnaechsterTSR, m_lblTSRUnwirt);
    QPalette rot = m_lblDBnaechsterTSR->palette();
    rot.setColor(QPalette::WindowText, QColor(kRot));
    m_lblDBnaechsterTSR->setPalette(rot);
    WertZeigen(m_lblDBLetzterTSR, 0, Q(g.lblDBLetzterTSR), false);
    WertZeigen(m_lblDBnaechsterTSR, 1, Q(g.lblDBnaechsterTSR), false);
    WertZeigen(m_lblCCErgebnis, 2, Q(g.lblCCErgebnis), g.breit);
}

void FrmGrenzwert::Leeren() {
    for (QLabel* l : {m_lblDBLetzterTSR, m_lblDBnaechsterTSR, m_lblTSRWirt, m_lblTSRUnwirt, m_lblCCErgebnis}) l->clear();
}

void FrmGrenzwert::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    emit geschlossen();
}

}  // namespace telidor::ui
