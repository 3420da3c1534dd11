// Saves pictures of the shell's windows as PNG files into a folder, for
// looking at captions and layout:  gui_bildschirmfotos FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/hilfe.h"
#include "platform/hilfeviewer/hilfefenster.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/frmsplash.h"

using namespace telidor;

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    platform::OberflaecheEinrichten();
    platform::SetzeRegion("de_DE");
    // The target folder is the first argument, or else the current directory; mkpath also creates
    // any missing parent folders.
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(ziel);
    QTemporaryDir daten;
    // The working directory moves into a temporary folder, so anything written relative to it
    // lands there and is removed when daten is destroyed.
    QDir::setCurrent(daten.path());

    auto Foto = [&](QWidget* w, const char* name) {
        // The short wait lets pending paint and layout events run before the widget is grabbed.
        QTest::qWait(50);
        w->grab().save(ziel + QLatin1Char('/') + QLatin1String(name));
    };

    ui::Anwendung app;
    ui::FensterAnschliessen(app);
    ui::FrmSplash* splash = ui::StartfensterZeigen(app);
    Foto(splash, "frmSplash.png");

    // This runs the splash window's timer handler at once rather than waiting for its timer; the
    // main window is fetched only after it.
    splash->TimerHaupt_Timer();
    ui::FrmHaupt* haupt = app.Haupt();
    Foto(haupt, "frmHaupt.png");

    // Each pair is a line edit's objectName in the main window and the text put into it.
    const char* werte[][2] = {{"txtInAnzahl", "350"},        {"txtInTalktime", "180"}, {"txtInWrapup", "30"},
                              {"txtInSLO", "20"},            {"txtInSofortaufleger", "5"},
                              {"txtInATA", "120"},           {"txtRetryProb", "40"}};
    for (const auto& w : werte)
        haupt->findChild<QLineEdit*>(QLatin1String(w[0]))->setText(QString::fromUtf8(w[1]));
    haupt->activateWindow();
    (void)QTest::qWaitForWindowActive(haupt);
    haupt->AtaEingabe()->setFocus(Qt::TabFocusReason);
    Foto(haupt, "frmHaupt_Schaetzen.png");

    ui::UeberTelidorZeigen();
    Foto(haupt->findChild<ui::FrmAbout*>(), "frmAbout.png");

    hilfe::HilfeFenster viewer;
    // The help picture is saved only if the file opens and the topic is shown; otherwise no help
    // PNG is written.
    if (viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()) &&
        viewer.ThemaZeigen(QStringLiteral("::fenster\\Eingabe Grundparameter.htm"))) {
        viewer.show();
        Foto(&viewer, "telidor-help.png");
    }
    return 0;
}
