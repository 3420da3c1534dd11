/*
 * Defines the queueing models the grid can use. Each model is a table entry with five functions:
 * refusal of a target kind, refusal of a base-parameter combination, the extra columns, and the
 * row computation. An empty refusal string means accepted. With a target, a row function searches
 * the staff count and puts it first; without one, it computes the metrics at the row's count. Each
 * column list and its row function append in the same order, because cells and columns are paired
 * by position. Entries with a null title appear only in JSON.
 */
#include "tools/telidor-calc/raster_modelle.h"

#include "calc/erlang_a.h"
#include "calc/erlang_c.h"
#include "calc/erlang_c_ziel.h"
#include "calc/leistung.h"
#include "calc/personalbedarf.h"
#include "tools/telidor-calc/aufruf.h"
#include "tools/telidor-calc/json.h"

namespace telidor::tool {

namespace {

// A grid searches one target per row; an occupancy maximum bounds another target.
constexpr char kNurKombiniert[] =
    "Das Raster sucht für \"Max. Auslastung\" nur mit --modell erlang-a; sonst ist sie eine Grenze neben anderen "
    "Zielen (staff, plan).";

// The six metrics of a results panel, in its order, and after them the
// values they are computed from.
const RasterSpalte kKennzahlen[] = {{"Service Level", "service_level"}, {"Lost Calls", "verloren"},
                                    {"Auslastung", "auslastung"},       {"Trunk Load", "trunk_load"},
                                    {"ASA", "asa"},                     {"P(0)", "wartewahrscheinlichkeit"}};

// With a target, TSR comes first and the achieved value last, around the six metrics and the
// model's extra columns.
std::vector<RasterSpalte> Spalten(bool ziel, std::initializer_list<RasterSpalte> dahinter) {
    std::vector<RasterSpalte> s;
    if (ziel) s.push_back({"TSR", "tsr"});
    s.insert(s.end(), std::begin(kKennzahlen), std::end(kKennzahlen));
    s.insert(s.end(), dahinter);
    if (ziel) s.push_back({"Erreichter Wert", "erreichter_wert"});
    return s;
}

// Lost, trunk load and ASA arrive as QJsonValue, so Erlang C can pass JSON null for them when
// unstable.
void Kennzahlen(std::vector<RasterZelle>& z, const calc::KennzahlTexte& t, double sl, QJsonValue lost, double occ,
                QJsonValue tkld, QJsonValue asa, double p0) {
    z.push_back({t.SL, JsonZahl(sl)});
    z.push_back({t.LC, lost});
    z.push_back({t.OCC, JsonZahl(occ)});
    z.push_back({t.TKLD, tkld});
    z.push_back({t.ASA, asa});
    z.push_back({t.P0, JsonZahl(p0)});
}

// The abandonment model: perf for a count, staff for a target.
std::vector<RasterSpalte> AbbruchSpalten(bool ziel) {
    // These four JSON-only columns match the four empty-text cells that AbbruchWerte appends.
    return Spalten(ziel, {{nullptr, "sofort_verloren"}, {nullptr, "last"}, {nullptr, "zeitkonstante"},
                          {nullptr, "ueberlastet"}});
}

void AbbruchWerte(std::vector<RasterZelle>& z, const calc::LeistungsWerte& w, const calc::KennzahlTexte& t) {
    Kennzahlen(z, t, w.SL, JsonZahl(w.Lost), w.OCC, JsonZahl(w.TKLD), JsonZahl(w.ASA), w.P0);
    z.push_back({"", JsonZahl(w.LostSofortAnteil)});
    z.push_back({"", JsonZahl(w.A)});
    z.push_back({"", JsonGanz(w.b)});
    z.push_back({"", w.overloaded});
}

void AbbruchZeile(const RasterPunkt& p, const calc::ZahlFormat& f, std::vector<RasterZelle>& z) {
    if (p.ziel) {
        // The searched count fills the TSR column, and the writeBack text, empty when absent,
        // fills the achieved-value column.
        const auto r = calc::SuchePersonalbedarf(p.ziel, p.wert, p.gp, f);
        z.push_back({r.TSRText, JsonGanz(r.TSR)});
        AbbruchWerte(z, r.werte, r.texte);
        z.push_back({r.writeBack.value_or(""), JsonText(r.writeBack)});
        return;
    }
    const auto b = calc::BerechneLeistung(static_cast<double>(p.tsr), p.gp, f);
    // In count mode, any result other than a single computation is refused with that result's own
    // message.
    if (b.art != calc::LeistungsBefehl::Art::Einzeln) throw Abgelehnt{b.meldung->titel, b.meldung->text};
    AbbruchWerte(z, b.werte, b.texte);
}

// Plain Erlang C: erlang for a count, staff --erlang for a target.
std::string ErlangCOhneZiel(ZielArt art) {
    // A target that cannot be searched alone gets kNurKombiniert. Lost Calls is refused because
    // Erlang C has none, and every other target is accepted.
    if (!EinzelnGesucht(art)) return kNurKombiniert;
    return art == ZielArt::LostCalls ? "Erlang C kennt keine Lost Calls: für diese Zielvorgabe gibt es keinen Vergleich."
                                     : "";
}

std::vector<RasterSpalte> ErlangCSpalten(bool ziel) {
    return Spalten(ziel, {{nullptr, "last"}, {nullptr, "zeitkonstante"}, {nullptr, "stabil"}});
}

void ErlangCWerte(std::vector<RasterZelle>& z, const calc::ErlangCWerte& w, const calc::ErlangCTexte& t) {
    // Unstable rows get JSON null for these values. The Lost Calls value is always 0 in JSON when
    // stable.
    const auto wennStabil = [&](double v) { return w.stable ? JsonZahl(v) : QJsonValue(); };
    Kennzahlen(z, {t.SL, t.LC, t.OCC, t.TKLD, t.ASA, t.P0}, w.SL, wennStabil(0), w.OCC, wennStabil(w.TKLD),
               wennStabil(w.ASA), w.P0);
    z.push_back({"", JsonZahl(w.A0)});
    z.push_back({"", JsonGanz(w.b0)});
    z.push_back({"", w.stable});
}

void ErlangCZeile(const RasterPunkt& p, const calc::ZahlFormat& f, std::vector<RasterZelle>& z) {
    if (p.ziel) {
        const auto r = calc::SuchePersonalbedarf(p.ziel, p.wert, p.gp, f);
        // The Erlang C search reuses the bounds and talk share found by the abandonment search of
        // the same row.
        const auto e = calc::SuchePersonalbedarfErlangC(r.grenzen, r.Talkanteil, p.gp, f);
        z.push_back({e.texte.TSR, JsonGanz(e.TSR)});
        ErlangCWerte(z, e.werte, e.texte);
        const auto verfehlt = calc::ErlangCVerfehlt(*p.ziel, r.grenzen, e.werte, f);
        z.push_back({verfehlt.value_or(""), JsonText(verfehlt)});
        return;
    }
    const auto w = calc::CalcErlangCMetrics(p.tsr, calc::TalkanteilVon(p.gp), p.gp);
    ErlangCWerte(z, w, calc::ErlangCAnzeige(p.tsr, w, f));
}

// The abandonment model accepts every target that can be searched alone, and every base
// combination.
std::string KannJedesZiel(ZielArt art) { return EinzelnGesucht(art) ? "" : kNurKombiniert; }
std::string KannJedeKombination(const Grundparameter&) { return ""; }

// Exact Erlang A: erlang-a for a count or a target. Its patience is the ATA
// alone; immediate hang-ups and calls again are no part of it.
std::string ErlangAOhneZiel(ZielArt art) {
    return calc::ErlangAKenntZiel(art) ? "" : "Erlang A kennt keine Trunk Load: für diese Zielvorgabe gibt es keine Suche.";
}

// Pruefe checks this for each base combination, so one nonzero --sofortaufleger or --retry value
// refuses the whole grid.
std::string ErlangAOhneGrundparameter(const Grundparameter& gp) {
    return gp.LostSofort != 0 || gp.RetryProb != 0
               ? "Erlang A kennt weder Sofortaufleger noch erneute Anrufe: --sofortaufleger und --retry sind 0."
               : "";
}

// Erlang A has its own columns. Warteschlange takes the place of Trunk Load, the lost column is
// keyed abbruchwahrscheinlichkeit, one JSON-only "last" follows, and with a target "Ziel erreicht"
// ends the row.
std::vector<RasterSpalte> ErlangASpalten(bool ziel) {
    std::vector<RasterSpalte> s;
    if (ziel) s.push_back({"TSR", "tsr"});
    s.insert(s.end(), {{"Service Level", "service_level"},
                       {"Lost Calls", "abbruchwahrscheinlichkeit"},
                       {"Auslastung", "auslastung"},
                       {"Warteschlange", "warteschlange"},
                       {"ASA", "asa"},
                       {"P(0)", "wartewahrscheinlichkeit"},
                       {nullptr, "last"}});
    if (ziel) s.push_back({"Ziel erreicht", "ziel_erreicht"});
    return s;
}

void ErlangAZeile(const RasterPunkt& p, const calc::ZahlFormat& f, std::vector<RasterZelle>& z) {
    std::int32_t tsr = p.tsr;
    calc::ErlangAWerte w;
    // Stays true in count mode, but its column is written only with a target.
    bool erreicht = true;
    if (p.ziel) {
        const auto r = calc::SuchePersonalbedarfErlangA(*p.ziel, p.wert, p.gp);
        tsr = r.TSR;
        w = r.werte;
        erreicht = r.erreicht;
    } else {
        w = calc::ErlangA(p.gp, tsr);
    }
    const calc::ErlangATexte t = calc::ErlangAAnzeige(tsr, w, f);
    if (p.ziel) z.push_back({t.TSR, JsonGanz(tsr)});
    z.push_back({t.SL, JsonZahl(w.ServiceLevel)});
    z.push_back({t.LC, JsonZahl(w.Abbruchwahrscheinlichkeit)});
    z.push_back({t.OCC, JsonZahl(w.Auslastung)});
    z.push_back({t.Q, JsonZahl(w.Warteschlange)});
    z.push_back({t.ASA, JsonZahl(w.ASA)});
    z.push_back({t.Pw, JsonZahl(w.Wartewahrscheinlichkeit)});
    z.push_back({"", JsonZahl(w.A)});
    if (p.ziel) z.push_back({erreicht ? "ja" : "nein", erreicht});
}

}  // namespace

const std::vector<RasterModell>& RasterModelle() {
    // Built once. The first entry is the default for --modell, and this order is the order of the
    // names in the usage message.
    static const std::vector<RasterModell> modelle = {
        {"abandonment", KannJedesZiel, KannJedeKombination, AbbruchSpalten, AbbruchZeile},
        {"erlang-c", ErlangCOhneZiel, KannJedeKombination, ErlangCSpalten, ErlangCZeile},
        {"erlang-a", ErlangAOhneZiel, ErlangAOhneGrundparameter, ErlangASpalten, ErlangAZeile},
    };
    return modelle;
}

// Looks up the model by exact name; returns nullptr when none matches.
const RasterModell* RasterModellNamens(const std::string& name) {
    for (const auto& m : RasterModelle())
        if (name == m.name) return &m;
    return nullptr;
}

}  // namespace telidor::tool
