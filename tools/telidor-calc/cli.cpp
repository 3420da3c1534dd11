#include "cli.h"

#include <map>
#include <optional>
#include <set>

#include "calc/ergebnisliste.h"
#include "calc/erlang_c.h"
#include "calc/leistung.h"
#include "calc/optimum.h"
#include "calc/personalbedarf.h"
#include "calc/schaetzung.h"
#include "json.h"
#include "params/grundparameter_check.h"
#include "platform/regional.h"

namespace telidor::tool {

namespace {

constexpr const char* kHilfe = R"HILFE(telidor-calc [--locale NAME] [--json] COMMAND [OPTIONS]

Base parameters, read exactly as the main window reads its inputs:
  --anzahl T --intervall {Stunde|"30 Min."|"20 Min."|"15 Min."} --talktime T --wrapup T
  --slo T --sofortaufleger T (percent) --ata T --retry T (percent)

Commands:
  perf --tsr T          performance of T TSRs, or the result list when T is not numeric
  erlang --tsr T        the Erlang C comparison of that count, or the Erlang C list
  staff --ziel KIND --wert T [--erlang]
                        the staffing search for a target ("Service Level", "Lost Calls",
                        "Auslastung", "Trunk Load", "ASA", "P(0)"), or its Erlang C counterpart
  optimize --deckungsbeitrag T --kosten T [--waehrung SYMBOL]
                        the cost/benefit optimum and its marginal values
  estimate --lc T --wartezeit T
                        the callers' mean patience from measured lost calls and their wait

--locale takes a name such as de_DE (default: the system's). --json prints one JSON object.
Exit codes: 0 done, 1 usage error, 2 an input refused.
)HILFE";

struct Aufruf {
    std::string befehl;
    bool json = false, erlang = false;
    std::map<std::string, std::string> werte;
};

class Nutzungsfehler {
public:
    explicit Nutzungsfehler(std::string t) : text(std::move(t)) {}
    std::string text;
};

const std::set<std::string> kMitWert = {"--locale",       "--anzahl",   "--intervall", "--talktime", "--wrapup",
                                        "--slo",          "--sofortaufleger", "--ata", "--retry",    "--tsr",
                                        "--ziel",         "--wert",     "--deckungsbeitrag", "--kosten", "--waehrung",
                                        "--lc",           "--wartezeit"};

Aufruf Zerlege(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& t = args[i];
        if (t == "--json") {
            a.json = true;
        } else if (t == "--erlang") {
            a.erlang = true;
        } else if (kMitWert.count(t)) {
            if (i + 1 >= args.size()) throw Nutzungsfehler(t + " needs a value");
            a.werte[t] = args[++i];
        } else if (t.rfind("--", 0) == 0) {
            throw Nutzungsfehler("unknown option " + t);
        } else if (a.befehl.empty()) {
            a.befehl = t;
        } else {
            throw Nutzungsfehler("unexpected argument " + t);
        }
    }
    if (a.befehl.empty()) throw Nutzungsfehler("no command given");
    return a;
}

std::string Wert(const Aufruf& a, const std::string& name) {
    const auto it = a.werte.find(name);
    return it == a.werte.end() ? std::string() : it->second;
}

// An input refused, reported as its message box would be.
struct Abgelehnt {
    std::string titel, text;
};

Abgelehnt AlsAbgelehnt(const calc::Meldung& m) { return {m.titel, m.text}; }

Grundparameter LiesGrundparameter(const Aufruf& a) {
    GrundparameterTexte t;
    t.Anzahl = Wert(a, "--anzahl");
    t.Zeitintervall = a.werte.count("--intervall") ? Wert(a, "--intervall") : "Stunde";
    if (LaengeAusText(t.Zeitintervall) == 0)
        throw Nutzungsfehler("--intervall must be Stunde, \"30 Min.\", \"20 Min.\" or \"15 Min.\"");
    t.Talktime = Wert(a, "--talktime");
    t.Wrapup = Wert(a, "--wrapup");
    t.SLO = Wert(a, "--slo");
    t.Sofortaufleger = Wert(a, "--sofortaufleger");
    t.ATA = Wert(a, "--ata");
    t.RetryProb = Wert(a, "--retry");
    const auto leser = platform::Zahlleser();
    struct Feld { const char* option; const std::string* text; bool ganz; };
    const Feld felder[] = {{"--anzahl", &t.Anzahl, true},       {"--talktime", &t.Talktime, true},
                           {"--wrapup", &t.Wrapup, true},       {"--slo", &t.SLO, true},
                           {"--sofortaufleger", &t.Sofortaufleger, false}, {"--ata", &t.ATA, true},
                           {"--retry", &t.RetryProb, false}};
    for (const auto& f : felder) {
        const bool ok = f.ganz ? IstGanzzahlText(*f.text, leser) : IstZahlText(*f.text, leser);
        if (!ok)
            throw Abgelehnt{"Eingabefehler", std::string("Der Grundparameter ") + f.option + " \"" + *f.text +
                                                 "\" ist keine Zahl."};
    }
    Grundparameter gp;
    GrundparameterEinlesen(t, leser, gp);
    if (const auto code = OverflowIndex(gp); code != 0) {
        const auto* m = OverflowMeldungFuer(code);
        throw Abgelehnt{std::string(m->titel), std::string(m->text)};
    }
    return gp;
}

double ZahlOderAbgelehnt(const Aufruf& a, const std::string& option) {
    const auto v = platform::LiesZahl(Wert(a, option));
    if (!v) throw Abgelehnt{"Eingabefehler", "Der Wert von " + option + " \"" + Wert(a, option) + "\" ist keine Zahl."};
    return *v;
}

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

// The labels of a results panel, one "Caption: value" line each. The
// performance window writes "Durchschnittl."; the other windows' caption
// reads "Durchschittl.".
struct Ergebnistexte {
    const std::string &TSR, &SL, &LC, &OCC, &TKLD, &ASA, &P0;
};

void Ergebniszeilen(std::ostream& out, const Ergebnistexte& t, const char* asaBeschriftung = "Durchschittl. Wartezeit:") {
    Zeile(out, "Anzahl TSRs:", t.TSR);
    Zeile(out, "Service Level:", t.SL);
    Zeile(out, "Lost Calls:", t.LC);
    Zeile(out, "Auslastung:", t.OCC);
    Zeile(out, "Trunk Load:", t.TKLD);
    Zeile(out, asaBeschriftung, t.ASA);
    Zeile(out, "Wahrscheinlichkeit, dass Wartezeit auftritt:", t.P0);
}

void Liste(std::ostream& out, bool json, const std::string& befehl, const std::string& kopf,
           const std::string& zeilen, std::int32_t tsrMax) {
    if (json) {
        out << JsonObjekt().text("command", befehl).ganz("TSRMax", tsrMax).text("header", kopf).texte("rows", Zeilen(zeilen)).str()
            << '\n';
        return;
    }
    out << kopf << '\n';
    for (const auto& z : Zeilen(zeilen)) out << z << '\n';
}

void LeistungsFelder(JsonObjekt& j, const calc::LeistungsWerte& w) {
    j.zahl("Lost", w.Lost).zahl("LostSofortAnteil", w.LostSofortAnteil).zahl("A", w.A).zahl("P0", w.P0);
    j.ganz("b", w.b).zahl("SL", w.SL).zahl("OCC", w.OCC).wahr("overloaded", w.overloaded);
    j.zahl("TKLD", w.TKLD).zahl("ASA", w.ASA);
}

JsonObjekt ErlangCJson(std::int32_t N, const calc::ErlangCWerte& w, const calc::ErlangCTexte& t) {
    JsonObjekt j;
    j.text("command", "erlang").ganz("TSR", N).zahl("A", w.A0).zahl("P0", w.P0).ganz("b", w.b0);
    j.zahl("SL", w.SL).zahl("OCC", w.OCC).wahr("stable", w.stable);
    j.zahl("TKLD", w.stable ? std::optional<double>(w.TKLD) : std::nullopt);
    j.zahl("ASA", w.stable ? std::optional<double>(w.ASA) : std::nullopt);
    j.zahl("Lost", w.stable ? std::optional<double>(0.0) : std::nullopt);
    j.objekt("texts", JsonObjekt()
                          .text("TSR", t.TSR).text("SL", t.SL).text("LC", t.LC).text("OCC", t.OCC)
                          .text("TKLD", t.TKLD).text("ASA", t.ASA).text("P0", t.P0));
    return j;
}

void ErlangCAusgabe(std::ostream& out, bool json, std::int32_t N, const calc::ErlangCWerte& w,
                    const calc::ErlangCTexte& t) {
    if (json) {
        out << ErlangCJson(N, w, t).str() << '\n';
        return;
    }
    Ergebniszeilen(out, {t.TSR, t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0});
}

// perf and erlang share the handling of the count box.
int Leistung(const Aufruf& a, std::ostream& out, const calc::ZahlFormat& f) {
    const Grundparameter gp = LiesGrundparameter(a);
    const auto befehl = calc::BerechneLeistung(platform::LiesZahl(Wert(a, "--tsr")), gp, f);
    if (befehl.art == calc::LeistungsBefehl::Art::Abgelehnt) {
        if (befehl.rewrittenTSR && !a.json) Zeile(out, "Anzahl TSRs:", *befehl.rewrittenTSR);
        throw Abgelehnt{befehl.meldung->titel, befehl.meldung->text};
    }
    const bool erlang = a.befehl == "erlang";
    if (befehl.art == calc::LeistungsBefehl::Art::Liste) {
        if (erlang) {
            const auto l = calc::BerechneErlangCListe(gp, f);
            Liste(out, a.json, a.befehl, l.kopf, l.zeilen, l.TSRMax);
        } else {
            const auto l = calc::BerechneErgebnisliste(gp, f);
            Liste(out, a.json, a.befehl, l.kopf, l.zeilen, l.TSRMax);
        }
        return 0;
    }
    const std::int32_t N = befehl.TSR;
    if (erlang) {
        const auto w = calc::CalcErlangCMetrics(N, befehl.Talkanteil, gp);
        ErlangCAusgabe(out, a.json, N, w, calc::ErlangCAnzeige(N, w, f));
        return 0;
    }
    const auto& t = befehl.texte;
    if (a.json) {
        auto j = JsonObjekt().text("command", "perf").ganz("TSR", N).zahl("Talkanteil", befehl.Talkanteil);
        LeistungsFelder(j, befehl.werte);
        out << j.text("rewrittenTSR", befehl.rewrittenTSR)
                   .objekt("texts", JsonObjekt()
                                        .text("SL", t.SL).text("LC", t.LC).text("OCC", t.OCC)
                                        .text("TKLD", t.TKLD).text("ASA", t.ASA).text("P0", t.P0))
                   .str()
            << '\n';
        return 0;
    }
    const std::string tsr = calc::GanzText(N);
    Ergebniszeilen(out, {tsr, t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0}, "Durchschnittl. Wartezeit:");
    return 0;
}

int Personal(const Aufruf& a, std::ostream& out, const calc::ZahlFormat& f) {
    const auto art = calc::ZielArtAusText(Wert(a, "--ziel"));
    if (!art)
        throw Nutzungsfehler(
            "--ziel must be one of \"Service Level\", \"Lost Calls\", \"Auslastung\", \"Trunk Load\", \"ASA\", \"P(0)\"");
    const Grundparameter gp = LiesGrundparameter(a);
    const double v = ZahlOderAbgelehnt(a, "--wert");
    const auto r = calc::SuchePersonalbedarf(art, v, gp, f);
    if (a.erlang) {
        if (!r.vergleichMoeglich)
            throw Abgelehnt{"Eingabefehler", "Erlang C kennt keine Lost Calls: für diese Zielvorgabe gibt es keinen Vergleich."};
        const auto e = calc::SuchePersonalbedarfErlangC(r.grenzen, r.Talkanteil, gp, f);
        ErlangCAusgabe(out, a.json, e.TSR, e.werte, e.texte);
        return 0;
    }
    if (a.json) {
        auto j = JsonObjekt().text("command", "staff").ganz("TSR", r.TSR).zahl("Talkanteil", r.Talkanteil);
        LeistungsFelder(j, r.werte);
        out << j.text("writeBack", r.writeBack)
                   .objekt("texts", JsonObjekt()
                                        .text("TSR", r.TSRText).text("SL", r.texte.SL).text("LC", r.texte.LC)
                                        .text("OCC", r.texte.OCC).text("TKLD", r.texte.TKLD)
                                        .text("ASA", r.texte.ASA).text("P0", r.texte.P0))
                   .str()
            << '\n';
        return 0;
    }
    Ergebniszeilen(out, {r.TSRText, r.texte.SL, r.texte.LC, r.texte.OCC, r.texte.TKLD, r.texte.ASA, r.texte.P0});
    if (r.writeBack) Zeile(out, "Zielvorgabe für " + std::string(calc::ZielArtText(*art)) + ":", *r.writeBack);
    return 0;
}

int Optimiere(const Aufruf& a, std::ostream& out, const calc::ZahlFormat& f) {
    const Grundparameter gp = LiesGrundparameter(a);
    const double db = ZahlOderAbgelehnt(a, "--deckungsbeitrag");
    const double kosten = ZahlOderAbgelehnt(a, "--kosten");
    const auto r = calc::BerechneOptimum(db, kosten, gp, f);
    if (r.meldung) throw AlsAbgelehnt(*r.meldung);
    const auto& o = r.stand;
    const auto& t = r.texte;
    const auto g = calc::BerechneGrenzwerte(o, gp, Wert(a, "--waehrung"), f);
    if (a.json) {
        JsonObjekt j;
        j.text("command", "optimize").ganz("TSROpt", o.TSROpt).ganz("TSR", o.TSR).zahl("Talkanteil", o.Talkanteil);
        j.zahl("Lost", o.Lost).zahl("LostPrevious", o.LostPrevious).zahl("LostOpt", o.LostOpt);
        j.text("OppCost", calc::GeldDezimal(o.OppCost)).text("OppCostPrevious", calc::GeldDezimal(o.OppCostPrevious));
        j.text("OppCostPreviousPrevious", o.TSROpt >= 1 ? std::optional(calc::GeldDezimal(o.OppCostPreviousPrevious))
                                                        : std::nullopt);
        j.text("Deckungsbeitrag", calc::GeldDezimal(o.Deckungsbeitrag)).text("KostenTSR", calc::GeldDezimal(o.KostenTSR));
        j.zahl("A", r.werte.A).zahl("P0", r.werte.P0).ganz("b", r.werte.b).zahl("SL", r.werte.SL).zahl("OCC", r.OCC);
        j.zahl("TKLD", r.werte.TKLD).zahl("ASA", r.werte.ASA);
        j.text("DBLetzterTSR", g.letzterTSR ? std::optional(calc::GeldDezimal(*g.letzterTSR)) : std::nullopt);
        j.text("DBnaechsterTSR", calc::GeldDezimal(g.naechsterTSR)).text("CCErgebnis", calc::GeldDezimal(g.gesamt));
        j.objekt("texts", JsonObjekt()
                              .text("TSR", t.TSR).text("SL", t.SL).text("LC", t.LC).text("OCC", t.OCC)
                              .text("TKLD", t.TKLD).text("ASA", t.ASA).text("P0", t.P0)
                              .text("Frame1", g.Frame1).text("TSRWirt", g.lblTSRWirt).text("TSRUnwirt", g.lblTSRUnwirt)
                              .text("DBLetzterTSR", g.lblDBLetzterTSR).text("DBnaechsterTSR", g.lblDBnaechsterTSR)
                              .text("CCErgebnis", g.lblCCErgebnis));
        out << j.str() << '\n';
        return 0;
    }
    Ergebniszeilen(out, {t.TSR, t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0});
    out << g.Frame1 << '\n';
    Zeile(out, g.lblTSRWirt, g.lblDBLetzterTSR);
    Zeile(out, g.lblTSRUnwirt, g.lblDBnaechsterTSR);
    Zeile(out, "...im Optimum insgesamt*:", g.lblCCErgebnis);
    return 0;
}

int Schaetze(const Aufruf& a, std::ostream& out, const calc::ZahlFormat& f) {
    const double p = ZahlOderAbgelehnt(a, "--lc");
    const double w = ZahlOderAbgelehnt(a, "--wartezeit");
    const auto s = calc::SchaetzeATA(p, w, f);
    if (s.meldung) throw AlsAbgelehnt(*s.meldung);
    if (a.json) {
        out << JsonObjekt()
                   .text("command", "estimate")
                   .zahl("LCMeasure", s.LCMeasure)
                   .zahl("ATAMeasure", s.ATAMeasure)
                   .zahl("ATAEstimate", s.ATAEstimate)
                   .objekt("texts", JsonObjekt().text("ATAEstimate", s.text))
                   .str()
            << '\n';
        return 0;
    }
    Zeile(out, "Geschätzte durchschnittl. Wartezeit bis Abbruch aller Anrufer:", s.text + " Sekunden");
    return 0;
}

}  // namespace

int TelidorCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& t : args)
        if (t == "--help" || t == "-h") {
            out << kHilfe;
            return 0;
        }
    try {
        const Aufruf a = Zerlege(args);
        if (a.werte.count("--locale") && !platform::SetzeRegion(Wert(a, "--locale")))
            throw Nutzungsfehler("unknown locale " + Wert(a, "--locale"));
        const calc::ZahlFormat f = platform::Zahlformat();
        if (a.befehl == "perf" || a.befehl == "erlang") return Leistung(a, out, f);
        if (a.befehl == "staff") return Personal(a, out, f);
        if (a.befehl == "optimize") return Optimiere(a, out, f);
        if (a.befehl == "estimate") return Schaetze(a, out, f);
        throw Nutzungsfehler("unknown command " + a.befehl);
    } catch (const Nutzungsfehler& e) {
        err << "telidor-calc: " << e.text << "\n(see telidor-calc --help)\n";
        return 1;
    } catch (const Abgelehnt& e) {
        err << e.titel << ": " << e.text << '\n';
        return 2;
    }
}

}  // namespace telidor::tool
