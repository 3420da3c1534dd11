/*
 * Handles staff with several targets and supplies the target output used by plan.
 * MehrereZieleVerlangt decides whether this path applies. PersonalMehrereZiele checks the options,
 * reads the basic parameters and pairs each --ziel with its --wert through LiesZiele. It then runs
 * either the Erlang C comparison or the general search and prints JSON or "Caption: value" lines
 * followed by one line per target. When no count meets every target, the result is still printed,
 * a note goes to standard error, and kZieleVerfehlt is returned. ZieleKopfJson, ZieleZeileJson and
 * PlanZieleVerfehlt add the targets to plan's JSON header and rows and build its message.
 */
#include "tools/telidor-calc/zielbefehl.h"

#include <QJsonArray>

#include "calc/personalbedarf.h"
#include "platform/regional.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/json.h"

namespace telidor::tool {

namespace {

void Zeile(std::ostream& out, const std::string& beschriftung, const std::string& wert) {
    out << beschriftung << ' ' << wert << '\n';
}

// The count and the six metrics, one "Caption: value" line each, as the
// staffing window's panel (and staff with one target) shows them.
void Ergebniszeilen(std::ostream& out, const std::string& tsr, const calc::KennzahlTexte& t) {
    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen;
    // Pairs hold pointers to the strings, which stay valid for the loop; the lines come in the
    // order TSR, SL, LC, OCC, TKLD, ASA, P0.
    for (const auto& [beschriftung, wert] : {std::pair{b.TSR, &tsr}, {b.SL, &t.SL}, {b.LC, &t.LC}, {b.OCC, &t.OCC},
                                             {b.TKLD, &t.TKLD}, {b.ASA, &t.ASA}, {b.P0, &t.P0}})
        Zeile(out, beschriftung, *wert);
}

// "Ziel Service Level, mindestens 80 Prozent: erfüllt (85,7)": the kind, the
// value as given, and whether the count meets it with the value reached.
void Zielzeilen(std::ostream& out, const std::vector<calc::Zielstand>& ziele, const std::vector<std::string>& werte) {
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const calc::Zielstand& s = ziele[i];
        const calc::ZielBeschriftung b = calc::ZielBeschriftungFuer(s.ziel.art);
        // The first byte of the condition is lowered by ASCII arithmetic, so "Mindestens" becomes
        // "mindestens" in mid-sentence.
        std::string bedingung = b.Bedingung;
        bedingung[0] = static_cast<char>(bedingung[0] - 'A' + 'a');
        // werte[i] is the value as typed, matched to ziele[i] by position.
        out << "Ziel " << ZielArtText(s.ziel.art) << ", " << bedingung << ' ' << werte[i] << ' ' << b.Einheit << ": "
            << (s.erfuellt ? "erfüllt" : "verfehlt") << " (" << s.erreichtText << ")\n";
    }
}

QJsonArray ZieleJson(const std::vector<calc::Zielstand>& ziele) {
    QJsonArray a;
    for (const calc::Zielstand& s : ziele)
        a.append(QJsonObject{{"art", JsonText(std::string(ZielArtText(s.ziel.art)))},
                             {"wert", JsonZahl(s.ziel.wert)},
                             {"erfuellt", s.erfuellt},
                             {"erreicht", JsonZahl(s.erreicht)},
                             {"erreicht_text", JsonText(s.erreichtText)}});
    return a;
}

QJsonObject TexteJson(const calc::KennzahlTexte& t, const std::string& tsr) {
    return {{"TSR", JsonText(tsr)},         {"SL", JsonText(t.SL)},   {"LC", JsonText(t.LC)},
            {"OCC", JsonText(t.OCC)},       {"TKLD", JsonText(t.TKLD)}, {"ASA", JsonText(t.ASA)},
            {"P0", JsonText(t.P0)}};
}

// The values given to the targets of Erlang C's comparison, in their order.
std::vector<std::string> OhneLostCalls(const std::vector<calc::Ziel>& ziele, const std::vector<std::string>& werte) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < ziele.size(); ++i)
        if (ziele[i].art != ZielArt::LostCalls) r.push_back(werte[i]);
    return r;
}

int ErlangCMehrereZiele(const Aufruf& a, Umgebung& u, const std::vector<calc::Ziel>& ziele,
                        const Grundparameter& gp) {
    // Target sets that fail ErlangCVergleichbar are refused before any search.
    if (!calc::ErlangCVergleichbar(ziele))
        throw Abgelehnt{"Eingabefehler",
                        "Erlang C kennt keine Lost Calls: für diese Zielvorgabe gibt es keinen Vergleich."};
    const auto e = calc::SucheMehrereZieleErlangC(ziele, calc::TalkanteilVon(gp), gp, u.format);
    const calc::ErlangCWerte& w = e.werte;
    const calc::ErlangCTexte& t = e.texte;
    if (a.json) {
        // When the queue is unstable, TKLD, ASA and Lost are written as null; when it is stable,
        // Lost is 0.
        const auto wennStabil = [&](double v) { return w.stable ? std::optional<double>(v) : std::nullopt; };
        u.out << JsonKompakt({{"command", "erlang"},
                              {"TSR", JsonGanz(e.TSR)},
                              {"A", JsonZahl(w.A0)},
                              {"P0", JsonZahl(w.P0)},
                              {"b", JsonGanz(w.b0)},
                              {"SL", JsonZahl(w.SL)},
                              {"OCC", JsonZahl(w.OCC)},
                              {"stable", w.stable},
                              {"TKLD", JsonZahl(wennStabil(w.TKLD))},
                              {"ASA", JsonZahl(wennStabil(w.ASA))},
                              {"Lost", JsonZahl(wennStabil(0.0))},
                              {"texts", TexteJson({t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0}, t.TSR)},
                              {"alle_erfuellt", e.erfuellt},
                              {"ziele", ZieleJson(e.ziele)}})
              << '\n';
    } else {
        Ergebniszeilen(u.out, t.TSR, {t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0});
        Zielzeilen(u.out, e.ziele, OhneLostCalls(ziele, a.alle("--wert")));
    }
    // Output has been written either way; only the exit code and the note on standard error
    // differ.
    if (e.erfuellt) return 0;
    u.err << "staff: Keine Anzahl TSRs erfüllt unter Erlang C alle Ziele zugleich; verfehlt: "
          << calc::VerfehlteZiele(e.ziele) << '\n';
    return kZieleVerfehlt;
}

}  // namespace

bool MehrereZieleVerlangt(const Aufruf& a) {
    // More than one --ziel or --wert always means several targets; a single unknown kind gives
    // false here.
    if (a.alle("--ziel").size() > 1 || a.alle("--wert").size() > 1) return true;
    const auto art = ZielArtAusText(a.wert("--ziel"));
    return art && !EinzelnGesucht(*art);
}

std::vector<calc::Ziel> LiesZiele(const Aufruf& a) {
    const std::vector<std::string> arten = a.alle("--ziel"), werte = a.alle("--wert");
    // Kinds and values are paired by position, so their counts must match.
    if (arten.size() != werte.size())
        throw Nutzungsfehler{"--ziel ist " + std::to_string(arten.size()) + "-mal angegeben, --wert " +
                             std::to_string(werte.size()) + "-mal: zu jedem Ziel gehört ein Wert, in derselben Reihenfolge"};
    std::vector<calc::Ziel> ziele;
    for (const std::string& text : arten) {
        const auto art = ZielArtAusText(text);
        if (!art) throw Nutzungsfehler{kZielarten};
        ziele.push_back({*art, 0});
    }
    // One target of the staffing window's kinds is read as staff always read it.
    if (ziele.size() == 1 && EinzelnGesucht(ziele.front().art)) {
        ziele.front().wert = ZahlOderAbgelehnt(a, "--wert");
        return ziele;
    }
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const std::optional<double> v = platform::LiesZahl(werte[i]);
        const std::string art(ZielArtText(ziele[i].art));
        if (!v) throw Abgelehnt{"Eingabefehler", "Der Wert von --wert \"" + werte[i] + "\" ist keine Zahl."};
        // Only an explicit true is accepted; false and no answer are both refused.
        if (calc::ZielwertZulaessig(ziele[i].art, v) != std::optional<bool>(true))
            throw Abgelehnt{"Eingabefehler", "Der Zielwert \"" + werte[i] + "\" ist für " + art + " nicht zulässig."};
        ziele[i].wert = *v;
    }
    return ziele;
}

int PersonalMehrereZiele(const Aufruf& a, Umgebung& u) {
    if (!a.hat("--ziel")) throw Nutzungsfehler{"der Befehl staff braucht die Option --ziel"};
    if (!a.hat("--wert")) throw Nutzungsfehler{"der Befehl staff braucht die Option --wert"};
    const std::vector<std::string> arten = a.alle("--ziel");
    // Unknown kinds are reported as usage errors before the basic parameters are read.
    for (const std::string& text : arten)
        if (!ZielArtAusText(text)) throw Nutzungsfehler{kZielarten};
    const Grundparameter gp = LiesGrundparameter(a);
    const std::vector<calc::Ziel> ziele = LiesZiele(a);
    if (a.hat("--erlang")) return ErlangCMehrereZiele(a, u, ziele, gp);

    const calc::MehrereZiele r = calc::SucheMehrereZiele(ziele, gp, u.format);
    const std::string verfehlt = calc::VerfehlteZiele(r.ziele);
    if (a.json) {
        QJsonObject j{{"command", "staff"}, {"TSR", JsonGanz(r.TSR)}, {"Talkanteil", JsonZahl(r.Talkanteil)}};
        LeistungsFelder(j, r.werte);
        // writeBack is null when all targets are met, and otherwise lists the missed ones.
        j["writeBack"] = r.erfuellt ? QJsonValue() : JsonText(verfehlt);
        j["texts"] = TexteJson(r.texte, r.TSRText);
        j["alle_erfuellt"] = r.erfuellt;
        j["ziele"] = ZieleJson(r.ziele);
        u.out << JsonKompakt(j) << '\n';
    } else {
        Ergebniszeilen(u.out, r.TSRText, r.texte);
        Zielzeilen(u.out, r.ziele, a.alle("--wert"));
    }
    if (r.erfuellt) return 0;
    u.err << "staff: Keine Anzahl TSRs erfüllt alle Ziele zugleich; verfehlt: " << verfehlt << '\n';
    return kZieleVerfehlt;
}

QJsonObject ZieleKopfJson(const calc::PlanVorgabe& v) {
    QJsonArray a;
    for (const calc::Ziel& z : v.ziele)
        a.append(QJsonObject{{"art", JsonText(std::string(ZielArtText(z.art)))}, {"wert", JsonZahl(z.wert)}});
    return {{"ziele", a}};
}

void ZieleZeileJson(QJsonObject& j, const calc::PlanVorgabe& v, const calc::PlanIntervall& r) {
    // A plan without targets leaves the row unchanged; erlang_c_erfuellt is added only when the
    // plan uses Erlang C.
    if (v.ziele.empty()) return;
    j["alle_erfuellt"] = r.zieleErfuellt;
    j["ziele"] = ZieleJson(r.ziele);
    if (calc::MitErlangC(v)) j["erlang_c_erfuellt"] = r.erlangCErfuellt;
}

std::string PlanZieleVerfehlt(std::int64_t anzahl, long long zeile, const std::string& intervall,
                              const std::string& verfehlt) {
    // Singular or plural follows the count, and the message ends with a newline.
    return "plan: In " + std::to_string(anzahl) + (anzahl == 1 ? " Intervall" : " Intervallen") +
           " erfüllt keine Anzahl TSRs alle Ziele zugleich (die Spalte \"Erreichter Wert\" nennt die verfehlten), "
           "zuerst Zeile " + std::to_string(zeile) + " \"" + intervall + "\": " + verfehlt + "\n";
}

}  // namespace telidor::tool
