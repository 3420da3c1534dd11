// telidor-calc schichten as a process on large weeks: a run given a short
// limit ends, and Ctrl+C (SIGINT) ends a run with a plan that covers every
// interval. The deadline is far above what either takes, so that only a hang
// fails; the times themselves are measured by bench/schichten_messung.py.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

const char* const kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// A 24/7 week at `minuten` per interval: a morning and an afternoon peak,
// quiet nights, a lighter weekend.
std::string Woche(int minuten) {
    std::string text = "Intervall;Köpfe\n";
    char label[32];
    for (int m = 0; m < 7 * 1440; m += minuten) {
        const double h = m % 1440 / 60.0;
        const double last = 0.08 + std::exp(-std::pow((h - 10.5) / 2.2, 2)) + 0.85 * std::exp(-std::pow((h - 15) / 2.6, 2));
        const int koepfe = static_cast<int>(std::lround(50 * last * (m / 1440 >= 5 ? 0.5 : 1.0))) + 1 + m / minuten % 3;
        std::snprintf(label, sizeof label, "%s %02d:%02d", kTage[m / 1440], m % 1440 / 60, m % 60);
        text += std::string(label) + ";" + std::to_string(koepfe) + "\n";
    }
    return text;
}

// 8 hours with a 30-minute break, 6 with 15, 4 starting 06:00 to 20:00; the
// longest the cheapest per hour, every start on the grid.
std::string Regeln(int minuten) {
    char bis[32];
    std::snprintf(bis, sizeof bis, "%02d:%02d", (1440 - minuten) / 60, (1440 - minuten) % 60);
    return std::string("Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n") +
           "Lang;00:00;" + bis + ";08:00;30;03:00;05:00;19;nein\n" + "Mittel;00:00;" + bis +
           ";06:00;15;02:00;04:00;20;nein\n" + "Kurz;06:00;20:00;04:00;;;;22;nein\n";
}

struct Ende {
    bool beendet = false;
    int code = -1;
    double sekunden = 0;  // from the start, or from the signal when one was sent
    std::string out;
};

class SchichtProzess : public testing::Test {
protected:
    QTemporaryDir ordner;
    std::string Pfad(const std::string& name) const {
        return QDir(ordner.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    void Schreibe(const std::string& name, const std::string& inhalt) const {
        std::ofstream(Pfad(name), std::ios::binary) << inhalt;
    }

    // Runs the calculator; sends SIGINT after `signalNach` when given, and
    // kills it when it has not ended 60 s later.
    Ende Starte(std::vector<std::string> args, std::optional<std::chrono::milliseconds> signalNach) {
        args.insert(args.begin(), TELIDOR_CALC_PROGRAMM);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string aus = Pfad("aus.json");
        const auto start = Uhr::now();
        const pid_t pid = fork();
        if (pid == 0) {
            const int o = open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), n = open("/dev/null", O_WRONLY);
            if (o < 0 || n < 0 || dup2(o, 1) < 0 || dup2(n, 2) < 0) _exit(127);
            execv(argv[0], argv.data());
            _exit(127);
        }
        auto seit = start;
        if (signalNach) {
            std::this_thread::sleep_for(*signalNach);
            seit = Uhr::now();
            kill(pid, SIGINT);
        }
        Ende e;
        int status = 0;
        while (Uhr::now() - seit < 60s) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                e.beendet = true;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        e.sekunden = std::chrono::duration<double>(Uhr::now() - seit).count();
        if (!e.beendet) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return e;
        }
        e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream f(aus, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        e.out = s.str();
        return e;
    }
};

// Runs on weeks of quarter hours, of 5 minutes (about 100 000 shift
// columns) and of minutes (some 2.4 million, never listed): two with a limit
// of 2 s, the others stopped by Ctrl+C early, during the LP, and later,
// during the search; each ends with a plan that covers every interval.
TEST_F(SchichtProzess, ZeitlimitUndStrgCEndenMitPlan) {
    struct Fall {
        int minuten;
        const char* zeitlimit;
        std::optional<std::chrono::milliseconds> signal;
    };
    const Fall faelle[] = {
        {1, "2", std::nullopt},
        {5, "2", std::nullopt},
        {15, "600", 300ms},
        {15, "600", 1500ms},
        {5, "600", 1000ms},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.minuten) + " Minuten, Signal nach " +
                     (f.signal ? std::to_string(f.signal->count()) + " ms" : std::string("keinem")));
        Schreibe("bedarf.csv", Woche(f.minuten));
        Schreibe("regeln.csv", Regeln(f.minuten));
        const Ende e = Starte({"schichten", "--json", "--umlaufend", "--bedarf", Pfad("bedarf.csv"), "--regeln",
                               Pfad("regeln.csv"), "--zeitlimit", f.zeitlimit},
                              f.signal);
        ASSERT_TRUE(e.beendet) << "nach 60 s nicht beendet";
        EXPECT_EQ(e.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(e.out)).object();
        EXPECT_EQ(o.value("status").toString(), "zeitlimit");
        EXPECT_GT(o.value("kosten").toDouble(), 0);
        EXPECT_LE(o.value("schranke").toDouble(), o.value("kosten").toDouble());
        const QJsonArray abdeckung = o.value("abdeckung").toArray();
        EXPECT_EQ(abdeckung.size(), 7 * 1440 / f.minuten);
        for (const auto& a : abdeckung)
            ASSERT_GE(a.toObject().value("geplant").toInt(), a.toObject().value("bedarf").toInt())
                << a.toObject().value("intervall").toString().toStdString();
    }
}

}  // namespace
