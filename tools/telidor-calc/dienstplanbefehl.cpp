/*
 * Implements the dienstplan command. It reads the shift types and demand, or a shift plan, plus
 * the staff, wishes, previous roster, pins and template from CSV files into a dp::Problem, and
 * rejects bad option combinations as usage errors. It then runs dp::Plane with a time limit, a
 * thread count, a Ctrl+C flag and an optional progress line on err. Before the search, --out and
 * --bild are compared against every input file. After it, Ausgabe renders the roster as a text
 * grid with CSV sections or as one JSON line, the CSV grid goes to --out and the picture goes to
 * --bild.
 */
#include "tools/telidor-calc/dienstplanbefehl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "calc/zahlformat.h"
#include "dienstplan/bewertung.h"
#include "dienstplan/planung.h"
#include "params/datei_ersetzen.h"
#include "personal/dienstplandateien.h"
#include "plan/csv_leser.h"
#include "texte/echo.h"
#include "tools/telidor-calc/cli.h"
#include "tools/telidor-calc/json.h"

namespace telidor::tool {

namespace {

namespace dp = dienstplan;

// Wraps a message into a refusal whose first field is "dienstplan"; callers throw the result.
Abgelehnt Fehler(const std::string& text) { return {"dienstplan", text}; }

// Accepts only plain digits, at most nine of them, so std::stoi cannot overflow. Anything else
// becomes -1, which every caller's minimum (0 or more) rejects. For example, "007" gives 7, while
// "-1", "+3", "" and "1234567890" all end in the usage error.
int GanzeZahl(const Aufruf& a, const std::string& option, int min, int max) {
    const std::string t = a.wert(option);
    const bool ziffern = !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int n = ziffern ? std::stoi(t) : -1;
    if (n < min || n > max)
        throw Nutzungsfehler{option + " ist eine ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max)};
    return n;
}

// Ctrl+C ends the search with the best roster found so far.
std::atomic<bool> gAbbruch{false};
// Only stores the flag; Dienstplan hands its address to the search as e.abbrechen.
extern "C" void DienstplanUnterbrochen(int) { gAbbruch.store(true); }

// Clears the flag, so a Ctrl+C from an earlier run in this process cannot end this search at once.
// The destructor puts back the previous SIGINT handler on every exit from Dienstplan, a throw
// included.
struct Unterbrechung {
    Unterbrechung() {
        gAbbruch.store(false);
        vorher = std::signal(SIGINT, DienstplanUnterbrochen);
    }
    ~Unterbrechung() { std::signal(SIGINT, vorher); }
    void (*vorher)(int);
};

// Both unloesbar and any value outside the three cases end as "unloesbar".
const char* StatusText(dp::Status s) {
    switch (s) {
        case dp::Status::optimal: return "optimal";
        case dp::Status::zeitlimit: return "zeitlimit";
        case dp::Status::unloesbar: break;
    }
    return "unloesbar";
}

// These are the "art" strings of the JSON violations; aenderung and any unlisted value give
// "aenderung".
const char* ArtText(dp::Verstoss v) {
    switch (v) {
        case dp::Verstoss::unterdeckung: return "unterdeckung";
        case dp::Verstoss::ueberdeckung: return "ueberdeckung";
        case dp::Verstoss::wunschAn: return "wunsch_an";
        case dp::Verstoss::wunschAus: return "wunsch_aus";
        case dp::Verstoss::aenderung: break;
    }
    return "aenderung";
}

// Characters of a UTF-8 text, for the columns of the grid.
std::size_t Zeichen(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Mitarbeiter" gives 11,
    // and "Lücke" (6 bytes) gives 5.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Gefuellt(const std::string& s, std::size_t breite) {
    // Pads with spaces up to breite characters; a longer text is returned unchanged rather than
    // cut.
    return s + std::string(breite > Zeichen(s) ? breite - Zeichen(s) : 0, ' ');
}

// Holds references only, so the Regelwerk, Dienstplan and format must outlive it, as r, d and
// u.format do in Dienstplan.
class Ausgabe {
public:
    Ausgabe(const dp::Regelwerk& r, const dp::Dienstplan& d, const calc::ZahlFormat& f) : m_r(r), m_d(d), m_format(f) {}

    const dp::Problem& p() const { return m_r.problem(); }
    std::string tag(int d) const { return dp::DatumText(p().beginn + d); }
    // A negative shift index, meaning no shift, gives an empty name.
    std::string art(int s) const { return s < 0 ? std::string() : p().arten[static_cast<std::size_t>(s)].name; }
    // An empty zuteilung is how the search reports that it found no roster.
    bool hatPlan() const { return !m_d.zuteilung.empty(); }

    // Indexes zuteilung for every person and day; Dienstplan calls it only after hatPlan() is
    // true.
    std::string text() const {
        static const char* kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
        // Day columns start at 9 characters, the length of a header such as "Mo TT.MM.", and widen
        // to the longest shift name.
        std::size_t breiteName = Zeichen("Mitarbeiter"), breiteTag = 9;
        for (const auto& person : p().personal) breiteName = std::max(breiteName, Zeichen(person.name));
        for (const auto& a : p().arten) breiteTag = std::max(breiteTag, Zeichen(a.name));
        std::string s = Gefuellt("Mitarbeiter", breiteName);
        for (int d = 0; d < p().tage; ++d) {
            const std::string datum = tag(d);
            // Characters 8–9 and 5–6 of the date text become the day and the month, behind the
            // weekday abbreviation.
            s += "  " + Gefuellt(std::string(kTage[dp::Wochentag(p().beginn + d)]) + " " + datum.substr(8, 2) + "." +
                                     datum.substr(5, 2) + ".",
                                 breiteTag);
        }
        // Trims the padding of the last column, so no line ends in spaces.
        s = Rechts(s) + "\n";
        for (std::size_t q = 0; q < p().personal.size(); ++q) {
            std::string zeile = Gefuellt(p().personal[q].name, breiteName);
            for (int d = 0; d < p().tage; ++d) {
                const int a = m_d.zuteilung[q][static_cast<std::size_t>(d)];
                // A negative entry is a free day, shown as "-".
                zeile += "  " + Gefuellt(a < 0 ? "-" : art(a), breiteTag);
            }
            s += Rechts(zeile) + "\n";
        }
        s += "\nTag;Schicht;Bedarf;Geplant\n";
        for (const auto& a : dp::Abdeckungen(m_r, m_d.zuteilung))
            s += tag(a.tag) + ";" + plan::CsvFeld(art(a.schicht), ';') + ";" + calc::GanzText(a.bedarf) + ";" +
                 calc::GanzText(a.geplant) + "\n";
        std::string wuensche;
        long long aenderungen = 0;
        // Changes against the template are only counted. Violations that name a person become wish
        // lines. Any other kind without a person is left out here, since the coverage table above
        // already shows demand against plan.
        for (const auto& v : dp::Verletzungen(m_r, m_d.zuteilung))
            if (v.art == dp::Verstoss::aenderung)
                ++aenderungen;
            else if (v.person >= 0)
                wuensche += plan::CsvFeld(p().personal[static_cast<std::size_t>(v.person)].name, ';') + ";" + tag(v.tag) +
                            ";" + plan::CsvFeld(art(v.schicht), ';') + ";" + (v.art == dp::Verstoss::wunschAn ? "an" : "aus") +
                            ";" + calc::GanzText(v.kosten) + "\n";
        s += "\nNicht erfüllte Wünsche:\n";
        s += wuensche.empty() ? "keine\n" : "Mitarbeiter;Tag;Schicht;Art;Gewicht\n" + wuensche;
        // The change count appears only when a template (--vorlage) was given.
        if (p().vorlage) s += "\nÄnderungen zur Vorlage: " + calc::GanzText(aenderungen) + "\n";
        s += std::string("\nStatus: ") + StatusText(m_d.status) + "\n";
        s += "Zielwert: " + calc::GanzText(m_d.zielwert) + "\n";
        s += "Schranke: " + calc::GanzText(m_d.schranke) + "\n";
        s += "Lücke: " + calc::FestKomma(m_d.LueckeProzent(), 2, false, m_format) + " %\n";
        return s;
    }

    // Without a plan, the three arrays stay empty and zielwert, schranke and luecke_prozent are
    // JSON null, while status is still filled in.
    std::string json() const {
        QJsonArray zuteilungen, abdeckung, verletzungen;
        if (hatPlan()) {
            for (std::size_t q = 0; q < p().personal.size(); ++q)
                for (int d = 0; d < p().tage; ++d)
                    if (const int a = m_d.zuteilung[q][static_cast<std::size_t>(d)]; a >= 0)
                        zuteilungen.append(QJsonObject{{"mitarbeiter", JsonText(p().personal[q].name)},
                                                       {"tag", JsonText(tag(d))},
                                                       {"schicht", JsonText(art(a))}});
            for (const auto& a : dp::Abdeckungen(m_r, m_d.zuteilung))
                abdeckung.append(QJsonObject{{"tag", JsonText(tag(a.tag))},
                                             {"schicht", JsonText(art(a.schicht))},
                                             {"bedarf", JsonGanz(a.bedarf)},
                                             {"geplant", JsonGanz(a.geplant)}});
            for (const auto& v : dp::Verletzungen(m_r, m_d.zuteilung))
                verletzungen.append(QJsonObject{
                    {"art", ArtText(v.art)},
                    {"mitarbeiter", v.person < 0 ? QJsonValue() : JsonText(p().personal[static_cast<std::size_t>(v.person)].name)},
                    {"tag", JsonText(tag(v.tag))},
                    {"schicht", v.schicht < 0 ? QJsonValue() : JsonText(art(v.schicht))},
                    {"menge", JsonGanz(v.menge)},
                    {"kosten", JsonGanz(v.kosten)}});
        }
        const QJsonObject o{{"status", StatusText(m_d.status)},
                            {"zielwert", hatPlan() ? JsonGanz(m_d.zielwert) : QJsonValue()},
                            {"schranke", hatPlan() ? JsonGanz(m_d.schranke) : QJsonValue()},
                            {"luecke_prozent", hatPlan() ? JsonZahl(m_d.LueckeProzent()) : QJsonValue()},
                            {"zuteilungen", zuteilungen},
                            {"abdeckung", abdeckung},
                            {"verletzungen", verletzungen}};
        return JsonKompakt(o) + "\n";
    }

    // The grid as CSV, the shape --vorher reads.
    std::string csv(bool bom) const { return personal::DienstplanCsv(p(), m_d.zuteilung, bom); }

private:
    // Strips trailing spaces only; text() uses it so that no line ends in padding.
    static std::string Rechts(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    const dp::Regelwerk& m_r;
    const dp::Dienstplan& m_d;
    const calc::ZahlFormat& m_format;
};

// The roster must not replace one of its own inputs, by whatever path or link it is named.
void PruefeZiel(const std::string& ziel, const std::vector<std::string>& eingaben) {
    // A target that does not exist yet cannot be an input, so nothing is checked. stat follows
    // links, and equal device and inode numbers catch the same file named by another path, a hard
    // link or a symbolic link.
    struct stat aus {};
    if (::stat(ziel.c_str(), &aus) != 0) return;
    for (const auto& pfad : eingaben) {
        struct stat ein {};
        if (::stat(pfad.c_str(), &ein) == 0 && ein.st_dev == aus.st_dev && ein.st_ino == aus.st_ino)
            throw Fehler("\"" + ziel + "\" ist die Eingabe \"" + pfad + "\" und wird nicht überschrieben");
    }
}

// The problem from the files and options; `bom`: the staff file began with one.
dp::Problem LiesProblem(const Aufruf& a, bool& bom) {
    // Fails when both forms are given (--schichtplan with --schichtarten or --bedarf) or when
    // neither is. The next check catches only one of --schichtarten or --bedarf without the other.
    if (a.hat("--schichtplan") == (a.hat("--schichtarten") || a.hat("--bedarf")))
        throw Nutzungsfehler{"dienstplan braucht --schichtarten und --bedarf, oder --schichtplan"};
    if (!a.hat("--schichtplan") && !(a.hat("--schichtarten") && a.hat("--bedarf")))
        throw Nutzungsfehler{"dienstplan braucht --schichtarten und --bedarf zusammen"};
    if (!a.hat("--personal")) throw Nutzungsfehler{"dienstplan braucht --personal DATEI"};
    if (a.hat("--schichtplan") && !a.hat("--beginn")) throw Nutzungsfehler{"--schichtplan braucht --beginn DATUM"};
    if (!a.hat("--schichtplan") && (a.hat("--gewicht-unter") || a.hat("--gewicht-ueber")))
        throw Nutzungsfehler{"--gewicht-unter und --gewicht-ueber gelten nur mit --schichtplan"};

    dp::Problem p;
    std::optional<int> beginn;
    if (a.hat("--beginn")) {
        beginn = dp::LiesDatum(a.wert("--beginn"));
        if (!beginn) throw Nutzungsfehler{"--beginn ist ein Datum JJJJ-MM-TT oder TT.MM.JJJJ"};
    }
    std::optional<int> tage;
    if (a.hat("--tage")) tage = GanzeZahl(a, "--tage", 1, 3660);
    if (a.hat("--ruhezeit")) {
        const std::string t = a.wert("--ruhezeit");
        // "0" is taken as zero minutes directly. Any other value must be read by LiesUhrzeit and
        // be at most one day in minutes.
        const auto m = t == "0" ? std::optional<int>(0) : dp::LiesUhrzeit(t, false);
        if (!m || *m > dp::kMinutenTag) throw Nutzungsfehler{"--ruhezeit ist eine Dauer hh:mm bis 24:00, oder 0"};
        p.ruhezeit = *m;
    }

    if (a.hat("--schichtplan")) {
        const auto plan = personal::LiesSchichtplan(a.wert("--schichtplan"));
        // Here beginn always holds a value: --schichtplan required --beginn above, and an
        // unreadable date already threw.
        p.beginn = *beginn;
        // Without --tage, the span is 1 day when the plan's first entry has a negative wochentag,
        // and otherwise 7, including for an empty plan.
        p.tage = tage.value_or(!plan.empty() && plan.front().wochentag < 0 ? 1 : 7);
        // The default weights are 100 for each missing person and 1 for each extra one.
        const long long unter = a.hat("--gewicht-unter") ? GanzeZahl(a, "--gewicht-unter", 0, dp::kGroesstesGewicht) : 100;
        const long long ueber = a.hat("--gewicht-ueber") ? GanzeZahl(a, "--gewicht-ueber", 0, dp::kGroesstesGewicht) : 1;
        dp::AusSchichtplan(plan, p.beginn, p.tage, unter, ueber, p.arten, p.bedarf);
    } else {
        p.arten = personal::LiesSchichtarten(a.wert("--schichtarten"));
        p.bedarf = personal::LiesBedarf(a.wert("--bedarf"), p.arten);
        // Without --beginn, the start is the earliest demand day, and without --tage the span runs
        // to the latest. Demand on days 10 to 16 thus gives beginn 10 and tage 16 − 10 + 1 = 7.
        int erster = p.bedarf.front().tag, letzter = erster;
        for (const auto& b : p.bedarf) erster = std::min(erster, b.tag), letzter = std::max(letzter, b.tag);
        p.beginn = beginn.value_or(erster);
        // A --beginn after the last demand day would give zero or fewer days, so it needs an
        // explicit --tage.
        if (!tage && letzter < p.beginn)
            throw Fehler(a.wert("--bedarf") + ": der Bedarf nennt keinen Tag ab " + dp::DatumText(p.beginn) + " (--tage fehlt)");
        p.tage = tage.value_or(letzter - p.beginn + 1);
    }
    // The staff are read after the shift types they are matched against. The wishes and previous
    // roster come after them because they resolve names against p.personal.
    p.personal = personal::LiesPersonal(a.wert("--personal"), p.arten, &bom);
    if (a.hat("--wuensche")) p.wuensche = personal::LiesWuensche(a.wert("--wuensche"), p.personal, p.arten);
    if (a.hat("--vorher")) p.vorher = personal::LiesVorher(a.wert("--vorher"), p.personal, p.arten, p.beginn);
    return p;
}

// A file read by one of dienstplan's readers, a refusal naming the file.
template <typename F>
auto AusDatei(const std::string& pfad, F lies) {
    const personal::CsvInhalt c = personal::LiesDienstplanCsv(pfad);
    try {
        return lies(c.zeilen);
    } catch (const dp::Eingabefehler& f) {
        throw Fehler(pfad + ": " + f.text);
    }
}

// The pins and the roster to stay close to, with the weight of a change.
void LiesAnpassungen(const Aufruf& a, dp::Problem& p) {
    // Checked before any file is read. The readers below need p.personal, p.arten, p.beginn and
    // p.tage, so this runs only after LiesProblem.
    if (a.hat("--aenderungsgewicht") && !a.hat("--vorlage"))
        throw Nutzungsfehler{"--aenderungsgewicht gilt nur mit --vorlage"};
    if (a.hat("--fest"))
        p.fest = AusDatei(a.wert("--fest"), [&](const auto& z) { return dp::LiesFestlegungen(z, p.personal, p.arten); });
    if (a.hat("--vorlage"))
        p.vorlage = AusDatei(a.wert("--vorlage"), [&](const auto& z) { return dp::LiesVorlage(z, p.personal, p.arten, p.beginn, p.tage); });
    if (a.hat("--aenderungsgewicht")) p.aenderungsgewicht = GanzeZahl(a, "--aenderungsgewicht", 0, dp::kGroesstesGewicht);
}

}  // namespace

// Plans the roster for one call and writes its outputs. The result is 0 on success; every refusal
// is thrown as Abgelehnt or Nutzungsfehler.
int Dienstplan(const Aufruf& a, Umgebung& u) {
    bool bom = false;
    dp::Problem p;
    try {
        p = LiesProblem(a, bom);
        LiesAnpassungen(a, p);
    } catch (const personal::Dateifehler& f) {
        throw Fehler(f.text);
    }
    dp::Einstellungen e;
    // Without --zeitlimit, the search gets 30 in the unit dp::Einstellungen uses.
    e.zeitlimit = a.hat("--zeitlimit") ? NichtNegativ(a, "--zeitlimit") : 30.0;
    if (a.hat("--threads")) e.threads = GanzeZahl(a, "--threads", 1, 256);
    std::vector<std::string> eingaben;
    for (const char* o : {"--schichtarten", "--bedarf", "--schichtplan", "--personal", "--wuensche", "--vorher", "--fest", "--vorlage"})
        if (a.hat(o)) eingaben.push_back(a.wert(o));
    // Compared before the search, so a bad target is refused without spending the time limit.
    for (const char* ziel : {"--out", "--bild"})
        if (a.hat(ziel)) PruefeZiel(a.wert(ziel), eingaben);

    // Stays alive until return or throw, so Ctrl+C is caught during the output as well and
    // restored afterwards.
    Unterbrechung strgC;
    e.abbrechen = &gAbbruch;
    bool gezeigt = false;
    if (u.fortschritt)
        e.fortschritt = [&](long long ziel, long long schranke) {
            u.err << "\rZielwert " << ziel << ", Schranke " << schranke << "   " << std::flush;
            gezeigt = true;
        };
    const dp::Regelwerk r(p);
    const dp::Dienstplan d = dp::Plane(p, e);
    // "\033[K" erases the progress line only if one was drawn, so the result does not start behind
    // it.
    if (gezeigt) u.err << "\r\033[K" << std::flush;

    const Ausgabe aus(r, d, u.format);
    // With no roster, JSON callers still get the status object on out before the refusal. Text
    // callers get only the message.
    if (!aus.hatPlan()) {
        if (a.json) {
            u.out << aus.json();
            u.out.flush();
        }
        // Only an unsolvable problem gets the prefix about the hard rules; any other status passes
        // the search's reason through as it stands.
        throw Fehler(d.status == dp::Status::unloesbar ? "kein Dienstplan hält die harten Regeln ein: " + d.grund
                                                       : d.grund);
    }
    if (a.hat("--out")) {
        std::string grund;
        // The CSV keeps a BOM when the staff file began with one, and it is written before the
        // picture and before anything goes to out.
        if (!datafiles::DateiErsetzen(a.wert("--out"), aus.csv(bom), &grund))
            throw Fehler("\"" + a.wert("--out") + "\" lässt sich nicht schreiben: " + grund);
    }
    // The picture is drawn here only when this process has the picture commands; with Bilder()
    // null, nothing is drawn in this function.
    if (const Bildbefehle* b = Bilder(); a.hat("--bild") && b) b->dienstplanBild(a, r, d);
    u.out << (a.json ? aus.json() : aus.text());
    u.out.flush();
    return 0;
}

}  // namespace telidor::tool
