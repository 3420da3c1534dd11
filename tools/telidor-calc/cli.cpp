/*
 * Reads the arguments with Qt's command-line parser against a table of commands and their options,
 * then runs the chosen command and turns its result or error into an exit code. TelidorCalc
 * records the picture commands and the raw arguments, then Ausfuehren calls Zerlege, which
 * registers every option of every command, parses, and then refuses options the chosen command
 * does not take or that are repeated without leave. Help and the version are answered without
 * running a command. Any exception reaches FehlerMelden, which maps it to exit code 1 or 2.
 * Finally the output stream is flushed and checked, and a failed write overrides the command's own
 * code with 2.
 */
#include "tools/telidor-calc/cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QException>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "params/windows1252.h"
#include "platform/regional.h"
#include "telidor_version.h"
#include "tools/telidor-calc/aufruf.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/bildprogramm.h"
#include "tools/telidor-calc/dienstplanbefehl.h"
#include "tools/telidor-calc/dienstplanbildbefehl.h"
#include "tools/telidor-calc/erlangmodelle.h"
#include "tools/telidor-calc/plan.h"
#include "tools/telidor-calc/raster.h"
#include "tools/telidor-calc/schichtbefehl.h"
#include "tools/telidor-calc/skillsbefehl.h"

namespace telidor::tool {

namespace {

// An option: its name without "--", the name of its value (nullptr for a
// switch), what it is for, and whether the command takes it more than once.
struct Option {
    // Matched against the parser's names and stored under "--" plus this name in the Aufruf.
    const char* name;
    // Non-null makes the parser expect a value, kept in `werte`; nullptr makes a switch, kept in
    // `schalter`.
    const char* wert;
    const char* hilfe;
    // Only when set does Zerlege accept the option twice and also collect every value, in order,
    // into `listen`.
    bool mehrfach = false;
};

// Accepted by every command, because KenntOption checks this table first.
const Option kAllgemein[] = {
    {"locale", "NAME", "Ländereinstellung für Zahlen, etwa de_DE (Vorgabe: die des Systems)"},
    {"json", nullptr, "die Ergebnisse als JSON ausgeben"},
    {"help", nullptr, "diese Hilfe zeigen"},
    {"version", nullptr, "die Version zeigen"},
};

// Accepted only by commands for which MitGrundparametern holds.
const Option kGrundparameter[] = {
    {"anzahl", "T", "angebotene Anrufe je Intervall"},
    {"intervall", "T", "Intervall: Stunde (Vorgabe), \"30 Min.\", \"20 Min.\" oder \"15 Min.\""},
    {"talktime", "T", "durchschnittliche Gesprächszeit, Sekunden"},
    {"wrapup", "T", "durchschnittliche Nachbearbeitungszeit, Sekunden"},
    {"slo", "T", "annehmbare Wartezeit für den Service Level, Sekunden"},
    {"sofortaufleger", "T", "Anrufer, die in der Warteschlange sofort auflegen, Prozent"},
    {"ata", "T", "durchschnittliche Wartezeit bis zum Abbruch, Sekunden"},
    {"retry", "T", "Anrufer, die nach einem Abbruch erneut anrufen, Prozent"},
};

// A command: its name, what it does, its own options and what runs it.
struct Befehl {
    const char* name;
    const char* zweck;
    std::vector<Option> optionen;
    // Also serves as the command's identity: MitGrundparametern compares these pointers. perf and
    // erlang share Leistung and so are treated alike.
    int (*ausfuehren)(const Aufruf&, Umgebung&);
};

// The single-target form, used by raster and schichten; erlang-a has its own help text for the
// same name.
const Option kZiel{"ziel", "ART",
                   "Zielart: \"Service Level\", \"Lost Calls\", \"Auslastung\", \"Trunk Load\", \"ASA\", \"P(0)\""};
const Option kWert{"wert", "T", "Zielwert (Prozent bei den Prozentgrößen)"};
// staff and plan take several targets, met all at once by the smallest count.
const Option kZiele{"ziel", "ART",
                    "Zielart: \"Service Level\", \"Lost Calls\", \"Auslastung\" (mindestens), \"Trunk Load\", "
                    "\"ASA\", \"P(0)\", \"Max. Auslastung\" (höchstens). Mehrfach angegeben, je mit einem --wert in "
                    "derselben Reihenfolge: die kleinste Anzahl, die alle Ziele zugleich erfüllt",
                    true};
// Repeatable like kZiele: the n-th --wert belongs to the n-th --ziel, because `listen` keeps the
// order given.
const Option kWerte{"wert", "T", "Zielwert (Prozent bei den Prozentgrößen); einer je --ziel", true};
const Option kDeckungsbeitrag{"deckungsbeitrag", "T", "Deckungsbeitrag je bearbeitetem Anruf"};
const Option kKosten{"kosten", "T", "Kosten eines TSR je Stunde"};

// The drawing commands run where the drawing libraries are: in the program
// that handed them over (telidor-calc-grafik), or else in that program
// started for them, so that the computing commands never load them.
const Bildbefehle* gBilder = nullptr;
// Kept unchanged so that the picture program gets exactly the arguments this run got.
std::vector<std::string> gArgs;  // the arguments of this run, for the picture program

#ifdef TELIDOR_CALC_GRAFIK
// Inside the picture program, gBilder is set and the drawing runs here, chosen by command name.
// Otherwise the picture program is started with the same arguments, and its exit code becomes this
// run's.
int Bild(const Aufruf& a, Umgebung& u) {
    if (gBilder) return (a.befehl == "grafik" ? gBilder->grafik : gBilder->grafikOpt)(a, u);
    return StarteBildprogramm(gArgs, u);
}
#endif

// A roster with a picture is planned in the picture program, which draws it
// once the search ends.
int DienstplanBefehl(const Aufruf& a, Umgebung& u) {
    // Checked first, so that a faulty picture request is refused before any planning or program
    // start.
    PruefeDienstplanBild(a);
    // Without --bild, or already inside the picture program, the roster is planned in this
    // process.
    if (!a.hat("--bild") || gBilder) return Dienstplan(a, u);
#ifdef TELIDOR_CALC_GRAFIK
    // A graphics build running outside the picture program hands the whole run over to it.
    return StarteBildprogramm(gArgs, u);
#else
    // A build without graphics cannot draw at all, so --bild is a usage error here.
    throw Nutzungsfehler{"--bild braucht die Grafik des Desktop-Programms, die dieses telidor-calc nicht hat"};
#endif
}

// The commands in the order of the help text. A new command is one more row.
const std::vector<Befehl>& Befehle() {
    // Built once, on the first call, as a function-local static. Pointers into it from
    // BefehlNamens stay valid for the rest of the run. The order is both the help order and the
    // search order.
    static const std::vector<Befehl> befehle = {
        {"perf", "Leistung bei T TSRs, oder die Ergebnisliste, wenn T keine Zahl ist",
         {{"tsr", "T", "Anzahl TSRs"}}, Leistung},
        {"erlang", "Der Erlang-C-Vergleich für diese Anzahl, oder die Erlang-C-Liste",
         {{"tsr", "T", "Anzahl TSRs"}}, Leistung},
        {"staff", "Der Personalbedarf für eine Zielvorgabe, oder sein Gegenstück nach Erlang C",
         {kZiele, kWerte, {"erlang", nullptr, "stattdessen die Anzahl, die reines Erlang C verlangt"}},
         Personal},
        {"optimize", "Das Kosten-Nutzen-Optimum und seine Grenzwerte",
         {kDeckungsbeitrag, kKosten, {"waehrung", "SYMBOL", "Währungssymbol für die Grenzwerte"}}, Optimiere},
        {"estimate", "Die mittlere Geduld der Anrufer aus gemessenen Lost Calls und ihrer Wartezeit",
         {{"lc", "T", "gemessene Lost Calls, Prozent"}, {"wartezeit", "T", "deren gemessene mittlere Wartezeit, Sekunden"}},
         Schaetze},
        {"erlang-a", "Exaktes Erlang A (Geduld exponentiell mit Mittel --ata) für T TSRs, die Liste, wenn T keine "
                     "Zahl ist, oder der Personalbedarf für eine Zielvorgabe",
         {{"tsr", "T", "Anzahl TSRs, oder die Liste, wenn T keine Zahl ist"},
          {"ziel", "ART", "statt --tsr: Zielart \"Service Level\", \"Lost Calls\" (Abbrüche), \"Auslastung\", "
                          "\"ASA\", \"P(0)\""},
          kWert},
         ErlangABefehl},
        {"erlang-b", "Erlang B: Blockierung, getragene Last und Auslastung von Leitungen ohne Warteschlange",
         {{"last", "A", "angebotene Last in Erlang (Anrufe je Stunde × Belegungsdauer ÷ 3600 s)"},
          {"leitungen", "N", "Anzahl Leitungen"},
          {"ziel-blockierung", "P", "statt --leitungen: höchste Blockierung in Prozent; gesucht ist die kleinste "
                                    "Anzahl Leitungen dafür"}},
         ErlangBBefehl},
        {"plan", "Der Personalbedarf jedes Intervalls einer Prognose (CSV-Datei)",
         {{"csv", "DATEI", "die Prognose (\"-\": Standardeingabe): eine Kopfzeile mit Intervall, Anzahl und "
                           "wahlweise Talktime, Wrapup, SLO, ATA, Sofortaufleger, Retry; eine Zeile je Intervall. "
                           "Anzahl ist eine ganze Zahl. Eine mit \";\" getrennte Datei ist in deutscher "
                           "Schreibweise (Dezimalkomma, \".\" zwischen Tausendern), außer --locale ist angegeben"},
          kZiele, kWerte, kDeckungsbeitrag, kKosten,
          {"shrinkage", "PROZENT", "Anteil bezahlter Zeit, die nicht am Telefon verbracht wird (Vorgabe 0)"},
          {"out", "DATEI", "den Plan in DATEI schreiben (Vorgabe und \"-\": Standardausgabe)"},
          {"bom", nullptr, "den CSV-Plan mit einer UTF-8-Byte-Order-Mark beginnen (wie wenn die Prognose eine hat)"}},
         static_cast<int (*)(const Aufruf&, Umgebung&)>(Plane)},
        {"raster", "Ein Szenarioraster: eine Zeile je Kombination von Listen (150,180) und Bereichen (80:120:10, "
                   "VON:BIS:SCHRITT) der Grundparameter und der Anzahl TSRs oder des Zielwerts",
         {{"tsr", "T", "Anzahl TSRs: Liste oder Bereich (5:20); die Kennzahlen jeder Anzahl"},
          kZiel,
          {"wert", "T", "Zielwert (Prozent bei den Prozentgrößen): Liste oder Bereich; der Personalbedarf je Wert. "
                        "Einträge mit Dezimalkomma durch \";\" trennen (\"80,5;90\")"},
          {"modell", "NAME", "das Warteschlangenmodell: abandonment (Vorgabe, wie perf und staff), "
                             "erlang-c (wie erlang und staff --erlang) oder erlang-a (wie erlang-a)"},
          {"out", "DATEI", "das Raster in DATEI schreiben (Vorgabe und \"-\": Standardausgabe)"}},
         Raster},
        {"schichten", "Die günstigsten Schichten, die die Köpfe jedes Intervalls nach Schichtregeln abdecken (CSV-Dateien)",
         {{"bedarf", "DATEI",
           "der Bedarf (\"-\": Standardeingabe): Spalten Intervall (hh:mm oder Mo hh:mm) und Köpfe (oder Bedarf), "
           "etwa die Datei von plan --out. Mehrfach angegeben "
           "(Warteschlangen, Wochen) wird jeder Bedarf für sich geplant, nebeneinander auf allen Kernen, jeder mit "
           "dem ganzen --zeitlimit",
           true},
          {"csv", "DATEI",
           "statt --bedarf: eine Prognose (\"-\": Standardeingabe), geplant mit den Optionen von plan; auch mehrfach",
           true},
          kZiel, kWert, kDeckungsbeitrag, kKosten,
          {"shrinkage", "PROZENT", "mit --csv: Anteil bezahlter Zeit, die nicht am Telefon verbracht wird (Vorgabe 0)"},
          {"regeln", "DATEI", "die Schichtregeln (\"-\": Standardeingabe): Schicht, Beginn_ab, Beginn_bis, Dauer, "
                              "Pause, Pause_ab, Pause_bis, Kosten, wahlweise Pause_bezahlt"},
          {"umlaufend", nullptr, "Schichten laufen vom Ende des Tages oder der Woche über ihren Anfang"},
          {"unterdeckung", "KOSTEN",
           "fehlende Köpfe zulassen, zu diesen Kosten je Kopf und Intervall (höchstens 10^15)"},
          {"zeitlimit", "S", "Sekunden für die Suche (Vorgabe 30); der beste gefundene Plan wird ausgegeben"},
          {"threads", "N", "Threads der Suche (Vorgabe 2; bei mehreren Bedarfen die Kerne geteilt durch die "
                           "gleichzeitig geplanten)"},
          {"out", "DATEI", "den Plan in DATEI schreiben (Vorgabe und \"-\": Standardausgabe)"}},
         Schichten},
        {"skills", "Je Intervall die günstigsten Agenten je Skill-Profil, deren Zeit jeder Warteschlange ihre TSRs gibt",
         {{"profile", "DATEI", "die Skill-Profile: Spalten Profil, Faehigkeiten (durch \"|\" getrennt) und Kosten "
                               "eines Agenten je Intervall"},
          {"bedarf", "SKILL=DATEI",
           "die TSRs, die die Warteschlange SKILL je Intervall braucht (höchstens zwei Nachkommastellen): ein "
           "Tagesplan von plan --out (Spalten Intervall und TSR); je Fähigkeit einmal, alle mit denselben Intervallen",
           true},
          {"out", "DATEI", "die Besetzung als CSV-Tabelle (mit --json als JSON) in DATEI schreiben (\"-\": "
                           "Standardausgabe)"}},
         Skills},
        {"dienstplan", "Ein Dienstplan: welcher Mitarbeiter an welchem Tag welche Schicht arbeitet (CSV-Dateien)",
         {{"schichtarten", "DATEI", "die Schichtarten: Schicht, Beginn, Dauer, wahlweise Nicht_danach, Faehigkeit"},
          {"bedarf", "DATEI", "der Bedarf: Tag, Schicht, Bedarf, Gewicht_Unter, Gewicht_Ueber"},
          {"schichtplan", "DATEI", "statt --schichtarten und --bedarf: die Ausgabe von --json schichten für einen Tag "
                                   "oder eine Woche"},
          {"gewicht-unter", "N", "mit --schichtplan: Gewicht je fehlendem Kopf (Vorgabe 100)"},
          {"gewicht-ueber", "N", "mit --schichtplan: Gewicht je Kopf zu viel (Vorgabe 1)"},
          {"personal", "DATEI", "das Personal: Mitarbeiter, Max_Schichten, Min_Zeit, Max_Zeit, Max_Folgetage, "
                                "Min_Folgetage, Min_Folgefrei, Max_Wochenenden, Faehigkeiten"},
          {"wuensche", "DATEI", "die Wünsche: Mitarbeiter, Tag, Schicht, Art (frei, an, aus), Gewicht"},
          {"vorher", "DATEI", "der Dienstplan der Tage davor (wie --out ihn schreibt)"},
          {"fest", "DATEI", "festgelegte Tage: Mitarbeiter, Tag, Schicht (leer: frei); sie gelten hart"},
          {"vorlage", "DATEI", "ein Dienstplan (wie --out ihn schreibt), von dem so wenig wie möglich abgewichen wird"},
          {"aenderungsgewicht", "N", "mit --vorlage: Gewicht je geänderter Zelle (Vorgabe 1)"},
          {"beginn", "DATUM", "der erste Tag, JJJJ-MM-TT oder TT.MM.JJJJ (Vorgabe: der erste Tag des Bedarfs)"},
          {"tage", "N", "Tage des Plans (Vorgabe: bis zum letzten Tag des Bedarfs)"},
          {"ruhezeit", "hh:mm", "kürzeste Ruhe zwischen zwei Schichten (Vorgabe 11:00, 0: keine)"},
          {"zeitlimit", "S", "Sekunden für die Suche (Vorgabe 30); der beste gefundene Plan wird ausgegeben"},
          {"threads", "N", "Threads der Suche (Vorgabe 2)"},
          {"out", "DATEI", "den Dienstplan zusätzlich als CSV in DATEI schreiben"},
          {"bild", "DATEI", "den Dienstplan zusätzlich als Bild schreiben, nach der Endung: .png oder .svg (das "
                            "ganze Raster auf einem Blatt) oder .pdf (Seiten A4 quer)"},
          {"seiten", "TAGE", "mit --bild DATEI.pdf: woche (Vorgabe, 7 Tage je Seite) oder 31 (31 Tage je Seite)"}},
         DienstplanBefehl},
#ifdef TELIDOR_CALC_GRAFIK
        {"grafik", "Die Leistungsgrafik als PNG-Bild, mit den Kurveneinstellungen aus GrafikPar.dat",
         {{"png", "DATEI", "das zu schreibende Bild"},
          {"breite", "PX", "seine Breite in Pixeln (Vorgabe 631)"},
          {"hoehe", "PX", "seine Höhe in Pixeln (Vorgabe 287)"},
          {"titel", "TEXT", "eine Titelzeile über der Grafik"},
          {"tsr", "T", "die mit Punkten markierte Anzahl (keine, wenn T keine Zahl ist)"}},
         Bild},
        {"grafik-opt", "Die Kosten-Nutzen-Grafik des Optimums als PNG-Bild, mit den Einstellungen aus GrafikOptPar.dat",
         {{"png", "DATEI", "das zu schreibende Bild"},
          kDeckungsbeitrag,
          kKosten,
          {"waehrung", "SYMBOL", "Währungssymbol der Einheit der Geldachse"},
          {"breite", "PX", "seine Breite in Pixeln (Vorgabe 631)"},
          {"hoehe", "PX", "seine Höhe in Pixeln (Vorgabe 287)"},
          {"titel", "TEXT", "eine Titelzeile über der Grafik"}},
         Bild},
#endif
    };
    return befehle;
}

// An exact, case-sensitive linear search. It returns nullptr for an unknown or empty name, which
// Zerlege leaves when no command was given.
const Befehl* BefehlNamens(const std::string& name) {
    for (const auto& b : Befehle())
        if (name == b.name) return &b;
    return nullptr;
}

// Names and value names are plain ASCII and the help texts are UTF-8 German, hence the two
// conversions. Setting a value name is what makes Qt require a value after the option.
QCommandLineOption AlsQt(const Option& o) {
    QCommandLineOption q(QString::fromLatin1(o.name), QString::fromUtf8(o.hilfe));
    if (o.wert) q.setValueName(QString::fromLatin1(o.wert));
    return q;
}

// Every option any command knows, for the parser; each command then accepts
// only its own (MeineOptionen).
std::vector<Option> AlleOptionen() {
    // General options first, then base parameters, then each command's own options. A name already
    // present is skipped, because the parser takes each option name once. A shared name such as
    // "ziel" keeps the value name and help of its first table entry, which only the parser sees.
    std::vector<Option> alle(std::begin(kAllgemein), std::end(kAllgemein));
    alle.insert(alle.end(), std::begin(kGrundparameter), std::end(kGrundparameter));
    for (const auto& b : Befehle())
        for (const auto& o : b.optionen)
            if (std::none_of(alle.begin(), alle.end(), [&](const Option& x) { return std::string(x.name) == o.name; }))
                alle.push_back(o);
    return alle;
}

// The base parameters belong to every command but estimate, which works from
// measured values alone, skills, which works from its files, and erlang-b,
// which takes its load in Erlangs.
bool MitGrundparametern(const Befehl& b) {
    // The comparisons work because each command runs through its own function pointer. For
    // example, estimate (Schaetze) gives false, while perf and erlang (Leistung) give true.
    if (b.ausfuehren == Skills) return false;  // profiles and requirements bring everything it reads
    return b.ausfuehren != Schaetze && b.ausfuehren != ErlangBBefehl;
}

// True when the command takes the option more than once.
bool Mehrfach(const Befehl& b, const std::string& name) {
    // Looks only at the command's own list, so general options and base parameters are never
    // repeatable.
    return std::any_of(b.optionen.begin(), b.optionen.end(),
                       [&](const Option& o) { return o.mehrfach && name == o.name; });
}

bool KenntOption(const Befehl& b, const std::string& name) {
    // An option is known if it is general, one of the command's own, or a base parameter of a
    // command that takes them.
    const auto gleich = [&](const Option& o) { return name == o.name; };
    return std::any_of(std::begin(kAllgemein), std::end(kAllgemein), gleich) ||
           std::any_of(b.optionen.begin(), b.optionen.end(), gleich) ||
           (MitGrundparametern(b) && std::any_of(std::begin(kGrundparameter), std::end(kGrundparameter), gleich));
}

// The option lines of the parser's help (in its language), without its usage line.
std::string OptionenText(const std::vector<Option>& optionen) {
    // Uses a throwaway parser holding only these options, so Qt lays out aligned lines in the
    // language of any translator installed by then.
    QCommandLineParser p;
    for (const auto& o : optionen) p.addOption(AlsQt(o));
    const QString text = p.helpText();
    // Option lines start with two blanks and a dash. Everything before the first such line is Qt's
    // usage header and is dropped; if no such line is found, the whole text is kept.
    const auto start = text.indexOf(QLatin1String("\n  -"));
    return (start < 0 ? text : text.mid(start + 1)).toStdString();
}

std::string Hilfe() {
    std::string h = "telidor-calc [--locale NAME] [--json] BEFEHL [OPTIONEN]\n\nBefehle:\n";
    // The purposes in one column, two blanks after the longest name.
    std::size_t spalte = 0;
    // The column is the longest name plus two. With "dienstplan" (10 characters) it is 12, so
    // "perf" is padded with 8 blanks.
    for (const auto& b : Befehle()) spalte = std::max(spalte, std::string(b.name).size() + 2);
    for (const auto& b : Befehle()) {
        std::string name = b.name;
        // Only pads, never cuts, because `spalte` is at least each name's length plus two.
        name.resize(spalte, ' ');
        h += "  " + name + b.zweck + "\n";
    }
    h += "\n\"telidor-calc BEFEHL --help\" zeigt die Optionen eines Befehls.\n"
         "Grundparameter der Befehle, gelesen genau wie das Hauptfenster seine Eingaben liest:\n";
    h += OptionenText({std::begin(kGrundparameter), std::end(kGrundparameter)});
    h += "\nAllgemeine Optionen:\n" + OptionenText({std::begin(kAllgemein), std::end(kAllgemein)});
    // These codes match FehlerMelden (1 for usage errors, 2 for the rest) and the output check in
    // TelidorCalc; code 3 comes from the commands themselves.
    h += "\nExit-Codes: 0 erledigt, 1 Aufruf fehlerhaft, 2 eine Eingabe abgelehnt oder eine Ausgabe nicht "
         "geschrieben, 3 ausgegeben, aber keine Anzahl TSRs erfüllt alle Ziele zugleich (staff, plan).\n";
    return h;
}

std::string BefehlsHilfe(const Befehl& b) {
    std::string h = std::string("telidor-calc [--locale NAME] [--json] ") + b.name + " [OPTIONEN]\n\n" + b.zweck +
                    ".\n\nOptionen:\n";
    h += OptionenText(b.optionen);
    if (MitGrundparametern(b)) {
        h += "\nGrundparameter";
        const std::string name = b.name;
        // plan and raster read base parameters differently from the other commands, so their
        // heading says how.
        h += name == "plan"     ? " (Vorgaben für leere Zellen):\n"
             : name == "raster" ? " (je ein Wert, eine Liste oder ein Bereich VON:BIS[:SCHRITT]):\n"
                                : ":\n";
        h += OptionenText({std::begin(kGrundparameter), std::end(kGrundparameter)});
    }
    h += "\nAllgemeine Optionen:\n" + OptionenText({std::begin(kAllgemein), std::end(kAllgemein)});
    return h;
}

QString AlsQString(const std::string& bytes) {
    // The raw argument bytes pass through the Windows-1252 helper first; Qt then reads the result
    // as UTF-8.
    const std::string utf8 = datafiles::Utf8AusUtf8OderWindows1252(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The parser's own texts (unknown options, missing values) in German under a
// German locale, from Qt's translations, as the windows have them. Loaded only
// when they are shown, a usage error or the help, so that an ordinary run
// makes no application object; true when they were loaded just now.
bool QtUebersetzungLaden(const std::vector<std::string>& args) {
    // Set only after a successful load. The function therefore returns true at most once per run,
    // which bounds Zerlege's re-parse to a single repeat.
    static QTranslator* qtbase = nullptr;
    if (qtbase || !DeutscheTexte(args)) return false;
    // Installing a translator needs an application object. One is created only if none exists yet,
    // such as in a host that already made its own.
    if (!QCoreApplication::instance()) {
        // Static because QCoreApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "telidor-calc";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);  // for the rest of the run
    }
    // Owned by the application object if installed; deleted here if loading or installing fails.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(t)) {
        qtbase = t;
        return true;
    }
    delete t;
    return false;
}

// Reads the arguments into an Aufruf. --help and --version leave `hilfe` set
// instead of checking the rest.
struct Zerlegt {
    // Holds the command name even when `hilfe` is set, so that "perf --help" shows perf's own
    // help.
    Aufruf aufruf;
    bool hilfe = false, version = false;
};

Zerlegt Zerlege(const std::vector<std::string>& args) {
    const std::vector<Option> alle = AlleOptionen();
    QCommandLineParser p;
    // Options written after the command name, as in "perf --tsr 5", are read as options rather
    // than as more positional arguments.
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const auto& o : alle) p.addOption(AlsQt(o));
    // Registered apart from the table, so "-h" never shows up in the help lines.
    p.addOption(QCommandLineOption(QStringLiteral("h"), QString()));  // short form of --help
    // The parser skips its first element as the program name.
    QStringList liste{QStringLiteral("telidor-calc")};
    for (const auto& a : args) liste << AlsQString(a);

    Zerlegt z;
    const bool ok = p.parse(liste);
    const bool hilfe = p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("h"));
    // On an error or a help request, the German Qt texts are loaded only now. Parsing again makes
    // errorText and the help come out in German; a second call returns false, so this repeats at
    // most once.
    if ((!ok || hilfe) && QtUebersetzungLaden(args)) return Zerlege(args);  // once more, in German
    const QStringList positionen = p.positionalArguments();
    if (!positionen.isEmpty()) z.aufruf.befehl = positionen.first().toStdString();
    // Help returns before any other check, so a request with --help still gets help even if other
    // arguments are faulty.
    if (hilfe) {
        z.hilfe = true;
        return z;
    }
    // Covers what the parser itself finds, such as an unknown option or a missing value.
    if (!ok) throw Nutzungsfehler{p.errorText().toStdString()};
    const QStringList namen = p.optionNames();
    if (p.isSet(QStringLiteral("version"))) {
        // `namen` includes "version" itself, so a size above one means some other option was given
        // too.
        if (namen.size() > 1 || !positionen.isEmpty())
            throw Nutzungsfehler{"--version steht allein, ohne weitere Argumente"};
        z.version = true;
        return z;
    }
    if (positionen.isEmpty()) throw Nutzungsfehler{"kein Befehl angegeben"};
    if (positionen.size() > 1)
        throw Nutzungsfehler{"unerwartetes Argument \"" + positionen.at(1).toStdString() + "\""};
    // Cannot come up empty-named here, since an empty position list was refused just above.
    const Befehl* b = BefehlNamens(z.aufruf.befehl);
    if (!b) throw Nutzungsfehler{"unbekannter Befehl \"" + z.aufruf.befehl + "\""};
    // An option given twice is a mistake, not a choice, unless the command
    // takes a list of them: refuse it.
    for (const auto& n : namen)
        if (namen.count(n) > 1 && !Mehrfach(*b, n.toStdString()))
            throw Nutzungsfehler{"die Option --" + n.toStdString() + " ist mehrfach angegeben"};
    // An option of another command would be ignored here: say so instead.
    for (const auto& n : namen)
        if (!KenntOption(*b, n.toStdString()))
            throw Nutzungsfehler{"der Befehl " + z.aufruf.befehl + " kennt die Option --" + n.toStdString() + " nicht"};

    Aufruf& a = z.aufruf;
    // Runs over every known option, so each given option is stored once. Qt's value() yields the
    // last occurrence, while `listen` keeps all of them for repeatable options. For example,
    // "--ziel ASA --ziel P(0)" gives two list entries.
    for (const auto& o : alle) {
        const QString name = QString::fromLatin1(o.name);
        if (!p.isSet(name)) continue;
        const std::string schluessel = std::string("--") + o.name;
        if (o.wert) {
            a.werte[schluessel] = p.value(name).toStdString();
            if (Mehrfach(*b, o.name))
                for (const QString& w : p.values(name)) a.listen[schluessel].push_back(w.toStdString());
        } else {
            a.schalter[schluessel] = true;
        }
    }
    // Copied into its own field because output functions test it directly, not through the switch
    // map.
    a.json = a.hat("--json");
    return z;
}

}  // namespace

namespace {

// Every exception, including a usage error from parsing, ends in FehlerMelden, so callers only
// ever see an exit code.
int Ausfuehren(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool fortschritt) {
    try {
        const Zerlegt z = Zerlege(args);
        const Aufruf& a = z.aufruf;
        if (z.hilfe) {
            const Befehl* b = BefehlNamens(a.befehl);
            // An empty or unknown command name shows the general help rather than an error.
            out << (b ? BefehlsHilfe(*b) : Hilfe());
            return 0;
        }
        if (z.version) {
            out << "telidor-calc " TELIDOR_VERSION "\n";
            return 0;
        }
        // Never null here: Zerlege refused unknown commands, and help and version have already
        // returned.
        const Befehl* b = BefehlNamens(a.befehl);
        // The region is set before Umgebung is built, so Zahlformat reflects --locale.
        if (a.hat("--locale") && !platform::SetzeRegion(a.wert("--locale")))
            throw Nutzungsfehler{"unbekannte Ländereinstellung \"" + a.wert("--locale") + "\""};
        Umgebung u{out, err, fortschritt, platform::Zahlformat()};
        return b->ausfuehren(a, u);
    } catch (...) {
        return FehlerMelden(std::current_exception(), err);
    }
}

}  // namespace

// Every error of the program is a telidor::Fehler; the refusals a command
// converted itself (Abgelehnt) and those it did not (a forecast's, a shift
// rule's, a roster's) are told alike.
int FehlerMelden(const std::exception_ptr& fehler, std::ostream& err) {
    // Rethrowing lets typed catch clauses pick the message. C++ takes the first clause that
    // matches, so the more specific types come first.
    try {
        std::rethrow_exception(fehler);
    } catch (const Nutzungsfehler& e) {
        err << "telidor-calc: " << e.text << "\n(siehe telidor-calc --help)\n";
        return 1;
    } catch (const Abgelehnt& e) {
        err << e.titel << ": " << e.text << '\n';
        return 2;
    } catch (const Fehler& e) {
        err << "Fehler: " << e.Meldung() << '\n';
        return 2;
    } catch (const QUnhandledException& e) {
        // Wraps an exception thrown in a Qt Concurrent thread. The inner exception is reported
        // with its own text and exit code.
        if (e.exception()) return FehlerMelden(e.exception(), err);
        err << "Programmfehler: ein Fehler in einem Rechenfaden\n";
        return 2;
    } catch (const std::bad_alloc&) {
        err << "Programmfehler: nicht genug Arbeitsspeicher\n";
        return 2;
    } catch (const std::exception& e) {
        err << "Programmfehler: " << e.what() << '\n';
        return 2;
    } catch (...) {
        err << "Programmfehler: ein unbekannter Fehler\n";
        return 2;
    }
}

// Whatever the last TelidorCalc call passed in: null unless a host handed over its drawing
// functions.
const Bildbefehle* Bilder() { return gBilder; }

// Scans the raw arguments before any parsing, because the translation must be in place before the
// parser's messages are produced.
bool DeutscheTexte(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name;
        // Both "--locale de_AT" and "--locale=de_AT" are read; the prefix "--locale=" is 9
        // characters, so substr(9) gives "de_AT", which counts as German.
        if (args[i] == "--locale" && i + 1 < args.size())
            name = args[i + 1];
        else if (args[i].rfind("--locale=", 0) == 0)
            name = args[i].substr(9);
        else
            continue;
        // The first --locale found decides. A trailing "--locale" with no value is skipped, and
        // the scan goes on.
        return QLocale(QString::fromStdString(name)).language() == QLocale::German;
    }
    // Without any --locale, the system's language decides.
    return QLocale::system().language() == QLocale::German;
}

int TelidorCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool fortschritt,
                const Bildbefehle* bilder) {
    // Set before running, because Bild and DienstplanBefehl read them to decide where drawing
    // happens.
    gBilder = bilder;
    gArgs = args;
    const int code = Ausfuehren(args, out, err, fortschritt);
    // Whatever the command printed must have reached its end: a full disk or
    // a closed pipe is a failure, not a result. A stream that failed already
    // leaves the reason of its failed write.
    int grund = errno;
    const bool gescheitert = !out;
    if (!gescheitert) {
        // Cleared so that a stale errno is not blamed for a flush that failed.
        errno = 0;
        out.flush();
        grund = errno;
    }
    // The command's own code stands only if the stream is still good after the flush.
    if (!gescheitert && out) return code;
    // A write failure replaces the command's code, even 0 or 3, with 2.
    const Abgelehnt e = AusgabeFehler(grund);
    err << e.titel << ": " << e.text << '\n';
    return 2;
}

}  // namespace telidor::tool
