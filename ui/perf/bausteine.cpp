/*
 * Shared building blocks the performance windows call while building themselves: the window flags
 * and delete-on-close, the pale yellow label background, the boxed Erlang C note, and the two
 * standard menus, whose actions act on the window they are built for.
 */
#include "ui/perf/bausteine.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "ui/main/frmabout.h"
#include "ui/main/hilfethemen.h"

namespace telidor::ui {

void FensterRahmen(QMainWindow* fenster, bool fest) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    // The hint only changes the border the platform draws; the size itself must still be fixed by
    // the caller, as frmOptimize does with setFixedSize.
    if (fest) flags |= Qt::MSWindowsFixedSizeDialogHint;
    fenster->setWindowFlags(flags);
    // Created when shown, destroyed when closed.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
}

void Blassgelb(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 128));
    label->setPalette(p);
    // Without auto-fill a label paints no background of its own, so the Window colour set above
    // would never show.
    label->setAutoFillBackground(true);
}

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

void FensterUndHilfeMenue(QMainWindow* fenster, const char* hilfethema) {
    QMenuBar* leiste = fenster->menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    QMenu* menue = platform::Menue(leiste, "mnuFenster", QStringLiteral("Fenster"));
    QAction* schliessen = platform::Eintrag(menue, "mnuCloseWindow", QStringLiteral("Schließen"),
                                            QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(schliessen, &QAction::triggered, fenster, &QWidget::close);
    QMenu* hilfe = platform::Menue(leiste, "mnuHelp", QStringLiteral("Hilfe"));
    QAction* themen =
        platform::Eintrag(hilfe, "mnuHelpTopics", QStringLiteral("Hilfe Themen"), QKeySequence(Qt::Key_F1));
    // Copied into a QString here, so the lambda below does not hold the caller's char pointer,
    // whose lifetime this function cannot know.
    const QString thema = QLatin1String(hilfethema);
    // The window is the connection's context object, so the connection goes when the window is
    // deleted on close.
    QObject::connect(themen, &QAction::triggered, fenster, [fenster, thema] { ShowHelp(fenster, thema); });
    QAction* about =
        platform::Eintrag(hilfe, "mnuAbout", QStringLiteral("Über Telidor"), QKeySequence(Qt::CTRL | Qt::Key_U));
    QObject::connect(about, &QAction::triggered, fenster, [] { UeberTelidorZeigen(); });
}

}  // namespace telidor::ui
