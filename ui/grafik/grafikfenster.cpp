#include "ui/grafik/grafikfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "graph/farbwert.h"
#include "graph/leinwand.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/zeichenflaeche.h"
#include "ui/main/frmabout.h"
#include "ui/main/hilfethemen.h"

namespace telidor::graph {

namespace {

using platform::TwipsZuPixelX;
using platform::TwipsZuPixelY;

// The window's design size (its outer size), and the drawing area in its
// client area, in twips.
constexpr int kBreite = 9735;
constexpr int kHoehe = 6255;
constexpr QRect kFlaeche(120, 1200, 9495, 4935);
// The resize rule: the area keeps 120 twips to the right and below and
// follows the client only above these sizes.
constexpr int kRandRechts = 240;    // left and right margins together
constexpr int kRandUnten = 1320;    // top edge and bottom margin together
constexpr int kMindestHoehe = 1380;
constexpr int kMindestBreite = 240;
// The smallest client area: the rows' controls and "Löschen" (whose right
// edge is the rightmost, at 9615) whole, and a drawing area high enough for
// the count labels below the axis and for the option panels that open over
// it.
constexpr int kKleinsteBreite = 9675;
constexpr int kKleinsteFlaecheHoehe = 3300;

}  // namespace

GrafikFenster::GrafikFenster(QWidget* parent, const Grafikfensterart& art, Bereichseinstellungen einstellungen,
                             Anfragecodes codes)
    : QMainWindow(parent), m_art(art), m_e(einstellungen), m_codes(codes) {
    setObjectName(QLatin1String(art.objektname));
    setWindowTitle(QString::fromUtf8(art.titel));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    setWindowFlags(ui::Rahmenart(false) | Qt::WindowMinMaxButtonsHint);

    m_menues = GrafikMenuesAufbauen(menuBar());
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("flaeche"));
    m_client->setMinimumSize(TwipsZuPixelX(kKleinsteBreite), TwipsZuPixelY(kKleinsteFlaecheHoehe + kRandUnten));
    setCentralWidget(m_client);
    // The design size is the outer size, frame, title bar and menu bar
    // included; the drawing area follows the client area by the resize rule.
    platform::SetzeAnfangsgroesse(this, kBreite, kHoehe);

    m_picGrafikAusgabe = new Zeichenflaeche(m_client);
    m_picGrafikAusgabe->GeometrieSetzen(
        platform::TwipsRechteck(kFlaeche.x(), kFlaeche.y(), kFlaeche.width(), kFlaeche.height()));
    m_cmdLoeschen = platform::Knopf(m_client, "cmdLoeschen", QStringLiteral("Löschen"), QRect(8640, 120, 975, 975));
    m_cmdLoeschen->setAutoDefault(false);
    // Load: plain drawing.
    m_e.DrawModeIndex = kModusStiftKopieren;
}

GrafikFenster::~GrafikFenster() {
    // The children go after this part of the window: no event of theirs may
    // reach the redraw any more.
    m_client->removeEventFilter(this);
}

Kurvenzeile& GrafikFenster::ZeileAnlegen(const QString& schluessel, const QString& beschriftung,
                                         const KurvenzeilenLage& lage) {
    m_zeilen.push_back(new Kurvenzeile(m_client, schluessel, beschriftung, lage));
    return *m_zeilen.back();
}

void GrafikFenster::Verbinden() {
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        Kurvenzeile* z = m_zeilen[i];
        connect(z, &Kurvenzeile::zeichneGeaendert, this, [this, i](bool an) { ZeichneGeaendert(i, an); });
        connect(z, &Kurvenzeile::farbeGeklickt, this, [this, i] { FarbeKurve(i); });
        connect(z, &Kurvenzeile::styleGeklickt, this, [this, i, z] {
            FeldWirdGeoeffnet();
            StyleFeldUmschalten(m_zeilen, *z, Mitglieder(i).Style);
        });
        connect(z, &Kurvenzeile::breiteGeklickt, this, [this, i, z] {
            FeldWirdGeoeffnet();
            BreiteFeldUmschalten(m_zeilen, *z, Mitglieder(i).Breite);
        });
        connect(z, &Kurvenzeile::styleGewaehlt, this, [this, i](int style) {
            Mitglieder(i).Style = static_cast<std::int16_t>(style);
            RefreshGraphs();
        });
        connect(z, &Kurvenzeile::breiteGewaehlt, this, [this, i](int breite) {
            Mitglieder(i).Breite = static_cast<std::int16_t>(breite);
            RefreshGraphs();
        });
    }
    connect(m_cmdLoeschen, &QPushButton::clicked, this, &GrafikFenster::cmdLoeschen_Click);
    connect(m_picGrafikAusgabe, &Zeichenflaeche::geklickt, this, &GrafikFenster::HideOptionPanels);
    m_client->installEventFilter(this);

    const GrafikMenues& m = m_menues;
    for (QMenu* menue : {m.mnuFenster, m.mnuFarbe, m.mnuHelp})
        connect(menue, &QMenu::aboutToShow, this, &GrafikFenster::HideOptionPanels);
    connect(m.mnuDrawMode, &QMenu::aboutToShow, this, [this] { DrawModeHaken(m_menues, m_e.DrawModeIndex); });
    connect(m.mnuReset, &QAction::triggered, this, &GrafikFenster::mnuReset_Click);
    connect(m.mnuCloseWindow, &QAction::triggered, this, &QWidget::close);
    connect(m.mnuPrint, &QAction::triggered, this, &GrafikFenster::mnuPrint_Click);
    connect(m.mnuBildSpeichern, &QAction::triggered, this, &GrafikFenster::mnuBildSpeichern_Click);
    connect(m.mnuHGFarbe, &QAction::triggered, this,
            [this] { FarbeBereich(m_codes.Hintergrund, m_e.ColorHintergrund); });
    connect(m.mnuKSFarbe, &QAction::triggered, this, [this] { FarbeBereich(m_codes.KS, m_e.ColorKS); });
    connect(m.mnuRasterFarbe, &QAction::triggered, this, [this] { FarbeBereich(m_codes.Raster, m_e.ColorRaster); });
    connect(m.mnuSchriftFarbe, &QAction::triggered, this, [this] { FarbeBereich(m_codes.Schrift, m_e.ColorSchrift); });
    for (int k = 1; k <= 16; ++k)
        connect(m.mnuDrawModeValue[static_cast<std::size_t>(k - 1)], &QAction::triggered, this, [this, k] {
            m_e.DrawModeIndex = static_cast<std::int16_t>(k);
            m_picGrafikAusgabe->leinwand().ZeichenmodusSetzen(m_e.DrawModeIndex);
            RefreshGraphs();
        });
    connect(m.mnuHelpTopics, &QAction::triggered, this,
            [this] { ui::ShowHelp(this, QLatin1String(m_art.hilfethema)); });
    connect(m.mnuAbout, &QAction::triggered, this, [] { ui::UeberTelidorZeigen(); });
}

// --- Drawing -------------------------------------------------------------------

void GrafikFenster::RefreshPicture() {
    HideOptionPanels();
    m_picGrafikAusgabe->leinwand().Leeren();
    ZeichneKS();
}

void GrafikFenster::RefreshGraphs() {
    RefreshPicture();
    PlotGraphsAlle();
}

void GrafikFenster::HideOptionPanels() {
    for (Kurvenzeile* z : m_zeilen) z->FelderVerbergen();
}

void GrafikFenster::LegendeZeigen(std::span<const Legendenfarbe> legende) {
    for (std::size_t i = 0; i < legende.size() && i < m_zeilen.size(); ++i) {
        switch (legende[i]) {
            case Legendenfarbe::Unveraendert: break;
            case Legendenfarbe::Kurvenfarbe: m_zeilen[i]->Legende(AusFarbwert(Mitglieder(i).Color)); break;
            case Legendenfarbe::Normal: m_zeilen[i]->Legende(std::nullopt); break;
        }
    }
}

// --- Controls --------------------------------------------------------------------

void GrafikFenster::ZeichneGeaendert(std::size_t zeile, bool angehakt) {
    Mitglieder(zeile).Zeichne = angehakt ? 1 : 0;
    RefreshGraphs();
}

void GrafikFenster::KontrollkaestchenSetzen() {
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) m_zeilen[i]->chk->setChecked(Mitglieder(i).Zeichne == 1);
}

void GrafikFenster::cmdLoeschen_Click() {
    m_picGrafikAusgabe->leinwand().Leeren();
    m_picGrafikAusgabe->Zeigen();
    for (Kurvenzeile* z : m_zeilen) z->chk->setChecked(false);
    ZeichneKS();
}

void GrafikFenster::mnuPrint_Click() {
    HideOptionPanels();
    DruckenDialog(this, BerichtZeichnung(), m_picGrafikAusgabe->size());
}

void GrafikFenster::mnuBildSpeichern_Click() {
    HideOptionPanels();
    BildSpeichernDialog(this, BerichtZeichnung(), m_picGrafikAusgabe->size());
}

void GrafikFenster::FarbeWaehlen(std::int16_t code, std::int32_t& ziel, int links, int oben, bool vollstaendig) {
    ++m_wartend;
    const std::optional<std::int32_t> farbe = FarbeAnfordern(code, links, oben);
    --m_wartend;
    if (m_geschlossen) {
        // Closed while waiting: the request ends as cancelled, and the
        // window, kept until now, goes.
        if (m_wartend == 0) deleteLater();
        return;
    }
    if (farbe) ziel = *farbe;
    if (vollstaendig) {
        RefreshGraphs();
    } else {
        ZeichneKS();
        PlotGraphsAlle();
    }
}

void GrafikFenster::FarbeKurve(std::size_t zeile) {
    HideOptionPanels();
    const KurvenzeilenLage& l = m_zeilen[zeile]->lage;
    FarbeWaehlen(Anfragecode(zeile), Mitglieder(zeile).Color,
                 platform::FensterLinks(this) + l.farbeLinks + l.farbeBreite, platform::FensterOben(this) + l.knopfOben,
                 true);
}

void GrafikFenster::FarbeBereich(std::int16_t code, std::int32_t& ziel) {
    FarbeWaehlen(code, ziel, platform::FensterLinks(this) + 1500, platform::FensterOben(this), false);
}

// --- Events --------------------------------------------------------------------

void GrafikFenster::GroesseAnpassen() {
    const QSize client = m_client->size();
    QRect r = m_picGrafikAusgabe->geometry();
    r.moveTopLeft(QPoint(TwipsZuPixelX(kFlaeche.x()), TwipsZuPixelY(kFlaeche.y())));
    if (client.height() > TwipsZuPixelY(kMindestHoehe)) r.setHeight(client.height() - TwipsZuPixelY(kRandUnten));
    if (client.width() > TwipsZuPixelX(kMindestBreite)) r.setWidth(client.width() - TwipsZuPixelX(kRandRechts));
    m_picGrafikAusgabe->GeometrieSetzen(r);
    RefreshGraphs();
}

bool GrafikFenster::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_client) {
        if (event->type() == QEvent::Resize) GroesseAnpassen();
        if (event->type() == QEvent::MouseButtonPress) HideOptionPanels();
    }
    return QMainWindow::eventFilter(objekt, event);
}

void GrafikFenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) HideOptionPanels();
    QMainWindow::changeEvent(event);
}

void GrafikFenster::closeEvent(QCloseEvent* event) {
    // Unload: the settings go to the window's file, and the window goes.
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    Entladen();
    if (m_wartend > 0) {
        // A colour request of this window still waits: it ends as cancelled.
        // The window is destroyed once the request has returned.
        const std::int16_t code = ui::Anwendung::Instanz().ColorRequest;
        if (code >= m_codes.von && code <= m_codes.bis) FarbwahlAbbrechen();
        hide();
        return;
    }
    deleteLater();
}

void GrafikfensterZeigen(QWidget* f, bool neu) {
    if (neu) {
        // Centred on the screen the first time it is shown. It stays above
        // the main window, so where that would cover the main window's frame
        // (a low screen) it opens below that frame, or else right of it, as
        // far as the screen has room.
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect bild = s->availableGeometry();
            QRect aussen(QPoint(), QSize(TwipsZuPixelX(kBreite), TwipsZuPixelY(kHoehe)));
            aussen.moveCenter(bild.center());
            if (const QWidget* haupt = f->parentWidget(); haupt && aussen.intersects(haupt->frameGeometry())) {
                const QRect h = haupt->frameGeometry();
                QRect darunter = aussen, daneben = aussen;
                darunter.moveTop(h.bottom() + 1 + TwipsZuPixelY(75));
                daneben.moveLeft(h.right() + 1 + TwipsZuPixelX(75));
                if (bild.contains(darunter))
                    aussen = darunter;
                else if (bild.contains(daneben))
                    aussen = daneben;
            }
            f->move(aussen.topLeft());
        }
    }
    if (f->isMinimized())
        f->showNormal();
    else
        f->show();
    f->raise();
    f->activateWindow();
}

}  // namespace telidor::graph
