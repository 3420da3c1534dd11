// Publishes one week after another into a register, each in its own
// transaction, and prints the number of each week once it is committed:
// register_schreiber PFAD ERSTE_WOCHE. The killed-writer test kills it at
// random moments and compares the file with what it printed.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "personal/register.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // Qt loads the SQLite driver as a plugin
    if (argc != 3) return 1;
    using namespace telidor::personal;
    try {
        Register r = Register::Oeffnen(QString::fromLocal8Bit(argv[1]));
        std::vector<std::string> personen;
        for (int p = 0; p < 20; ++p) personen.push_back("Person " + std::to_string(p));
        for (int woche = std::atoi(argv[2]);; ++woche) {
            // Every cell of a week names it, so that a week written in part shows.
            const telidor::dienstplan::Zuteilung z(personen.size(), std::vector<int>(7, woche % 3));
            r.Veroeffentliche(woche * 7, 7, personen, {"F", "S", "N"}, z);
            std::printf("%d\n", woche);
            std::fflush(stdout);
        }
    } catch (const RegisterFehler& f) {
        std::fprintf(stderr, "%s\n", f.text.toLocal8Bit().constData());
        return 2;
    }
}
