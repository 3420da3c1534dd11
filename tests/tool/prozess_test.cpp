// telidor-calc as a process of its own: what reaches standard output and the
// files it writes when the disk is full, and what it reads from standard input.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/beispielparameter.h"

namespace {

struct Lauf {
    int code = -1;
    std::string out, err;
};

std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Schreibe(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

// A run of the calculator. `ausgabe`: where standard output goes (empty: it is
// collected); `grenze`: the largest file the process may write, in bytes, with
// SIGXFSZ ignored so that a write beyond it fails as on a full disk.
struct Start {
    std::vector<std::string> args;
    std::string eingabe;
    std::string ausgabe;
    long long grenze = -1;
    bool ohneEingabe = false;  // standard input closed, as by `<&-`
};

class ProzessTest : public testing::Test {
protected:
    QTemporaryDir ordner;
    std::string Pfad(const std::string& name) const {
        return QDir(ordner.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    QStringList Inhalt() const { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    Lauf Starte(const Start& s) {
        const std::string ein = Pfad(".ein"), aus = s.ausgabe.empty() ? Pfad(".aus") : s.ausgabe, err = Pfad(".err");
        Schreibe(ein, s.eingabe);
        std::vector<std::string> args = s.args;
        args.insert(args.begin(), TELIDOR_CALC_PROGRAMM);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const int e = open(ein.c_str(), O_RDONLY), o = open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                      f = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (e < 0 || o < 0 || f < 0 || dup2(e, 0) < 0 || dup2(o, 1) < 0 || dup2(f, 2) < 0) _exit(127);
            if (s.ohneEingabe) close(0);
            if (s.grenze >= 0) {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit r{static_cast<rlim_t>(s.grenze), static_cast<rlim_t>(s.grenze)};
                setrlimit(RLIMIT_FSIZE, &r);
            }
            if (chdir(ordner.path().toLocal8Bit().constData()) != 0) _exit(127);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        Lauf l;
        l.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (s.ausgabe.empty()) l.out = Lies(aus);
        l.err = Lies(err);
        for (const auto& n : {ein, std::string(Pfad(".aus")), err}) unlink(n.c_str());
        return l;
    }
};

const std::string kBeispiel = std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv";

std::vector<std::string> Basis(std::vector<std::string> weitere) {
    std::vector<std::string> a = {"--locale", "de_DE", "--intervall", "15 Min.", "--anzahl",
                                  telidor::testdaten::kAnzahlText};
    for (const std::string& o : telidor::testdaten::BeispielOptionen()) a.push_back(o);
    a.insert(a.end(), weitere.begin(), weitere.end());
    return a;
}

std::vector<std::string> Plan(std::vector<std::string> weitere) {
    auto a = Basis({"plan", "--csv", kBeispiel, "--ziel", "Service Level", "--wert", "80"});
    a.insert(a.end(), weitere.begin(), weitere.end());
    return a;
}

// Every command writing to standard output fails on a full device, with the
// system's reason, instead of passing a cut or empty result as done.
TEST_F(ProzessTest, FullStandardOutputIsAFailure) {
    const std::string stdoutVoll = "Ausgabefehler: Die Standardausgabe lässt sich nicht schreiben: No space left on device\n";
    struct Fall {
        std::vector<std::string> args;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--help"}, stdoutVoll},
        {{"--version"}, stdoutVoll},
        {{"plan", "--help"}, stdoutVoll},
        {Basis({"perf", "--tsr", "9"}), stdoutVoll},
        {Basis({"--json", "perf", "--tsr", "beliebig"}), stdoutVoll},
        {Plan({}), stdoutVoll},
        {Plan({"--out", "/dev/full"}), "plan: \"/dev/full\" lässt sich nicht schreiben: No space left on device\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.args.back());
        const Lauf l = Starte({f.args, "", "/dev/full"});
        EXPECT_EQ(l.code, 2);
        EXPECT_EQ(l.err, f.meldung);
    }
}

// A file that cannot grow (as on a full disk): the plan and the standard
// output fail with the system's reason, and an old plan stays whole.
TEST_F(ProzessTest, AFileThatCannotGrowKeepsTheOldPlan) {
    const std::string alt = Pfad("plan.csv");
    Schreibe(alt, "alter Plan\r\n");
    const Lauf l = Starte({Plan({"--out", alt}), "", "", 1000});
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(l.err, "plan: \"" + alt + "\" lässt sich nicht schreiben: File too large\n");
    EXPECT_EQ(Lies(alt), "alter Plan\r\n");
    EXPECT_EQ(Inhalt(), QStringList{"plan.csv"});

    const Lauf liste = Starte({Basis({"perf", "--tsr", "beliebig"}), "", alt, 1000});
    EXPECT_EQ(liste.code, 2);
    EXPECT_EQ(liste.err, "Ausgabefehler: Die Standardausgabe lässt sich nicht schreiben: File too large\n");
    // The plan for standard output is held in the temporary folder, which
    // cannot grow either.
    const Lauf ohne = Starte({Plan({}), "", alt, 1000});
    EXPECT_EQ(ohne.code, 2);
    EXPECT_EQ(ohne.err.rfind("plan: die Zwischendatei in \"", 0), 0u) << ohne.err;
    EXPECT_NE(ohne.err.find("\" lässt sich nicht schreiben: File too large\n"), std::string::npos) << ohne.err;

    // With room enough, the same plan is written whole, and a link to the plan
    // replaces the file it points to, not itself.
    Schreibe(alt, "alter Plan\r\n");
    ASSERT_EQ(symlink(alt.c_str(), Pfad("verweis.csv").c_str()), 0);
    const Lauf gut = Starte({Plan({"--out", Pfad("verweis.csv")}), "", "", 1 << 20});
    ASSERT_EQ(gut.code, 0) << gut.err;
    EXPECT_EQ(Lies(alt), Starte({Plan({}), "", "", -1}).out);
    EXPECT_EQ(QFileInfo(QString::fromStdString(Pfad("verweis.csv"))).isSymLink(), true);
}

// "-" reads the forecast from standard input and writes the plan to standard
// output; a FIFO is read to its end like a file.
TEST_F(ProzessTest, StandardInputAndFifo) {
    const std::string prognose = Lies(kBeispiel);
    const std::string erwartet = Starte({Plan({}), "", "", -1}).out;
    ASSERT_FALSE(erwartet.empty());
    auto ausEingabe = Basis({"plan", "--csv", "-", "--ziel", "Service Level", "--wert", "80", "--out", "-"});
    const Lauf l = Starte({ausEingabe, prognose, "", -1});
    EXPECT_EQ(l.code, 0) << l.err;
    EXPECT_EQ(l.out, erwartet);

    const std::string fifo = Pfad("prognose.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread schreiber([&] { Schreibe(fifo, prognose); });
    const Lauf f = Starte({Basis({"plan", "--csv", fifo, "--ziel", "Service Level", "--wert", "80"}), "", "", -1});
    schreiber.join();
    EXPECT_EQ(f.code, 0) << f.err;
    EXPECT_EQ(f.out, erwartet);

    // Standard input closed: a refusal naming it, no plan.
    Start ohne{ausEingabe, "", "", -1};
    ohne.ohneEingabe = true;
    const Lauf z = Starte(ohne);
    EXPECT_EQ(z.code, 2);
    EXPECT_EQ(z.out, "");
    EXPECT_EQ(z.err.rfind("plan: ", 0), 0u) << z.err;
    EXPECT_NE(z.err.find("lässt sich nicht lesen"), std::string::npos) << z.err;
}

// The shift planner reads any one of its inputs from standard input, also
// when several requirements are planned in processes of their own, and
// "--out -" writes to standard output, never to a file named "-".
TEST_F(ProzessTest, ShiftInputsFromStandardInput) {
    const std::string regeln = std::string(TELIDOR_QUELLEN) + "/examples/schichtregeln.csv";
    const std::string bedarf = std::string(TELIDOR_QUELLEN) + "/examples/bedarf_tag.csv";
    const std::vector<std::string> prognose = {"--csv", kBeispiel, "--ziel", "Service Level", "--wert", "80"};
    const auto schichten = [&](std::vector<std::string> quelle, const std::string& regelDatei) {
        auto a = Basis({"schichten", "--regeln", regelDatei});
        a.insert(a.end(), quelle.begin(), quelle.end());
        return a;
    };
    const struct {
        std::vector<std::string> ausDateien, ausEingabe;
        std::string eingabe;
    } faelle[] = {
        {schichten({"--bedarf", bedarf}, regeln), schichten({"--bedarf", "-", "--out", "-"}, regeln), Lies(bedarf)},
        {schichten({"--bedarf", bedarf}, regeln), schichten({"--bedarf", bedarf, "--out", "-"}, "-"), Lies(regeln)},
        {schichten(prognose, regeln),
         schichten({"--csv", "-", "--ziel", "Service Level", "--wert", "80", "--out", "-"}, regeln), Lies(kBeispiel)},
        {schichten({"--bedarf", bedarf, "--bedarf", bedarf}, regeln),
         schichten({"--bedarf", bedarf, "--bedarf", "-", "--out", "-"}, regeln), Lies(bedarf)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ausEingabe.back());
        const Lauf erwartet = Starte({f.ausDateien, "", "", -1});
        ASSERT_EQ(erwartet.code, 0) << erwartet.err;
        const Lauf l = Starte({f.ausEingabe, f.eingabe, "", -1});
        EXPECT_EQ(l.code, 0) << l.err;
        EXPECT_EQ(l.err, "");
        std::string out = erwartet.out;
        if (const auto p = out.rfind("Bedarf: " + bedarf); p != 0 && p != std::string::npos)
            out.replace(p, 8 + bedarf.size(), "Bedarf: -");
        EXPECT_EQ(l.out, out);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pfad("-"))));
    }
}

// The processes of several requirements end with the calculator, however it
// ends: on SIGINT each returns its best plan and the plans are written; on
// SIGTERM and SIGKILL they end with it. The deadlines only catch a hang.
TEST_F(ProzessTest, RunsEndWithTheCalculator) {
    const auto kinder = [](pid_t eltern) {
        std::vector<pid_t> k;
        for (const auto& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool zahl = false;
            const pid_t pid = name.toInt(&zahl);
            if (!zahl) continue;
            const std::string stat = Lies("/proc/" + name.toStdString() + "/stat");
            const auto ende = stat.rfind(')');
            if (ende == std::string::npos) continue;
            std::istringstream rest(stat.substr(ende + 2));
            char zustand = 0;
            pid_t ppid = 0;
            rest >> zustand >> ppid;
            if (ppid == eltern) k.push_back(pid);
        }
        return k;
    };
    const auto lebt = [](pid_t pid) {
        const std::string stat = Lies("/proc/" + std::to_string(pid) + "/stat");
        const auto ende = stat.rfind(')');
        return ende != std::string::npos && ende + 2 < stat.size() && stat[ende + 2] != 'Z';
    };
    const std::string bedarf = std::string(TELIDOR_QUELLEN) + "/examples/bedarf_woche.csv";
    const std::string regeln = std::string(TELIDOR_QUELLEN) + "/examples/schichtregeln.csv";
    using Uhr = std::chrono::steady_clock;
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        const std::string aus = Pfad("aus.txt");
        std::vector<std::string> args = {TELIDOR_CALC_PROGRAMM, "schichten", "--bedarf", bedarf, "--bedarf", bedarf,
                                         "--regeln", regeln, "--umlaufend", "--zeitlimit", "600", "--threads", "1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const int o = open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (o < 0 || dup2(o, 1) < 0 || dup2(o, 2) < 0) _exit(127);
            execv(argv[0], argv.data());
            _exit(127);
        }
        std::vector<pid_t> laeufe;
        for (const auto bis = Uhr::now() + std::chrono::seconds(60); laeufe.size() < 2 && Uhr::now() < bis;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            laeufe = kinder(pid);
        }
        EXPECT_EQ(laeufe.size(), 2u);
        kill(pid, signal);
        int status = 0;
        bool beendet = false;
        for (const auto bis = Uhr::now() + std::chrono::seconds(180); !beendet && Uhr::now() < bis;) {
            beendet = waitpid(pid, &status, WNOHANG) == pid;
            if (!beendet) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!beendet) {
            ADD_FAILURE() << "der Rechner endet nicht";
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (signal == SIGINT) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Lies(aus);
            const std::string plaene = Lies(aus);
            EXPECT_EQ(plaene.rfind("Bedarf: " + bedarf + "\n", 0), 0u) << plaene.substr(0, 300);
            EXPECT_NE(plaene.find("\nBedarf: " + bedarf + "\n"), std::string::npos);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        }
        for (const auto bis = Uhr::now() + std::chrono::seconds(30);
             std::any_of(laeufe.begin(), laeufe.end(), lebt) && Uhr::now() < bis;)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const pid_t lauf : laeufe) {
            EXPECT_FALSE(lebt(lauf)) << lauf;
            if (lebt(lauf)) kill(lauf, SIGKILL);
        }
    }
}

// The parser's own texts come from Qt's translations under a German locale.
TEST_F(ProzessTest, ParserTextsInTheLanguageOfTheLocale) {
    const struct {
        const char* locale;
        const char* meldung;
    } faelle[] = {
        {"de_DE", "telidor-calc: Unbekannte Option 'unbekannt'.\n(siehe telidor-calc --help)\n"},
        {"en_US", "telidor-calc: Unknown option 'unbekannt'.\n(siehe telidor-calc --help)\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starte({{"--locale", f.locale, "perf", "--unbekannt"}, "", "", -1});
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.err, f.meldung);
    }
}

// The computing commands start without the drawing libraries: the program
// links no Qt GUI, OpenGL, fontconfig or D-Bus library.
TEST_F(ProzessTest, ComputingCommandsLoadNoDrawingLibrary) {
    setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);
    const Lauf l = Starte({{}, "", "", -1});
    unsetenv("LD_TRACE_LOADED_OBJECTS");
    ASSERT_NE(l.out.find("libQt6Core"), std::string::npos) << l.out;
    for (const char* bibliothek : {"libQt6Gui", "libGL", "libEGL", "libfontconfig", "libQt6DBus", "libdbus"})
        EXPECT_EQ(l.out.find(bibliothek), std::string::npos) << bibliothek;
}

// Several requirements in one run: each planned in a process of its own,
// the plans written together in the order of the files, each the plan its
// file gets alone; when one fails, its message is told and nothing written.
TEST_F(ProzessTest, SeveralRequirementsEachPlannedInAProcessOfItsOwn) {
    const std::string regeln = std::string(TELIDOR_QUELLEN) + "/examples/schichtregeln.csv";
    std::string tag = Lies(std::string(TELIDOR_QUELLEN) + "/examples/bedarf_tag.csv"), mehr = "Intervall;Köpfe\n";
    for (std::size_t z = tag.find('\n') + 1; z < tag.size(); z = tag.find('\n', z) + 1) {
        const std::size_t trenner = tag.find(';', z), ende = tag.find('\n', z);
        mehr += tag.substr(z, trenner + 1 - z) + std::to_string(std::stoi(tag.substr(trenner + 1, ende - trenner - 1)) + 1) + "\n";
    }
    Schreibe(Pfad("montag.csv"), tag);
    Schreibe(Pfad("dienstag.csv"), mehr);
    const auto json = [](const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)); };
    std::vector<QJsonObject> allein;
    for (const char* datei : {"montag.csv", "dienstag.csv"}) {
        const Lauf l = Starte({{"--json", "schichten", "--bedarf", datei, "--regeln", regeln, "--zeitlimit", "600"}, "", "", -1});
        ASSERT_EQ(l.code, 0) << l.err;
        allein.push_back(json(l.out).object());
    }
    // Each day is proven optimal within a second; the limit only has to
    // outlast a slow machine, so that every run ends with the same plan.
    const Lauf l = Starte({{"--json", "schichten", "--bedarf", "montag.csv", "--bedarf", "dienstag.csv", "--regeln",
                            regeln, "--out", "plaene.json", "--zeitlimit", "600"}, "", "", -1});
    ASSERT_EQ(l.code, 0) << l.err;
    EXPECT_EQ(l.err, "");
    const QJsonArray plaene = json(Lies(Pfad("plaene.json"))).array();
    ASSERT_EQ(plaene.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject o = plaene[i].toObject();
        EXPECT_EQ(o["bedarf"].toString(), i == 0 ? "montag.csv" : "dienstag.csv");
        for (const char* schluessel : {"status", "kosten", "schranke", "abdeckung"})
            EXPECT_EQ(o[schluessel], allein[static_cast<std::size_t>(i)][schluessel]) << schluessel;
    }
    const Lauf text = Starte({{"schichten", "--bedarf", "montag.csv", "--bedarf", "dienstag.csv", "--regeln", regeln},
                              "", "", -1});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Bedarf: montag.csv\n\nSchicht;Beginn;Ende;Pausen;Anzahl\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("\nBedarf: dienstag.csv\n\nSchicht;"), std::string::npos);

    // A requirement no shift covers fails in its own run; one the rules do not
    // fit is refused before any run starts.
    Schreibe(Pfad("regeln.csv"), "Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;06:00;02:00;3\n");
    Schreibe(Pfad("gut.csv"), "Intervall;Köpfe\n06:00;1\n07:00;1\n");
    Schreibe(Pfad("offen.csv"), "Intervall;Köpfe\n06:00;1\n07:00;1\n08:00;2\n");
    Schreibe(Pfad("kurz.csv"), "Intervall;Köpfe\n06:00;1\n");
    const struct {
        const char* zweiter;
        const char* meldung;
    } faelle[] = {
        {"offen.csv", "schichten: offen.csv: Zeile 4: das Intervall \"08:00\" braucht 2 Köpfe, aber keine Schicht der "
                      "Regeln deckt es ab\n"},
        {"kurz.csv", "schichten: regeln.csv: Zeile 2, Spalte Dauer: 02:00 ist länger als der ganze Bedarf (Bedarf "
                     "kurz.csv)\n"},
    };
    for (const auto& f : faelle) {
        const Lauf r = Starte({{"schichten", "--bedarf", "gut.csv", "--bedarf", f.zweiter, "--regeln", "regeln.csv",
                                "--out", "plaene.txt"}, "", "", -1});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, f.meldung);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pfad("plaene.txt"))));
    }
}

#ifdef TELIDOR_CALC_MIT_GRAFIK
// A picture is drawn without a display and without notes on standard error
// (no per-user runtime folder, as in a cron job); one that cannot be written
// whole leaves the old one as it was.
TEST_F(ProzessTest, APictureThatCannotBeWrittenKeepsTheOldOne) {
    for (const std::string befehl : {"grafik", "grafik-opt"}) {
        const std::string bild = Pfad("bild.png");
        auto args = Basis({befehl, "--png", bild});
        if (befehl == "grafik-opt") args.insert(args.end(), {"--deckungsbeitrag", "5", "--kosten", "20"});
        const char* laufzeit = getenv("XDG_RUNTIME_DIR");
        const std::string gemerkt = laufzeit ? laufzeit : "";
        unsetenv("XDG_RUNTIME_DIR");
        const Lauf gut = Starte({args, "", "", -1});
        if (laufzeit) setenv("XDG_RUNTIME_DIR", gemerkt.c_str(), 1);
        EXPECT_EQ(gut.code, 0) << gut.err;
        EXPECT_EQ(gut.err, "");

        Schreibe(bild, "altes Bild");
        const Lauf l = Starte({args, "", "", 1000});
        EXPECT_EQ(l.code, 2) << befehl;
        EXPECT_EQ(l.err, "Dateifehler: Die Grafik konnte nicht als \"" + bild +
                             "\" gespeichert werden: File too large\n");
        EXPECT_EQ(Lies(bild), "altes Bild");
        EXPECT_EQ(Inhalt(), QStringList{"bild.png"});
    }
}
#endif

}  // namespace
