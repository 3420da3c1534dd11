// Pictures of the tab "Schichten" for looking at them (not a test): plans a
// requirement with rules, as `telidor-calc schichten` reads them, and writes
//   schichten.png           the whole tab as on screen (grabbed), 1100 × 800 or as given
//   schichten_diagramm.png  "Bild speichern…"
//   schichten.pdf           the printout (render with pdftoppm to look at it)
//   schichten_bild DIRECTORY BEDARF.csv REGELN.csv [WIDTH HEIGHT]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "plan/csv_leser.h"
#include "ui/tagesplanung/schichtenseite.h"

using namespace telidor;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: schichten_bild DIRECTORY BEDARF.csv REGELN.csv [WIDTH HEIGHT]\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QFile datei(QString::fromLocal8Bit(argv[2]));
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<schichten::Datensatz> z;
    plan::CsvLeser csv(datei, ';');
    for (plan::CsvDatensatz d; csv.naechster(d);) z.push_back({d.felder, d.zeile});
    const schichten::Bedarf b = schichten::LiesBedarf(z, 0);

    ui::SchichtenSeite seite;
    seite.resize(argc == 6 ? std::atoi(argv[4]) : 1100, argc == 6 ? std::atoi(argv[5]) : 800);
    seite.show();
    if (!seite.RegelnLaden(QString::fromLocal8Bit(argv[3]))) return 1;
    seite.BedarfSetzen(b.labels, std::vector<long long>(b.koepfe.begin(), b.koepfe.end()), b.minuten);
    seite.Planen();
    seite.Warten();
    QApplication::processEvents();
    if (!seite.Ergebnisse()) return 1;
    QString fehler;
    const bool gut = seite.grab().save(ziel.filePath("schichten.png")) &&
                     seite.Diagramm()->BildSpeichern(ziel.filePath("schichten_diagramm.png"), &fehler) &&
                     ui::PdfSpeichern(ziel.filePath("schichten.pdf"), seite.DruckDaten(), &fehler);
    if (!gut) std::fprintf(stderr, "%s\n", qPrintable(fehler));
    return gut ? 0 : 1;
}
