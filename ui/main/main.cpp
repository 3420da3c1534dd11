// Telidor: call-centre planning for one interval. The program starts with its
// start-up window; the main window follows after a second.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "platform/schrift.h"
#include "platform/uebersetzung.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmsplash.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telidor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    telidor::platform::OberflaecheEinrichten();
    telidor::platform::QtTexteUebersetzen(QLocale::system());

    telidor::ui::Anwendung app;
    telidor::ui::FensterAnschliessen(app);
    telidor::ui::StartfensterZeigen(app);
    return QApplication::exec();
}
