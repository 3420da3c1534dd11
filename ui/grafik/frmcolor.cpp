#include "ui/grafik/frmcolor.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "graph/farbwert.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"
#include "ui/main/frmhaupt.h"

namespace telidor::graph {

const std::array<std::int32_t, 48> kFarbtafel = {
    16777215, 12632319, 12640511, 12648447, 12648384, 16777152, 16761024, 16761087,  // light
    14737632, 8421631,  8438015,  8454143,  8454016,  16777088, 16744576, 16744703,
    12632256, 255,      33023,    65535,    65280,    16776960, 16711680, 16711935,
    8421504,  192,      16576,    49344,    49152,    12632064, 12582912, 12583104,
    4210752,  128,      16512,    32896,    32768,    8421376,  8388608,  8388736,
    0,        64,       4210816,  16448,    16384,    4210688,  4194304,  4194368,  // dark
};

namespace {

QPointer<FrmColor> g_waehler;
// The requests waiting for the pick to end, innermost last.
std::vector<QEventLoop*> g_wartende;

void WartendeBeenden() {
    for (QEventLoop* schleife : g_wartende) schleife->quit();
}

// The face of a colour button; the button clicked last carries a frame in
// black or white, whichever stands out on its colour.
QString Flaeche(std::int32_t wert, bool markiert) {
    const QColor c = AusFarbwert(wert);
    const bool hell = c.red() * 299 + c.green() * 587 + c.blue() * 114 > 128000;
    const QString rahmen = markiert ? QStringLiteral("2px solid %1").arg(hell ? "#000000" : "#ffffff")
                                    : QStringLiteral("1px solid #808080");
    return QStringLiteral("QPushButton { background-color: %1; border: %2; }").arg(c.name(), rahmen);
}

}  // namespace

FrmColor::FrmColor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Farbe"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    ui::FensterRahmen(this, true);
    setModal(false);
    // The buttons, placed as designed, reach 2925 of the 3015 twips: the size
    // is that of the client area here, not the outer size.
    platform::SetzeInnengroesse(this, 3060, 3015);

    platform::Beschriftung(this, "Label1", QStringLiteral("Farbe auswählen:"), QRect(120, 120, 1335, 255));
    for (int i = 0; i < 48; ++i) {
        const int zeile = i / 8, spalte = i % 8;
        const QByteArray name = QStringLiteral("cmdColor%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        QPushButton* k = platform::Knopf(this, name.constData(), QString(),
                                         QRect(120 + 360 * spalte, 360 + 360 * zeile, 300, 300));
        k->setStyleSheet(Flaeche(kFarbtafel[static_cast<std::size_t>(i)], false));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, i] { FarbeGeklickt(i); });
        m_knoepfe[static_cast<std::size_t>(i)] = k;
    }
    m_cmdOK = platform::Knopf(this, "cmdOK", QStringLiteral("OK"), QRect(120, 2550, 1380, 375));
    QPushButton* abbrechen = platform::Knopf(this, "cmdCancel", QStringLiteral("Abbrechen"), QRect(1560, 2550, 1380, 375));
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmColor::cmdOK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &FrmColor::cmdCancel_Click);
    // Loading: no colour chosen yet.
    m_cmdOK->setEnabled(false);
}

FrmColor::~FrmColor() {
    // Destroyed with its parent while a pick is open: the pick ends as
    // cancelled, so that no request waits for ever.
    PickEnde(true);
}

void FrmColor::PickEnde(bool abgebrochen) {
    if (m_beendet) return;
    m_beendet = true;
    if (g_waehler == this) g_waehler = nullptr;
    ui::Anwendung& app = ui::Anwendung::Instanz();
    app.ColorPickerDone = true;
    app.ColorPickerCancelled = abgebrochen;
    WartendeBeenden();
}

void FrmColor::FarbeGeklickt(int nummer) {
    CurrentColor = kFarbtafel[static_cast<std::size_t>(nummer)];
    if (m_markiert >= 0)
        m_knoepfe[static_cast<std::size_t>(m_markiert)]->setStyleSheet(
            Flaeche(kFarbtafel[static_cast<std::size_t>(m_markiert)], false));
    m_markiert = nummer;
    m_knoepfe[static_cast<std::size_t>(nummer)]->setStyleSheet(Flaeche(CurrentColor, true));
    m_cmdOK->setEnabled(true);
}

void FrmColor::cmdOK_Click() {
    ui::Anwendung::Instanz().ChosenColor = CurrentColor;
    Beenden(false);
}

void FrmColor::cmdCancel_Click() { Beenden(true); }

void FrmColor::Beenden(bool abgebrochen) {
    PickEnde(abgebrochen);
    close();
}

void FrmColor::closeEvent(QCloseEvent* event) {
    // The close box ends the pick like "Abbrechen".
    PickEnde(true);
    QDialog::closeEvent(event);
}

void FrmColor::reject() {
    PickEnde(true);
    QDialog::reject();
}

std::optional<std::int32_t> FarbeAnfordern(ui::Farbanfrage code, int links, int oben) {
    ui::Anwendung& app = ui::Anwendung::Instanz();
    app.ColorRequest = code;
    if (!g_waehler) g_waehler = new FrmColor(app.Haupt());
    platform::PlatziereFenster(g_waehler, links, oben);
    g_waehler->show();
    g_waehler->raise();
    g_waehler->activateWindow();
    app.ColorPickerDone = false;

    QEventLoop schleife;
    g_wartende.push_back(&schleife);
    // Ends when a pick ends, or when the program ends.
    if (!app.ColorPickerDone) schleife.exec();
    g_wartende.erase(std::find(g_wartende.begin(), g_wartende.end(), &schleife));

    if (app.ColorPickerDone && !app.ColorPickerCancelled && app.ColorRequest == code) return app.ChosenColor;
    return std::nullopt;
}

FrmColor* OffenerFarbwaehler() { return g_waehler; }

void FarbwahlAbbrechen() {
    if (g_waehler) {
        g_waehler->cmdCancel_Click();
        return;
    }
    if (!g_wartende.empty()) {
        ui::Anwendung& app = ui::Anwendung::Instanz();
        app.ColorPickerDone = true;
        app.ColorPickerCancelled = true;
        WartendeBeenden();
    }
}

}  // namespace telidor::graph
