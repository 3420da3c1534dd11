/*
 * Builds the colour picker dialog and the Farbwahl protocol that requests run through.
 * Farbwahl::Anfordern records the request code, opens or reuses the single picker, and runs a
 * local QEventLoop listed in m_wartende. The picker reports the end of a pick once through
 * FrmColor::PickEnde, whichever of OK, "Abbrechen", Escape, the close box or its destruction comes
 * first. Farbwahl::PickEnde stores the outcome and quits every waiting loop. After waking, a
 * request gets the colour only if its code is still the one set last.
 */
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

namespace telidor::ui::grafik {

// Row-major, eight per row like the button grid: entry i belongs to cmdColor(i+1) in row i/8,
// column i%8.
const std::array<std::int32_t, 48> kFarbtafel = {
    16777215, 12632319, 12640511, 12648447, 12648384, 16777152, 16761024, 16761087,  // light
    14737632, 8421631,  8438015,  8454143,  8454016,  16777088, 16744576, 16744703,
    12632256, 255,      33023,    65535,    65280,    16776960, 16711680, 16711935,
    8421504,  192,      16576,    49344,    49152,    12632064, 12582912, 12583104,
    4210752,  128,      16512,    32896,    32768,    8421376,  8388608,  8388736,
    0,        64,       4210816,  16448,    16384,    4210688,  4194304,  4194368,  // dark
};

namespace {

// The face of a colour button; the button clicked last carries a frame in
// black or white, whichever stands out on its colour.
QString Flaeche(std::int32_t wert, bool markiert) {
    const QColor c = graph::AusFarbwert(wert);
    // The weights add up to 1000, so the threshold is 128 on a 0–255 scale: white gives 255000 and
    // a black frame, black gives 0 and a white frame.
    const bool hell = c.red() * 299 + c.green() * 587 + c.blue() * 114 > 128000;
    const QString rahmen = markiert ? QStringLiteral("2px solid %1").arg(hell ? "#000000" : "#ffffff")
                                    : QStringLiteral("1px solid #808080");
    return QStringLiteral("QPushButton { background-color: %1; border: %2; }").arg(c.name(), rahmen);
}

}  // namespace

FrmColor::FrmColor(Farbwahl& protokoll, QWidget* parent) : QDialog(parent), m_protokoll(protokoll) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Farbe"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    FensterRahmen(this, true);
    // Modeless, so the requesting window's local event loop keeps the other windows usable.
    setModal(false);
    // The buttons, placed as designed, reach 2925 of the 3015 twips: the size
    // is that of the client area here, not the outer size.
    platform::SetzeInnengroesse(this, 3060, 3015);

    platform::Beschriftung(this, "Label1", QStringLiteral("Farbe auswählen:"), QRect(120, 120, 1335, 255));
    for (int i = 0; i < 48; ++i) {
        // Example: i = 13 gives row 1, column 5, a button at (1920, 720) twips named cmdColor14.
        const int zeile = i / 8, spalte = i % 8;
        const QByteArray name = QStringLiteral("cmdColor%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        QPushButton* k = platform::Knopf(this, name.constData(), QString(),
                                         QRect(120 + 360 * spalte, 360 + 360 * zeile, 300, 300));
        k->setStyleSheet(Flaeche(kFarbtafel[static_cast<std::size_t>(i)], false));
        // Keeps the colour buttons from becoming the dialog's default button for Enter.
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

// Harmless after an earlier end, since PickEnde reports only once.
FrmColor::~FrmColor() {
    // Destroyed with its parent while a pick is open: the pick ends as
    // cancelled, so that no request waits for ever.
    PickEnde(std::nullopt);
}

void FrmColor::PickEnde(std::optional<std::int32_t> farbe) {
    // close(), reject() and the destructor can all follow one another; only the first call reaches
    // the protocol.
    if (m_beendet) return;
    m_beendet = true;
    m_protokoll.PickEnde(this, farbe);
}

void FrmColor::FarbeGeklickt(int nummer) {
    CurrentColor = kFarbtafel[static_cast<std::size_t>(nummer)];
    // m_markiert is -1 until the first click; otherwise the previous button gets its plain face
    // back.
    if (m_markiert >= 0)
        m_knoepfe[static_cast<std::size_t>(m_markiert)]->setStyleSheet(
            Flaeche(kFarbtafel[static_cast<std::size_t>(m_markiert)], false));
    m_markiert = nummer;
    m_knoepfe[static_cast<std::size_t>(nummer)]->setStyleSheet(Flaeche(CurrentColor, true));
    // OK stays disabled until a colour has been clicked.
    m_cmdOK->setEnabled(true);
}

void FrmColor::cmdOK_Click() { Beenden(CurrentColor); }

void FrmColor::cmdCancel_Click() { Beenden(std::nullopt); }

void FrmColor::Beenden(std::optional<std::int32_t> farbe) {
    // The end is reported before close(), so the closeEvent that follows finds m_beendet set and
    // cannot turn an OK into a cancel.
    PickEnde(farbe);
    close();
}

void FrmColor::closeEvent(QCloseEvent* event) {
    // The close box ends the pick like "Abbrechen".
    PickEnde(std::nullopt);
    QDialog::closeEvent(event);
}

void FrmColor::reject() {
    PickEnde(std::nullopt);
    QDialog::reject();
}

Farbwahl::Farbwahl(Anwendung& app) : m_app(app) {}

// QPointer is null if the picker already went with its parent, and deleting null does nothing.
Farbwahl::~Farbwahl() { delete m_waehler.data(); }

Farbwahl& Farbwahl::Von(Anwendung& app) { return app.Gruppenobjekt<Farbwahl>(); }

void Farbwahl::WartendeBeenden() {
    for (QEventLoop* schleife : m_wartende) schleife->quit();
}

void Farbwahl::PickEnde(const FrmColor* waehler, std::optional<std::int32_t> farbe) {
    // Only the picker that is ending is forgotten, and the next Anfordern creates a new one.
    if (m_waehler == waehler) m_waehler = nullptr;
    // OK keeps its colour; a cancelled pick leaves the last one as it was.
    if (farbe) ChosenColor = *farbe;
    ColorPickerDone = true;
    ColorPickerCancelled = !farbe;
    WartendeBeenden();
}

std::optional<std::int32_t> Farbwahl::Anfordern(Farbanfrage code, int links, int oben) {
    ColorRequest = code;
    // The parent is the main widget; the destructor above deals with a picker made without one.
    if (!m_waehler) m_waehler = new FrmColor(*this, m_app.HauptWidget());
    platform::PlatziereFenster(m_waehler, links, oben);
    m_waehler->show();
    m_waehler->raise();
    m_waehler->activateWindow();
    ColorPickerDone = false;

    QEventLoop schleife;
    // Listed before exec so that PickEnde or Abbrechen can quit it. Example: request A waits,
    // request B sets ColorRequest to its own code, then OK ends the pick; both loops quit, A sees
    // a different code and gets nullopt, and B gets ChosenColor.
    m_wartende.push_back(&schleife);
    // Ends when a pick ends, or when the program ends.
    if (!ColorPickerDone) schleife.exec();
    m_wartende.erase(std::find(m_wartende.begin(), m_wartende.end(), &schleife));

    if (ColorPickerDone && !ColorPickerCancelled && ColorRequest == code) return ChosenColor;
    return std::nullopt;
}

void Farbwahl::Abbrechen() {
    // With a picker open, cancelling goes through its "Abbrechen" path, which also closes it.
    if (m_waehler) {
        m_waehler->cmdCancel_Click();
        return;
    }
    // Requests can still wait after the picker is gone; they are marked cancelled and woken
    // directly.
    if (!m_wartende.empty()) {
        ColorPickerDone = true;
        ColorPickerCancelled = true;
        WartendeBeenden();
    }
}

// These three act on the protocol of the one application object.
std::optional<std::int32_t> FarbeAnfordern(Farbanfrage code, int links, int oben) {
    return Farbwahl::Von(Anwendung::Instanz()).Anfordern(code, links, oben);
}

FrmColor* OffenerFarbwaehler() { return Farbwahl::Von(Anwendung::Instanz()).Offen(); }

void FarbwahlAbbrechen() { Farbwahl::Von(Anwendung::Instanz()).Abbrechen(); }

}  // namespace telidor::ui::grafik
