// Every error of the program derives from telidor::Fehler and reaches the
// planner as a message with its exit code: the refusals of each kind through
// the commands that raise them (texts and codes as they always were), and the
// one catch at the top of telidor-calc for an error a command leaves
// unconverted, also when a thread pool carried it out of a worker.
#include <gtest/gtest.h>

#include <QtConcurrent/QtConcurrentRun>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/telidor-calc/aufruf.h"
#include "calc/meldung.h"
#include "tools/telidor-calc/cli.h"
#include "tests/tool/dateiordner.h"
#include "dienstplan/eingabe.h"
#include "tests/tool/lauf.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "schichten/eingabe.h"

namespace telidor::tool::test {
namespace {

const std::string kBeispiele = std::string(TELIDOR_QUELLEN) + "/examples/";

std::vector<std::string> MitGrundparametern(std::vector<std::string> befehl) {
    std::vector<std::string> a = {"--locale", "de_DE", "--anzahl", "100", "--talktime", "150", "--wrapup", "30",
                                  "--slo", "20", "--ata", "60", "--sofortaufleger", "10", "--retry", "30"};
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

class FehlerArten : public DateiOrdner {};

// One command per former error type, each refused as before: the same text on
// standard error and the same exit code.
TEST_F(FehlerArten, EachKindKeepsItsMessageAndExitCode) {
    const std::string zelle = Datei("zelle.csv", "Intervall;Anzahl\n08:00;abc\n");
    const std::string anfuehrung = Datei("anfuehrung.csv", "Intervall;Anzahl\n08:00;\"1\"0\n");
    const std::string leer = Datei("leer.csv", "");
    const std::string skillsBedarf = Datei("skills_bedarf.csv", "Intervall;TSR\n08:00;2\n");
    const std::string ziel = "Service Level";
    struct Fall {
        const char* art;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Fall faelle[] = {
        {"Nutzungsfehler", {"frobnicate"}, 1, "telidor-calc: unbekannter Befehl \"frobnicate\"\n(siehe telidor-calc --help)\n"},
        {"calc::Ablehnung", MitGrundparametern({"perf", "--tsr", "-5"}), 2,
         "Überlauf: Die Anzahl TSRs darf nicht negativ sein. Bitte Eingabe ändern.\n"},
        {"plan::Fehler", MitGrundparametern({"plan", "--csv", zelle, "--ziel", ziel, "--wert", "80"}), 2,
         "plan: Zeile 2, Spalte Anzahl: \"abc\" ist keine Zahl\n"},
        {"plan::CsvFehler", MitGrundparametern({"plan", "--csv", anfuehrung, "--ziel", ziel, "--wert", "80"}), 2,
         "plan: Zeile 2: Anführungszeichen an falscher Stelle\n"},
        {"schichten::Eingabefehler", {"schichten", "--bedarf", kBeispiele + "bedarf_tag.csv", "--regeln", leer}, 2,
         "schichten: " + leer + ": die Datei ist leer: die Kopfzeile fehlt\n"},
        {"dienstplan::Eingabefehler",
         {"dienstplan", "--schichtarten", kBeispiele + "schichtarten.csv", "--bedarf",
          kBeispiele + "dienstplan_bedarf.csv", "--personal", leer},
         2, "dienstplan: " + leer + ": die Datei ist leer: die Kopfzeile fehlt\n"},
        {"Abgelehnt", {"skills", "--profile", leer, "--bedarf", "a=" + skillsBedarf}, 2,
         "skills: \"" + leer + "\" ist leer: die Kopfzeile fehlt\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        const Lauf l = Starte(f.args);
        EXPECT_EQ(l.code, f.code);
        EXPECT_EQ(l.err, f.err);
    }
}

std::exception_ptr AlsZeiger(const auto& fehler) { return std::make_exception_ptr(fehler); }

// An error that reaches the top of telidor-calc unconverted is told with its
// place, never ends the program without a word; one carried out of a worker
// of a thread pool is told as the error inside it.
TEST(FehlerMelden, EveryEscapedErrorBecomesAMessage) {
    const auto ausDemPool = [](auto fehler) {
        try {
            QtConcurrent::run([fehler] { throw fehler; }).waitForFinished();
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    struct Fall {
        const char* art;
        std::exception_ptr fehler;
        int code;
        std::string err;
    };
    const Fall faelle[] = {
        {"Nutzungsfehler", AlsZeiger(Nutzungsfehler{"kein Befehl angegeben"}), 1,
         "telidor-calc: kein Befehl angegeben\n(siehe telidor-calc --help)\n"},
        {"Abgelehnt", AlsZeiger(Abgelehnt{"plan", "zu groß"}), 2, "plan: zu groß\n"},
        {"plan::Fehler", AlsZeiger(plan::Fehler{3, "Anzahl", "\"x\" ist keine Zahl"}), 2,
         "Fehler: Zeile 3, Spalte Anzahl: \"x\" ist keine Zahl\n"},
        {"plan::Fehler ohne Zeile", AlsZeiger(plan::Fehler{0, "", "keine Kopfzeile"}), 2, "Fehler: keine Kopfzeile\n"},
        {"plan::CsvFehler", AlsZeiger(plan::CsvFehler{7, "Anführungszeichen an falscher Stelle"}), 2,
         "Fehler: Zeile 7: Anführungszeichen an falscher Stelle\n"},
        {"schichten::Eingabefehler", AlsZeiger(schichten::Eingabefehler{"Zeile 2, Spalte Dauer: zu lang", 2, "Dauer"}),
         2, "Fehler: Zeile 2, Spalte Dauer: zu lang\n"},
        {"dienstplan::Eingabefehler", AlsZeiger(dienstplan::Eingabefehler{"die Datei ist leer"}), 2,
         "Fehler: die Datei ist leer\n"},
        {"calc::Ablehnung", AlsZeiger(calc::Ablehnung{"Überlauf", "Zu viele TSRs.", calc::Eingabe::AnzahlTSR}), 2,
         "Fehler: Überlauf: Zu viele TSRs.\n"},
        {"aus einem Rechenfaden", ausDemPool(plan::Fehler{5, "SLO", "ist negativ"}), 2,
         "Fehler: Zeile 5, Spalte SLO: ist negativ\n"},
        {"Nutzungsfehler aus einem Rechenfaden", ausDemPool(Nutzungsfehler{"--csv fehlt"}), 1,
         "telidor-calc: --csv fehlt\n(siehe telidor-calc --help)\n"},
        {"kein Speicher", AlsZeiger(std::bad_alloc()), 2, "Programmfehler: nicht genug Arbeitsspeicher\n"},
        {"std::logic_error", AlsZeiger(std::logic_error("die Lösung deckt den Bedarf nicht")), 2,
         "Programmfehler: die Lösung deckt den Bedarf nicht\n"},
        {"kein std::exception", AlsZeiger(42), 2, "Programmfehler: ein unbekannter Fehler\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        ASSERT_TRUE(f.fehler);
        std::ostringstream err;
        EXPECT_EQ(FehlerMelden(f.fehler, err), f.code);
        EXPECT_EQ(err.str(), f.err);
    }
}

}  // namespace
}  // namespace telidor::tool::test
