/*
 * Turns planned intervals into CSV text: each part first becomes a list of field texts, which
 * zeile quotes field by field with CsvFeld, joins with the separator and ends with CR LF. Two
 * settings fixed at construction shape the columns: an extra Erlang C column when MitErlangC holds
 * for the targets, and a last column showing the missed target when `ziel` is set, otherwise the
 * net contribution. PlanCsvText writes header, rows and totals in that order, summing the rows as
 * it goes.
 */
#include "plan/plan_csv.h"

#include <optional>
#include <string>
#include <vector>

namespace telidor::plan {

PlanCsv::PlanCsv(char trenner, const calc::PlanVorgabe& v, const calc::ZahlFormat& f)
    : m_trenner(trenner), m_vorgabe(v), m_format(f), m_erlangC(calc::MitErlangC(v)) {}

// Example: fields "07:00" and "12" with ";" give "07:00;12\r\n"; a field holding ";" would be
// quoted.
std::string PlanCsv::zeile(const std::vector<std::string>& felder) const {
    std::string z;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i) z += m_trenner;
        z += CsvFeld(felder[i], m_trenner);
    }
    return z + "\r\n";
}

std::vector<std::string> PlanCsv::KopfFelder() const {
    std::vector<std::string> z = {"Intervall", "Anzahl", "TSR"};
    if (m_erlangC) z.push_back("TSR Erlang C");
    for (const char* s : {"Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Köpfe"})
        z.push_back(s);
    // The header's columns and their count must stay in step with Felder, which fills them in the
    // same order.
    z.push_back(m_vorgabe.ziel ? "Erreichter Wert" : "Deckungsbeitrag netto /h");
    return z;
}

std::vector<std::string> PlanCsv::Felder(const PlanZeile& z) const {
    const calc::PlanIntervall& r = z.ergebnis;
    std::vector<std::string> f = {z.intervall, calc::GanzText(z.gp.Anzahl), calc::GanzText(r.TSR)};
    // Empty where no count meets every combined target under Erlang C.
    if (m_erlangC) f.push_back(r.TSRErlangC ? calc::GanzText(*r.TSRErlangC) : std::string());
    const auto& t = r.texte;
    // The six result texts in the order of the header from Service Level to P(0).
    for (const std::string* s : {&t.SL, &t.LC, &t.OCC, &t.TKLD, &t.ASA, &t.P0}) f.push_back(*s);
    f.push_back(calc::GanzText(r.Koepfe));
    // With a target the cell is empty when nothing was missed; without one it is empty when the
    // net value has none.
    f.push_back(m_vorgabe.ziel ? r.verfehlt.value_or("")
                               : (r.netto ? calc::Geld2Text(*r.netto, m_format) : std::string()));
    return f;
}

std::vector<std::string> PlanCsv::SummenKopfFelder() const {
    std::vector<std::string> k = {"", "Anrufe", "Verlorene Anrufe", "Service Level", "TSR-Stunden",
                                  "Kopf-Stunden", "Spitze", "TSR in der Spitze"};
    if (!m_vorgabe.ziel) k.push_back("Deckungsbeitrag netto");
    return k;
}

std::vector<std::string> PlanCsv::SummenFelder(const calc::PlanSumme& s, const PlanZeile* spitze) const {
    std::vector<std::string> z = {"Summe",
                                  calc::GanzText(s.Anrufe()),
                                  calc::FestKomma(s.VerloreneAnrufe(), 1, false, m_format),
                                  calc::ProzentText(s.ServiceLevel(), m_format),
                                  calc::FestKomma(s.TSRStunden(), 2, false, m_format),
                                  calc::FestKomma(s.KopfStunden(), 2, false, m_format),
                                  spitze ? spitze->intervall : "",
                                  spitze ? calc::GanzText(spitze->ergebnis.TSR) : ""};
    if (!m_vorgabe.ziel) {
        const auto netto = s.Netto();
        // A missing net total is written as kZuHoch.
        z.push_back(netto ? calc::Geld2Text(*netto, m_format) : calc::kZuHoch);
    }
    return z;
}

std::string PlanCsv::Kopf() const { return zeile(KopfFelder()); }

std::string PlanCsv::Zeile(const PlanZeile& z) const { return zeile(Felder(z)); }

std::string PlanCsv::Summen(const calc::PlanSumme& s, const PlanZeile* spitze) const {
    // The leading CR LF makes the blank line before the totals.
    return "\r\n" + zeile(SummenKopfFelder()) + zeile(SummenFelder(s, spitze));
}

std::string PlanCsvText(const std::vector<PlanZeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                        const calc::ZahlFormat& f, bool bom) {
    const PlanCsv csv(trenner, v, f);
    std::string text = bom ? kBom : "";
    text += csv.Kopf();
    calc::PlanSumme summe;
    const PlanZeile* spitze = nullptr;
    for (const auto& z : zeilen) {
        // The last row for which Hinzu returns true becomes the peak; the pointer stays valid
        // because `zeilen` is not changed here.
        if (summe.Hinzu(z.gp, z.ergebnis)) spitze = &z;
        text += csv.Zeile(z);
    }
    return text + csv.Summen(summe, spitze);
}

}  // namespace telidor::plan
