/*
 * Reads and checks the inputs of the skills command. LiesDatei loads a whole CSV file, and Spalten
 * finds the named columns in its header. LiesSkillBedarf and LiesSkillProfile turn the rows into a
 * SkillBedarf (TSRs as whole hundredths) and a SkillProfile. FuegeZusammen then checks that all
 * requirements list the same intervals, numbers the skills in --bedarf order, maps each profile's
 * skills to those numbers, and transposes the requirements into a per-interval, per-skill matrix.
 * Every refusal is built by Fehler, so it carries the file, the line and, where known, the column.
 */
#include "tools/telidor-calc/skillseingabe.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "params/zahlen.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "skills/besetzung.h"
#include "texte/echo.h"

namespace telidor::tool {

namespace {

Abgelehnt Fehler(const std::string& pfad, long long zeile, const std::string& spalte, const std::string& text) {
    // plan::Fehler formats line, column and text; the path is put in front.
    return {"skills", pfad + ": " + plan::Fehler{zeile, spalte, text}.Meldung()};
}

// A whole file's records, the header first.
struct Datei {
    std::vector<plan::CsvDatensatz> saetze;
    char trenner = ';';
    bool bom = false;
};

Datei LiesDatei(const std::string& pfad) {
    const QString name = QString::fromStdString(pfad);
    // A directory is refused with its own message before any attempt to open it.
    if (QFileInfo(name).isDir()) throw Abgelehnt{"skills", texte::Zitat(pfad) + " ist ein Verzeichnis, keine CSV-Datei"};
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw Abgelehnt{"skills", texte::Zitat(pfad) + " lässt sich nicht lesen: " + f.errorString().toStdString()};
    // The reader starts with ';'; the separator and BOM actually found are asked for only after
    // every record has been read.
    plan::CsvLeser csv(f, ';');
    Datei d;
    try {
        for (plan::CsvDatensatz s; csv.naechster(s);) d.saetze.push_back(std::move(s));
    } catch (const plan::CsvFehler& e) {
        // A CSV syntax error carries only a line, with no column.
        throw Fehler(pfad, e.zeile, {}, e.text);
    }
    // A file without even a header row is refused here, so callers can use saetze.front().
    if (d.saetze.empty()) throw Abgelehnt{"skills", texte::Zitat(pfad) + " ist leer: die Kopfzeile fehlt"};
    d.trenner = csv.trenner();
    d.bom = csv.bom();
    return d;
}

// Lowercases ASCII letters only; other bytes, such as an umlaut, are compared unchanged.
std::string Klein(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Where each named column stands in the header (any of its spellings, case
// ignored); a column missing or named twice is refused.
std::vector<std::size_t> Spalten(const std::string& pfad, const plan::CsvDatensatz& kopf,
                                 const std::vector<std::vector<std::string>>& namen) {
    // -1 marks a column not yet found.
    std::vector<int> stelle(namen.size(), -1);
    for (std::size_t i = 0; i < kopf.felder.size(); ++i)
        for (std::size_t s = 0; s < namen.size(); ++s)
            for (const auto& n : namen[s])
                if (Klein(kopf.felder[i]) == Klein(n)) {
                    // A second match for the same column is refused, including a header that holds
                    // both spellings; the message uses the first spelling.
                    if (stelle[s] >= 0) throw Fehler(pfad, kopf.zeile, namen[s][0], "die Spalte kommt zweimal vor");
                    stelle[s] = static_cast<int>(i);
                }
    std::vector<std::size_t> aus;
    for (std::size_t s = 0; s < namen.size(); ++s) {
        if (stelle[s] < 0) throw Fehler(pfad, kopf.zeile, {}, "die Spalte " + namen[s][0] + " fehlt");
        // Positions are returned in the order of namen, so callers use stelle[0], stelle[1] and so
        // on.
        aus.push_back(static_cast<std::size_t>(stelle[s]));
    }
    return aus;
}

std::string Zelle(const plan::CsvDatensatz& d, std::size_t stelle) {
    // A short row reads its missing trailing cells as empty, so they fail as missing values
    // instead of overrunning the field list.
    return stelle < d.felder.size() ? d.felder[stelle] : std::string();
}

std::string OhneRaender(const std::string& s) {
    // Only spaces and tabs are trimmed: " a b\t" gives "a b", and an all-blank string gives "".
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The TSRs of a cell in hundredths: a number from 0 to a million with at most
// two decimals (a small queue may need half an agent).
long long LiesTsr(const std::string& pfad, const plan::CsvDatensatz& d, const std::string& text, const ZahlLeser& leser) {
    const auto fehler = [&](const std::string& t) { return Fehler(pfad, d.zeile, "TSR", t); };
    if (text.empty()) throw fehler("die Zahl der TSRs fehlt");
    // The reader yields no value when the text is not a number in the file's notation.
    const auto v = leser(text);
    if (!v) throw fehler(texte::Zitat(text) + " ist keine Zahl");
    if (*v < 0) throw fehler(texte::Zitat(text) + " ist negativ");
    if (*v > 1e6) throw fehler(texte::Zitat(text) + " ist zu groß (höchstens 1000000 TSRs)");
    const double hundertstel = *v * static_cast<double>(skills::kHundertstel);
    const double gerundet = std::nearbyint(hundertstel);
    // The 1e-6 tolerance absorbs binary rounding: 0.29 scales to 28.999999999999996 and is
    // accepted as 29 hundredths, while 0.125 scales to 12.5 and is refused.
    if (std::fabs(hundertstel - gerundet) > 1e-6) throw fehler(texte::Zitat(text) + " hat mehr als zwei Nachkommastellen");
    return static_cast<long long>(gerundet);
}
}  // namespace

SkillBedarf LiesSkillBedarf(const std::string& skill, const std::string& pfad, bool regionGewaehlt) {
    const Datei datei = LiesDatei(pfad);
    // The number notation follows the file's separator and whether --locale was given.
    const ZahlLeser leser = plan::SchreibweiseFuer(datei.trenner, regionGewaehlt).leser;
    const plan::CsvDatensatz& kopf = datei.saetze.front();
    const auto stelle = Spalten(pfad, kopf, {{"Intervall"}, {"TSR"}});
    SkillBedarf b{skill, pfad, {}, {}, {}, datei.bom};
    // The line of the last interval row; a jump in line numbers shows that a blank line came
    // before the current row.
    long long vorige = kopf.zeile;
    for (std::size_t i = 1; i < datei.saetze.size(); ++i) {
        const plan::CsvDatensatz& d = datei.saetze[i];
        const std::string label = Zelle(d, stelle[0]);
        // A day plan ends its rows with a blank line and the totals: their
        // header has no interval, the row under it is "Summe".
        if (label.empty() && d.zeile > vorige + 1 && !b.labels.empty()) {
            // After the block's first row, only one more row may follow, and its first field must
            // be "Summe"; any further row is refused.
            for (std::size_t j = i + 1; j < datei.saetze.size(); ++j)
                if (j > i + 1 || datei.saetze[j].felder.front() != "Summe")
                    throw Fehler(pfad, datei.saetze[j].zeile, {}, "nach den Summen folgt eine weitere Zeile");
            break;
        }
        // Without a gap, or before any interval, an empty label is an error.
        if (label.empty()) throw Fehler(pfad, d.zeile, "Intervall", "die Bezeichnung des Intervalls fehlt");
        b.labels.push_back(label);
        b.tsr.push_back(LiesTsr(pfad, d, Zelle(d, stelle[1]), leser));
        b.zeilen.push_back(d.zeile);
        vorige = d.zeile;
    }
    // A file with a header but no intervals is refused, so every SkillBedarf has at least one
    // label.
    if (b.labels.empty()) throw Fehler(pfad, kopf.zeile, {}, "keine Intervalle nach der Kopfzeile");
    return b;
}

SkillProfile LiesSkillProfile(const std::string& pfad, bool regionGewaehlt) {
    const Datei datei = LiesDatei(pfad);
    const ZahlLeser leser = plan::SchreibweiseFuer(datei.trenner, regionGewaehlt).leser;
    const plan::CsvDatensatz& kopf = datei.saetze.front();
    const auto stelle = Spalten(pfad, kopf, {{"Profil"}, {"Faehigkeiten", "Fähigkeiten"}, {"Kosten"}});
    SkillProfile p;
    p.pfad = pfad;
    p.bom = datei.bom;
    for (std::size_t i = 1; i < datei.saetze.size(); ++i) {
        const plan::CsvDatensatz& d = datei.saetze[i];
        const std::string name = Zelle(d, stelle[0]);
        if (name.empty()) throw Fehler(pfad, d.zeile, "Profil", "der Name fehlt");
        // Names must be unique; the message points to the line where the name first appeared.
        for (std::size_t j = 0; j < p.namen.size(); ++j)
            if (p.namen[j] == name)
                throw Fehler(pfad, d.zeile, "Profil",
                             texte::Zitat(name) + " steht schon in Zeile " + std::to_string(p.zeilen[j]));

        const std::string liste = Zelle(d, stelle[1]);
        if (liste.empty()) throw Fehler(pfad, d.zeile, "Faehigkeiten", "das Profil hat keine Fähigkeit");
        std::vector<std::string> faehigkeiten;
        // Splits on '|' and trims each part: "a| b |c" gives a, b, c, while "a||b" or a trailing
        // '|' yields an empty part and is refused.
        for (std::size_t a = 0;;) {
            const auto e = liste.find('|', a);
            const std::string f = OhneRaender(liste.substr(a, e == std::string::npos ? std::string::npos : e - a));
            if (f.empty()) throw Fehler(pfad, d.zeile, "Faehigkeiten", texte::Zitat(liste) + " enthält eine leere Fähigkeit");
            for (const auto& g : faehigkeiten)
                if (g == f) throw Fehler(pfad, d.zeile, "Faehigkeiten", texte::Zitat(f) + " steht zweimal in " + texte::Zitat(liste));
            faehigkeiten.push_back(f);
            if (e == std::string::npos) break;
            a = e + 1;
        }

        const std::string kosten = Zelle(d, stelle[2]);
        if (kosten.empty()) throw Fehler(pfad, d.zeile, "Kosten", "die Kosten fehlen");
        const auto k = leser(kosten);
        if (!k) throw Fehler(pfad, d.zeile, "Kosten", texte::Zitat(kosten) + " ist keine Zahl");
        // An agent who costs nothing would be planned in any number.
        if (!(*k > 0)) throw Fehler(pfad, d.zeile, "Kosten", texte::Zitat(kosten) + " ist nicht größer als 0");

        // The four vectors are pushed together, so index j refers to the same profile in each of
        // them.
        p.namen.push_back(name);
        p.faehigkeiten.push_back(std::move(faehigkeiten));
        p.kosten.push_back(*k);
        p.zeilen.push_back(d.zeile);
    }
    if (p.namen.empty()) throw Fehler(pfad, kopf.zeile, {}, "keine Profile nach der Kopfzeile");
    return p;
}

namespace {

// Every requirement lists the intervals of the first, in its order.
void PruefeIntervalle(const std::vector<SkillBedarf>& b) {
    // There is always at least one requirement, because BedarfOptionen refuses none.
    const SkillBedarf& erster = b.front();
    for (std::size_t f = 1; f < b.size(); ++f) {
        const SkillBedarf& x = b[f];
        // Labels are compared over the common length; only then is a difference in length
        // reported.
        const std::size_t n = std::min(x.labels.size(), erster.labels.size());
        for (std::size_t i = 0; i < n; ++i)
            if (x.labels[i] != erster.labels[i])
                throw Fehler(x.pfad, x.zeilen[i], "Intervall",
                             texte::Zitat(x.labels[i]) + " steht in " + erster.pfad + " an dieser Stelle als " +
                                 texte::Zitat(erster.labels[i]) + " (Zeile " + std::to_string(erster.zeilen[i]) +
                                 "): alle Dateien brauchen dieselben Intervalle in derselben Reihenfolge");
        // n - 1 is valid because every requirement has at least one interval.
        if (x.labels.size() > n)
            throw Fehler(x.pfad, x.zeilen[n], "Intervall",
                         texte::Zitat(x.labels[n]) + " fehlt in " + erster.pfad + ", die nach " + texte::Zitat(erster.labels[n - 1]) +
                             " endet");
        if (erster.labels.size() > n)
            throw Fehler(x.pfad, x.zeilen[n - 1], "Intervall",
                         "die Datei endet nach " + texte::Zitat(x.labels[n - 1]) + ", " + erster.pfad + " geht weiter mit " +
                             texte::Zitat(erster.labels[n]) + " (Zeile " + std::to_string(erster.zeilen[n]) + ")");
    }
}

}  // namespace

SkillsEingabe FuegeZusammen(const SkillProfile& p, const std::vector<SkillBedarf>& b, std::ostream& hinweise) {
    PruefeIntervalle(b);
    SkillsEingabe e;
    // The output gets a BOM if the profile or any requirement file had one.
    e.bom = p.bom;
    for (const auto& x : b) {
        e.skills.push_back(x.skill);
        e.bom = e.bom || x.bom;
    }
    e.profilNamen = p.namen;
    // The index of a skill in --bedarf order, or -1 for a skill that has no requirement.
    const auto nummer = [&](const std::string& f) {
        for (std::size_t s = 0; s < e.skills.size(); ++s)
            if (e.skills[s] == f) return static_cast<int>(s);
        return -1;
    };
    std::vector<bool> gedeckt(e.skills.size(), false);
    for (std::size_t j = 0; j < p.namen.size(); ++j) {
        // A profile starts with no skills and its cost; if none of its skills is requested, it
        // stays without skills.
        skills::Profil profil{{}, p.kosten[j]};
        for (const auto& f : p.faehigkeiten[j]) {
            const int s = nummer(f);
            // A profile's skill without a requirement is skipped with a note instead of being
            // refused.
            if (s < 0) {
                hinweise << "skills: Hinweis: " << p.pfad << ": Zeile " << p.zeilen[j] << ": die Fähigkeit " << texte::Zitat(f)
                         << " des Profils " << texte::Zitat(p.namen[j]) << " hat keinen --bedarf und wird nicht gebraucht\n";
                continue;
            }
            profil.faehigkeiten.push_back(s);
            gedeckt[static_cast<std::size_t>(s)] = true;
        }
        e.profile.push_back(std::move(profil));
    }
    // b and e.skills have the same size and order, so s indexes both gedeckt and b.
    for (std::size_t s = 0; s < b.size(); ++s) {
        if (gedeckt[s]) continue;
        // A skill no profile has is refused as soon as any interval needs a positive TSR for it.
        for (std::size_t i = 0; i < b[s].tsr.size(); ++i)
            if (b[s].tsr[i] > 0)
                throw Fehler(b[s].pfad, b[s].zeilen[i], "TSR",
                             "die Fähigkeit " + texte::Zitat(b[s].skill) + " braucht hier TSRs, aber kein Profil in " +
                                 p.pfad + " hat sie");
        // Needing nothing it needs nobody; the note catches a misspelt name.
        hinweise << "skills: Hinweis: " << b[s].pfad << ": die Fähigkeit " << texte::Zitat(b[s].skill)
                 << " hat kein Profil und braucht keine TSRs\n";
    }
    // The search takes a row per set of queues with TSRs in an interval.
    for (std::size_t i = 0; i < b.front().tsr.size(); ++i) {
        std::size_t mitBedarf = 0;
        // Counts the queues with a positive TSR in interval i; all requirements have the same
        // length after PruefeIntervalle.
        for (const auto& x : b) mitBedarf += x.tsr[i] > 0 ? 1 : 0;
        if (mitBedarf > skills::kHoechstensWarteschlangen)
            throw Fehler(b.front().pfad, b.front().zeilen[i], {},
                         "im Intervall " + texte::Zitat(b.front().labels[i]) + " brauchen " + std::to_string(mitBedarf) +
                             " Warteschlangen TSRs; höchstens " + std::to_string(skills::kHoechstensWarteschlangen) +
                             " werden zusammen besetzt");
    }
    e.labels = b.front().labels;
    // Transposes per-file lists into per-interval rows: two skills over three intervals give three
    // rows of two values, bedarf[i][s] = b[s].tsr[i].
    e.bedarf.assign(e.labels.size(), std::vector<long long>(b.size(), 0));
    for (std::size_t i = 0; i < e.labels.size(); ++i)
        for (std::size_t s = 0; s < b.size(); ++s) e.bedarf[i][s] = b[s].tsr[i];
    return e;
}

}  // namespace telidor::tool
