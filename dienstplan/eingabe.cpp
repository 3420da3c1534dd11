/*
 * Turns the rows of the input files into the roster problem: shift types, staff, wishes, demand,
 * the roster before the horizon, fixed cells and a roster to stay close to, and also builds types
 * and demand from a shift plan. Each table reader finds its columns in the header row through
 * Kopf, walks the data rows from the second on, and throws an Eingabefehler naming line and column
 * at the first bad cell. Names are resolved against lists read earlier, so the shift types are
 * read first, then the staff, then the files that name people or types. Dates are counted in days
 * since 1970-01-01, which LiesDatum and DatumText convert both ways.
 */
#include "dienstplan/eingabe.h"
#include "texte/echo.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace telidor::dienstplan {

namespace {

// Only ASCII letters are lowercased; other bytes, umlauts included, stay as they are, so header
// names match case-blind only in their ASCII letters.
std::string Klein(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

Eingabefehler Fehler(long long zeile, const std::string& spalte, const std::string& text) {
    // Gives, for example, "Zeile 7, Spalte Tag: ..."; an empty column name drops the "Spalte"
    // part.
    return Eingabefehler{"Zeile " + std::to_string(zeile) + (spalte.empty() ? "" : ", Spalte " + spalte) + ": " + text,
                         zeile, spalte};
}

std::optional<long long> Ganz(const std::string& t) {
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be the number: "12" gives 12, while "", " 12", "+12", "12a" and values
    // beyond long long give none; a leading minus is read.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// Splits at every separator and trims spaces (not tabs) from each piece, keeping empty pieces: "F
// | |S" gives "F", "", "S", and an empty text gives one empty piece.
std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const auto ende = text.find(trenner, anfang);
        std::string t = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
        teile.push_back(a == std::string::npos ? std::string() : t.substr(a, b - a + 1));
        if (ende == std::string::npos) return teile;
        anfang = ende + 1;
    }
}

// The columns of a file: where each named column stands in the header
// (-1 when missing); a required one missing or a name given twice is refused.
class Kopf {
public:
    Kopf(const std::vector<Datensatz>& zeilen, const std::vector<std::string>& namen, std::size_t pflicht,
         const char* wasFehlt)
        : m_namen(namen), m_stelle(namen.size(), -1) {
        if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
        const Datensatz& kopf = zeilen.front();
        // Each header cell is compared with every wanted name; finding a name a second time
        // throws, so "Tag" and "tag" in one header are refused, while header cells that match no
        // name are ignored.
        for (std::size_t i = 0; i < kopf.felder.size(); ++i)
            for (std::size_t s = 0; s < namen.size(); ++s)
                if (Klein(kopf.felder[i]) == Klein(namen[s])) {
                    if (m_stelle[s] >= 0) throw Fehler(kopf.zeile, namen[s], "kommt zweimal vor");
                    m_stelle[s] = static_cast<int>(i);
                }
        // Only the first `pflicht` names must be present; the rest may be missing and then read as
        // empty cells.
        for (std::size_t s = 0; s < pflicht; ++s)
            if (m_stelle[s] < 0) throw Fehler(kopf.zeile, {}, "die Spalte " + namen[s] + " fehlt");
        // A header without a single data row is refused as well, naming what is missing.
        if (zeilen.size() < 2) throw Fehler(kopf.zeile, {}, std::string("keine Zeilen nach der Kopfzeile: ") + wasFehlt);
    }
    std::string feld(const Datensatz& d, std::size_t s) const {
        const int i = m_stelle[s];
        // A missing column or a row shorter than the header reads as an empty cell.
        return i >= 0 && static_cast<std::size_t>(i) < d.felder.size() ? d.felder[static_cast<std::size_t>(i)]
                                                                        : std::string();
    }
    const std::string& name(std::size_t s) const { return m_namen[s]; }

private:
    std::vector<std::string> m_namen;
    std::vector<int> m_stelle;
};

// A whole number from `min` to `max` in a cell.
long long Zahl(const Kopf& k, const Datensatz& d, std::size_t s, long long min, long long max) {
    const std::string t = k.feld(d, s);
    const auto v = Ganz(t);
    // An empty cell fails too, so callers test for emptiness first where a value is optional.
    if (!v || *v < min || *v > max)
        throw Fehler(d.zeile, k.name(s),
                     texte::Zitat(t) + " ist keine ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max));
    return *v;
}

// Names match exactly, case included; the first match wins.
int ArtNamens(const std::vector<Schichtart>& arten, const std::string& name) {
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (arten[i].name == name) return static_cast<int>(i);
    return -1;
}

int PersonNamens(const std::vector<Person>& personal, const std::string& name) {
    for (std::size_t i = 0; i < personal.size(); ++i)
        if (personal[i].name == name) return static_cast<int>(i);
    return -1;
}

int Datum(const Kopf& k, const Datensatz& d, std::size_t s) {
    const std::string t = k.feld(d, s);
    const auto tag = LiesDatum(t);
    if (!tag) throw Fehler(d.zeile, k.name(s), texte::Zitat(t) + " ist kein Datum (JJJJ-MM-TT oder TT.MM.JJJJ)");
    return *tag;
}

int Schicht(const Kopf& k, const Datensatz& d, std::size_t s, const std::vector<Schichtart>& arten) {
    // An empty cell is no type and is refused; callers that allow a cell without a shift test for
    // emptiness first.
    const std::string t = k.feld(d, s);
    const int i = ArtNamens(arten, t);
    if (i < 0) throw Fehler(d.zeile, k.name(s), texte::Zitat(t) + " ist keine der Schichtarten");
    return i;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int TageSeit1970(int jahr, int monat, int tag) {
    // Years are counted from March, so the leap day ends a year and the day of the year needs no
    // leap test; January and February belong to the year before.
    jahr -= monat <= 2;
    // Floor division into 400-year eras of 146097 days, also for negative years.
    const int era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const int yoe = jahr - era * 400;
    // Day of the year counted from March 1: for 1970-01-01, monat 1 gives (153 * 10 + 2) / 5 =
    // 306.
    const int doy = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The subtraction makes 1970-01-01 give 0: jahr 1969, era 4, yoe 369, doe 134685 + 92 - 3 +
    // 306 = 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

// The header of a roster file (the last roster, a template): a name column
// "Mitarbeiter", then one column per date.
const Datensatz& DienstplanKopf(const std::vector<Datensatz>& zeilen) {
    if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
    const Datensatz& kopf = zeilen.front();
    // Compared case-blind; the other header cells are read as dates by the callers.
    if (kopf.felder.empty() || Klein(kopf.felder[0]) != "mitarbeiter")
        throw Fehler(kopf.zeile, {}, "die erste Spalte heißt Mitarbeiter");
    return kopf;
}

// The rows of a roster file: each names a person once and holds no cell
// beyond the dated columns; the row of someone not in the staff (who has left
// since) is skipped. For each of `spalten` (ascending) `zelle(person, spalte,
// schicht)` gets the cell's shift type, -1 for an empty cell.
template <class Zelle>
void DienstplanZeilen(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                      const std::vector<Schichtart>& arten, const std::vector<std::size_t>& spalten, Zelle zelle) {
    const Datensatz& kopf = zeilen.front();
    std::vector<long long> zeileVon(personal.size(), 0);
    // Data rows only; zeileVon holds each person's first line, 0 while the person is unseen.
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        const std::string name = d.felder.empty() ? std::string() : d.felder[0];
        if (name.empty()) throw Fehler(d.zeile, "Mitarbeiter", "der Name fehlt");
        // Checked before the name is looked up, so even the row of someone who has left may not
        // run past the dated columns.
        if (d.felder.size() > kopf.felder.size())
            throw Fehler(d.zeile, {}, texte::Zitat(d.felder[kopf.felder.size()]) + " steht in einer Spalte ohne Datum");
        const int p = PersonNamens(personal, name);
        if (p < 0) continue;
        const auto person = static_cast<std::size_t>(p);
        if (zeileVon[person] != 0)
            throw Fehler(d.zeile, "Mitarbeiter", texte::Zitat(name) + " steht schon in Zeile " + std::to_string(zeileVon[person]));
        zeileVon[person] = d.zeile;
        for (const std::size_t i : spalten) {
            // A cell past the row's end reads as empty and so as a day off (-1).
            const std::string t = i < d.felder.size() ? d.felder[i] : std::string();
            const int s = t.empty() ? -1 : ArtNamens(arten, t);
            // The error names the column by its header cell, the date.
            if (!t.empty() && s < 0) throw Fehler(d.zeile, kopf.felder[i], texte::Zitat(t) + " ist keine der Schichtarten");
            zelle(person, i, s);
        }
    }
}

}  // namespace

std::optional<int> LiesDatum(const std::string& text) {
    std::vector<std::string> t;
    int j = 0, m = 0, d = 0;
    const auto zahl = [](const std::string& s, std::size_t stellen) -> std::optional<int> {
        if (s.size() != stellen) return std::nullopt;
        const auto v = Ganz(s);
        if (!v || *v < 0 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return static_cast<int>(*v);
    };
    // Accepts JJJJ-MM-TT and TT.MM.JJJJ with exactly four and two digits per part; spaces around
    // the parts are trimmed by Teile, and signs fail the digit test.
    if (t = Teile(text, '-'); t.size() == 3) {
        const auto a = zahl(t[0], 4), b = zahl(t[1], 2), c = zahl(t[2], 2);
        if (!a || !b || !c) return std::nullopt;
        j = *a, m = *b, d = *c;
    } else if (t = Teile(text, '.'); t.size() == 3) {
        const auto a = zahl(t[2], 4), b = zahl(t[1], 2), c = zahl(t[0], 2);
        if (!a || !b || !c) return std::nullopt;
        j = *a, m = *b, d = *c;
    } else {
        return std::nullopt;
    }
    static const int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The year must be 1900 or later and the day must exist: "29.02.2023" fails (28 + 0),
    // "2024-02-29" passes (28 + 1).
    if (j < 1900 || m < 1 || m > 12 || d < 1 || d > kTage[m - 1] + (m == 2 && Schaltjahr(j))) return std::nullopt;
    return TageSeit1970(j, m, d);
}

std::string DatumText(int tag) {
    // Inverse of TageSeit1970: shifts the count to the March-based era start and derives the year
    // of the era, the day of the year and the month from it; 0 gives "1970-01-01", -1 gives
    // "1969-12-31".
    const int z = tag + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int j = yoe + era * 400 + (m <= 2);
    // Month and day get two digits; the year is written as it stands.
    const auto zwei = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(j) + "-" + zwei(m) + "-" + zwei(d);
}

// Monday is 0 and Sunday 6: day 0, 1970-01-01, was a Thursday and gives 3; the second modulo keeps
// days before 1970 in range, so -1 gives 2.
int Wochentag(int tag) { return ((tag + 3) % 7 + 7) % 7; }

std::optional<int> LiesUhrzeit(const std::string& text, bool tag) {
    // Takes hh:mm with exactly two minute digits and nothing but digits and colons; a time of day
    // allows up to three hour digits, a duration (tag false) up to five.
    const auto doppelpunkt = text.find(':');
    // A duration over a year's horizon runs to four digits of hours (52 weeks of 38 hours: 1976:00).
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > (tag ? 3u : 5u) || text.size() != doppelpunkt + 3 ||
        text.find_first_not_of("0123456789:") != std::string::npos)
        return std::nullopt;
    const auto h = Ganz(text.substr(0, doppelpunkt));
    const auto m = Ganz(text.substr(doppelpunkt + 1));
    // Minutes must be at most 59 and a time of day's hour at most 23; "07:30" gives 450, and a
    // duration "38:00" gives 2280.
    if (!h || !m || *m > 59 || (tag && *h > 23)) return std::nullopt;
    return static_cast<int>(*h * 60 + *m);
}

std::string Uhrzeit(int minuten) {
    // Hours are padded to two digits but not wrapped: 1500 gives "25:00".
    const int h = minuten / 60, m = minuten % 60;
    return (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

std::vector<Schichtart> LiesSchichtarten(const std::vector<Datensatz>& zeilen) {
    enum { kSchicht, kBeginn, kDauer, kNichtDanach, kFaehigkeit };
    // Schicht, Beginn and Dauer are required; Nicht_danach and Faehigkeit may be missing.
    const Kopf k(zeilen, {"Schicht", "Beginn", "Dauer", "Nicht_danach", "Faehigkeit"}, 3, "keine Schichtart");
    std::vector<Schichtart> arten;
    std::vector<std::pair<std::string, long long>> verbote;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        Schichtart a;
        a.zeile = d.zeile;
        a.name = k.feld(d, kSchicht);
        if (a.name.empty()) throw Fehler(d.zeile, "Schicht", "der Name fehlt");
        // '|' and '=' separate the parts of Nicht_danach and Max_Schichten, so a name holding them
        // could not be read back there.
        if (a.name.find('|') != std::string::npos || a.name.find('=') != std::string::npos)
            throw Fehler(d.zeile, "Schicht", texte::Zitat(a.name) + " enthält \"|\" oder \"=\"");
        if (const int i = ArtNamens(arten, a.name); i >= 0)
            throw Fehler(d.zeile, "Schicht", texte::Zitat(a.name) + " steht schon in Zeile " + std::to_string(arten[static_cast<std::size_t>(i)].zeile));
        const std::string beginn = k.feld(d, kBeginn), dauer = k.feld(d, kDauer);
        const auto b = LiesUhrzeit(beginn, true);
        if (!b) throw Fehler(d.zeile, "Beginn", texte::Zitat(beginn) + " ist keine Uhrzeit hh:mm innerhalb des Tages");
        const auto l = LiesUhrzeit(dauer, false);
        // A duration must be more than zero and at most a full day of kMinutenTag minutes.
        if (!l || *l <= 0 || *l > kMinutenTag)
            throw Fehler(d.zeile, "Dauer", texte::Zitat(dauer) + " ist keine Dauer hh:mm von mehr als 00:00 bis 24:00");
        a.beginn = *b;
        a.dauer = *l;
        a.faehigkeit = k.feld(d, kFaehigkeit);
        // Each ban is kept as text with its line, in step with `arten`, and resolved once every
        // type is known.
        verbote.emplace_back(k.feld(d, kNichtDanach), d.zeile);
        arten.push_back(a);
    }
    // The bans name types that may stand further down the file.
    for (std::size_t i = 0; i < arten.size(); ++i) {
        if (verbote[i].first.empty()) continue;
        // An empty piece ("F||S" or a trailing '|') names no type and is refused; a type named
        // twice is listed once.
        for (const auto& name : Teile(verbote[i].first, '|')) {
            const int j = ArtNamens(arten, name);
            if (j < 0) throw Fehler(verbote[i].second, "Nicht_danach", texte::Zitat(name) + " ist keine der Schichtarten");
            if (std::find(arten[i].nichtDanach.begin(), arten[i].nichtDanach.end(), j) == arten[i].nichtDanach.end())
                arten[i].nichtDanach.push_back(j);
        }
    }
    return arten;
}

std::vector<Person> LiesPersonal(const std::vector<Datensatz>& zeilen, const std::vector<Schichtart>& arten) {
    enum { kName, kMaxSchichten, kMinZeit, kMaxZeit, kMaxFolge, kMinFolge, kMinFrei, kMaxWe, kFaehig };
    // Only Mitarbeiter is required; every other column may be missing, and an empty cell leaves
    // its limit unset.
    const Kopf k(zeilen,
                 {"Mitarbeiter", "Max_Schichten", "Min_Zeit", "Max_Zeit", "Max_Folgetage", "Min_Folgetage",
                  "Min_Folgefrei", "Max_Wochenenden", "Faehigkeiten"},
                 1, "kein Mitarbeiter");
    std::vector<Person> personal;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        Person p;
        p.zeile = d.zeile;
        p.name = k.feld(d, kName);
        if (p.name.empty()) throw Fehler(d.zeile, "Mitarbeiter", "der Name fehlt");
        if (const int i = PersonNamens(personal, p.name); i >= 0)
            throw Fehler(d.zeile, "Mitarbeiter", texte::Zitat(p.name) + " steht schon in Zeile " + std::to_string(personal[static_cast<std::size_t>(i)].zeile));
        // -1 per type means no limit is named; "F=14|S=3" sets the limits of F and S.
        p.maxSchichten.assign(arten.size(), -1);
        if (const std::string t = k.feld(d, kMaxSchichten); !t.empty()) {
            for (const auto& teil : Teile(t, '|')) {
                const auto gleich = teil.find('=');
                const int s = gleich == std::string::npos ? -1 : ArtNamens(arten, teil.substr(0, gleich));
                const auto n = gleich == std::string::npos ? std::nullopt : Ganz(teil.substr(gleich + 1));
                // Each part needs the form type=count with a known type and a count from 0 to
                // 100000; a part without '=' is refused.
                if (s < 0 || !n || *n < 0 || *n > 100000)
                    throw Fehler(d.zeile, "Max_Schichten",
                                 texte::Zitat(teil) + " ist nicht Schichtart=Anzahl (etwa F=14) mit einer der Schichtarten");
                if (p.maxSchichten[static_cast<std::size_t>(s)] >= 0)
                    throw Fehler(d.zeile, "Max_Schichten", texte::Zitat(arten[static_cast<std::size_t>(s)].name) + " steht zweimal");
                p.maxSchichten[static_cast<std::size_t>(s)] = static_cast<int>(*n);
            }
        }
        const auto zeit = [&](std::size_t s) -> std::optional<int> {
            const std::string t = k.feld(d, s);
            if (t.empty()) return std::nullopt;
            const auto m = LiesUhrzeit(t, false);
            if (!m) throw Fehler(d.zeile, k.name(s), texte::Zitat(t) + " ist keine Dauer hh:mm (Stunden auch über 24)");
            return m;
        };
        const auto anzahl = [&](std::size_t s) -> std::optional<int> {
            if (k.feld(d, s).empty()) return std::nullopt;
            return static_cast<int>(Zahl(k, d, s, 0, 100000));
        };
        // Without Min_Zeit the minimum is 0 minutes; Max_Zeit stays unset when empty, and when
        // given it must not lie below the minimum.
        p.minZeit = zeit(kMinZeit).value_or(0);
        p.maxZeit = zeit(kMaxZeit);
        if (p.maxZeit && *p.maxZeit < p.minZeit)
            throw Fehler(d.zeile, "Max_Zeit", "liegt unter Min_Zeit " + Uhrzeit(p.minZeit));
        p.maxFolgetage = anzahl(kMaxFolge);
        p.minFolgetage = anzahl(kMinFolge).value_or(0);
        p.minFolgefrei = anzahl(kMinFrei).value_or(0);
        p.maxWochenenden = anzahl(kMaxWe);
        // Only a positive Max_Folgetage bounds Min_Folgetage; a 0 there is not compared.
        if (p.maxFolgetage && *p.maxFolgetage > 0 && p.minFolgetage > *p.maxFolgetage)
            throw Fehler(d.zeile, "Min_Folgetage",
                         std::to_string(p.minFolgetage) + " Tage in Folge widersprechen Max_Folgetage " +
                             std::to_string(*p.maxFolgetage));
        // Unlike the bans, empty pieces of the skills are dropped.
        if (const std::string t = k.feld(d, kFaehig); !t.empty())
            for (const auto& f : Teile(t, '|'))
                if (!f.empty()) p.faehigkeiten.push_back(f);
        personal.push_back(p);
    }
    return personal;
}

std::vector<Wunsch> LiesWuensche(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                 const std::vector<Schichtart>& arten) {
    enum { kName, kTag, kSchicht, kArt, kGewicht };
    // Mitarbeiter, Tag, Schicht and Art are required; Gewicht may be missing from the header, but
    // an "an" or "aus" wish then fails at its weight, since Zahl refuses an empty cell.
    const Kopf k(zeilen, {"Mitarbeiter", "Tag", "Schicht", "Art", "Gewicht"}, 4, "kein Wunsch");
    std::vector<Wunsch> wuensche;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        Wunsch w;
        w.zeile = d.zeile;
        const std::string name = k.feld(d, kName);
        w.person = PersonNamens(personal, name);
        if (w.person < 0) throw Fehler(d.zeile, "Mitarbeiter", texte::Zitat(name) + " steht nicht im Personal");
        // Any valid date is taken; wishes outside the horizon are not refused here, and the
        // evaluation skips them.
        w.tag = Datum(k, d, kTag);
        // Art is compared case-blind.
        const std::string art = Klein(k.feld(d, kArt));
        if (art == "frei")
            w.art = Art::frei;
        else if (art == "an")
            w.art = Art::an;
        else if (art == "aus")
            w.art = Art::aus;
        else
            throw Fehler(d.zeile, "Art", texte::Zitat(k.feld(d, kArt)) + " ist nicht frei, an oder aus");
        // An empty Schicht cell keeps the wish's default shift; a day off may not name one.
        if (!k.feld(d, kSchicht).empty()) {
            if (w.art == Art::frei) throw Fehler(d.zeile, "Schicht", "ein freier Tag nennt keine Schicht");
            w.schicht = Schicht(k, d, kSchicht, arten);
        }
        // A day off is hard: a weight given with it is not read.
        if (w.art != Art::frei) w.gewicht = Zahl(k, d, kGewicht, 0, kGroesstesGewicht);
        wuensche.push_back(w);
    }
    return wuensche;
}

std::vector<Deckung> LiesBedarf(const std::vector<Datensatz>& zeilen, const std::vector<Schichtart>& arten) {
    enum { kTag, kSchicht, kBedarf, kUnter, kUeber };
    // All five columns are required.
    const Kopf k(zeilen, {"Tag", "Schicht", "Bedarf", "Gewicht_Unter", "Gewicht_Ueber"}, 5, "kein Bedarf");
    std::vector<Deckung> bedarf;
    std::map<std::pair<int, int>, long long> gesehen;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        Deckung b;
        b.zeile = d.zeile;
        b.tag = Datum(k, d, kTag);
        b.schicht = Schicht(k, d, kSchicht, arten);
        // One row per day and type; a second one is refused with the line of the first.
        if (const auto [it, neu] = gesehen.emplace(std::pair(b.tag, b.schicht), d.zeile); !neu)
            throw Fehler(d.zeile, "Schicht", "Tag und Schicht stehen schon in Zeile " + std::to_string(it->second));
        // The demand is cut to an int only after the range check against kGroessterBedarf.
        b.bedarf = static_cast<int>(Zahl(k, d, kBedarf, 0, kGroessterBedarf));
        b.gewichtUnter = Zahl(k, d, kUnter, 0, kGroesstesGewicht);
        b.gewichtUeber = Zahl(k, d, kUeber, 0, kGroesstesGewicht);
        bedarf.push_back(b);
    }
    return bedarf;
}

Vorher LiesVorher(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                  const std::vector<Schichtart>& arten, int beginn) {
    const Datensatz& kopf = DienstplanKopf(zeilen);
    // The columns of the dates before the horizon, consecutive and ending the day before it.
    std::vector<std::size_t> spalten;
    Vorher v;
    // Takes the dated columns up to the first date on or after `beginn`; later columns are not
    // read at all. With beginn 2024-03-04 and columns 03-01 to 03-05, the first three are taken.
    for (std::size_t i = 1; i < kopf.felder.size(); ++i) {
        const auto tag = LiesDatum(kopf.felder[i]);
        if (!tag) throw Fehler(kopf.zeile, std::to_string(i + 1), texte::Zitat(kopf.felder[i]) + " ist kein Datum (JJJJ-MM-TT)");
        // Dates before the horizon must follow one another without a gap or a step back.
        if (!v.tage.empty() && *tag != v.tage.back() + 1 && *tag < beginn)
            throw Fehler(kopf.zeile, kopf.felder[i], "folgt nicht auf den Tag davor");
        if (*tag >= beginn) break;
        v.tage.push_back(*tag);
        spalten.push_back(i);
    }
    if (v.tage.empty())
        throw Fehler(kopf.zeile, {}, "keine Spalte mit einem Tag vor dem Beginn " + DatumText(beginn));
    // The last column taken must be the day before the horizon: columns 03-01 and 03-02 for a
    // beginning of 03-04 are refused.
    if (v.tage.back() != beginn - 1)
        throw Fehler(kopf.zeile, kopf.felder[spalten.back()],
                     "der vorige Dienstplan endet nicht am Tag vor dem Beginn " + DatumText(beginn));
    // Each person's list gets one entry per column taken, in date order; someone without a row
    // keeps an empty list.
    v.schichten.assign(personal.size(), {});
    // Someone who has left since is not in the staff: the row is not needed.
    DienstplanZeilen(zeilen, personal, arten, spalten,
                     [&v](std::size_t person, std::size_t, int schicht) { v.schichten[person].push_back(schicht); });
    return v;
}

std::vector<Festlegung> LiesFestlegungen(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                         const std::vector<Schichtart>& arten) {
    enum { kName, kTag, kSchicht };
    // Mitarbeiter and Tag are required; an empty or missing Schicht keeps the fixing's default
    // shift.
    const Kopf k(zeilen, {"Mitarbeiter", "Tag", "Schicht"}, 2, "keine Festlegung");
    std::vector<Festlegung> fest;
    std::map<std::pair<int, int>, long long> zeileVon;  // (person, date) → line
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        Festlegung f;
        f.zeile = d.zeile;
        const std::string name = k.feld(d, kName);
        f.person = PersonNamens(personal, name);
        if (f.person < 0) throw Fehler(d.zeile, "Mitarbeiter", texte::Zitat(name) + " steht nicht im Personal");
        f.tag = Datum(k, d, kTag);
        if (!k.feld(d, kSchicht).empty()) f.schicht = Schicht(k, d, kSchicht, arten);
        // One fixing per person and date; the error names the line of the first.
        if (const auto [it, neu] = zeileVon.emplace(std::make_pair(f.person, f.tag), d.zeile); !neu)
            throw Fehler(d.zeile, "Tag", texte::Zitat(name) + " ist am " + DatumText(f.tag) + " schon in Zeile " +
                                             std::to_string(it->second) + " festgelegt");
        fest.push_back(f);
    }
    return fest;
}

std::vector<std::vector<int>> LiesVorlage(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                          const std::vector<Schichtart>& arten, int beginn, int tage) {
    const Datensatz& kopf = DienstplanKopf(zeilen);
    std::vector<int> tagDerSpalte(kopf.felder.size(), -1);  // day of the horizon, -1 outside
    std::vector<std::size_t> spalten;
    // Every header cell after the name must be a date, but only those inside [beginn, beginn +
    // tage) are read; with two columns of one date, the later one wins.
    for (std::size_t i = 1; i < kopf.felder.size(); ++i) {
        const auto tag = LiesDatum(kopf.felder[i]);
        if (!tag) throw Fehler(kopf.zeile, std::to_string(i + 1), texte::Zitat(kopf.felder[i]) + " ist kein Datum (JJJJ-MM-TT)");
        if (*tag >= beginn && *tag < beginn + tage) {
            tagDerSpalte[i] = *tag - beginn;
            spalten.push_back(i);
        }
    }
    // Cells start as kUngenannt, so days without a column and people without a row are not
    // compared; an empty cell reads as -1, a day off, and is compared.
    std::vector<std::vector<int>> v(personal.size(), std::vector<int>(static_cast<std::size_t>(tage), kUngenannt));
    // The row of someone who has left since: nothing to stay close to.
    DienstplanZeilen(zeilen, personal, arten, spalten, [&](std::size_t person, std::size_t spalte, int schicht) {
        v[person][static_cast<std::size_t>(tagDerSpalte[spalte])] = schicht;
    });
    return v;
}

void AusSchichtplan(const std::vector<GeplanteSchicht>& plan, int beginn, int tage, long long gewichtUnter,
                    long long gewichtUeber, std::vector<Schichtart>& arten, std::vector<Deckung>& bedarf) {
    // Both outputs are rebuilt from scratch.
    arten.clear();
    bedarf.clear();
    // Heads per (weekday or -1, type).
    std::map<std::pair<int, int>, long long> koepfe;
    for (const auto& g : plan) {
        // Types are the distinct pairs of start and duration, numbered in order of first
        // appearance; the heads of equal pairs on one weekday are summed.
        int s = -1;
        for (std::size_t i = 0; i < arten.size(); ++i)
            if (arten[i].beginn == g.beginn && arten[i].dauer == g.dauer) s = static_cast<int>(i);
        if (s < 0) {
            Schichtart a;
            a.beginn = g.beginn;
            a.dauer = g.dauer;
            // Named by start and end, with the end taken modulo a day: 22:00 for 480 minutes gives
            // "22:00-06:00".
            a.name = Uhrzeit(g.beginn) + "-" + Uhrzeit((g.beginn + g.dauer) % kMinutenTag);
            s = static_cast<int>(arten.size());
            arten.push_back(a);
        }
        koepfe[{g.wochentag, s}] += g.anzahl;
    }
    for (int d = 0; d < tage; ++d)
        for (int s = 0; s < static_cast<int>(arten.size()); ++s) {
            // The first plan entry decides: a negative weekday there makes every day read the
            // weekday-free key -1; otherwise each day reads its own weekday's heads.
            const auto it = koepfe.find({plan.empty() || plan.front().wochentag < 0 ? -1 : Wochentag(beginn + d), s});
            const long long n = it == koepfe.end() ? 0 : it->second;
            // Every day of the horizon gets a row for every type, zero where no heads are planned
            // and capped at kGroessterBedarf, with the same two weights for all.
            bedarf.push_back({beginn + d, s, static_cast<int>(std::min(n, kGroessterBedarf)), gewichtUnter, gewichtUeber, 0});
        }
}

}  // namespace telidor::dienstplan
