/*
 * Reads the two input tables, the staffing requirement (interval labels with head counts) and the
 * shift rules, from already split records, and turns each bad field into an Eingabefehler that
 * names its file row and column. LiesBedarf fixes the interval length, the first interval and the
 * label form (time of day, weekday, or numbered weeks). PruefeRegeln and RasterHinweise need that
 * Bedarf, so they run after it. PruefeRegeln refuses rules that fit no interval boundary.
 * RasterHinweise only reports window edges that lie between boundaries, with the boundary that
 * takes effect instead.
 */
#include "schichten/eingabe.h"
#include "texte/echo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace telidor::schichten {

namespace {

// Index order is the weekday counted from Monday; LiesLabel matches these exactly (case-sensitive)
// and Bedarf::Label maps back with the same index.
const std::array<const char*, 7> kTage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// Lowercases ASCII letters only; bytes of other characters, such as the UTF-8 of "ö" in "Köpfe",
// are compared unchanged.
std::string Klein(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The column part is left out when no column is given, for errors about the whole row or the
// header.
std::string Ort(long long zeile, const std::string& spalte = {}) {
    return "Zeile " + std::to_string(zeile) + (spalte.empty() ? "" : ", Spalte " + spalte);
}

Eingabefehler Fehler(long long zeile, const std::string& spalte, const std::string& text) {
    return Eingabefehler{Ort(zeile, spalte) + ": " + text, zeile, spalte};
}

// Only ASCII control bytes and DEL count; bytes from 0x80 up (UTF-8 letters) pass.
bool Steuerzeichen(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Where the named columns stand in the header (-1 when missing); a name
// given twice is refused.
std::vector<int> Spalten(const Datensatz& kopf, const std::vector<std::vector<std::string>>& namen) {
    // Each header field is compared with every alias of every wanted column, so a second match for
    // the same slot throws; this happens when one name repeats and also when two aliases both
    // appear (e.g. both "Köpfe" and "Bedarf").
    std::vector<int> stelle(namen.size(), -1);
    for (std::size_t i = 0; i < kopf.felder.size(); ++i)
        for (std::size_t s = 0; s < namen.size(); ++s)
            for (const auto& n : namen[s])
                if (Klein(kopf.felder[i]) == Klein(n)) {
                    if (stelle[s] >= 0) throw Fehler(kopf.zeile, n, "kommt zweimal vor");
                    stelle[s] = static_cast<int>(i);
                }
    return stelle;
}

// A missing column (-1) or a row shorter than the header reads as an empty field, so short rows
// fail as blank values rather than out of range.
std::string Feld(const Datensatz& d, int stelle) {
    return stelle >= 0 && static_cast<std::size_t>(stelle) < d.felder.size() ? d.felder[static_cast<std::size_t>(stelle)]
                                                                              : std::string();
}

// The whole text must be one integer: empty text, trailing characters, a leading '+' or spaces,
// and values too large for long long all give nullopt; a leading '-' is parsed and left to the
// caller's range check.
std::optional<long long> Ganz(const std::string& t) {
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// A decimal number with "," or "." as separator.
std::optional<double> Zahl(std::string t) {
    for (auto& c : t)
        if (c == ',') c = '.';
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A label as its minute within the day or from the first week's Monday
// 00:00; `woche` tells which form it has. Weeks 2 to 4 of a longer horizon
// carry their number after the day ("Mo2 08:00" … "So4 23:45"; "Mo1" is "Mo").
std::optional<int> LiesLabel(const std::string& text, bool& woche) {
    // A space is what marks the weekday form; without one the label is a time within the day.
    const auto blank = text.find(' ');
    woche = blank != std::string::npos;
    if (!woche) return LiesUhrzeit(text, true);
    std::string tag = text.substr(0, blank);
    int nummer = 1;
    // A third character that is a week digit is stripped and kept as the week number, so the
    // remaining two letters must still name a day.
    if (tag.size() == 3 && tag[2] >= '1' && tag[2] <= '0' + kWochenHoechstens) {
        nummer = tag[2] - '0';
        tag.pop_back();
    }
    for (std::size_t t = 0; t < kTage.size(); ++t)
        if (tag == kTage[t]) {
            // Any run of spaces between day and time is skipped.
            std::size_t rest = blank;
            while (rest < text.size() && text[rest] == ' ') ++rest;
            const auto m = LiesUhrzeit(text.substr(rest), true);
            if (!m) return std::nullopt;
            // Example: "Di2 08:30" gives (2-1) weeks, plus 1 day, plus 510 minutes.
            return (nummer - 1) * kMinutenWoche + static_cast<int>(t) * kMinutenTag + *m;
        }
    return std::nullopt;
}

// A horizon longer than its labels can name is refused at its first row past
// the end: a day's labels name one day, a week's one week, numbered weeks four.
void PruefeHorizont(const Bedarf& b, int periode) {
    // passen is how many intervals the label period can name; the row at index passen is the first
    // that fits no more, and it is the one reported.
    const std::size_t passen = static_cast<std::size_t>(periode / b.minuten);
    if (b.koepfe.size() <= passen) return;
    const char* grenze = !b.woche         ? "ein Tag hat (längere Bedarfe tragen den Wochentag: Mo hh:mm … So hh:mm)"
                         : b.wochenNummern ? "vier Wochen haben (Mo hh:mm … So4 hh:mm)"
                                           : "eine Woche hat (bis zu vier Wochen tragen die Woche am Tag: "
                                             "Mo2 hh:mm … So4 hh:mm)";
    throw Fehler(b.zeilen[passen], "Intervall", texte::Zitat(b.labels[passen]) + ": mehr Intervalle als " + grenze);
}

}  // namespace

// The colon must sit at position 1 or 2 with exactly two characters after it, so "8:05" and
// "08:05" pass but "8:5" and "008:05" do not; with `tag` false hours up to 99 are allowed, which
// durations such as "24:00" need.
std::optional<int> LiesUhrzeit(const std::string& text, bool tag) {
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > 2 || text.size() != doppelpunkt + 3)
        return std::nullopt;
    const auto h = Ganz(text.substr(0, doppelpunkt));
    const auto m = Ganz(text.substr(doppelpunkt + 1));
    if (!h || !m || *h < 0 || *m < 0 || *m > 59 || (tag && *h > 23)) return std::nullopt;
    return static_cast<int>(*h * 60 + *m);
}

// Hours are not wrapped at the day, so minutes past a day print as hours above 23.
std::string Uhrzeit(int minuten) {
    const int h = minuten / 60, m = minuten % 60;
    std::string s = (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    return s;
}

// Counts from beginn in whole intervals and wraps at the day, so intervals past midnight get their
// clock minute.
int Bedarf::Tagesminute(long long i) const { return static_cast<int>((beginn + i * minuten) % kMinutenTag); }

// Inside the horizon the label is returned as the file wrote it; outside, one is built in the same
// form, wrapping over one week or over all numbered weeks, with the week number added from the
// second week on (e.g. "Mo2 06:00").
std::string Bedarf::Label(long long i) const {
    if (i >= 0 && i < Intervalle()) return labels[static_cast<std::size_t>(i)];
    if (!woche) return Uhrzeit(Tagesminute(i));
    const long long m = (beginn + i * minuten) % (wochenNummern ? kWochenHoechstens * kMinutenWoche : kMinutenWoche);
    const long long nummer = m / kMinutenWoche + 1;
    return std::string(kTage[static_cast<std::size_t>(m % kMinutenWoche / kMinutenTag)]) +
           (nummer > 1 ? std::to_string(nummer) : "") + " " + Uhrzeit(static_cast<int>(m % kMinutenTag));
}

Bedarf LiesBedarf(const std::vector<Datensatz>& zeilen, int intervallMinuten) {
    if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
    const Datensatz& kopf = zeilen.front();
    // Either name is accepted for the head counts; giving both makes Spalten throw.
    const auto stelle = Spalten(kopf, {{"Intervall"}, {"Köpfe", "Bedarf"}});
    if (stelle[0] < 0) throw Fehler(kopf.zeile, {}, "die Spalte Intervall fehlt");
    if (stelle[1] < 0) throw Fehler(kopf.zeile, {}, "die Spalte Köpfe (oder Bedarf) fehlt");
    // The header text as written is kept so that errors name the column the way the file does.
    const std::string spalteBedarf = kopf.felder[static_cast<std::size_t>(stelle[1])];
    if (zeilen.size() < 2) throw Fehler(kopf.zeile, {}, "keine Intervalle nach der Kopfzeile");

    Bedarf b;
    std::vector<int> minute;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        const std::string label = Feld(d, stelle[0]);
        // A day plan ends its rows with a blank line and the totals: a header
        // row without label and the row "Summe". The requirement ends there.
        if (label.empty() && z > 1 && d.zeile > zeilen[z - 1].zeile + 1 && z + 2 == zeilen.size() &&
            Feld(zeilen[z + 1], stelle[0]) == "Summe")
            break;
        bool woche = false;
        const auto m = LiesLabel(label, woche);
        if (!m)
            throw Fehler(d.zeile, "Intervall",
                         texte::Zitat(label) + " ist keine Uhrzeit hh:mm und kein Wochentag mit Uhrzeit (Mo hh:mm … So hh:mm)");
        // The first data row fixes the label form for all later rows.
        if (z == 1) b.woche = woche;
        if (woche != b.woche)
            throw Fehler(d.zeile, "Intervall", texte::Zitat(label) + " mischt Uhrzeiten mit und ohne Wochentag");
        const std::string text = Feld(d, stelle[1]);
        const auto k = Ganz(text);
        if (!k || *k < 0 || *k > kHoechsteKoepfe)
            throw Fehler(d.zeile, spalteBedarf,
                         texte::Zitat(text) + " ist keine ganze Zahl von Köpfen von 0 bis " + std::to_string(kHoechsteKoepfe));
        b.labels.push_back(label);
        b.koepfe.push_back(static_cast<int>(*k));
        b.zeilen.push_back(d.zeile);
        minute.push_back(*m);
    }
    // Only numbered weeks reach a minute past the first week, so this also picks the period below.
    b.wochenNummern = std::any_of(minute.begin(), minute.end(), [](int m) { return m >= kMinutenWoche; });
    const int periode = !b.woche ? kMinutenTag : b.wochenNummern ? kWochenHoechstens * kMinutenWoche : kMinutenWoche;
    // Taken modulo the period so that a step across midnight or the week end counts forward, e.g.
    // 23:45 then 00:00 with day labels gives 15.
    const auto abstand = [&](std::size_t i) { return (minute[i] - minute[i - 1] + periode) % periode; };
    b.minuten = intervallMinuten;
    // With no interval length given, the first step of the labels decides it, and a single row
    // defaults to 60; in that case abstand(1) equals b.minuten and the first step always passes
    // the loop below.
    if (b.minuten <= 0) b.minuten = minute.size() > 1 ? abstand(1) : 60;
    // The row blamed for a bad length is the second one, or the first when there is only one.
    const std::size_t zweite = std::min<std::size_t>(1, minute.size() - 1);
    // A repeated first label gives a step of 0, and a length that does not divide the period (e.g.
    // 7 minutes) cannot tile it; both are refused here.
    if (b.minuten <= 0 || periode % b.minuten != 0)
        throw Fehler(b.zeilen[zweite], "Intervall",
                     texte::Zitat(b.labels[zweite]) + " folgt nicht im Abstand eines Intervalls");
    b.beginn = minute[0];
    // The first interval must start on a boundary of the grid, e.g. 08:10 is refused with
    // 15-minute intervals.
    if (b.beginn % b.minuten != 0)
        throw Fehler(b.zeilen[0], "Intervall",
                     texte::Zitat(b.labels[0]) + " beginnt nicht auf einer Grenze von " + std::to_string(b.minuten) + " Minuten");
    // The labels' own spacing is checked before their number, so that a
    // forecast in 5-minute steps read as quarter hours is told as such.
    const std::string laenge = std::to_string(b.minuten) + " Minuten";
    for (std::size_t i = 1; i < minute.size(); ++i) {
        if (abstand(i) == b.minuten) continue;
        const std::string paar = texte::Zitat(b.labels[i]) + " folgt " + std::to_string(abstand(i)) + " Minuten auf \"" +
                                 b.labels[i - 1] + "\"";
        // This branch can only be reached when the interval length was given, since an inferred
        // length equals the first step.
        if (i == 1)
            throw Fehler(b.zeilen[i], "Intervall",
                         paar + ", ein Intervall ist aber " + laenge + " lang: die Beschriftungen passen nicht zum Intervall");
        throw Fehler(b.zeilen[i], "Intervall",
                     texte::Zitat(b.labels[i]) + " folgt nicht auf \"" + b.labels[i - 1] + "\" (" +
                         std::to_string(abstand(i)) + " Minuten danach; Lücke oder falsche Reihenfolge; Intervall " +
                         laenge + ")");
    }
    PruefeHorizont(b, periode);
    return b;
}

// Reads one Regel per data row; every check below throws at the first bad field, so a returned
// list has all its times, break and cost fields checked.
std::vector<Regel> LiesRegeln(const std::vector<Datensatz>& zeilen) {
    if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
    // These indexes address both `namen` and the positions from Spalten, so their order must match
    // `namen`.
    enum { kSchicht, kAb, kBis, kDauer, kPause, kPauseAb, kPauseBis, kKosten, kBezahlt };
    const std::vector<std::vector<std::string>> namen = {{"Schicht"}, {"Beginn_ab"}, {"Beginn_bis"},
                                                         {"Dauer"},   {"Pause"},     {"Pause_ab"},
                                                         {"Pause_bis"}, {"Kosten"},  {"Pause_bezahlt"}};
    const Datensatz& kopf = zeilen.front();
    const auto stelle = Spalten(kopf, namen);
    // Rules without breaks may leave out the break columns.
    for (const int s : {kSchicht, kAb, kBis, kDauer, kKosten})
        if (stelle[static_cast<std::size_t>(s)] < 0)
            throw Fehler(kopf.zeile, {}, "die Spalte " + namen[static_cast<std::size_t>(s)][0] + " fehlt");
    if (zeilen.size() < 2) throw Fehler(kopf.zeile, {}, "keine Schicht nach der Kopfzeile");

    std::vector<Regel> regeln;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        // A value where the header names no column means nothing to the
        // planner, and was most likely meant for a column it does read.
        for (std::size_t i = 0; i < d.felder.size(); ++i)
            if (!d.felder[i].empty() && (i >= kopf.felder.size() || kopf.felder[i].empty()))
                throw Fehler(d.zeile, std::to_string(i + 1),
                             texte::Zitat(d.felder[i]) + " steht in einer Spalte ohne Namen in der Kopfzeile");
        const auto feld = [&](int s) { return Feld(d, stelle[static_cast<std::size_t>(s)]); };
        const auto zeit = [&](int s, bool tag, bool leerIstNull) {
            const std::string t = feld(s);
            if (t.empty() && leerIstNull) return 0;
            const auto m = LiesUhrzeit(t, tag);
            if (!m)
                throw Fehler(d.zeile, namen[static_cast<std::size_t>(s)][0],
                             texte::Zitat(t) + " ist keine Uhrzeit hh:mm" + (tag ? " innerhalb des Tages" : ""));
            return *m;
        };
        Regel r;
        r.zeile = d.zeile;
        r.name = feld(kSchicht);
        if (r.name.empty()) throw Fehler(d.zeile, "Schicht", "der Name fehlt");
        // The name is written into the plan, the window and its printout.
        if (std::any_of(r.name.begin(), r.name.end(), [](char c) { return Steuerzeichen(static_cast<unsigned char>(c)); }))
            throw Fehler(d.zeile, "Schicht", texte::Zitat(r.name) + " enthält ein Steuerzeichen");
        // Names are compared exactly against every earlier rule, so names differing only in case
        // are both kept.
        for (const auto& andere : regeln)
            if (andere.name == r.name)
                throw Fehler(d.zeile, "Schicht", texte::Zitat(r.name) + " steht schon in Zeile " + std::to_string(andere.zeile));
        // Start times are clock times within the day, while the duration may reach 24:00.
        r.beginnAb = zeit(kAb, true, false);
        r.beginnBis = zeit(kBis, true, false);
        r.dauer = zeit(kDauer, false, false);
        if (r.dauer <= 0 || r.dauer > kMinutenTag)
            throw Fehler(d.zeile, "Dauer", "eine Schicht dauert mehr als 00:00 und höchstens 24:00");
        const std::string pause = feld(kPause);
        // An empty Pause field keeps the Regel's own default.
        if (!pause.empty()) {
            const auto p = Ganz(pause);
            if (!p || *p < 0) throw Fehler(d.zeile, "Pause", texte::Zitat(pause) + " ist keine ganze Zahl von Minuten");
            if (*p >= r.dauer) throw Fehler(d.zeile, "Pause", "die Pause ist nicht kürzer als die Schicht");
            r.pause = static_cast<int>(*p);
        }
        // Break window values with no break are refused instead of being silently ignored.
        if (r.pause == 0)
            for (const int s : {kPauseAb, kPauseBis})
                if (!feld(s).empty())
                    throw Fehler(d.zeile, namen[static_cast<std::size_t>(s)][0],
                                 texte::Zitat(feld(s)) + " gilt keiner Pause: die Spalte Pause ist leer oder 0");
        if (r.pause > 0) {
            // Break times are offsets from the shift start, not clock times. Example: duration
            // 08:00 with a 30-minute break allows Pause_bis up to 07:29, since 07:30 plus 30
            // minutes reaches the shift end.
            r.pauseAb = zeit(kPauseAb, false, false);
            r.pauseBis = zeit(kPauseBis, false, false);
            // An offset of 0 would put the break at the shift start.
            if (r.pauseAb == 0) throw Fehler(d.zeile, "Pause_ab", "die Pause beginnt frühestens nach dem Schichtbeginn");
            if (r.pauseBis < r.pauseAb) throw Fehler(d.zeile, "Pause_bis", "liegt vor Pause_ab");
            if (r.pauseBis + r.pause >= r.dauer)
                throw Fehler(d.zeile, "Pause_bis", "eine so späte Pause endet nicht vor dem Schichtende");
        }
        const std::string kosten = feld(kKosten);
        const auto k = Zahl(kosten);
        if (!k) throw Fehler(d.zeile, "Kosten", texte::Zitat(kosten) + " ist keine Zahl");
        if (const auto mangel = KostenMangel(*k)) throw Fehler(d.zeile, "Kosten", "die Kosten " + *mangel);
        r.kosten = *k;
        // Case-insensitive; an empty field leaves the Regel's default, any other text than ja or
        // nein is refused.
        const std::string bezahlt = Klein(feld(kBezahlt));
        if (bezahlt == "ja")
            r.pauseBezahlt = true;
        else if (!bezahlt.empty() && bezahlt != "nein")
            throw Fehler(d.zeile, "Pause_bezahlt", texte::Zitat(feld(kBezahlt)) + " ist weder ja noch nein");
        regeln.push_back(r);
    }
    return regeln;
}

// Returns the end of a sentence that starts with "die Kosten". NaN is tested first because every
// comparison with NaN is false, so the two range tests would let it through.
std::optional<std::string> KostenMangel(double kosten) {
    if (std::isnan(kosten)) return "sind keine Zahl";
    if (kosten < 0) return "sind negativ";
    if (kosten > kHoechsteKosten) return "sind höher als 10^15, die höchsten Kosten, mit denen die Planung rechnet";
    return std::nullopt;
}

// No penalty given means nothing to check.
void PruefeUnterdeckung(const std::optional<double>& unterdeckung) {
    if (!unterdeckung) return;
    if (const auto mangel = KostenMangel(*unterdeckung))
        throw Eingabefehler{"Unterdeckung: die Kosten je fehlendem Kopf " + *mangel};
}

namespace {

// Both ends are inclusive; when ab is after bis the window runs over midnight, e.g. 22:00 to 02:00
// holds 23:00 and 01:00 but not 12:00.
bool ImFenster(int uhr, int ab, int bis) { return ab <= bis ? uhr >= ab && uhr <= bis : uhr >= ab || uhr <= bis; }

// Example with takt 15: 70 rounds up to 75 and down to 60.
int Aufgerundet(int minuten, int takt) { return (minuten + takt - 1) / takt * takt; }
int Abgerundet(int minuten, int takt) { return minuten / takt * takt; }

}  // namespace

void PruefeRegeln(const std::vector<Regel>& regeln, const Bedarf& b) {
    const std::string takt = "kein Vielfaches des Intervalls von " + std::to_string(b.minuten) + " Minuten";
    const std::string grenze = "keine Intervallgrenze von " + std::to_string(b.minuten) + " Minuten";
    for (const Regel& r : regeln) {
        if (const auto mangel = KostenMangel(r.kosten)) throw Fehler(r.zeile, "Kosten", "die Kosten " + *mangel);
        const auto vielfaches = [&](int m, const char* spalte, const std::string& text) {
            if (m % b.minuten != 0) throw Fehler(r.zeile, spalte, text + " ist " + takt);
        };
        vielfaches(r.dauer, "Dauer", Uhrzeit(r.dauer));
        // Start and break are windows: the intervals that begin within them.
        bool beginn = false;
        // Tries each boundary minute of one day; e.g. a start window 08:05 to 08:10 with 15-minute
        // intervals holds none and is refused.
        for (int m = 0; m < kMinutenTag && !beginn; m += b.minuten) beginn = ImFenster(m, r.beginnAb, r.beginnBis);
        if (!beginn)
            throw Fehler(r.zeile, "Beginn_bis",
                         "zwischen " + Uhrzeit(r.beginnAb) + " und " + Uhrzeit(r.beginnBis) + " liegt " + grenze);
        if (r.pause > 0) {
            vielfaches(r.pause, "Pause", std::to_string(r.pause) + " Minuten");
            // The break window must contain a boundary: e.g. 02:05 to 02:10 rounds to 02:15 and
            // 02:00, and 02:15 after 02:00 is refused.
            if (Aufgerundet(r.pauseAb, b.minuten) > Abgerundet(r.pauseBis, b.minuten))
                throw Fehler(r.zeile, "Pause_bis",
                             "zwischen " + Uhrzeit(r.pauseAb) + " und " + Uhrzeit(r.pauseBis) + " liegt " + grenze);
        }
        // A shift longer than all intervals together could never be placed.
        if (r.dauer > b.Intervalle() * b.minuten)
            throw Fehler(r.zeile, "Dauer", Uhrzeit(r.dauer) + " ist länger als der ganze Bedarf");
    }
}

// Notes, not errors: each window edge off the grid is reported with the edge that takes effect,
// start edges rounded up (wrapping 24:00 to 00:00) and end edges rounded down, the same rounding
// PruefeRegeln tests.
std::vector<std::string> RasterHinweise(const std::vector<Regel>& regeln, const Bedarf& b) {
    std::vector<std::string> hinweise;
    const std::string grenze = " ist keine Intervallgrenze von " + std::to_string(b.minuten) + " Minuten; ";
    const auto pruefe = [&](const Regel& r, int m, const char* spalte, bool ab, const std::string& was) {
        if (m % b.minuten == 0) return;
        const int neu = ab ? Aufgerundet(m, b.minuten) % kMinutenTag : Abgerundet(m, b.minuten);
        hinweise.push_back(Ort(r.zeile, spalte) + ": " + Uhrzeit(m) + grenze + was + (ab ? " ab " : " bis ") + Uhrzeit(neu));
    };
    for (const Regel& r : regeln) {
        pruefe(r, r.beginnAb, "Beginn_ab", true, "die Schichten beginnen");
        pruefe(r, r.beginnBis, "Beginn_bis", false, "die Schichten beginnen");
        if (r.pause == 0) continue;
        pruefe(r, r.pauseAb, "Pause_ab", true, "die Pause beginnt");
        pruefe(r, r.pauseBis, "Pause_bis", false, "die Pause beginnt");
    }
    return hinweise;
}

}  // namespace telidor::schichten
