/*
 * Reads a forecast table and turns it into checked planning rows. LiesTabelle pulls the CSV
 * records and takes the first as the header when any of its fields names a known column. LiesKopf
 * maps header names to column positions; without a header, StandardKopf assumes the columns in
 * table order. LiesZeile fills each row's parameters from its cells, or from the defaults where a
 * cell is empty, and checks them. LiesZeilen runs this row by row, feeding each row to
 * LabelAbstand for the label spacing check and calling ende after the last. Plane then computes
 * every row's result, in parallel if asked.
 */
#include "plan/prognose.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "params/grundparameter_check.h"
#include "platform/regional.h"
#include "texte/echo.h"

namespace telidor::plan {

namespace {

struct SpaltenArt {
    const char* name;
    const char* option;
    bool ganz;  // read as a whole number, as the main window reads counts and seconds
};

// The order of this table must match the Spalte values, since SpaltenName, LiesKopf and LiesZeile
// index it by a Spalte cast to a number; `option` names the command line option that supplies a
// default for the column.
constexpr std::array<SpaltenArt, kSpalten> kSpaltenArten = {{
    {"Intervall", nullptr, false},
    {"Anzahl", "--anzahl", true},
    {"Talktime", "--talktime", true},
    {"Wrapup", "--wrapup", true},
    {"SLO", "--slo", true},
    {"ATA", "--ata", true},
    {"Sofortaufleger", "--sofortaufleger", false},
    {"Retry", "--retry", false},
}};

// Lowers only through std::tolower per byte, so header names match regardless of ASCII case.
std::string Kleinbuchstaben(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Linear search over all kSpaltenArten comparing lowered names, so "anzahl" or "ANZAHL" both find
// Anzahl; nullptr for a name that is no known column.
const SpaltenArt* ArtNamens(const std::string& name) {
    const auto art = std::find_if(kSpaltenArten.begin(), kSpaltenArten.end(), [&](const SpaltenArt& s) {
        return Kleinbuchstaben(s.name) == Kleinbuchstaben(name);
    });
    return art == kSpaltenArten.end() ? nullptr : &*art;
}

}  // namespace

const char* SpaltenName(Spalte s) { return kSpaltenArten[static_cast<std::size_t>(s)].name; }

std::string Fehler::Meldung() const { return MitOrt(); }

// A ";" separator with no region chosen is read as German notation, with a decimal comma as
// spreadsheets writing ";" use it; otherwise the platform's reader and format apply. In both cases
// the group separator is cleared, so numbers are written without grouping.
Schreibweise SchreibweiseFuer(char trenner, bool regionGewaehlt) {
    Schreibweise s;
    if (trenner == ';' && !regionGewaehlt) {
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        s.leser = [deutsch](const std::string& t) -> std::optional<double> {
            bool ok = false;
            const double v = deutsch.toDouble(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())), &ok);
            if (!ok || !std::isfinite(v)) return std::nullopt;
            return v;
        };
        s.format.dezimal = ",";
        s.format.minus = "-";
    } else {
        s.leser = platform::Zahlleser();
        s.format = platform::Zahlformat();
    }
    s.format.gruppe.clear();
    return s;
}

// A decimal comma takes ";" as the separator so that numbers like "1,5" do not split into two
// fields.
char ErsatzTrenner(const calc::ZahlFormat& f) { return f.dezimal == "," ? ';' : ','; }

Tabelle LiesTabelle(QIODevice& quelle, char ersatzTrenner) {
    Tabelle t;
    try {
        CsvLeser csv(quelle, ersatzTrenner);
        CsvDatensatz d;
        if (!csv.naechster(d)) throw Fehler{0, "", "keine Kopfzeile"};
        t.trenner = csv.trenner();
        t.bom = csv.bom();
        if (IstKopfzeile(d.felder)) {
            t.kopf = std::move(d.felder);
            t.kopfZeile = d.zeile;
        } else {
            t.zeilen.push_back(std::move(d));
        }
        while (csv.naechster(d)) t.zeilen.push_back(std::move(d));
    } catch (const CsvFehler& e) {
        throw Fehler{e.zeile, "", e.text};
    }
    return t;
}

Tabelle LiesTabelleAusDatei(const QString& pfad, char ersatzTrenner) {
    const std::string name = pfad.toStdString();
    // Checked before opening so that a directory gets its own message instead of a read error.
    if (QFileInfo(pfad).isDir()) throw Fehler{0, "", "\"" + name + "\" ist ein Verzeichnis, keine CSV-Datei"};
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler{0, "", "\"" + name + "\" lässt sich nicht lesen: " + f.errorString().toStdString()};
    return LiesTabelle(f, ersatzTrenner);
}

Tabelle LiesTabelleAusText(const QByteArray& bytes, char ersatzTrenner) {
    // QBuffer needs a non-const array, hence the copy of the caller's bytes.
    QByteArray kopie = bytes;
    QBuffer b(&kopie);
    b.open(QIODevice::ReadOnly);
    return LiesTabelle(b, ersatzTrenner);
}

bool IstKopfzeile(const std::vector<std::string>& felder) {
    return std::any_of(felder.begin(), felder.end(), [](const std::string& f) { return ArtNamens(f) != nullptr; });
}

// Unnamed columns are recorded in ohneNamen and unknown names in unbekannt rather than refused;
// only a name given twice or a missing Anzahl throws. Example: "Intervall;Anzahl;" gives breite 3,
// Intervall at 0, Anzahl at 1, ohneNamen {2}, and -1 for every other column.
Kopf LiesKopf(const std::vector<std::string>& namen, long long zeile) {
    Kopf k;
    k.stelle.fill(-1);
    k.breite = namen.size();
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const std::string& name = namen[i];
        if (name.empty()) {  // a trailing separator, or a column left without name
            k.ohneNamen.push_back(i);
            continue;
        }
        const SpaltenArt* art = ArtNamens(name);
        if (!art) {
            k.unbekannt.push_back(name);
            continue;
        }
        // The entry's position in kSpaltenArten is its Spalte value.
        auto& stelle = k.stelle[static_cast<std::size_t>(art - kSpaltenArten.data())];
        if (stelle >= 0) throw Fehler{zeile, art->name, "kommt zweimal vor"};
        stelle = static_cast<int>(i);
    }
    if (k.stelle[kAnzahl] < 0) throw Fehler{zeile, "", "die Spalte Anzahl fehlt"};
    return k;
}

// Every column sits at its own table position, for files without a header row.
Kopf StandardKopf() {
    Kopf k;
    for (int s = 0; s < kSpalten; ++s) k.stelle[static_cast<std::size_t>(s)] = s;
    k.breite = kSpalten;
    return k;
}

PlanZeile LiesZeile(const CsvDatensatz& d, const Kopf& k, const GrundparameterTexte& vorgabe,
                    const ZahlLeser& leser, bool optionen) {
    // Cells past the header's width may only be empty, which lets trailing separators pass.
    for (std::size_t i = k.breite; i < d.felder.size(); ++i)
        if (!d.felder[i].empty()) throw Fehler{d.zeile, "", "mehr Felder als Spalten in der Kopfzeile"};
    for (const std::size_t i : k.ohneNamen)
        if (i < d.felder.size() && !d.felder[i].empty())
            throw Fehler{d.zeile, std::to_string(i + 1),
                         "\"" + texte::Echo(d.felder[i]) + "\" steht in einer Spalte ohne Namen in der Kopfzeile"};
    // A column missing from the header, or a row shorter than the header, reads as an empty cell.
    const auto zelle = [&](Spalte s) -> std::string {
        const int i = k.stelle[s];
        return i >= 0 && static_cast<std::size_t>(i) < d.felder.size() ? d.felder[static_cast<std::size_t>(i)]
                                                                          : std::string();
    };
    PlanZeile z;
    z.zeile = d.zeile;
    z.intervall = zelle(kIntervall);
    GrundparameterTexte t = vorgabe;
    // Aligned with Spalte; index 0 is the interval label, which fills no parameter.
    std::string* ziel[kSpalten] = {nullptr,  &t.Anzahl, &t.Talktime,      &t.Wrapup,
                                   &t.SLO,   &t.ATA,    &t.Sofortaufleger, &t.RetryProb};
    for (int s = kAnzahl; s < kSpalten; ++s) {
        const SpaltenArt& art = kSpaltenArten[static_cast<std::size_t>(s)];
        const std::string text = zelle(static_cast<Spalte>(s));
        if (!text.empty()) {
            const std::string mangel =
                art.ganz ? GanzzahlMangel(text, leser) : (IstZahlText(text, leser) ? "" : "ist keine Zahl");
            if (!mangel.empty()) throw Fehler{d.zeile, art.name, "\"" + texte::Echo(text) + "\" " + mangel};
            if (s == kAnzahl) {
                const double v = *leser(text);
                // Beyond the general check, Anzahl must be a whole, non-negative number of calls.
                if (v != std::nearbyint(v)) throw Fehler{d.zeile, art.name, "\"" + texte::Echo(text) + "\" ist keine ganze Zahl"};
                if (v < 0) throw Fehler{d.zeile, art.name, "\"" + texte::Echo(text) + "\" ist negativ: 0 Anrufe oder mehr"};
            }
            *ziel[s] = text;
        } else if (ziel[s]->empty()) {
            // An empty cell is refused only when its default is empty too; the message names the
            // option when the defaults come from the command line.
            throw Fehler{d.zeile, art.name,
                         optionen ? std::string("kein Wert, und ") + art.option + " ist nicht angegeben"
                                  : std::string("kein Wert, und keine Vorgabe")};
        }
    }
    GrundparameterEinlesen(t, leser, z.gp);
    // An interval without calls is planned with 0 TSRs; its other parameters
    // are checked as for one call.
    Grundparameter geprueft = z.gp;
    // Example: a row with Anzahl 0 is checked as Anzahl 1, while z.gp keeps 0.
    if (geprueft.Anzahl == 0) geprueft.Anzahl = 1;
    if (const auto code = OverflowIndex(geprueft); code != 0)
        throw Fehler{d.zeile, "", std::string(OverflowMeldungFuer(code)->text)};
    return z;
}

// Rewrites defaults given in the regional notation into the table's notation so that the table's
// reader reads them back. Example: regional "1,5" reads as 1.5, std::to_chars gives "1.5", and a
// table with decimal comma gets "1,5". Texts the regional reader refuses stay as they are.
GrundparameterTexte VorgabenIn(const GrundparameterTexte& t, const ZahlLeser& regional, const Schreibweise& tabelle) {
    GrundparameterTexte aus = t;
    for (std::string* s : {&aus.Anzahl, &aus.Talktime, &aus.Wrapup, &aus.SLO, &aus.ATA, &aus.Sofortaufleger,
                           &aus.RetryProb}) {
        const auto v = s->empty() ? std::nullopt : regional(*s);
        if (!v) continue;  // empty, or left for the check to refuse
        // The shortest text that reads back as the same double.
        char puffer[32];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, *v);
        std::string text(puffer, r.ptr);
        if (const auto p = text.find('.'); p != std::string::npos) text.replace(p, 1, tabelle.format.dezimal);
        *s = text;
    }
    return aus;
}

namespace {

// The position in this array is the weekday number Abstand uses, Monday 0.
const std::array<const char*, 7> kWochentage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The time at the end of a label ("07:15", "Mo 07:15", "14.12.2026 7:15")
// and what stands before it; nullopt when it ends in no time of day.
std::optional<std::pair<std::string, int>> LabelZeit(const std::string& label) {
    // Only the part after the last blank is the time; it needs one or two hour digits and exactly
    // two minute digits. Example: "Mo 07:15" gives ("Mo", 435); "7:15" gives ("", 435); "07:5" and
    // "24:00" give nullopt.
    const auto blank = label.find_last_of(' ');
    const std::string zeit = blank == std::string::npos ? label : label.substr(blank + 1);
    const auto doppelpunkt = zeit.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > 2 || zeit.size() != doppelpunkt + 3)
        return std::nullopt;
    int h = 0, m = 0;
    for (std::size_t i = 0; i < zeit.size(); ++i) {
        if (i == doppelpunkt) continue;
        if (zeit[i] < '0' || zeit[i] > '9') return std::nullopt;
        int& ziel = i < doppelpunkt ? h : m;
        ziel = ziel * 10 + (zeit[i] - '0');
    }
    if (h > 23 || m > 59) return std::nullopt;
    std::string tag = blank == std::string::npos ? std::string() : label.substr(0, blank);
    while (!tag.empty() && tag.back() == ' ') tag.pop_back();
    return std::pair{tag, h * 60 + m};
}

// Minutes from `a` to `b`, the labels of a day wrapping at midnight and those
// of a week at Sunday's end; 0 when they cannot be compared.
int Abstand(const std::string& tagA, int a, const std::string& tagB, int b) {
    constexpr int kTag = 24 * 60;
    const auto wochentag = [](const std::string& t) {
        for (std::size_t i = 0; i < kWochentage.size(); ++i)
            if (t == kWochentage[i]) return static_cast<int>(i);
        return -1;
    };
    // Example: "23:45" then "00:00" gives (0 - 1425 + 1440) % 1440 = 15.
    if (tagA.empty() && tagB.empty()) return (b - a + kTag) % kTag;
    const int wa = wochentag(tagA), wb = wochentag(tagB);
    // Example: "So 23:45" then "Mo 00:00" gives (0 - (6·1440 + 1425) + 10080) % 10080 = 15.
    if (wa >= 0 && wb >= 0) return ((wb * kTag + b) - (wa * kTag + a) + 7 * kTag) % (7 * kTag);
    // Other equal day texts, such as dates, only count forward within the day.
    if (tagA == tagB && b > a) return b - a;
    return 0;
}

}  // namespace

// A label without a time breaks the chain, so the next row's spacing is not measured. Each
// measured spacing must be a multiple of the interval length `Laenge`. While m_abstand is negative
// nothing is recorded yet, so the first spacing is stored with its line and message; a different
// spacing later sets it to 0, which ende lets pass.
void LabelAbstand::pruefe(const PlanZeile& z) {
    const auto zeit = LabelZeit(z.intervall);
    if (!zeit) {
        m_vorige.reset();
        return;
    }
    const Zeit jetzt{zeit->first, zeit->second};
    const std::optional<Zeit> vorige = m_vorige;
    const std::string vorigesLabel = m_vorigesLabel;
    m_vorige = jetzt;
    m_vorigesLabel = z.intervall;
    m_laenge = z.gp.Laenge;
    if (!vorige) return;
    const int abstand = Abstand(vorige->tag, vorige->minute, jetzt.tag, jetzt.minute);
    // A spacing of 0 means the labels could not be compared or repeat a time; it is not checked.
    if (abstand <= 0 || m_laenge <= 0) return;
    const std::string paar = "\"" + texte::Echo(z.intervall) + "\" folgt " + std::to_string(abstand) + " Minuten auf \"" +
                             texte::Echo(vorigesLabel) + "\"";
    const std::string laenge = ", ein Intervall ist aber " + std::to_string(m_laenge) +
                               " Minuten lang: die Beschriftungen passen nicht zum Intervall";
    if (abstand % m_laenge != 0) throw Fehler{z.zeile, SpaltenName(kIntervall), paar + laenge};
    if (m_abstand < 0) {
        m_abstand = abstand;
        m_zeile = z.zeile;
        m_paar = paar + laenge;
    } else if (m_abstand != abstand) {
        m_abstand = 0;
    }
}

// Example: with 15 minute intervals and labels 07:00, 08:00, 09:00, the spacing stays 60 and ende
// throws with the first pair's line.
void LabelAbstand::ende() const {
    // A regular spacing of more than an interval: hourly figures planned as
    // quarter hours. Spacings of a day or more are single intervals picked
    // from several days.
    if (m_abstand > m_laenge && m_abstand < 24 * 60) throw Fehler{m_zeile, SpaltenName(kIntervall), m_paar};
}

// Rows are checked one by one, so the first faulty row throws and no rows are returned.
std::vector<PlanZeile> LiesZeilen(const Tabelle& t, const GrundparameterTexte& vorgabe, const ZahlLeser& leser) {
    const Kopf k = t.kopf.empty() ? StandardKopf() : LiesKopf(t.kopf, t.kopfZeile);
    std::vector<PlanZeile> zeilen;
    zeilen.reserve(t.zeilen.size());
    LabelAbstand abstand;
    for (const auto& d : t.zeilen) {
        zeilen.push_back(LiesZeile(d, k, vorgabe, leser));
        abstand.pruefe(zeilen.back());
    }
    abstand.ende();
    return zeilen;
}

// Each row is planned on its own from its parameters; blockingMap returns only once every row has
// its result.
void Plane(std::vector<PlanZeile>& zeilen, const calc::PlanVorgabe& v, const calc::ZahlFormat& f, bool parallel) {
    const auto plane = [&](PlanZeile& z) { z.ergebnis = calc::PlaneIntervall(z.gp, v, f); };
    if (parallel)
        QtConcurrent::blockingMap(zeilen, plane);
    else
        std::for_each(zeilen.begin(), zeilen.end(), plane);
}

}  // namespace telidor::plan
