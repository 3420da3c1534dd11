// telidor-help FILE [TOPIC]: shows a compiled HTML help file at a topic
// ("::fenster\Eingabe Grundparameter.htm") or, without one, at its first page.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include "tools/telidor-help/hilfefenster.h"
#include "platform/schrift.h"
#include "platform/uebersetzung.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("telidor-help"));
    telidor::platform::OberflaecheEinrichten();
    telidor::platform::QtTexteUebersetzen(QLocale::system());
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 10));

    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QMessageBox::critical(nullptr, QStringLiteral("Telidor Hilfe"),
                              QStringLiteral("Aufruf: telidor-help HILFEDATEI [THEMA]"));
        return 2;
    }
    telidor::hilfe::HilfeFenster fenster;
    if (!fenster.DateiOeffnen(args.at(1))) {
        QMessageBox::critical(nullptr, QStringLiteral("Telidor Hilfe"),
                              QStringLiteral("Die Hilfedatei %1 kann nicht gelesen werden.").arg(args.at(1)));
        return 1;
    }
    // An unknown topic still opens the file, at its first page.
    if (!fenster.ThemaZeigen(args.size() > 2 ? args.at(2) : QString())) fenster.ThemaZeigen(QString());
    fenster.show();
    return app.exec();
}
