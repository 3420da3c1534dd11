/*
 * Builds both result-list windows from one constructor, taking names, title, help topic, design
 * place and size from the layout table for the list kind. Each window holds a fixed header box
 * above a scrolling row box. Fuellen replaces both texts at once, and an event filter on the
 * central area lays the list out again whenever that area is resized. ErgebnisListeFenster keeps
 * at most one window of its kind through a guarded pointer: Zeigen creates and places a window
 * when there is none, and otherwise reuses the open one. The window's geschlossen signal clears
 * the pointer, so the next Zeigen builds a new window.
 */
#include "ui/perf/frmergebnisliste.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/schrift.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;

// Geometry in twips, inside the window's area below the menu.
constexpr int kLinks = 120;
// The explanation, header, list and note all share this width and kLinks, so their edges line up.
constexpr int kBreite = 6615;
constexpr int kErklaerungOben = 90;
constexpr int kErklaerungHoehe = 450;
constexpr int kKopfOben = 600;
constexpr int kKopfHoehe = 330;
constexpr int kListeOben = 960;
constexpr int kHinweisHoehe = 480;

// One list kind's object names, caption, help topic and design rectangle. As a worked example of
// rest for the Erlang C list, an inner height of 3270 gives the list 3270 − 1680 = 1590, its
// design height, and puts the note at 3270 − 615 = 2655, its design top.
struct Bauart {
    const char* fenster;
    const char* titel;
    const char* erklaerung;
    const char* kopf;
    const char* liste;
    const char* hilfethema;
    int links, oben, breite, hoehe;  // design place and size
    int rest;                        // inner height not taken by the list
};

// Both lists open right of the main window, whose frame ends at 5925: they
// stay above it and must not cover it.
const Bauart kAbbrecher{.fenster = "frmErgebnisListe",
                        .titel = "Ergebnisliste",
                        .erklaerung = "lblErklaerung",
                        .kopf = "txtErgebnisHeader",
                        .liste = "txtErgebnisListe",
                        .hilfethema = hilfethema::Ergebnisliste,
                        .links = 6000, .oben = 795, .breite = 6975, .hoehe = 3375,
                        .rest = 1080};
// This list is 600 twips taller than the plain list and also has 600 more in rest, so the extra
// height holds the note.
const Bauart kErlangC{.fenster = "frmErgebnisListeErlang",
                      .titel = "Ergebnisliste Erlang C",
                      .erklaerung = "lblErklaerungErlang",
                      .kopf = "txtErgebnisHeaderErlang",
                      .liste = "txtErgebnisListeErlang",
                      .hilfethema = hilfethema::ErgebnislisteErlangC,
                      .links = 8055, .oben = 795, .breite = 6975, .hoehe = 3975,
                      .rest = 1680};
// The Erlang C note keeps its distance from the bottom edge.
constexpr int kHinweisVonUnten = 615;

// Any kind other than ErlangC gets the plain list's layout.
const Bauart& BauartVon(ListenArt art) { return art == ListenArt::ErlangC ? kErlangC : kAbbrecher; }

// Both boxes are read-only and never wrap, and they use the list font so that the fixed-width rows
// keep their columns. They keep no undo history for the text that each fill replaces.
QPlainTextEdit* Textkasten(QWidget* flaeche, const char* name) {
    auto* t = new QPlainTextEdit(flaeche);
    t->setObjectName(QLatin1String(name));
    t->setReadOnly(true);
    t->setFont(platform::Listenschrift());
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setUndoRedoEnabled(false);
    return t;
}

// The rows as the box shows them: one line per row, no empty line after the
// last.
QString Zeilen(const std::string& zeilen) {
    QString t = QString::fromStdString(zeilen);
    // CR LF becomes LF first, and then only one trailing newline is dropped, so "a\r\nb\r\n"
    // becomes "a\nb".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    return t;
}

}  // namespace

FrmErgebnisListe::FrmErgebnisListe(ListenArt art, QWidget* parent) : QMainWindow(parent), m_art(art) {
    const Bauart& b = BauartVon(art);
    setObjectName(QLatin1String(b.fenster));
    setWindowTitle(QString::fromUtf8(b.titel));
    FensterRahmen(this, false);

    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(m_flaeche);
    QLabel* erklaerung = platform::Beschriftung(
        m_flaeche, b.erklaerung,
        QStringLiteral("Da kein Wert für die Anzahl TSRs eingegeben wurde, werden die Ergebnisse "
                       "für verschiedene Anzahlen TSRs angezeigt:"),
        QRect(kLinks, kErklaerungOben, kBreite, kErklaerungHoehe), Qt::AlignLeft | Qt::AlignVCenter, true);
    m_kopf = Textkasten(m_flaeche, b.kopf);
    // The header shows no scroll bars and keeps its fixed height.
    m_kopf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kopf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetzeGeometrie(m_kopf, kLinks, kKopfOben, kBreite, kKopfHoehe);
    m_liste = Textkasten(m_flaeche, b.liste);
    // The vertical bar is always shown, so the usable width does not change with the number of
    // rows.
    m_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // 1590 is only the design height: from the first resize on, Anordnen sets the height.
    SetzeGeometrie(m_liste, kLinks, kListeOben, kBreite, 1590);
    // The explanation above them is the caption of both boxes.
    platform::Benennen(m_kopf, erklaerung);
    platform::Benennen(m_liste, erklaerung);
    // Only the Erlang C window gets the note. m_hinweis stays null for the plain list, and
    // Anordnen checks for that.
    if (art == ListenArt::ErlangC) m_hinweis = HinweisErlangC(m_flaeche, QRect(kLinks, 2655, kBreite, kHinweisHoehe));

    FensterUndHilfeMenue(this, b.hilfethema);
    // The filter sits on the central area, because rest is measured against its height below the
    // menu, not against the window's height.
    m_flaeche->installEventFilter(this);
    platform::SetzeAnfangsgroesse(this, b.breite, b.hoehe);
}

void FrmErgebnisListe::Fuellen(const std::string& kopf, const std::string& zeilen) {
    m_kopf->setPlainText(QString::fromStdString(kopf));
    m_liste->setPlainText(Zeilen(zeilen));
}

bool FrmErgebnisListe::eventFilter(QObject* objekt, QEvent* event) {
    // The event is always passed on, so the filter never swallows a resize.
    if (objekt == m_flaeche && event->type() == QEvent::Resize) Anordnen();
    return QMainWindow::eventFilter(objekt, event);
}

void FrmErgebnisListe::closeEvent(QCloseEvent* event) {
    // Accepting lets the close go ahead, and the signal lets the owner drop its pointer at once.
    event->accept();
    emit geschlossen();
}

void FrmErgebnisListe::Anordnen() {
    const Bauart& b = BauartVon(m_art);
    // The height is converted to twips so that it can be compared with rest and the other twips
    // constants.
    const int innen = platform::PixelZuTwipsY(m_flaeche->height());
    // Below the rest the list keeps its last height.
    if (innen <= b.rest) return;
    const QRect alt = m_liste->geometry();
    const QRect neu = platform::TwipsRechteck(kLinks, kListeOben, 0, innen - b.rest);
    // Only the top and height come from the twips rectangle, whose width of 0 goes unused. The x
    // position and width stay as they are.
    m_liste->setGeometry(alt.x(), neu.y(), alt.width(), neu.height());
    if (m_hinweis) {
        // The note's top stays 615 twips above the inner bottom, and its x position is kept.
        const int oben = platform::TwipsZuPixelY(innen - kHinweisVonUnten);
        m_hinweis->move(m_hinweis->x(), oben);
    }
}

void ErgebnisListeFenster::Zeigen(const std::string& kopf, const std::string& zeilen) {
    if (!m_fenster) {
        m_fenster = new FrmErgebnisListe(m_art, m_app.HauptWidget());
        // A closed window counts as closed, though deleted only once its
        // closing event has been handled.
        QObject::connect(m_fenster, &FrmErgebnisListe::geschlossen, m_fenster, [this] { m_fenster = nullptr; });
        const Bauart& b = BauartVon(m_art);
        // A window is placed only when it is created, so an open window keeps the place the user
        // gave it.
        platform::PlatziereFenster(m_fenster, b.links, b.oben);
    }
    // The window is filled before it is shown, and then raised and activated so that an open
    // window comes to the front.
    m_fenster->Fuellen(kopf, zeilen);
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

void ErgebnisListeFenster::Schliessen() {
    // Without a window nothing happens. A close goes through closeEvent, whose signal clears
    // m_fenster.
    if (m_fenster) m_fenster->close();
}

}  // namespace telidor::ui
