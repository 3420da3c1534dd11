/*
 * Implements the erlang-a and erlang-b commands. erlang-a computes one TSR count from --tsr, a
 * whole list when --tsr is not a number, or a staffing search towards a --ziel target, always with
 * immediate hang-ups and retries held at 0. erlang-b gives blocking for a given number of lines,
 * or the lines needed for a target blocking, within fixed bounds. Each result is printed either as
 * labelled lines or as one compact JSON object followed by a newline.
 */
#include "tools/telidor-calc/erlangmodelle.h"

#include <QJsonArray>
#include <cmath>

#include "calc/erlang_a.h"
#include "calc/leistung.h"
#include "calc/personalbedarf.h"
#include "model/erlang_b.h"
#include "platform/regional.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/json.h"

namespace telidor::tool {

namespace {

// Label of the queue line, written between the labels taken from kBeschriftungenLeistung.
constexpr const char* kWarteschlange = "Warteschlange:";

void Zeile(std::ostream& out, const std::string& beschriftung, const std::string& wert) {
    out << beschriftung << ' ' << wert << '\n';
}

// Erlang A has neither immediate hang-ups nor calls again: the two options
// may be left out, and when given they must be 0.
Grundparameter ErlangAGrundparameter(const Aufruf& a) {
    // Works on a copy, so the caller's Aufruf is unchanged. A missing option is filled in as "0"
    // so LiesGrundparameter reads it; a given one is checked after parsing.
    Aufruf mitNull = a;
    for (const char* option : {"--sofortaufleger", "--retry"})
        if (!mitNull.hat(option)) mitNull.werte[option] = "0";
    const Grundparameter gp = LiesGrundparameter(mitNull);
    if (gp.LostSofort != 0 || gp.RetryProb != 0)
        throw Abgelehnt{"Eingabefehler",
                        "Erlang A kennt weder Sofortaufleger noch erneute Anrufe: --sofortaufleger und --retry "
                        "sind 0 oder fehlen."};
    return gp;
}

// The raw numbers of one count, shared by the single result and each entry of the list.
QJsonObject WerteJson(std::int32_t N, const calc::ErlangAWerte& w) {
    return {{"tsr", JsonGanz(N)},
            {"wartewahrscheinlichkeit", JsonZahl(w.Wartewahrscheinlichkeit)},
            {"abbruchwahrscheinlichkeit", JsonZahl(w.Abbruchwahrscheinlichkeit)},
            {"service_level", JsonZahl(w.ServiceLevel)},
            {"asa", JsonZahl(w.ASA)},
            {"warteschlange", JsonZahl(w.Warteschlange)},
            {"auslastung", JsonZahl(w.Auslastung)}};
}

// One count: its lines as the results panels write them, or one JSON object.
void Ausgabe(std::ostream& out, bool json, std::int32_t N, const calc::ErlangAWerte& w, const calc::ZahlFormat& f,
             QJsonObject zusatz = {}) {
    // The display texts are computed even for JSON, whose "texte" object carries them beside the
    // raw numbers.
    const calc::ErlangATexte t = calc::ErlangAAnzeige(N, w, f);
    if (json) {
        QJsonObject j = WerteJson(N, w);
        j["befehl"] = "erlang-a";
        j["angebot"] = JsonZahl(w.A);
        // Keys in zusatz overwrite the same keys set above.
        for (auto it = zusatz.begin(); it != zusatz.end(); ++it) j[it.key()] = it.value();
        j["texte"] = QJsonObject{{"tsr", JsonText(t.TSR)},
                                 {"wartewahrscheinlichkeit", JsonText(t.Pw)},
                                 {"abbruchwahrscheinlichkeit", JsonText(t.LC)},
                                 {"service_level", JsonText(t.SL)},
                                 {"asa", JsonText(t.ASA)},
                                 {"warteschlange", JsonText(t.Q)},
                                 {"auslastung", JsonText(t.OCC)}};
        out << JsonKompakt(j) << '\n';
        return;
    }
    const auto& b = calc::kBeschriftungenLeistung;
    Zeile(out, b.TSR, t.TSR);
    Zeile(out, b.SL, t.SL);
    Zeile(out, b.LC, t.LC);
    Zeile(out, b.OCC, t.OCC);
    Zeile(out, kWarteschlange, t.Q);
    Zeile(out, b.ASA, t.ASA);
    Zeile(out, b.P0, t.Pw);
}

// l.zeilen holds lines separated by CRLF. Text output writes each with "\n" below the header, and
// JSON output collects them in "zeilen".
void Liste(std::ostream& out, bool json, const calc::ErlangAListe& l) {
    if (!json) {
        out << l.kopf << '\n';
        std::size_t pos = 0;
        while (pos < l.zeilen.size()) {
            const auto ende = l.zeilen.find("\r\n", pos);
            out << l.zeilen.substr(pos, ende - pos) << '\n';
            pos = ende + 2;
        }
        return;
    }
    QJsonArray zeilen, werte;
    std::size_t pos = 0;
    while (pos < l.zeilen.size()) {
        const auto ende = l.zeilen.find("\r\n", pos);
        zeilen.append(JsonText(l.zeilen.substr(pos, ende - pos)));
        pos = ende + 2;
    }
    // Entry i of l.werte belongs to i + 1 TSRs, so the list starts at one.
    for (std::size_t i = 0; i < l.werte.size(); ++i) werte.append(WerteJson(static_cast<std::int32_t>(i + 1), l.werte[i]));
    out << JsonKompakt({{"befehl", "erlang-a"},
                        {"tsr_max", JsonGanz(l.TSRMax)},
                        {"kopf", JsonText(l.kopf)},
                        {"zeilen", zeilen},
                        {"werte", werte}})
        << '\n';
}

// Searches for the TSR count that meets --ziel with --wert, and prints it as a single result with
// the target, the value and whether it was reached.
int Personalbedarf(const Aufruf& a, Umgebung& u) {
    const auto art = ZielArtAusText(a.wert("--ziel"));
    if (!art || !calc::ErlangAKenntZiel(*art))
        throw Nutzungsfehler{"--ziel ist für erlang-a eine der Zielarten \"Service Level\", \"Lost Calls\", "
                             "\"Auslastung\", \"ASA\", \"P(0)\", \"Max. Auslastung\""};
    const Grundparameter gp = ErlangAGrundparameter(a);
    const double v = ZahlOderAbgelehnt(a, "--wert");
    // Any answer other than true refuses. ASA only has to be non-negative; every other target must
    // be a percentage from 0 to 100.
    if (calc::ZielwertZulaessig(art, v) != true)
        throw Abgelehnt{"Eingabefehler", *art == ZielArt::ASA
                                             ? "Die Zielvorgabe \"" + a.wert("--wert") + "\" darf nicht negativ sein."
                                             : "Die Zielvorgabe \"" + a.wert("--wert") +
                                                   "\" muss zwischen 0 und 100 Prozent liegen."};
    const auto r = calc::SuchePersonalbedarfErlangA(*art, v, gp);
    Ausgabe(u.out, a.json, r.TSR, r.werte, u.format,
            {{"ziel", JsonText(std::string(ZielArtText(*art)))}, {"wert", JsonZahl(v)}, {"ziel_erreicht", r.erreicht}});
    // Text output adds a line when the target was not reached; JSON output carries the same fact
    // as ziel_erreicht.
    if (!a.json && !r.erreicht) Zeile(u.out, "Zielvorgabe für " + std::string(ZielArtText(*art)) + ":", "nicht erreicht");
    return 0;
}

}  // namespace

// --ziel leads to the staffing search; otherwise --tsr is required.
int ErlangABefehl(const Aufruf& a, Umgebung& u) {
    if (a.hat("--ziel") && a.hat("--tsr"))
        throw Nutzungsfehler{"der Befehl erlang-a nimmt --tsr oder --ziel, nicht beide"};
    if (a.hat("--ziel")) return Personalbedarf(a, u);
    if (!a.hat("--tsr")) throw Nutzungsfehler{"der Befehl erlang-a braucht die Option --tsr oder --ziel"};
    const Grundparameter gp = ErlangAGrundparameter(a);
    const auto zahl = platform::LiesZahl(a.wert("--tsr"));
    // A --tsr that LiesZahl cannot read as a number asks for the whole list.
    if (!zahl) {
        Liste(u.out, a.json, calc::BerechneErlangAListe(gp, u.format));
        return 0;
    }
    const auto N = GanzeZahl(*zahl);
    // An empty conversion of a positive number means the count is too large; other bad numbers
    // fall to the next check.
    if (!N && *zahl > 0) throw Abgelehnt{"Eingabefehler", "Die Anzahl TSRs \"" + a.wert("--tsr") + "\" ist zu groß."};
    // Refuses a fraction, zero or a negative count. For example, "0" converts to 0 and fails the
    // final test.
    if (!N || static_cast<double>(*N) != *zahl || *N < 1)
        throw Abgelehnt{"Eingabefehler",
                        "Die Anzahl TSRs \"" + a.wert("--tsr") + "\" ist keine ganze Zahl von mindestens 1."};
    Ausgabe(u.out, a.json, *N, calc::ErlangA(gp, *N), u.format);
    return 0;
}

namespace {

// The offered load may be any that a double of lines can carry; the lines
// are walked one by one, so their count is bounded.
constexpr double kHoechsteLast = 1e6;
// Bounds the number of lines that erlang-b accepts or computes with.
constexpr std::int64_t kHoechsteLeitungen = 10000000;

}  // namespace

int ErlangBBefehl(const Aufruf& a, Umgebung& u) {
    // Exactly one of the two options must be given.
    if (a.hat("--leitungen") == a.hat("--ziel-blockierung"))
        throw Nutzungsfehler{"der Befehl erlang-b braucht entweder --leitungen oder --ziel-blockierung"};
    const double last = ZahlOderAbgelehnt(a, "--last");
    // The negated comparisons also refuse NaN, which fails every comparison.
    if (!(last > 0) || !(last <= kHoechsteLast))
        throw Abgelehnt{"Eingabefehler", "Die angebotene Last \"" + a.wert("--last") +
                                             "\" muss größer als 0 und höchstens 1000000 Erlang sein."};
    std::int64_t N = 0;
    std::optional<double> ziel;
    if (a.hat("--leitungen")) {
        const double n = ZahlOderAbgelehnt(a, "--leitungen");
        // The value must be whole and between 1 and 10000000, and std::floor catches fractions
        // such as 2.5.
        if (!(n >= 1 && n <= static_cast<double>(kHoechsteLeitungen) && std::floor(n) == n))
            throw Abgelehnt{"Eingabefehler", "Die Anzahl Leitungen \"" + a.wert("--leitungen") +
                                                 "\" ist keine ganze Zahl von 1 bis 10000000."};
        N = static_cast<std::int64_t>(n);
    } else {
        const double p = ZahlOderAbgelehnt(a, "--ziel-blockierung");
        if (!(p > 0 && p < 100))
            throw Abgelehnt{"Eingabefehler", "Die Zielblockierung \"" + a.wert("--ziel-blockierung") +
                                                 "\" muss größer als 0 und kleiner als 100 Prozent sein."};
        // The percentage becomes a fraction: 1 becomes 0.01.
        ziel = p / 100;
        N = LeitungenFuerBlockierung(last, *ziel);
    }
    const ErlangBWerte w = ErlangB(last, N);
    // The array order is the order of both the JSON "texte" fields and the text lines below.
    const std::string texte[] = {calc::ZahlText(last, u.format), calc::GanzText(N),
                                 calc::ProzentText(w.Blockierung, u.format), calc::ZahlText(w.Getragen, u.format),
                                 calc::ProzentText(w.Auslastung, u.format)};
    if (a.json) {
        QJsonObject j{{"befehl", "erlang-b"},
                      {"last", JsonZahl(last)},
                      {"leitungen", JsonGanz(N)},
                      {"blockierung", JsonZahl(w.Blockierung)},
                      {"getragene_last", JsonZahl(w.Getragen)},
                      {"auslastung", JsonZahl(w.Auslastung)},
                      {"texte", QJsonObject{{"last", JsonText(texte[0])},
                                            {"leitungen", JsonText(texte[1])},
                                            {"blockierung", JsonText(texte[2])},
                                            {"getragene_last", JsonText(texte[3])},
                                            {"auslastung", JsonText(texte[4])}}}};
        // Written only when the lines were derived from a target, as the fraction rather than the
        // percentage.
        if (ziel) j["ziel_blockierung"] = JsonZahl(*ziel);
        u.out << JsonKompakt(j) << '\n';
        return 0;
    }
    Zeile(u.out, "Angebotene Last:", texte[0] + " Erlang");
    Zeile(u.out, "Leitungen:", texte[1]);
    Zeile(u.out, "Blockierung:", texte[2]);
    Zeile(u.out, "Getragene Last:", texte[3] + " Erlang");
    Zeile(u.out, "Auslastung:", texte[4]);
    return 0;
}

}  // namespace telidor::tool
