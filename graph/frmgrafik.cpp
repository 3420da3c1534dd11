/*
 * Runs the performance graph window. Grafik keeps the graph settings (read from and written to a
 * settings file), the cached curve values and the window, which it creates on the first Oeffnen.
 * FrmGrafik places, in twips, a drawing area, one control row per curve, a clear button and an
 * Erlang C note, and it ties rows and menus to changes of those settings. Each full redraw clears
 * the area, draws the axes, then the Erlang curves and then the Erlost curves, which update the
 * rows' legend colours. Colour requests are counted so that closing during one delays the window's
 * deletion, and GrafikAnschliessen registers Grafik's entry points with the application.
 */
#include "graph/frmgrafik.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "graph/farbwert.h"
#include "graph/frmcolor.h"
#include "graph/kurvenzeile.h"
#include "graph/zeichenflaeche.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/hilfethemen.h"

namespace telidor::graph {

namespace {

using platform::TwipsZuPixelX;
using platform::TwipsZuPixelY;

// The client area at first, and the drawing area in it, in twips.
constexpr int kBreite = 9735;
constexpr int kHoehe = 6255;
// The drawing area starts 120 twips from the left and 1200 from the top of the client area.
constexpr QRect kFlaeche(120, 1200, 9495, 4935);
// The resize rule: the area keeps 120 twips to the right and below and
// follows the client only above these sizes.
constexpr int kRandRechts = 240;    // left and right margins together
// At the first size the rule holds exactly: 9495 + 240 = 9735 and 4935 + 1320 = 6255.
constexpr int kRandUnten = 1320;    // top edge and bottom margin together
// When the client area is no larger than these, the area keeps its previous size in that
// direction.
constexpr int kMindestHoehe = 1380;
constexpr int kMindestBreite = 240;

// Request codes of the colour picker.
constexpr std::int16_t kCodeHintergrund = 9, kCodeKS = 10, kCodeRaster = 11, kCodeSchrift = 12;
// Maps the eight curves to request codes 1 to 8; the areas use 9 to 12. The final return is
// reached only for a value outside the enumeration.
std::int16_t Anfragecode(Kurve k) {
    switch (k) {
        case Kurve::LC: return 1;
        case Kurve::LCErlang: return 2;
        case Kurve::OCC: return 3;
        case Kurve::OCCErlang: return 4;
        case Kurve::P0: return 5;
        case Kurve::P0Erlang: return 6;
        case Kurve::SL: return 7;
        case Kurve::SLErlang: return 8;
    }
    return 7;
}
// True for the codes 1 to 12 that this window uses, so a pending request from elsewhere is not
// cancelled.
bool EigenerCode(std::int16_t code) { return code >= 1 && code <= 12; }

// The rows: the model's curves left, their Erlang C twins right, one row
// every 240 twips.
KurvenzeilenLage Lage(Kurve k) {
    // Enumeration values 0 to 3 go in the left column and 4 to 7 in the right, 240 twips apart.
    // For value 5 the row is an Erlang row at top 360 with its checkbox from x = 3600. The style
    // and width fields open one row below the button and 240 twips to the right of its left edge.
    const int i = static_cast<int>(k);
    const bool erlang = i >= 4;
    const int oben = 120 + 240 * (i % 4);
    KurvenzeilenLage l;
    l.chk = erlang ? QRect(3600, oben, 3015, 255) : QRect(120, oben, 1335, 255);
    l.knopfOben = oben;
    l.farbeLinks = erlang ? 6715 : 1555;
    l.styleLinks = erlang ? 7320 : 2160;
    l.breiteLinks = erlang ? 7920 : 2760;
    l.styleFeld = QPoint(l.styleLinks + 240, oben + 240);
    l.breiteFeld = QPoint(l.breiteLinks + 240, oben + 240);
    return l;
}

}  // namespace

// --- The public object --------------------------------------------------------

Grafik::Grafik(ui::Anwendung& app) : datafiles::GrafikParDaten(datafiles::GrafikParStandard()), m_app(app) {}

// Deletes the window if one is still held.
Grafik::~Grafik() { delete m_fenster.data(); }

FrmGrafik* Grafik::Fenster() const { return m_fenster; }

void Grafik::DateiLesen() {
    // The settings part is replaced as a whole from the file, and an open window's option lists
    // are then selected to match.
    static_cast<datafiles::GrafikParDaten&>(*this) = datafiles::GrafikParLesen();
    if (m_fenster) m_fenster->OptionenAuswaehlen();
}

void Grafik::DateiSchreiben() { datafiles::GrafikParSchreiben(*this); }

void Grafik::InitializeSettings() {
    // Restores the defaults in memory only; the file is written by DateiSchreiben.
    static_cast<datafiles::GrafikParDaten&>(*this) = datafiles::GrafikParStandard();
}

// The TSR point is stored first, because Werte() recomputes the curves when it changes. The file
// is read again, the checkboxes are set and everything is redrawn before the window is shown.
void Grafik::Oeffnen(std::int32_t tsrPunkt) {
    const bool neu = !m_fenster;
    if (neu) m_fenster = new FrmGrafik(*this, m_app.Haupt());
    FrmGrafik* f = m_fenster;
    TSRPunkt = tsrPunkt;
    DateiLesen();
    f->KontrollkaestchenSetzen();
    f->RefreshPicture();
    f->PlotGraphsErlang();
    f->PlotGraphsErlost();
    if (neu) {
        // Centred on the screen the first time it is shown.
        if (const QScreen* s = QGuiApplication::primaryScreen())
            f->move(s->availableGeometry().center() - f->rect().center());
    }
    // A minimised window is restored; in either case it is raised and activated.
    if (f->isMinimized())
        f->showNormal();
    else
        f->show();
    f->raise();
    f->activateWindow();
}

void Grafik::Schliessen() {
    if (m_fenster) m_fenster->close();
}

// Recomputes when nothing is cached, when the TSR point differs or when the base parameters differ
// from those last used. The returned reference holds until the next recomputation.
const LeistungsKurven& Grafik::Werte() {
    const Grundparameter& gp = m_app.Grundparameter;
    if (!m_werte || m_werte->TSRPunkt != TSRPunkt || !GleicheGrundparameter(m_werteFuer, gp)) {
        m_werte = LeistungsKurvenBerechnen(gp, TSRPunkt);
        m_werteFuer = gp;
    }
    return *m_werte;
}

// --- The window ---------------------------------------------------------------

FrmGrafik::FrmGrafik(Grafik& grafik, QWidget* parent) : QMainWindow(parent), m_g(grafik) {
    setObjectName(QStringLiteral("frmGrafik"));
    setWindowTitle(QStringLiteral("Performance Grafik"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    setWindowFlag(Qt::Window);
    // Verbinden connects the widgets Aufbauen creates, so it must come second.
    Aufbauen();
    Verbinden();
    // Load: "Drucken" stays disabled (GrafikMenuesAufbauen); plain drawing.
    m_g.DrawModeIndex = kModusStiftKopieren;
}

FrmGrafik::~FrmGrafik() = default;

void FrmGrafik::Aufbauen() {
    m_menues = GrafikMenuesAufbauen(menuBar());
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("flaeche"));
    setCentralWidget(m_client);
    // The design size is the outer size, frame, title bar and menu bar
    // included; the drawing area follows the client area by the resize rule.
    platform::SetzeAnfangsgroesse(this, kBreite, kHoehe);

    m_picGrafikAusgabe = new Zeichenflaeche(m_client);
    m_picGrafikAusgabe->GeometrieSetzen(
        platform::TwipsRechteck(kFlaeche.x(), kFlaeche.y(), kFlaeche.width(), kFlaeche.height()));

    // One row per curve, stored by the curve's enumeration value, which Zeile(k) then looks up.
    for (Kurve k : kKurven)
        m_zeilen[static_cast<std::size_t>(k)] = new Kurvenzeile(
            m_client, QLatin1String(KurvenSchluessel(k)), QString::fromUtf8(KurvenBeschriftung(k)), Lage(k));
    m_cmdLoeschen = platform::Knopf(m_client, "cmdLoeschen", QStringLiteral("Löschen"), QRect(8640, 120, 975, 975));
    m_cmdLoeschen->setAutoDefault(false);

    m_txtHinweisErlangC = new QPlainTextEdit(m_client);
    m_txtHinweisErlangC->setObjectName(QStringLiteral("txtHinweisErlangC"));
    m_txtHinweisErlangC->setPlainText(QStringLiteral(
        "Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz \nder Anrufer, so dass keine Lost Calls "
        "auftreten können.\n"));
    m_txtHinweisErlangC->setReadOnly(true);
    m_txtHinweisErlangC->setTextInteractionFlags(Qt::NoTextInteraction);
    m_txtHinweisErlangC->setFocusPolicy(Qt::NoFocus);
    m_txtHinweisErlangC->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtHinweisErlangC->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtHinweisErlangC->viewport()->setCursor(Qt::ArrowCursor);
    // A light yellow background with the tooltip text colour. The note stays hidden until the LC
    // Erlang curve is checked.
    QPalette p = m_txtHinweisErlangC->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 128));
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    m_txtHinweisErlangC->setPalette(p);
    platform::SetzeGeometrie(m_txtHinweisErlangC, 3840, 720, 4335, 495);
    m_txtHinweisErlangC->hide();
}

void FrmGrafik::Verbinden() {
    for (Kurve k : kKurven) {
        Kurvenzeile* z = &Zeile(k);
        // Each lambda captures its curve k. Opening a style or width field hides the note first.
        connect(z, &Kurvenzeile::zeichneGeaendert, this, [this, k](bool an) { ZeichneGeaendert(k, an); });
        connect(z, &Kurvenzeile::farbeGeklickt, this, [this, k] { FarbeKurve(k); });
        connect(z, &Kurvenzeile::styleGeklickt, this, [this, k, z] {
            m_txtHinweisErlangC->hide();
            StyleFeldUmschalten(m_zeilen, *z, Darstellung(m_g, k).Style);
        });
        connect(z, &Kurvenzeile::breiteGeklickt, this, [this, k, z] {
            m_txtHinweisErlangC->hide();
            BreiteFeldUmschalten(m_zeilen, *z, Darstellung(m_g, k).Breite);
        });
        // A chosen style or width is written into the curve's settings and everything is redrawn.
        connect(z, &Kurvenzeile::styleGewaehlt, this, [this, k](int style) {
            Mitglieder(m_g, k).Style = static_cast<std::int16_t>(style);
            RefreshGraphs();
        });
        connect(z, &Kurvenzeile::breiteGewaehlt, this, [this, k](int breite) {
            Mitglieder(m_g, k).Breite = static_cast<std::int16_t>(breite);
            RefreshGraphs();
        });
    }
    connect(m_cmdLoeschen, &QPushButton::clicked, this, &FrmGrafik::cmdLoeschen_Click);
    connect(m_picGrafikAusgabe, &Zeichenflaeche::geklickt, this, &FrmGrafik::HideOptionPanels);
    // The client area's resizes and clicks, and clicks on the note, are handled in eventFilter.
    m_client->installEventFilter(this);
    m_txtHinweisErlangC->viewport()->installEventFilter(this);

    const GrafikMenues& m = m_menues;
    // Opening these menus closes any open option field.
    for (QMenu* menue : {m.mnuFenster, m.mnuFarbe, m.mnuHelp})
        connect(menue, &QMenu::aboutToShow, this, &FrmGrafik::HideOptionPanels);
    // The draw mode menu's check mark is updated each time the menu opens.
    connect(m.mnuDrawMode, &QMenu::aboutToShow, this, [this] { DrawModeHaken(m_menues, m_g.DrawModeIndex); });
    connect(m.mnuReset, &QAction::triggered, this, &FrmGrafik::mnuReset_Click);
    connect(m.mnuCloseWindow, &QAction::triggered, this, &QWidget::close);
    connect(m.mnuHGFarbe, &QAction::triggered, this, [this] { FarbeBereich(kCodeHintergrund, &Grafik::ColorHintergrund); });
    connect(m.mnuKSFarbe, &QAction::triggered, this, [this] { FarbeBereich(kCodeKS, &Grafik::ColorKS); });
    connect(m.mnuRasterFarbe, &QAction::triggered, this, [this] { FarbeBereich(kCodeRaster, &Grafik::ColorRaster); });
    connect(m.mnuSchriftFarbe, &QAction::triggered, this,
            [this] { FarbeBereich(kCodeSchrift, &Grafik::ColorSchrift); });
    // The 16 draw mode entries set index k (1 to 16), apply it to the canvas and redraw.
    for (int k = 1; k <= 16; ++k)
        connect(m.mnuDrawModeValue[static_cast<std::size_t>(k - 1)], &QAction::triggered, this, [this, k] {
            m_g.DrawModeIndex = static_cast<std::int16_t>(k);
            m_picGrafikAusgabe->leinwand().ZeichenmodusSetzen(m_g.DrawModeIndex);
            RefreshGraphs();
        });
    connect(m.mnuHelpTopics, &QAction::triggered, this,
            [this] { ui::ShowHelp(this, QLatin1String(ui::hilfethema::GrafikPerformance)); });
    connect(m.mnuAbout, &QAction::triggered, this, [] { ui::UeberTelidorZeigen(); });
}

// --- Drawing -------------------------------------------------------------------

void FrmGrafik::ZeichneKS() {
    // The axis values of the current curves are copied into the settings object before it is
    // passed to the axis drawing.
    const LeistungsKurven& w = m_g.Werte();
    m_g.TSRMax = w.achse.TSRMax;
    m_g.StepLenX = w.achse.StepLenX;
    graph::ZeichneKS(m_picGrafikAusgabe->leinwand(), w, m_g);
    m_picGrafikAusgabe->Zeigen();
}

void FrmGrafik::RefreshPicture() {
    // Clears the canvas and draws only the axes; the curves follow in RefreshGraphs.
    HideOptionPanels();
    m_picGrafikAusgabe->leinwand().Leeren();
    ZeichneKS();
}

// The order matters: the Erlang pass resets Lost and sets TSR, and the Erlost pass then sets both
// again, ending at TSR = TSRMax + StepLenX and Lost = LostPunkt.
void FrmGrafik::RefreshGraphs() {
    RefreshPicture();
    PlotGraphsErlang();
    PlotGraphsErlost();
}

void FrmGrafik::PlotGraphsErlang() {
    const LeistungsKurven& w = m_g.Werte();
    Legende legende;
    // Every entry starts as unchanged, so rows that the plot does not mark keep their current
    // legend.
    legende.fill(Legendenfarbe::Unveraendert);
    m_g.Lost = 0;
    graph::PlotGraphsErlang(m_picGrafikAusgabe->leinwand(), w, m_g, legende);
    m_g.TSR = w.achse.TSRMax + 1;
    LegendeZeigen(legende);
    m_picGrafikAusgabe->Zeigen();
}

void FrmGrafik::PlotGraphsErlost() {
    const LeistungsKurven& w = m_g.Werte();
    Legende legende;
    legende.fill(Legendenfarbe::Unveraendert);
    graph::PlotGraphsErlost(m_picGrafikAusgabe->leinwand(), w, m_g, legende);
    m_g.TSR = w.achse.TSRMax + w.achse.StepLenX;
    m_g.Lost = w.LostPunkt;
    LegendeZeigen(legende);
    m_picGrafikAusgabe->Zeigen();
}

// Kurvenfarbe shows the curve's stored colour value on its row, Normal clears it, and Unveraendert
// leaves the row alone.
void FrmGrafik::LegendeZeigen(const Legende& legende) {
    for (Kurve k : kKurven) {
        switch (legende[static_cast<std::size_t>(k)]) {
            case Legendenfarbe::Unveraendert: break;
            case Legendenfarbe::Kurvenfarbe: Zeile(k).Legende(AusFarbwert(Darstellung(m_g, k).Color)); break;
            case Legendenfarbe::Normal: Zeile(k).Legende(std::nullopt); break;
        }
    }
}

void FrmGrafik::HideOptionPanels() {
    for (Kurvenzeile* z : m_zeilen) z->FelderVerbergen();
    m_txtHinweisErlangC->hide();
}

// Redraws the axes and curves without clearing the canvas; it is used after an area colour
// changes.
void FrmGrafik::KSUndKurven() {
    ZeichneKS();
    PlotGraphsErlang();
    PlotGraphsErlost();
}

// --- Controls --------------------------------------------------------------------

void FrmGrafik::ZeichneGeaendert(Kurve k, bool angehakt) {
    // The flag is stored as 1 or 0 and everything is redrawn; checking LC Erlang also brings up
    // the note.
    Mitglieder(m_g, k).Zeichne = angehakt ? 1 : 0;
    RefreshGraphs();
    // Why that curve lies on the horizontal axis.
    if (k == Kurve::LCErlang && angehakt) {
        m_txtHinweisErlangC->show();
        m_txtHinweisErlangC->raise();
    }
}

void FrmGrafik::KontrollkaestchenSetzen() {
    // Only the stored value 1 counts as checked.
    for (Kurve k : kKurven) Zeile(k).chk->setChecked(Darstellung(m_g, k).Zeichne == 1);
}

void FrmGrafik::OptionenAuswaehlen() {
    for (Kurve k : kKurven) {
        const KurvenDarstellung d = Darstellung(m_g, k);
        Zeile(k).BreiteAuswaehlen(d.Breite);
        Zeile(k).StyleAuswaehlen(d.Style);
    }
}

// Clears the canvas, unchecks every curve and draws the axes, so only the empty axes remain.
void FrmGrafik::cmdLoeschen_Click() {
    m_picGrafikAusgabe->leinwand().Leeren();
    m_picGrafikAusgabe->Zeigen();
    for (Kurve k : kKurven) Zeile(k).chk->setChecked(false);
    ZeichneKS();
}

// The defaults are not written to the file until the window closes.
void FrmGrafik::mnuReset_Click() {
    m_g.InitializeSettings();
    KontrollkaestchenSetzen();
    RefreshGraphs();
}

// m_wartend counts requests around FarbeAnfordern. If the window was closed meanwhile, the last
// request to return deletes it. Otherwise a chosen value is stored through the member pointer, and
// the redraw runs even when the request was cancelled.
void FrmGrafik::FarbeWaehlen(std::int16_t code, std::int32_t Grafik::*member, int links, int oben,
                             void (FrmGrafik::*neuZeichnen)()) {
    ++m_wartend;
    const std::optional<std::int32_t> farbe = FarbeAnfordern(code, links, oben);
    --m_wartend;
    if (m_geschlossen) {
        // Closed while waiting: the request ends as cancelled, and the
        // window, kept until now, goes.
        if (m_wartend == 0) deleteLater();
        return;
    }
    if (farbe) m_g.*member = *farbe;
    (this->*neuZeichnen)();
}

void FrmGrafik::FarbeKurve(Kurve k) {
    HideOptionPanels();
    // The picker is placed from the window's position plus the row's layout: just right of the
    // colour button, level with its top.
    const KurvenzeilenLage& l = Zeile(k).lage;
    std::int32_t Grafik::*member = nullptr;
    switch (k) {
        case Kurve::SL: member = &Grafik::ColorSL; break;
        case Kurve::LC: member = &Grafik::ColorLC; break;
        case Kurve::OCC: member = &Grafik::ColorOCC; break;
        case Kurve::P0: member = &Grafik::ColorP0; break;
        case Kurve::SLErlang: member = &Grafik::ColorSLErlang; break;
        case Kurve::LCErlang: member = &Grafik::ColorLCErlang; break;
        case Kurve::OCCErlang: member = &Grafik::ColorOCCErlang; break;
        case Kurve::P0Erlang: member = &Grafik::ColorP0Erlang; break;
    }
    FarbeWaehlen(Anfragecode(k), member, platform::FensterLinks(this) + l.farbeLinks + l.farbeBreite,
                 platform::FensterOben(this) + l.knopfOben, &FrmGrafik::RefreshGraphs);
}

// Area colours open 1500 units right of the window's left edge and redraw without clearing.
void FrmGrafik::FarbeBereich(std::int16_t code, std::int32_t Grafik::*member) {
    FarbeWaehlen(code, member, platform::FensterLinks(this) + 1500, platform::FensterOben(this),
                 &FrmGrafik::KSUndKurven);
}

// --- Events --------------------------------------------------------------------

void FrmGrafik::GroesseAnpassen() {
    // The area keeps its top left corner and follows the client area in each direction separately.
    // If 240 twips come to 16 pixels, an 800-pixel-wide client gives a 784-pixel-wide area.
    const QSize client = m_client->size();
    QRect r = m_picGrafikAusgabe->geometry();
    r.moveTopLeft(QPoint(TwipsZuPixelX(kFlaeche.x()), TwipsZuPixelY(kFlaeche.y())));
    if (client.height() > TwipsZuPixelY(kMindestHoehe)) r.setHeight(client.height() - TwipsZuPixelY(kRandUnten));
    if (client.width() > TwipsZuPixelX(kMindestBreite)) r.setWidth(client.width() - TwipsZuPixelX(kRandRechts));
    m_picGrafikAusgabe->GeometrieSetzen(r);
    RefreshGraphs();
}

// Client clicks only close the option fields and still pass on. Clicks on the note hide it and are
// consumed.
bool FrmGrafik::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_client) {
        if (event->type() == QEvent::Resize) GroesseAnpassen();
        if (event->type() == QEvent::MouseButtonPress) HideOptionPanels();
    } else if (objekt == m_txtHinweisErlangC->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_txtHinweisErlangC->hide();
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

void FrmGrafik::changeEvent(QEvent* event) {
    // Option fields close when the window loses activation.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) HideOptionPanels();
    QMainWindow::changeEvent(event);
}

// A repeated close does nothing. The first writes the settings and detaches the window from
// Grafik, so the next Oeffnen builds a new one. With a request pending, the window is only hidden,
// and FarbeWaehlen deletes it later.
void FrmGrafik::closeEvent(QCloseEvent* event) {
    // Unload: the settings go to GrafikPar.dat, and the window goes.
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    m_g.DateiSchreiben();
    // Only if Grafik still holds this window.
    if (m_g.m_fenster == this) m_g.m_fenster = nullptr;
    if (m_wartend > 0) {
        // A colour request of this window still waits: it ends as cancelled.
        // The window is destroyed once the request has returned.
        if (EigenerCode(m_g.App().ColorRequest)) FarbwahlAbbrechen();
        hide();
        return;
    }
    deleteLater();
}

// --- Registration -------------------------------------------------------------------

std::shared_ptr<Grafik> GrafikAnschliessen(ui::Anwendung& app) {
    // Each callback holds the shared pointer, so Grafik lives as long as the application keeps
    // them. The flag passed to DateiSchreiben is not used.
    auto g = std::make_shared<Grafik>(app);
    ui::FensterAnschluss a;
    a.GrafikOeffnen = [g](std::int32_t tsrPunkt) { g->Oeffnen(tsrPunkt); };
    a.Schliessen = [g] { g->Schliessen(); };
    a.DateiSchreiben = [g](bool) { g->DateiSchreiben(); };
    a.InitializeSettings = [g] { g->InitializeSettings(); };
    app.Anschliessen(ui::Fenster::Grafik, std::move(a));
    return g;
}

}  // namespace telidor::graph
