#include "ui/grafik/grafikfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "graph/farbwert.h"
#include "graph/leinwand.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/zeichenflaeche.h"

namespace telidor::ui::grafik {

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

GrafikFenster::GrafikFenster(QWidget* parent, const Grafikfensterart& art, Grafikeinstellungen einstellungen)
    : QMainWindow(parent), m_art(art), m_e(einstellungen) {
    setObjectName(QLatin1String(art.objektname));
    setWindowTitle(QString::fromUtf8(art.titel));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    setWindowFlags(Rahmenart(false) | Qt::WindowMinMaxButtonsHint);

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
    m_e.bereich.DrawModeIndex = graph::kModusStiftKopieren;
}

GrafikFenster::~GrafikFenster() {
    // The children go after this part of the window: no event of theirs may
    // reach the redraw any more.
    m_client->removeEventFilter(this);
}

void GrafikFenster::ZeileAnlegen(const QString& schluessel, const QString& beschriftung, const KurvenzeilenLage& lage,
                                 Farbanfrage code) {
    m_zeilen.push_back(new Kurvenzeile(m_client, schluessel, beschriftung, lage));
    m_kurvencodes.push_back(code);
}

void GrafikFenster::Verbinden() {
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        Kurvenzeile* z = m_zeilen[i];
        connect(z, &Kurvenzeile::zeichneGeaendert, this, [this, i](bool an) { ZeichneGeaendert(i, an); });
        connect(z, &Kurvenzeile::farbeGeklickt, this, [this, i] { FarbeKurve(i); });
        connect(z, &Kurvenzeile::styleGeklickt, this, [this, i, z] {
            FeldWirdGeoeffnet();
            z->StyleFeldUmschalten(m_zeilen, m_e.kurven[i].Style);
        });
        connect(z, &Kurvenzeile::breiteGeklickt, this, [this, i, z] {
            FeldWirdGeoeffnet();
            z->BreiteFeldUmschalten(m_zeilen, m_e.kurven[i].Breite);
        });
        connect(z, &Kurvenzeile::styleGewaehlt, this, [this, i](int style) {
            m_e.kurven[i].Style = static_cast<std::int16_t>(style);
            RefreshGraphs();
        });
        connect(z, &Kurvenzeile::breiteGewaehlt, this, [this, i](int breite) {
            m_e.kurven[i].Breite = static_cast<std::int16_t>(breite);
            RefreshGraphs();
        });
    }
    connect(m_cmdLoeschen, &QPushButton::clicked, this, &GrafikFenster::cmdLoeschen_Click);
    connect(m_picGrafikAusgabe, &Zeichenflaeche::geklickt, this, &GrafikFenster::HideOptionPanels);
    m_client->installEventFilter(this);

    const GrafikMenues& m = m_menues;
    for (QMenu* menue : {m.mnuFenster, m.mnuFarbe, m.mnuHelp})
        connect(menue, &QMenu::aboutToShow, this, &GrafikFenster::HideOptionPanels);
    connect(m.mnuDrawMode, &QMenu::aboutToShow, this, [this] { DrawModeHaken(m_menues, m_e.bereich.DrawModeIndex); });
    connect(m.mnuReset, &QAction::triggered, this, &GrafikFenster::mnuReset_Click);
    connect(m.mnuCloseWindow, &QAction::triggered, this, &QWidget::close);
    connect(m.mnuPrint, &QAction::triggered, this, &GrafikFenster::mnuPrint_Click);
    connect(m.mnuBildSpeichern, &QAction::triggered, this, &GrafikFenster::mnuBildSpeichern_Click);
    datafiles::GrafikBereich& b = m_e.bereich;
    connect(m.mnuHGFarbe, &QAction::triggered, this,
            [this, &b] { FarbeBereich(m_art.Hintergrund, b.ColorHintergrund); });
    connect(m.mnuKSFarbe, &QAction::triggered, this, [this, &b] { FarbeBereich(m_art.KS, b.ColorKS); });
    connect(m.mnuRasterFarbe, &QAction::triggered, this, [this, &b] { FarbeBereich(m_art.Raster, b.ColorRaster); });
    connect(m.mnuSchriftFarbe, &QAction::triggered, this, [this, &b] { FarbeBereich(m_art.Schrift, b.ColorSchrift); });
    for (int k = 1; k <= 16; ++k)
        connect(m.mnuDrawModeValue[static_cast<std::size_t>(k - 1)], &QAction::triggered, this, [this, k] {
            m_e.bereich.DrawModeIndex = static_cast<std::int16_t>(k);
            m_picGrafikAusgabe->leinwand().ZeichenmodusSetzen(m_e.bereich.DrawModeIndex);
            RefreshGraphs();
        });
    connect(m.mnuHelpTopics, &QAction::triggered, this, [this] { ShowHelp(this, QLatin1String(m_art.hilfethema)); });
    connect(m.mnuAbout, &QAction::triggered, this, [] { UeberTelidorZeigen(); });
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

void GrafikFenster::LegendeZeigen(std::span<const graph::Legendenfarbe> legende) {
    for (std::size_t i = 0; i < legende.size() && i < m_zeilen.size(); ++i) {
        switch (legende[i]) {
            case graph::Legendenfarbe::Unveraendert: break;
            case graph::Legendenfarbe::Kurvenfarbe:
                m_zeilen[i]->Legende(graph::AusFarbwert(m_e.kurven[i].Color));
                break;
            case graph::Legendenfarbe::Normal: m_zeilen[i]->Legende(std::nullopt); break;
        }
    }
}

// --- Controls --------------------------------------------------------------------

void GrafikFenster::ZeichneGeaendert(std::size_t zeile, bool angehakt) {
    m_e.kurven[zeile].Zeichne = angehakt ? 1 : 0;
    RefreshGraphs();
}

void GrafikFenster::KontrollkaestchenSetzen() {
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) m_zeilen[i]->Anhaken(m_e.kurven[i].Zeichne == 1);
}

void GrafikFenster::OptionenAuswaehlen() {
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        m_zeilen[i]->BreiteAuswaehlen(m_e.kurven[i].Breite);
        m_zeilen[i]->StyleAuswaehlen(m_e.kurven[i].Style);
    }
}

void GrafikFenster::cmdLoeschen_Click() {
    m_picGrafikAusgabe->leinwand().Leeren();
    m_picGrafikAusgabe->Zeigen();
    for (Kurvenzeile* z : m_zeilen) z->Anhaken(false);
    ZeichneKS();
}

void GrafikFenster::mnuReset_Click() {
    m_e.aussehen.InitializeSettings();
    KontrollkaestchenSetzen();
    RefreshGraphs();
}

void GrafikFenster::mnuPrint_Click() {
    HideOptionPanels();
    DruckenDialog(this, BerichtZeichnung(), m_picGrafikAusgabe->size());
}

void GrafikFenster::mnuBildSpeichern_Click() {
    HideOptionPanels();
    BildSpeichernDialog(this, BerichtZeichnung(), m_picGrafikAusgabe->size());
}

void GrafikFenster::FarbeWaehlen(Farbanfrage code, std::int32_t& ziel, int links, int oben, bool vollstaendig) {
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
    FarbeWaehlen(m_kurvencodes[zeile], m_e.kurven[zeile].Color,
                 platform::FensterLinks(this) + l.farbeLinks + l.farbeBreite, platform::FensterOben(this) + l.knopfOben,
                 true);
}

void GrafikFenster::FarbeBereich(Farbanfrage code, std::int32_t& ziel) {
    FarbeWaehlen(code, ziel, platform::FensterLinks(this) + 1500, platform::FensterOben(this), false);
}

bool GrafikFenster::EigeneAnfrage(Farbanfrage code) const {
    for (Farbanfrage c : {m_art.Hintergrund, m_art.KS, m_art.Raster, m_art.Schrift})
        if (c == code) return true;
    return std::find(m_kurvencodes.begin(), m_kurvencodes.end(), code) != m_kurvencodes.end();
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
    emit geschlossen();
    if (m_wartend > 0) {
        // A colour request of this window still waits: it ends as cancelled,
        // unless the picker has meanwhile taken a request of another window.
        // The window is destroyed once the request has returned.
        if (EigeneAnfrage(Farbwahl::Von(Anwendung::Instanz()).ColorRequest)) FarbwahlAbbrechen();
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

}  // namespace telidor::ui::grafik
