#include "cli.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "aufruf.h"
#include "befehle.h"
#include "params/windows1252.h"
#include "bildprogramm.h"
#include "plan.h"
#include "platform/regional.h"
#include "telidor_version.h"

namespace telidor::tool {

namespace {

// An option: its name without "--", the name of its value (nullptr for a
// switch) and what it is for.
struct Option {
    const char* name;
    const char* wert;
    const char* hilfe;
};

const Option kAllgemein[] = {
    {"locale", "NAME", "regional settings for numbers, such as de_DE (default: the system's)"},
    {"json", nullptr, "print the results as JSON"},
    {"help", nullptr, "show this help"},
    {"version", nullptr, "show the version"},
};

const Option kGrundparameter[] = {
    {"anzahl", "T", "calls offered per interval"},
    {"intervall", "T", "interval: Stunde (default), \"30 Min.\", \"20 Min.\" or \"15 Min.\""},
    {"talktime", "T", "mean talk time, seconds"},
    {"wrapup", "T", "mean wrap-up time, seconds"},
    {"slo", "T", "acceptable waiting time for the service level, seconds"},
    {"sofortaufleger", "T", "callers in the queue who hang up at once, percent"},
    {"ata", "T", "mean waiting time until a caller abandons, seconds"},
    {"retry", "T", "callers who call again after abandoning, percent"},
};

// A command: its name, what it does, its own options and what runs it.
struct Befehl {
    const char* name;
    const char* zweck;
    std::vector<Option> optionen;
    int (*ausfuehren)(const Aufruf&, Umgebung&);
};

const Option kZiel{"ziel", "KIND",
                   "target kind: \"Service Level\", \"Lost Calls\", \"Auslastung\", \"Trunk Load\", \"ASA\", \"P(0)\""};
const Option kDeckungsbeitrag{"deckungsbeitrag", "T", "contribution margin per handled call"};
const Option kKosten{"kosten", "T", "cost of one TSR per hour"};

// The drawing commands run where the drawing libraries are: in the program
// that handed them over (telidor-calc-grafik), or else in that program
// started for them, so that the computing commands never load them.
const Bildbefehle* gBilder = nullptr;
std::vector<std::string> gArgs;  // the arguments of this run, for the picture program

int Bild(const Aufruf& a, Umgebung& u) {
    if (gBilder) return (a.befehl == "grafik" ? gBilder->grafik : gBilder->grafikOpt)(a, u);
    return StarteBildprogramm(gArgs, u);
}

// The commands in the order of the help text. A new command is one more row.
const std::vector<Befehl>& Befehle() {
    static const std::vector<Befehl> befehle = {
        {"perf", "performance of T TSRs, or the result list when T is not numeric",
         {{"tsr", "T", "number of TSRs"}}, Leistung},
        {"erlang", "the Erlang C comparison of that count, or the Erlang C list",
         {{"tsr", "T", "number of TSRs"}}, Leistung},
        {"staff", "the staffing search for a target, or its Erlang C counterpart",
         {kZiel, {"wert", "T", "target value (percent for the percentages)"},
          {"erlang", nullptr, "the count plain Erlang C asks for instead"}},
         Personal},
        {"optimize", "the cost/benefit optimum and its marginal values",
         {kDeckungsbeitrag, kKosten, {"waehrung", "SYMBOL", "currency symbol for the marginal values"}}, Optimiere},
        {"estimate", "the callers' mean patience from measured lost calls and their wait",
         {{"lc", "T", "measured lost calls, percent"}, {"wartezeit", "T", "their measured mean wait, seconds"}},
         Schaetze},
        {"plan", "staff for every interval of a forecast (CSV file)",
         {{"csv", "FILE", "the forecast (\"-\": standard input): a header row naming Intervall, Anzahl and "
                          "optionally Talktime, Wrapup, SLO, ATA, Sofortaufleger, Retry; one row per interval. "
                          "Anzahl is a whole number. A file separated by \";\" is read in German notation "
                          "(decimal comma, \".\" between thousands) unless --locale is given"},
          kZiel, {"wert", "T", "target value (percent for the percentages)"}, kDeckungsbeitrag, kKosten,
          {"shrinkage", "PCT", "share of paid time not on the phones, percent (default 0)"},
          {"out", "FILE", "write the plan to FILE (default: standard output)"},
          {"bom", nullptr, "start the CSV plan with a UTF-8 byte order mark (as when the forecast has one)"}},
         static_cast<int (*)(const Aufruf&, Umgebung&)>(Plane)},
#ifdef TELIDOR_CALC_GRAFIK
        {"grafik", "the performance graph as a PNG picture, with the curve settings of GrafikPar.dat",
         {{"png", "FILE", "the picture to write"},
          {"breite", "PX", "its width in pixels (default 633)"},
          {"hoehe", "PX", "its height in pixels (default 329)"},
          {"tsr", "T", "the count marked with dots (none when not numeric)"}},
         Bild},
        {"grafik-opt", "the cost/benefit graph of the optimum as a PNG picture, with the settings of GrafikOptPar.dat",
         {{"png", "FILE", "the picture to write"},
          kDeckungsbeitrag,
          kKosten,
          {"waehrung", "SYMBOL", "currency symbol of the money axis' unit"},
          {"breite", "PX", "its width in pixels (default 633)"},
          {"hoehe", "PX", "its height in pixels (default 329)"}},
         Bild},
#endif
    };
    return befehle;
}

const Befehl* BefehlNamens(const std::string& name) {
    for (const auto& b : Befehle())
        if (name == b.name) return &b;
    return nullptr;
}

QCommandLineOption AlsQt(const Option& o) {
    QCommandLineOption q(QString::fromLatin1(o.name), QString::fromUtf8(o.hilfe));
    if (o.wert) q.setValueName(QString::fromLatin1(o.wert));
    return q;
}

// Every option any command knows: every command accepts all of them, as the
// calculator always has, and reads those it needs.
std::vector<Option> AlleOptionen() {
    std::vector<Option> alle(std::begin(kAllgemein), std::end(kAllgemein));
    alle.insert(alle.end(), std::begin(kGrundparameter), std::end(kGrundparameter));
    for (const auto& b : Befehle())
        for (const auto& o : b.optionen)
            if (std::none_of(alle.begin(), alle.end(), [&](const Option& x) { return std::string(x.name) == o.name; }))
                alle.push_back(o);
    return alle;
}

std::string OptionenText(const std::vector<Option>& optionen) {
    QCommandLineParser p;
    for (const auto& o : optionen) p.addOption(AlsQt(o));
    // The parser's help starts with a usage line and a blank line; keep the option list.
    const QString text = p.helpText();
    const auto start = text.indexOf(QLatin1String("Options:"));
    return (start < 0 ? text : text.mid(start)).toStdString();
}

std::string Hilfe() {
    std::string h = "telidor-calc [--locale NAME] [--json] COMMAND [OPTIONS]\n\nCommands:\n";
    // The purposes in one column, two blanks after the longest name.
    std::size_t spalte = 0;
    for (const auto& b : Befehle()) spalte = std::max(spalte, std::string(b.name).size() + 2);
    for (const auto& b : Befehle()) {
        std::string name = b.name;
        name.resize(spalte, ' ');
        h += "  " + name + b.zweck + "\n";
    }
    h += "\n\"telidor-calc COMMAND --help\" shows the options of a command.\n"
         "Base parameters of every command, read exactly as the main window reads its inputs:\n";
    h += OptionenText({std::begin(kGrundparameter), std::end(kGrundparameter)}).substr(9);
    h += "\nGeneral options:\n" +
         OptionenText({std::begin(kAllgemein), std::end(kAllgemein)}).substr(9);
    h += "\nExit codes: 0 done, 1 usage error, 2 an input refused.\n";
    return h;
}

std::string BefehlsHilfe(const Befehl& b) {
    std::string h = std::string("telidor-calc [--locale NAME] [--json] ") + b.name + " [OPTIONS]\n\n" + b.zweck + ".\n\n";
    h += OptionenText(b.optionen);
    if (b.ausfuehren != Schaetze) {
        h += "\nBase parameters";
        h += std::string(b.name) == "plan" ? " (defaults for every row):\n" : ":\n";
        h += OptionenText({std::begin(kGrundparameter), std::end(kGrundparameter)}).substr(9);
    }
    h += "\nGeneral options:\n" + OptionenText({std::begin(kAllgemein), std::end(kAllgemein)}).substr(9);
    return h;
}

QString AlsQString(const std::string& bytes) {
    const std::string utf8 = datafiles::Utf8AusUtf8OderWindows1252(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Reads the arguments into an Aufruf. --help and --version leave `hilfe` set
// instead of checking the rest.
struct Zerlegt {
    Aufruf aufruf;
    bool hilfe = false, version = false;
};

Zerlegt Zerlege(const std::vector<std::string>& args) {
    const std::vector<Option> alle = AlleOptionen();
    QCommandLineParser p;
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const auto& o : alle) p.addOption(AlsQt(o));
    p.addOption(QCommandLineOption(QStringLiteral("h"), QString()));  // short form of --help
    QStringList liste{QStringLiteral("telidor-calc")};
    for (const auto& a : args) liste << AlsQString(a);

    Zerlegt z;
    const bool ok = p.parse(liste);
    const QStringList positionen = p.positionalArguments();
    if (!positionen.isEmpty()) z.aufruf.befehl = positionen.first().toStdString();
    if (p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("h"))) {
        z.hilfe = true;
        return z;
    }
    if (!ok) throw Nutzungsfehler{p.errorText().toStdString()};
    if (p.isSet(QStringLiteral("version"))) {
        z.version = true;
        return z;
    }
    // An option given twice is a mistake, not a choice: refuse it.
    const QStringList namen = p.optionNames();
    for (const auto& n : namen)
        if (namen.count(n) > 1) throw Nutzungsfehler{"option --" + n.toStdString() + " given more than once"};
    if (positionen.isEmpty()) throw Nutzungsfehler{"no command given"};
    if (positionen.size() > 1) throw Nutzungsfehler{"unexpected argument " + positionen.at(1).toStdString()};

    Aufruf& a = z.aufruf;
    for (const auto& o : alle) {
        const QString name = QString::fromLatin1(o.name);
        if (!p.isSet(name)) continue;
        const std::string schluessel = std::string("--") + o.name;
        if (o.wert)
            a.werte[schluessel] = p.value(name).toStdString();
        else
            a.schalter[schluessel] = true;
    }
    a.json = a.hat("--json");
    return z;
}

}  // namespace

namespace {

int Ausfuehren(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool fortschritt) {
    try {
        const Zerlegt z = Zerlege(args);
        const Aufruf& a = z.aufruf;
        if (z.hilfe) {
            const Befehl* b = BefehlNamens(a.befehl);
            out << (b ? BefehlsHilfe(*b) : Hilfe());
            return 0;
        }
        if (z.version) {
            out << "telidor-calc " TELIDOR_VERSION "\n";
            return 0;
        }
        const Befehl* b = BefehlNamens(a.befehl);
        if (!b) throw Nutzungsfehler{"unknown command " + a.befehl};
        if (a.hat("--locale") && !platform::SetzeRegion(a.wert("--locale")))
            throw Nutzungsfehler{"unknown locale " + a.wert("--locale")};
        Umgebung u{out, err, fortschritt, platform::Zahlformat()};
        return b->ausfuehren(a, u);
    } catch (const Nutzungsfehler& e) {
        err << "telidor-calc: " << e.text << "\n(see telidor-calc --help)\n";
        return 1;
    } catch (const Abgelehnt& e) {
        err << e.titel << ": " << e.text << '\n';
        return 2;
    }
}

}  // namespace

int TelidorCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool fortschritt,
                const Bildbefehle* bilder) {
    gBilder = bilder;
    gArgs = args;
    const int code = Ausfuehren(args, out, err, fortschritt);
    // Whatever the command printed must have reached its end: a full disk or
    // a closed pipe is a failure, not a result. A stream that failed already
    // leaves the reason of its failed write.
    int grund = errno;
    const bool gescheitert = !out;
    if (!gescheitert) {
        errno = 0;
        out.flush();
        grund = errno;
    }
    if (!gescheitert && out) return code;
    const Abgelehnt e = AusgabeFehler(grund);
    err << e.titel << ": " << e.text << '\n';
    return 2;
}

}  // namespace telidor::tool
