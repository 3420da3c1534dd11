/*
 * Building blocks shared by the program's windows: frame flags with delete-on-close, a pale yellow
 * Erlang C note placed in twips, and the menus several windows repeat. Each menu helper works on
 * the window's own menu bar and creates its menus and entries through the platform helpers.
 * FensterUndHilfeMenue wires the Fenster menu's entry to close the window and adds the help menu.
 * AusfuehrenMenue returns its three entries unconnected, for the caller to wire.
 */
#include "ui/app/fensterbausteine.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/app/hilfethemen.h"

namespace telidor::ui {

// The customize hint shows only the listed title-bar parts: title, system menu and close button,
// with no minimise or maximise buttons. Passing fest adds the Windows hint that blocks resizing.
Qt::WindowFlags Rahmenart(bool fest) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (fest) flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void FensterRahmen(QWidget* fenster, bool fest) {
    fenster->setWindowFlags(Rahmenart(fest));
    // With WA_DeleteOnClose, Qt destroys the widget when it is closed, so showing the window again
    // needs a new widget.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
}

void Blassgelb(QLabel* label) {
    QPalette p = label->palette();
    // Only the Window colour changes. autoFillBackground makes the label paint that colour, which
    // it would not draw otherwise.
    p.setColor(QPalette::Window, QColor(255, 255, 128));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

// The label is parented to flaeche, which owns it. Its object name lets code and tests find it.
QLabel* HinweisErlangC(QWidget* flaeche, QRect twips) {
    auto* l = new QLabel(QStringLiteral("Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz der Anrufer, "
                                        "so dass keine Lost Calls auftreten können."),
                         flaeche);
    l->setObjectName(QStringLiteral("lblHinweisErlangC"));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setMargin(3);
    Blassgelb(l);
    platform::SetzeGeometrie(l, twips.x(), twips.y(), twips.width(), twips.height());
    return l;
}

namespace {

QMenuBar* Leiste(QMainWindow* fenster) {
    QMenuBar* leiste = fenster->menuBar();
    // QMainWindow::menuBar creates the bar on its first call and returns the same bar afterwards,
    // so all the helpers add to one bar.
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    return leiste;
}

}  // namespace

QAction* FensterMenue(QMainWindow* fenster) {
    QMenu* menue = platform::Menue(Leiste(fenster), "mnuFenster", QStringLiteral("Fenster"));
    // Returns the Schließen entry (Ctrl+S) without a connection; FensterUndHilfeMenue connects it
    // to close.
    return platform::Eintrag(menue, "mnuCloseWindow", QStringLiteral("Schließen"), QKeySequence(Qt::CTRL | Qt::Key_S));
}

void HilfeMenue(QMainWindow* fenster, const char* hilfethema) {
    QMenu* hilfe = platform::Menue(Leiste(fenster), "mnuHelp", QStringLiteral("Hilfe"));
    QAction* themen =
        platform::Eintrag(hilfe, "mnuHelpTopics", QStringLiteral("Hilfe Themen"), QKeySequence(Qt::Key_F1));
    // Copies the topic into a QString so the lambda owns it and does not depend on the caller's
    // pointer.
    const QString thema = QLatin1String(hilfethema);
    // The window is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(themen, &QAction::triggered, fenster, [fenster, thema] { ShowHelp(fenster, thema); });
    QAction* about =
        platform::Eintrag(hilfe, "mnuAbout", QStringLiteral("Über Telidor"), QKeySequence(Qt::CTRL | Qt::Key_U));
    QObject::connect(about, &QAction::triggered, fenster, [] { UeberTelidorZeigen(); });
}

void FensterUndHilfeMenue(QMainWindow* fenster, const char* hilfethema) {
    QObject::connect(FensterMenue(fenster), &QAction::triggered, fenster, &QWidget::close);
    HilfeMenue(fenster, hilfethema);
}

AusfuehrenEintraege AusfuehrenMenue(QMainWindow* fenster, const char* berechnung) {
    using platform::Eintrag;
    QMenu* exe = platform::Menue(Leiste(fenster), "mnuExe", QStringLiteral("Ausführen"));
    AusfuehrenEintraege e;
    // berechnung is the calculation entry's object name, which the caller chooses; the other two
    // entries' names are fixed.
    e.berechnung = Eintrag(exe, berechnung, QStringLiteral("Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_B));
    e.grafik = Eintrag(exe, "mnuGrafik", QStringLiteral("Performance Grafik zeichnen"),
                       QKeySequence(Qt::CTRL | Qt::Key_G));
    e.vergleich =
        Eintrag(exe, "mnuVglErlangC", QStringLiteral("Erlang C Vergleich"), QKeySequence(Qt::CTRL | Qt::Key_V));
    return e;
}

}  // namespace telidor::ui
