/*
 * Rechecks a shift plan against the requirement and the rules without the planner's code. It walks
 * every minute of every shift, skipping the break and folding past the end when the plan wraps,
 * and adds the shift's heads to an interval when that minute opens the interval. The recount is
 * compared with the plan's stated coverage. Cost is rebuilt from paid hours plus, when a price is
 * given, the heads short, and the bounds and status are then checked against it. Faults come back
 * as texts, and an empty list means none was found. Datensaetze splits CSV-like text into numbered
 * records for the readers.
 */
#include "tests/schichten/pruefer.h"

#include <cmath>

namespace telidor::schichten::test {

namespace {

// Bounds are inclusive; when ab > bis the window wraps midnight, e.g. ab = 1320 (22:00), bis = 120
// (02:00): 60 is inside, 600 is not.
bool InFenster(int uhr, int ab, int bis) { return ab <= bis ? ab <= uhr && uhr <= bis : uhr >= ab || uhr <= bis; }

}  // namespace

std::vector<std::string> PruefePlan(const Bedarf& b, const std::vector<Regel>& regeln, const Plan& p, bool umlaufend,
                                    std::optional<double> unterdeckung) {
    std::vector<std::string> f;
    const long long n = static_cast<long long>(b.koepfe.size());
    const long long horizont = n * b.minuten;
    std::vector<long long> koepfe(static_cast<std::size_t>(n), 0);
    double kosten = 0;
    for (const Schicht& s : p.schichten) {
        const std::string wer = "Schicht ab Intervall " + std::to_string(s.beginn);
        // A shift without a valid rule cannot be counted, so it is skipped; its heads then also
        // show up as coverage differences.
        if (s.regel < 0 || s.regel >= static_cast<int>(regeln.size())) {
            f.push_back(wer + ": keine Regel");
            continue;
        }
        const Regel& r = regeln[static_cast<std::size_t>(s.regel)];
        if (s.anzahl <= 0) f.push_back(wer + ": Anzahl " + std::to_string(s.anzahl));
        if (s.beginn < 0 || s.beginn >= n) f.push_back(wer + ": Beginn außerhalb des Bedarfs");
        const long long beginn = static_cast<long long>(s.beginn) * b.minuten;  // minutes from the first label
        // Clock minute of the start, e.g. b.beginn 360 and interval 3 of 30 minutes give 450,
        // 07:30.
        const int uhr = static_cast<int>((b.beginn + beginn) % (24 * 60));
        if (!InFenster(uhr, r.beginnAb, r.beginnBis)) f.push_back(wer + ": Beginn außerhalb des Fensters");
        if (!umlaufend && beginn + r.dauer > horizont) f.push_back(wer + ": endet nach dem Bedarf");
        // With both at −1 the break test in the minute loop is never true.
        long long pauseVon = -1, pauseBis = -1;  // minutes after the start
        if (r.pause > 0) {
            if (s.pause < 0) {
                f.push_back(wer + ": Pause fehlt");
            } else {
                pauseVon = static_cast<long long>(s.pause) * b.minuten;
                pauseBis = pauseVon + r.pause;
                if (pauseVon < r.pauseAb || pauseVon > r.pauseBis) f.push_back(wer + ": Pause außerhalb ihres Fensters");
                if (pauseBis > r.dauer) f.push_back(wer + ": Pause nach Schichtende");
            }
        } else if (s.pause >= 0) {
            f.push_back(wer + ": Pause ohne Regel");
        }
        for (long long m = 0; m < r.dauer; ++m) {
            if (m >= pauseVon && m < pauseBis) continue;
            long long minute = beginn + m;
            // Without wrapping, minutes past the end are dropped (already reported above); with
            // wrapping they fold back, e.g. horizont 1440, minute 1500 → 60.
            if (minute >= horizont) {
                if (!umlaufend) continue;
                minute %= horizont;
            }
            // One head counts in an interval when it works the interval's first minute.
            if (minute % b.minuten == 0) koepfe[static_cast<std::size_t>(minute / b.minuten)] += s.anzahl;
        }
        // Count × paid hours × hourly cost: 8 hours with an unpaid 30-minute break at 19 give 450
        // / 60 × 19 = 142.5 per head.
        kosten += s.anzahl * (r.dauer - (r.pauseBezahlt ? 0 : r.pause)) / 60.0 * r.kosten;
    }
    // Returning here keeps the per-interval loop from indexing past either vector.
    if (p.geplant.size() != koepfe.size()) {
        f.push_back("Abdeckung hat " + std::to_string(p.geplant.size()) + " Intervalle");
        return f;
    }
    for (long long t = 0; t < n; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (p.geplant[i] != koepfe[i])
            f.push_back("Intervall " + std::to_string(t) + ": geplant " + std::to_string(p.geplant[i]) + ", gezählt " +
                        std::to_string(koepfe[i]));
        // Without an under-cover price any head short is a fault; with one, each adds that price
        // to the expected cost.
        const long long fehlt = std::max(0LL, b.koepfe[i] - koepfe[i]);
        if (fehlt > 0 && !unterdeckung) f.push_back("Intervall " + std::to_string(t) + ": unterdeckt");
        if (unterdeckung) kosten += static_cast<double>(fehlt) * *unterdeckung;
    }
    // Tolerance relative to the cost, at least 1e-7: for a cost of 206 it is 2.06e-5.
    const double genau = 1e-7 * std::max(1.0, kosten);
    if (std::abs(kosten - p.kosten) > genau)
        f.push_back("Kosten " + std::to_string(p.kosten) + ", gerechnet " + std::to_string(kosten));
    if (p.lpSchranke > p.kosten + genau) f.push_back("LP-Schranke über den Kosten");
    // Required order: lpSchranke ≤ schranke ≤ kosten, each within the tolerance; optimal also
    // demands no gap.
    if (p.schranke > p.kosten + genau || p.schranke < p.lpSchranke - genau)
        f.push_back("Schranke nicht zwischen LP-Schranke und Kosten");
    if (p.status == Status::optimal && std::abs(p.schranke - p.kosten) > genau) f.push_back("optimal mit Lücke");
    return f;
}

// Empty lines are skipped but still counted, so record numbers match file lines. A "\r" is not
// removed, and a last line without "\n" is kept.
std::vector<Datensatz> Datensaetze(const std::string& text) {
    std::vector<Datensatz> z;
    long long zeile = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // find gives npos when no newline follows; the min turns that into the end of the text.
        const auto ende = std::min(text.find('\n', pos), text.size());
        const std::string l = text.substr(pos, ende - pos);
        ++zeile;
        pos = ende + 1;
        if (l.empty()) continue;
        Datensatz d{{}, zeile};
        std::size_t a = 0;
        for (;;) {
            const auto e = l.find(';', a);
            // Empty fields are kept: "a;;b" gives three fields and a trailing ";" gives an empty
            // last one.
            d.felder.push_back(l.substr(a, e == std::string::npos ? std::string::npos : e - a));
            if (e == std::string::npos) break;
            a = e + 1;
        }
        z.push_back(d);
    }
    return z;
}

}  // namespace telidor::schichten::test
