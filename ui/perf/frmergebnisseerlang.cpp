/*
 * Builds the Erlang C results window: seven labelled outputs in two columns with the note about
 * lost calls beneath, filled from the texts that ErlangCErgebnisse makes for one count.
 * ErgebnisseErlangFenster keeps at most one window through a guarded pointer and creates it when
 * there is none. On each call it recomputes the values from the application's current base
 * parameters, resets the size, moves the window below the caller and records which window asked.
 * The performance and staffing windows compare that record with their own source and close the
 * results only when they filled them.
 */
#include "ui/perf/frmergebnisseerlang.h"

#include <QCloseEvent>
#include <QLabel>

#include "calc/leistung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"

namespace telidor::ui {

namespace {

// Geometry in twips, inside the window's area below the menu: a left column
// of three rows, a right column of four, the note across the whole width.
constexpr int kBreite = 4710;
// The same size is applied at construction and again at each showing.
constexpr int kHoehe = 2970;
constexpr int kLinksCaption = 120;
constexpr int kLinksAusgabe = 1200;
constexpr int kRechtsCaption = 2010;
constexpr int kRechtsAusgabe = 3660;
constexpr int kAusgabeBreite = 735;
constexpr int kZeilenhoehe = 315;
// Only the right column uses the fourth row.
constexpr int kZeilenOben[4] = {120, 450, 780, 1110};

using platform::Q;

}  // namespace

FrmErgebnisseErlang::FrmErgebnisseErlang(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmErgebnisseErlang"));
    setWindowTitle(QStringLiteral("Ergebnisse Erlang C"));
    FensterRahmen(this, true);
    setCursor(Qt::ArrowCursor);

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    // Places one row's caption and output; the column decides the output's x position.
    auto Zeile = [&](bool rechts, int zeile, const char* caption, const char* text, const char* ausgabe) {
        const int oben = kZeilenOben[zeile];
        // The bottom row's caption runs across the width of both columns.
        const int links = rechts && zeile < 3 ? kRechtsCaption : kLinksCaption;
        return platform::Ergebniszeile(flaeche, caption, QString::fromUtf8(text), links, ausgabe,
                                       QRect(rechts ? kRechtsAusgabe : kLinksAusgabe, oben, kAusgabeBreite, kZeilenhoehe));
    };
    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen;
    m_lblOutTSRErlang = Zeile(false, 0, "conOutTSRErlang", b.TSR, "lblOutTSRErlang");
    m_lblOutSLErlang = Zeile(false, 1, "conOutSLErlang", b.SL, "lblOutSLErlang");
    m_lblOutLCErlang = Zeile(false, 2, "conOutLCErlang", b.LC, "lblOutLCErlang");
    Blassgelb(m_lblOutLCErlang);
    m_lblOutOCCErlang = Zeile(true, 0, "conOutOCCErlang", b.OCC, "lblOutOCCErlang");
    m_lblOutTKLDErlang = Zeile(true, 1, "conOutTKLDErlang", b.TKLD, "lblOutTKLDErlang");
    m_lblOutASAErlang = Zeile(true, 2, "conOutASAErlang", b.ASA, "lblOutASAErlang");
    m_lblOutP0Erlang = Zeile(true, 3, "conOutP0Erlang", b.P0, "lblOutP0Erlang");
    // The note's width is 3660 + 735 − 120 = 4275, from the left caption edge to the right end of
    // the right-hand outputs.
    HinweisErlangC(flaeche, QRect(kLinksCaption, 1530, kRechtsAusgabe + kAusgabeBreite - kLinksCaption, 480));

    FensterUndHilfeMenue(this, hilfethema::ErgebnisseErlangC);
    platform::SetzeFenstergroesse(this, kBreite, kHoehe);
}

void FrmErgebnisseErlang::Anzeigen(const calc::ErlangCTexte& t) {
    m_lblOutTSRErlang->setText(Q(t.TSR));
    m_lblOutSLErlang->setText(Q(t.SL));
    m_lblOutOCCErlang->setText(Q(t.OCC));
    m_lblOutTKLDErlang->setText(Q(t.TKLD));
    m_lblOutASAErlang->setText(Q(t.ASA));
    m_lblOutLCErlang->setText(Q(t.LC));
    m_lblOutP0Erlang->setText(Q(t.P0));
}

void FrmErgebnisseErlang::closeEvent(QCloseEvent* event) {
    event->accept();
    emit geschlossen();
}

void ErgebnisseErlangFenster::ErgebnisseErlangZeigen(std::int32_t N, const QWidget* aufrufer, ErlangQuelle quelle) {
    if (!m_fenster) {
        m_fenster = new FrmErgebnisseErlang(m_app.HauptWidget());
        // A closed window counts as closed, though deleted only once its
        // closing event has been handled.
        QObject::connect(m_fenster, &FrmErgebnisseErlang::geschlossen, m_fenster, [this] { m_fenster = nullptr; });
    }
    // The values are computed again on every call, so a reused window never keeps the values of an
    // earlier count.
    m_fenster->Anzeigen(calc::ErlangCErgebnisse(N, m_app.Grundparameter, platform::Zahlformat()));
    // The height is set each time the window is filled.
    platform::SetzeFenstergroesse(m_fenster, kBreite, kHoehe);
    // Without a caller the window stays where it is.
    if (aufrufer) {
        const QRect rahmen = aufrufer->frameGeometry();
        // For example, a caller whose frame is at (100, 50) and 300 high places this window at
        // (100, 350).
        m_fenster->move(rahmen.left(), rahmen.top() + rahmen.height());
    }
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
    // The source is recorded on every call, so a later call from the other window takes over the
    // record.
    m_app.ErgebnisseErlangQuelle = quelle;
}

void ErgebnisseErlangFenster::Schliessen() {
    // A close goes through closeEvent, whose signal clears m_fenster.
    if (m_fenster) m_fenster->close();
}

}  // namespace telidor::ui
