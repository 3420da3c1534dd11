/*
 * Runs the telidor-calc commands for performance, Erlang C, staffing, optimum and waiting-time
 * estimate. Each command reads its options from an Aufruf and turns them into numbers through
 * LiesGrundparameter or ZahlOderAbgelehnt. It then calls the matching calc function and writes to
 * Umgebung::out either one compact JSON object or "Caption value" lines. Missing or malformed
 * options throw Nutzungsfehler; inputs the calculation refuses throw Abgelehnt, carrying calc's
 * own title and text. Every command returns 0 when it has written its result.
 */
#include "tools/telidor-calc/befehle.h"

#include <QJsonArray>
#include <type_traits>

#include "calc/ergebnisliste.h"
#include "calc/erlang_c.h"
#include "calc/erlang_c_ziel.h"
#include "calc/leistung.h"
#include "calc/optimum.h"
#include "calc/personalbedarf.h"
#include "calc/schaetzung.h"
#include "params/grundparameter_check.h"
#include "platform/regional.h"
#include "tools/telidor-calc/json.h"
#include "tools/telidor-calc/zielbefehl.h"

namespace telidor::tool {

namespace {

// Keeps calc's refusal title and text unchanged, so the command exits as a refused input.
Abgelehnt AlsAbgelehnt(const calc::Ablehnung& m) { return {m.titel, m.text}; }

// Splits on CRLF only: "a\r\nb\r\n" gives "a" and "b", with no empty last row because the loop
// stops when pos reaches the size; a lone "\n" stays inside its row; empty text gives no rows.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto ende = text.find("\r\n", pos);
        if (ende == std::string::npos) ende = text.size();
        z.push_back(text.substr(pos, ende - pos));
        pos = ende + 2;
    }
    return z;
}

void Zeile(std::ostream& out, const std::string& beschriftung, const std::string& wert) {
    out << beschriftung << ' ' << wert << '\n';
}

// One compact object per output line.
void JsonAusgabe(std::ostream& out, const QJsonObject& o) { out << JsonKompakt(o) << '\n'; }

// The labels of a results panel, one "Caption: value" line each.
void Ergebniszeilen(std::ostream& out, const std::string& tsr, const calc::KennzahlTexte& t,
                    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen) {
    // The count comes first, then the figures in the panel's order; `b` lets perf swap in its own
    // captions.
    Zeile(out, b.TSR, tsr);
    Zeile(out, b.SL, t.SL);
    Zeile(out, b.LC, t.LC);
    Zeile(out, b.OCC, t.OCC);
    Zeile(out, b.TKLD, t.TKLD);
    Zeile(out, b.ASA, t.ASA);
    Zeile(out, b.P0, t.P0);
}

// Leaves out TSR; callers that need it add it to the returned object.
QJsonObject TexteJson(const calc::KennzahlTexte& t) {
    return {{"SL", JsonText(t.SL)},     {"LC", JsonText(t.LC)},   {"OCC", JsonText(t.OCC)},
            {"TKLD", JsonText(t.TKLD)}, {"ASA", JsonText(t.ASA)}, {"P0", JsonText(t.P0)}};
}

// The values of a list row at full precision, as the single count gives them.
QJsonObject WerteJson(const calc::ListenWerte& w) {
    // In an overloaded row ASA and trunk load have no meaningful value, so they are passed as an
    // empty optional.
    const auto wennNichtUeberlastet = [&](double v) { return w.ueberlastet ? std::nullopt : std::optional<double>(v); };
    return {{"TSR", JsonGanz(w.TSR)},     {"SL", JsonZahl(w.SL)},   {"Lost", JsonZahl(w.Lost)},
            {"OCC", JsonZahl(w.OCC)},     {"A", JsonZahl(w.A)},     {"P0", JsonZahl(w.P0)},
            {"b", JsonGanz(w.b)},         {"overloaded", w.ueberlastet},
            {"ASA", JsonZahl(wennNichtUeberlastet(w.ASA))}, {"TKLD", JsonZahl(wennNichtUeberlastet(w.TKLD))}};
}

QJsonObject WerteJson(std::int32_t N, const calc::ErlangCWerte& w) {
    // Erlang C knows no lost calls: Lost is 0 for a stable row and empty otherwise, like TKLD and
    // ASA.
    const auto wennStabil = [&](double v) { return w.stable ? std::optional<double>(v) : std::nullopt; };
    return {{"TSR", JsonGanz(N)},         {"A", JsonZahl(w.A0)},    {"P0", JsonZahl(w.P0)},
            {"b", JsonGanz(w.b0)},        {"SL", JsonZahl(w.SL)},   {"OCC", JsonZahl(w.OCC)},
            {"stable", w.stable},         {"TKLD", JsonZahl(wennStabil(w.TKLD))},
            {"ASA", JsonZahl(wennStabil(w.ASA))}, {"Lost", JsonZahl(wennStabil(0.0))}};
}

// The list as text rows; with --json also every row's values as numbers.
template <typename Werte>
void Liste(std::ostream& out, const Aufruf& a, const std::string& kopf, const std::string& zeilen,
           std::int32_t tsrMax, const std::vector<Werte>& werte) {
    if (a.json) {
        QJsonArray j;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // Erlang C rows carry no count, so it is derived from the position: row 0 is 1 TSR,
            // row 4 is 5 TSRs; the other row type carries its own.
            if constexpr (std::is_same_v<Werte, calc::ErlangCWerte>)
                j.append(WerteJson(static_cast<std::int32_t>(i + 1), werte[i]));
            else
                j.append(WerteJson(werte[i]));
        }
        // "rows" holds the text rows split by Zeilen, and "values" the numbers, one entry per
        // element of `werte`.
        JsonAusgabe(out, {{"command", JsonText(a.befehl)},
                          {"TSRMax", JsonGanz(tsrMax)},
                          {"header", JsonText(kopf)},
                          {"rows", JsonTexte(Zeilen(zeilen))},
                          {"values", j}});
        return;
    }
    // Without --json only the header and the text rows are written.
    out << kopf << '\n';
    for (const auto& z : Zeilen(zeilen)) out << z << '\n';
}

// The target of a staffing search beside its Erlang C count: the kind, and
// the value reached when the count misses it.
struct ErlangCZielvorgabe {
    ZielArt art;
    // Empty when the count reaches the target.
    std::optional<std::string> writeBack;
};

void ErlangCAusgabe(std::ostream& out, bool json, std::int32_t N, const calc::ErlangCWerte& w,
                    const calc::ErlangCTexte& t, const ErlangCZielvorgabe* ziel = nullptr) {
    if (json) {
        // ErlangCTexte is repacked into KennzahlTexte field by field so the shared text object can
        // be built.
        QJsonObject texte = TexteJson({t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0});
        texte["TSR"] = JsonText(t.TSR);
        const auto wennStabil = [&](double v) { return w.stable ? std::optional<double>(v) : std::nullopt; };
        QJsonObject j{{"command", "erlang"},
                      {"TSR", JsonGanz(N)},
                      {"A", JsonZahl(w.A0)},
                      {"P0", JsonZahl(w.P0)},
                      {"b", JsonGanz(w.b0)},
                      {"SL", JsonZahl(w.SL)},
                      {"OCC", JsonZahl(w.OCC)},
                      {"stable", w.stable},
                      {"TKLD", JsonZahl(wennStabil(w.TKLD))},
                      {"ASA", JsonZahl(wennStabil(w.ASA))},
                      {"Lost", JsonZahl(wennStabil(0.0))},
                      {"texts", texte}};
        // With a target the key is always present, even when writeBack is empty; the text form
        // below writes its line only when there is a value.
        if (ziel) j["writeBack"] = JsonText(ziel->writeBack);
        JsonAusgabe(out, j);
        return;
    }
    Ergebniszeilen(out, t.TSR, {t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0});
    if (ziel && ziel->writeBack)
        Zeile(out, "Zielvorgabe für " + std::string(ZielArtText(ziel->art)) + ":", *ziel->writeBack);
}

}  // namespace

// Shared by the perf and staff JSON output; adds the performance figures to an object the caller
// has already started.
void LeistungsFelder(QJsonObject& j, const calc::LeistungsWerte& w) {
    j["Lost"] = JsonZahl(w.Lost);
    j["LostSofortAnteil"] = JsonZahl(w.LostSofortAnteil);
    j["A"] = JsonZahl(w.A);
    j["P0"] = JsonZahl(w.P0);
    j["b"] = JsonGanz(w.b);
    j["SL"] = JsonZahl(w.SL);
    j["OCC"] = JsonZahl(w.OCC);
    j["overloaded"] = w.overloaded;
    j["TKLD"] = JsonZahl(w.TKLD);
    j["ASA"] = JsonZahl(w.ASA);
}

GrundparameterTexte GrundparameterOptionen(const Aufruf& a) {
    GrundparameterTexte t;
    t.Anzahl = a.wert("--anzahl");
    // Defaults to "Stunde"; a name LaengeAusText maps to 0 is none of the four interval names and
    // is a usage error.
    t.Zeitintervall = a.hat("--intervall") ? a.wert("--intervall") : "Stunde";
    if (LaengeAusText(t.Zeitintervall) == 0)
        throw Nutzungsfehler{"--intervall ist Stunde, \"30 Min.\", \"20 Min.\" oder \"15 Min.\""};
    t.Talktime = a.wert("--talktime");
    t.Wrapup = a.wert("--wrapup");
    t.SLO = a.wert("--slo");
    t.Sofortaufleger = a.wert("--sofortaufleger");
    t.ATA = a.wert("--ata");
    t.RetryProb = a.wert("--retry");
    return t;
}

Grundparameter LiesGrundparameter(const Aufruf& a) {
    const GrundparameterTexte t = GrundparameterOptionen(a);
    const auto leser = platform::Zahlleser();
    struct Feld { const char* option; const std::string* text; bool ganz; };
    // `ganz` marks the options that must be whole numbers; --sofortaufleger and --retry only need
    // to be numbers. The table's order decides which missing or faulty option is reported first.
    const Feld felder[] = {{"--anzahl", &t.Anzahl, true},       {"--talktime", &t.Talktime, true},
                           {"--wrapup", &t.Wrapup, true},       {"--slo", &t.SLO, true},
                           {"--sofortaufleger", &t.Sofortaufleger, false}, {"--ata", &t.ATA, true},
                           {"--retry", &t.RetryProb, false}};
    for (const auto& f : felder) {
        if (!a.hat(f.option))
            throw Nutzungsfehler{"der Befehl " + a.befehl + " braucht die Option " + f.option};
        // An empty text means the value is acceptable; otherwise it completes the message, e.g.
        // "Der Grundparameter --retry "x" ist keine Zahl."
        const std::string mangel = f.ganz ? GanzzahlMangel(*f.text, leser)
                                          : (IstZahlText(*f.text, leser) ? "" : "ist keine Zahl");
        if (!mangel.empty())
            throw Abgelehnt{"Eingabefehler",
                            std::string("Der Grundparameter ") + f.option + " \"" + *f.text + "\" " + mangel + "."};
    }
    Grundparameter gp;
    GrundparameterEinlesen(t, leser, gp);
    // Checked only after every option read as a number: a nonzero code selects the overflow
    // message that is thrown.
    if (const auto code = OverflowIndex(gp); code != 0) {
        const auto* m = OverflowMeldungFuer(code);
        throw Abgelehnt{std::string(m->titel), std::string(m->text)};
    }
    return gp;
}

// Missing option: usage error (exit 1); present but not a number for platform::LiesZahl: refused
// input (exit 2).
double ZahlOderAbgelehnt(const Aufruf& a, const std::string& option) {
    if (!a.hat(option)) throw Nutzungsfehler{"der Befehl " + a.befehl + " braucht die Option " + option};
    const auto v = platform::LiesZahl(a.wert(option));
    if (!v) throw Abgelehnt{"Eingabefehler", "Der Wert von " + option + " \"" + a.wert(option) + "\" ist keine Zahl."};
    return *v;
}

// perf and erlang share the handling of the count box.
int Leistung(const Aufruf& a, Umgebung& u) {
    // The basic parameters are read first, so their errors are reported before anything about
    // --tsr; BerechneLeistung then chooses refusal, list or single count.
    const Grundparameter gp = LiesGrundparameter(a);
    const auto befehl = calc::BerechneLeistung(platform::LiesZahl(a.wert("--tsr")), gp, u.format);
    if (befehl.art == calc::LeistungsBefehl::Art::Abgelehnt) {
        // The window writes the rounded count back before it refuses it.
        if (befehl.rewrittenTSR && !a.json) Zeile(u.out, "Anzahl TSRs:", *befehl.rewrittenTSR);
        throw AlsAbgelehnt(*befehl.meldung);
    }
    const bool erlang = a.befehl == "erlang";
    if (befehl.art == calc::LeistungsBefehl::Art::Liste) {
        // A list is computed as Erlang C rows for erlang and as result rows otherwise, both
        // written through Liste.
        if (erlang) {
            const auto l = calc::BerechneErlangCListe(gp, u.format);
            Liste(u.out, a, l.kopf, l.zeilen, l.TSRMax, l.werte);
        } else {
            const auto l = calc::BerechneErgebnisliste(gp, u.format);
            Liste(u.out, a, l.kopf, l.zeilen, l.TSRMax, l.werte);
        }
        return 0;
    }
    const std::int32_t N = befehl.TSR;
    if (erlang) {
        // The single Erlang C count uses the talk share BerechneLeistung worked out.
        const auto w = calc::CalcErlangCMetrics(N, befehl.Talkanteil, gp);
        ErlangCAusgabe(u.out, a.json, N, w, calc::ErlangCAnzeige(N, w, u.format));
        return 0;
    }
    if (a.json) {
        // The command name is written as "perf" here, since erlang returned above.
        QJsonObject j{{"command", "perf"}, {"TSR", JsonGanz(N)}, {"Talkanteil", JsonZahl(befehl.Talkanteil)}};
        LeistungsFelder(j, befehl.werte);
        j["rewrittenTSR"] = JsonText(befehl.rewrittenTSR);
        j["texts"] = TexteJson(befehl.texte);
        JsonAusgabe(u.out, j);
        return 0;
    }
    // The text form uses the performance captions, not the standard ones.
    Ergebniszeilen(u.out, calc::GanzText(N), befehl.texte, calc::kBeschriftungenLeistung);
    return 0;
}

int Personal(const Aufruf& a, Umgebung& u) {
    // Several targets go to their own path before --ziel is even looked at.
    if (MehrereZieleVerlangt(a)) return PersonalMehrereZiele(a, u);
    if (!a.hat("--ziel")) throw Nutzungsfehler{"der Befehl staff braucht die Option --ziel"};
    const auto art = ZielArtAusText(a.wert("--ziel"));
    // An unknown kind is a usage error whose text lists the accepted kinds.
    if (!art) throw Nutzungsfehler{kZielarten};
    const Grundparameter gp = LiesGrundparameter(a);
    const double v = ZahlOderAbgelehnt(a, "--wert");
    const auto r = calc::SuchePersonalbedarf(art, v, gp, u.format);
    // The --erlang switch compares against the window's Erlang C count; without a possible
    // comparison the input is refused.
    if (a.hat("--erlang")) {
        if (!r.vergleichMoeglich)
            throw Abgelehnt{"Eingabefehler",
                            "Erlang C kennt keine Lost Calls: für diese Zielvorgabe gibt es keinen Vergleich."};
        // The window's count, which may stop short of the target at the 1 % bound: say so.
        const auto e = calc::SuchePersonalbedarfErlangC(r.grenzen, r.Talkanteil, gp, u.format);
        // ErlangCVerfehlt yields the value reached when the Erlang C count misses the target, or
        // nothing when it meets it.
        const ErlangCZielvorgabe ziel{*art, calc::ErlangCVerfehlt(*art, r.grenzen, e.werte, u.format)};
        ErlangCAusgabe(u.out, a.json, e.TSR, e.werte, e.texte, &ziel);
        return 0;
    }
    if (a.json) {
        QJsonObject j{{"command", "staff"}, {"TSR", JsonGanz(r.TSR)}, {"Talkanteil", JsonZahl(r.Talkanteil)}};
        LeistungsFelder(j, r.werte);
        // The key is written even when the search left no value to write back.
        j["writeBack"] = JsonText(r.writeBack);
        QJsonObject texte = TexteJson(r.texte);
        texte["TSR"] = JsonText(r.TSRText);
        j["texts"] = texte;
        JsonAusgabe(u.out, j);
        return 0;
    }
    Ergebniszeilen(u.out, r.TSRText, r.texte);
    // The write-back line follows the panel only when the search produced a value.
    if (r.writeBack) Zeile(u.out, "Zielvorgabe für " + std::string(ZielArtText(*art)) + ":", *r.writeBack);
    return 0;
}

int Optimiere(const Aufruf& a, Umgebung& u) {
    const Grundparameter gp = LiesGrundparameter(a);
    // Options are checked in this order, so a missing --deckungsbeitrag is reported before
    // --kosten.
    const double db = ZahlOderAbgelehnt(a, "--deckungsbeitrag");
    const double kosten = ZahlOderAbgelehnt(a, "--kosten");
    const auto r = calc::BerechneOptimum(db, kosten, gp, u.format);
    if (r.meldung) throw AlsAbgelehnt(*r.meldung);
    const auto& o = r.stand;
    const auto& t = r.texte;
    const auto& w = r.werte;
    // --waehrung may be absent; wert then passes an empty string.
    const auto g = calc::BerechneGrenzwerte(o, gp, a.wert("--waehrung"), u.format);
    if (a.json) {
        // With no optimal count or an overloaded system, TKLD and ASA are written as null instead
        // of numbers.
        const bool zahlen = o.TSROpt >= 1 && !w.overloaded;  // the panel shows trunk load and ASA as numbers
        QJsonObject texte = TexteJson(t);
        texte["TSR"] = JsonText(t.TSR);
        texte["Frame1"] = JsonText(g.Frame1);
        texte["TSRWirt"] = JsonText(g.lblTSRWirt);
        texte["TSRUnwirt"] = JsonText(g.lblTSRUnwirt);
        texte["DBLetzterTSR"] = JsonText(g.lblDBLetzterTSR);
        texte["DBnaechsterTSR"] = JsonText(g.lblDBnaechsterTSR);
        texte["CCErgebnis"] = JsonText(g.lblCCErgebnis);
        // Money goes out as decimal text, not as a JSON number.
        const auto geld = [](const calc::Geld& x) { return JsonText(calc::GeldDezimal(x)); };
        JsonAusgabe(
            u.out,
            {{"command", "optimize"},
             {"TSROpt", JsonGanz(o.TSROpt)},
             {"TSR", JsonGanz(o.TSR)},
             {"Talkanteil", JsonZahl(o.Talkanteil)},
             {"Lost", JsonZahl(o.Lost)},
             {"LostPrevious", JsonZahl(o.LostPrevious)},
             {"LostOpt", JsonZahl(o.LostOpt)},
             {"OppCost", geld(o.OppCost)},
             {"OppCostPrevious", geld(o.OppCostPrevious)},
             {"OppCostPreviousPrevious", o.TSROpt >= 1 ? geld(o.OppCostPreviousPrevious) : QJsonValue()},
             {"Deckungsbeitrag", geld(o.Deckungsbeitrag)},
             {"KostenTSR", geld(o.KostenTSR)},
             {"A", JsonZahl(w.A)},
             {"P0", JsonZahl(w.P0)},
             {"b", JsonGanz(w.b)},
             {"SL", JsonZahl(w.SL)},
             {"OCC", JsonZahl(r.OCC)},
             {"TKLD", zahlen ? JsonZahl(w.TKLD) : QJsonValue()},
             {"ASA", zahlen ? JsonZahl(w.ASA) : QJsonValue()},
             {"DBLetzterTSR", g.letzterTSR ? geld(*g.letzterTSR) : QJsonValue()},
             {"DBnaechsterTSR", geld(g.naechsterTSR)},
             {"CCErgebnis", geld(g.gesamt)},
             {"texts", texte}});
        return 0;
    }
    // The text form shows the panel, the Frame1 text, then one line each for the last economic
    // TSR, the next uneconomic TSR and the total.
    Ergebniszeilen(u.out, t.TSR, t);
    u.out << g.Frame1 << '\n';
    Zeile(u.out, g.lblTSRWirt, g.lblDBLetzterTSR);
    Zeile(u.out, g.lblTSRUnwirt, g.lblDBnaechsterTSR);
    Zeile(u.out, "...im Optimum insgesamt*:", g.lblCCErgebnis);
    return 0;
}

int Schaetze(const Aufruf& a, Umgebung& u) {
    // --lc is checked before --wartezeit; SchaetzeATA may still refuse the pair.
    const double p = ZahlOderAbgelehnt(a, "--lc");
    const double w = ZahlOderAbgelehnt(a, "--wartezeit");
    const auto s = calc::SchaetzeATA(p, w, u.format);
    if (s.meldung) throw AlsAbgelehnt(*s.meldung);
    if (a.json) {
        JsonAusgabe(u.out, {{"command", "estimate"},
                            {"LCMeasure", JsonZahl(s.LCMeasure)},
                            {"ATAMeasure", JsonZahl(s.ATAMeasure)},
                            {"ATAEstimate", JsonZahl(s.ATAEstimate)},
                            {"texts", QJsonObject{{"ATAEstimate", JsonText(s.text)}}}});
        return 0;
    }
    // The estimate text gains the unit " Sekunden" only in the text form.
    Zeile(u.out, "Geschätzte durchschnittl. Wartezeit bis Abbruch aller Anrufer:", s.text + " Sekunden");
    return 0;
}

}  // namespace telidor::tool
