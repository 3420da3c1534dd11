#include "eingabe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace telidor::schichten {

namespace {

const std::array<const char*, 7> kTage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

std::string Klein(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Ort(long long zeile, const std::string& spalte = {}) {
    return "Zeile " + std::to_string(zeile) + (spalte.empty() ? "" : ", Spalte " + spalte);
}

Eingabefehler Fehler(long long zeile, const std::string& spalte, const std::string& text) {
    return {Ort(zeile, spalte) + ": " + text};
}

// Where the named columns stand in the header (-1 when missing); a name
// given twice is refused.
std::vector<int> Spalten(const Datensatz& kopf, const std::vector<std::vector<std::string>>& namen) {
    std::vector<int> stelle(namen.size(), -1);
    for (std::size_t i = 0; i < kopf.felder.size(); ++i)
        for (std::size_t s = 0; s < namen.size(); ++s)
            for (const auto& n : namen[s])
                if (Klein(kopf.felder[i]) == Klein(n)) {
                    if (stelle[s] >= 0) throw Fehler(kopf.zeile, kopf.felder[i], "kommt zweimal vor");
                    stelle[s] = static_cast<int>(i);
                }
    return stelle;
}

std::string Feld(const Datensatz& d, int stelle) {
    return stelle >= 0 && static_cast<std::size_t>(stelle) < d.felder.size() ? d.felder[static_cast<std::size_t>(stelle)]
                                                                              : std::string();
}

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
    const auto blank = text.find(' ');
    woche = blank != std::string::npos;
    if (!woche) return LiesUhrzeit(text, true);
    std::string tag = text.substr(0, blank);
    int nummer = 1;
    if (tag.size() == 3 && tag[2] >= '1' && tag[2] <= '0' + kWochenHoechstens) {
        nummer = tag[2] - '0';
        tag.pop_back();
    }
    for (std::size_t t = 0; t < kTage.size(); ++t)
        if (tag == kTage[t]) {
            std::size_t rest = blank;
            while (rest < text.size() && text[rest] == ' ') ++rest;
            const auto m = LiesUhrzeit(text.substr(rest), true);
            if (!m) return std::nullopt;
            return (nummer - 1) * kMinutenWoche + static_cast<int>(t) * kMinutenTag + *m;
        }
    return std::nullopt;
}

// A horizon longer than its labels can name is refused at its first row past
// the end: a day's labels name one day, a week's one week, numbered weeks four.
void PruefeHorizont(const std::vector<Datensatz>& zeilen, const Bedarf& b, int periode) {
    const std::size_t passen = static_cast<std::size_t>(periode / b.minuten);
    if (b.koepfe.size() <= passen) return;
    const char* grenze = !b.woche         ? "ein Tag hat (längere Bedarfe tragen den Wochentag: Mo hh:mm … So hh:mm)"
                         : b.wochenNummern ? "vier Wochen haben (Mo hh:mm … So4 hh:mm)"
                                           : "eine Woche hat (bis zu vier Wochen tragen die Woche am Tag: "
                                             "Mo2 hh:mm … So4 hh:mm)";
    throw Fehler(zeilen[passen + 1].zeile, "Intervall", "\"" + b.labels[passen] + "\": mehr Intervalle als " + grenze);
}

}  // namespace

std::optional<int> LiesUhrzeit(const std::string& text, bool tag) {
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > 2 || text.size() != doppelpunkt + 3)
        return std::nullopt;
    const auto h = Ganz(text.substr(0, doppelpunkt));
    const auto m = Ganz(text.substr(doppelpunkt + 1));
    if (!h || !m || *h < 0 || *m < 0 || *m > 59 || (tag && *h > 23)) return std::nullopt;
    return static_cast<int>(*h * 60 + *m);
}

std::string Uhrzeit(int minuten) {
    const int h = minuten / 60, m = minuten % 60;
    std::string s = (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    return s;
}

int Bedarf::uhrzeit(long long i) const { return static_cast<int>((beginn + i * minuten) % kMinutenTag); }

std::string Bedarf::label(long long i) const {
    if (i >= 0 && i < intervalle()) return labels[static_cast<std::size_t>(i)];
    if (!woche) return Uhrzeit(uhrzeit(i));
    const long long m = (beginn + i * minuten) % (wochenNummern ? kWochenHoechstens * kMinutenWoche : kMinutenWoche);
    const long long nummer = m / kMinutenWoche + 1;
    return std::string(kTage[static_cast<std::size_t>(m % kMinutenWoche / kMinutenTag)]) +
           (nummer > 1 ? std::to_string(nummer) : "") + " " + Uhrzeit(static_cast<int>(m % kMinutenTag));
}

Bedarf LiesBedarf(const std::vector<Datensatz>& zeilen, int intervallMinuten) {
    if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
    const Datensatz& kopf = zeilen.front();
    const auto stelle = Spalten(kopf, {{"Intervall"}, {"Köpfe", "Bedarf"}});
    if (stelle[0] < 0) throw Fehler(kopf.zeile, {}, "die Spalte Intervall fehlt");
    if (stelle[1] < 0) throw Fehler(kopf.zeile, {}, "die Spalte Köpfe (oder Bedarf) fehlt");
    const std::string spalteBedarf = kopf.felder[static_cast<std::size_t>(stelle[1])];
    if (zeilen.size() < 2) throw Fehler(kopf.zeile, {}, "keine Intervalle nach der Kopfzeile");

    Bedarf b;
    std::vector<int> minute;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const Datensatz& d = zeilen[z];
        const std::string label = Feld(d, stelle[0]);
        bool woche = false;
        const auto m = LiesLabel(label, woche);
        if (!m)
            throw Fehler(d.zeile, "Intervall",
                         "\"" + label + "\" ist keine Uhrzeit hh:mm und kein Wochentag mit Uhrzeit (Mo hh:mm … So hh:mm)");
        if (z == 1) b.woche = woche;
        if (woche != b.woche)
            throw Fehler(d.zeile, "Intervall", "\"" + label + "\" mischt Uhrzeiten mit und ohne Wochentag");
        const std::string text = Feld(d, stelle[1]);
        const auto k = Ganz(text);
        if (!k || *k < 0 || *k > 1000000)
            throw Fehler(d.zeile, spalteBedarf, "\"" + text + "\" ist keine ganze Zahl von Köpfen (0 oder mehr)");
        b.labels.push_back(label);
        b.koepfe.push_back(static_cast<int>(*k));
        b.zeilen.push_back(d.zeile);
        minute.push_back(*m);
    }
    b.wochenNummern = std::any_of(minute.begin(), minute.end(), [](int m) { return m >= kMinutenWoche; });
    const int periode = !b.woche ? kMinutenTag : b.wochenNummern ? kWochenHoechstens * kMinutenWoche : kMinutenWoche;
    b.minuten = intervallMinuten;
    if (b.minuten <= 0) b.minuten = minute.size() > 1 ? (minute[1] - minute[0] + periode) % periode : 60;
    if (b.minuten <= 0 || periode % b.minuten != 0)
        throw Fehler(zeilen[2].zeile, "Intervall", "\"" + b.labels[1] + "\" folgt nicht im Abstand eines Intervalls");
    b.beginn = minute[0];
    if (b.beginn % b.minuten != 0)
        throw Fehler(zeilen[1].zeile, "Intervall",
                     "\"" + b.labels[0] + "\" beginnt nicht auf einer Grenze von " + std::to_string(b.minuten) + " Minuten");
    PruefeHorizont(zeilen, b, periode);
    for (std::size_t i = 1; i < minute.size(); ++i)
        if (minute[i] != (minute[i - 1] + b.minuten) % periode)
            throw Fehler(zeilen[i + 1].zeile, "Intervall",
                         "\"" + b.labels[i] + "\" folgt nicht auf \"" + b.labels[i - 1] + "\" (Lücke oder falsche Reihenfolge; Intervall " +
                             std::to_string(b.minuten) + " Minuten)");
    return b;
}

std::vector<Regel> LiesRegeln(const std::vector<Datensatz>& zeilen) {
    if (zeilen.empty()) throw Eingabefehler{"die Datei ist leer: die Kopfzeile fehlt"};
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
        const auto feld = [&](int s) { return Feld(d, stelle[static_cast<std::size_t>(s)]); };
        const auto zeit = [&](int s, bool tag, bool leerIstNull) {
            const std::string t = feld(s);
            if (t.empty() && leerIstNull) return 0;
            const auto m = LiesUhrzeit(t, tag);
            if (!m)
                throw Fehler(d.zeile, namen[static_cast<std::size_t>(s)][0],
                             "\"" + t + "\" ist keine Uhrzeit hh:mm" + (tag ? " innerhalb des Tages" : ""));
            return *m;
        };
        Regel r;
        r.zeile = d.zeile;
        r.name = feld(kSchicht);
        if (r.name.empty()) throw Fehler(d.zeile, "Schicht", "der Name fehlt");
        for (const auto& andere : regeln)
            if (andere.name == r.name)
                throw Fehler(d.zeile, "Schicht", "\"" + r.name + "\" steht schon in Zeile " + std::to_string(andere.zeile));
        r.beginnAb = zeit(kAb, true, false);
        r.beginnBis = zeit(kBis, true, false);
        r.dauer = zeit(kDauer, false, false);
        if (r.dauer <= 0 || r.dauer > kMinutenTag)
            throw Fehler(d.zeile, "Dauer", "eine Schicht dauert mehr als 00:00 und höchstens 24:00");
        const std::string pause = feld(kPause);
        if (!pause.empty()) {
            const auto p = Ganz(pause);
            if (!p || *p < 0) throw Fehler(d.zeile, "Pause", "\"" + pause + "\" ist keine ganze Zahl von Minuten");
            if (*p >= r.dauer) throw Fehler(d.zeile, "Pause", "die Pause ist nicht kürzer als die Schicht");
            r.pause = static_cast<int>(*p);
        }
        if (r.pause > 0) {
            r.pauseAb = zeit(kPauseAb, false, false);
            r.pauseBis = zeit(kPauseBis, false, false);
            if (r.pauseAb == 0) throw Fehler(d.zeile, "Pause_ab", "die Pause beginnt frühestens nach dem Schichtbeginn");
            if (r.pauseBis < r.pauseAb) throw Fehler(d.zeile, "Pause_bis", "liegt vor Pause_ab");
            if (r.pauseBis + r.pause >= r.dauer)
                throw Fehler(d.zeile, "Pause_bis", "eine so späte Pause endet nicht vor dem Schichtende");
        }
        const std::string kosten = feld(kKosten);
        const auto k = Zahl(kosten);
        if (!k) throw Fehler(d.zeile, "Kosten", "\"" + kosten + "\" ist keine Zahl");
        if (*k < 0) throw Fehler(d.zeile, "Kosten", "die Kosten sind negativ");
        r.kosten = *k;
        const std::string bezahlt = Klein(feld(kBezahlt));
        if (bezahlt == "ja")
            r.pauseBezahlt = true;
        else if (!bezahlt.empty() && bezahlt != "nein")
            throw Fehler(d.zeile, "Pause_bezahlt", "\"" + feld(kBezahlt) + "\" ist weder ja noch nein");
        regeln.push_back(r);
    }
    return regeln;
}

void PruefeRegeln(const std::vector<Regel>& regeln, const Bedarf& b) {
    const std::string takt = "kein Vielfaches des Intervalls von " + std::to_string(b.minuten) + " Minuten";
    for (const Regel& r : regeln) {
        const auto vielfaches = [&](int m, const char* spalte, const std::string& text) {
            if (m % b.minuten != 0) throw Fehler(r.zeile, spalte, text + " ist " + takt);
        };
        vielfaches(r.dauer, "Dauer", Uhrzeit(r.dauer));
        if (r.pause > 0) {
            vielfaches(r.pause, "Pause", std::to_string(r.pause) + " Minuten");
            vielfaches(r.pauseAb, "Pause_ab", Uhrzeit(r.pauseAb));
            vielfaches(r.pauseBis, "Pause_bis", Uhrzeit(r.pauseBis));
        }
        if (r.dauer > b.intervalle() * b.minuten)
            throw Fehler(r.zeile, "Dauer", Uhrzeit(r.dauer) + " ist länger als der ganze Bedarf");
    }
}

}  // namespace telidor::schichten
