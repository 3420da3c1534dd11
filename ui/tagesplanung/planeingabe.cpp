/*
 * Reads a forecast file or pasted text into a Prognose, checks one row at a time into base
 * parameters, reads the window's targets, and passes the plan's headers, fields and CSV text on to
 * plan::PlanCsv. Reading goes through Lies: it hands the reader lambda the fallback separator of
 * the regional number format, places the returned table with Platzieren, and turns a plan::Fehler
 * into its message. PruefeZeile rebuilds a record from a row's cells in the standard column order
 * and lets plan::LiesZeile judge it, then works out which column the error belongs to.
 */
#include "ui/tagesplanung/planeingabe.h"

#include "calc/personalbedarf.h"
#include "params/grundparameter_check.h"
#include "plan/plan_csv.h"
#include "platform/regional.h"
#include "texte/echo.h"

namespace telidor::ui::tagesplan {

namespace {

// The platform's number format with its grouping character cleared; here it only feeds
// plan::ErsatzTrenner.
calc::ZahlFormat Regional() {
    calc::ZahlFormat f = platform::Zahlformat();
    f.gruppe.clear();
    return f;
}

// The records of a table placed in the table's columns; what the reader would
// refuse in the other cells kept as the row's error.
Prognose Platzieren(const plan::Tabelle& t) {
    // A table without a header row is placed by the standard header, so its fields land in the
    // table's own column order; otherwise the header's names decide each column's field.
    const plan::Kopf k = t.kopf.empty() ? plan::StandardKopf() : plan::LiesKopf(t.kopf, t.kopfZeile);
    Prognose p;
    p.trenner = t.trenner;
    p.bom = t.bom;
    p.unbekannt = k.unbekannt;
    for (const plan::CsvDatensatz& d : t.zeilen) {
        Prognosezeile z;
        z.zeile = d.zeile;
        // k.stelle gives each input column its field index, or a negative one when the header
        // lacks that name; a field past the end of a short record leaves the cell empty.
        for (int s = 0; s < kEingabespalten; ++s) {
            const int i = k.stelle[static_cast<std::size_t>(s)];
            if (i >= 0 && static_cast<std::size_t>(i) < d.felder.size())
                z.zellen[static_cast<std::size_t>(s)] = d.felder[static_cast<std::size_t>(i)];
        }
        // Both checks stop once vorabFehler is set, so a row with extra fields reports those and
        // not a value under a nameless column.
        for (std::size_t i = k.breite; i < d.felder.size() && z.vorabFehler.empty(); ++i)
            if (!d.felder[i].empty())
                z.vorabFehler = plan::Fehler{d.zeile, "", "mehr Felder als Spalten in der Kopfzeile"}.Meldung();
        for (const std::size_t i : k.ohneNamen)
            if (z.vorabFehler.empty() && i < d.felder.size() && !d.felder[i].empty())
                z.vorabFehler = plan::Fehler{d.zeile, std::to_string(i + 1),
                                             "\"" + texte::Echo(d.felder[i]) +
                                                 "\" steht in einer Spalte ohne Namen in der Kopfzeile"}
                                    .Meldung();
        p.zeilen.push_back(std::move(z));
    }
    return p;
}

template <typename Lesen>
std::variant<Gelesen, std::string> Lies(Lesen lesen) {
    try {
        // The reader gets the regional fallback separator to use where the text does not fix one
        // itself.
        const plan::Tabelle t = lesen(plan::ErsatzTrenner(Regional()));
        Gelesen g;
        g.ohneKopf = t.kopf.empty();
        g.prognose = Platzieren(t);
        return g;
    } catch (const plan::Fehler& e) {
        return e.Meldung();
    }
}

}  // namespace

const char* SpaltenName(int spalte) { return plan::SpaltenName(static_cast<plan::Spalte>(spalte)); }

plan::Schreibweise SchreibweiseFuer(char trenner) { return plan::SchreibweiseFuer(trenner, false); }

// Only ';' and ',' are kept; any other separator, such as '\t' for pasted or typed rows, is
// swapped for the regional fallback.
char AusgabeTrenner(char trenner) { return trenner == ';' || trenner == ',' ? trenner : plan::ErsatzTrenner(Regional()); }

std::variant<Gelesen, std::string> LiesPrognoseDatei(const QString& pfad) {
    return Lies([&pfad](char ersatz) { return plan::LiesTabelleAusDatei(pfad, ersatz); });
}

std::variant<Gelesen, std::string> LiesEinfuegung(const QString& text) {
    // The UTF-8 bytes are held in a local so that they outlive the reader call.
    const QByteArray bytes = text.toUtf8();
    return Lies([&bytes](char ersatz) { return plan::LiesTabelleAusText(bytes, ersatz); });
}

std::variant<std::vector<calc::Ziel>, std::string> LiesZiele(const datafiles::TagesplanungParDaten& d) {
    // The first target comes first and the further ones follow in their order; the first row that
    // is refused ends the loop with its message.
    std::vector<datafiles::TagesplanungZiel> zeilen = {{d.Ziel, d.Zielwert}};
    zeilen.insert(zeilen.end(), d.WeitereZiele.begin(), d.WeitereZiele.end());
    std::vector<calc::Ziel> ziele;
    for (const datafiles::TagesplanungZiel& z : zeilen) {
        const std::optional<ZielArt> art = ZielArtAusText(z.Art);
        const std::optional<double> wert = platform::LiesZahl(z.Wert);
        // ZielwertZulaessig returns an optional<bool>, and anything but an engaged true counts as
        // a refusal.
        if (!art || calc::ZielwertZulaessig(art, wert) != std::optional<bool>(true))
            return "Der Zielwert \"" + z.Wert + "\" ist für " + z.Art + " nicht zulässig.";
        ziele.push_back({*art, *wert});
    }
    return ziele;
}

Zeilenpruefung PruefeZeile(const Prognosezeile& z, const GrundparameterTexte& vorgabe, const ZahlLeser& leser) {
    Zeilenpruefung p;
    // A row the placement already refused is reported for the row as a whole (column -1) and is
    // not read again.
    if (!z.vorabFehler.empty()) {
        p.text = z.vorabFehler;
        return p;
    }
    plan::CsvDatensatz d;
    d.zeile = z.zeile;
    // The cells are already in standard order, so they are read with plan::StandardKopf and not
    // with the file's header.
    d.felder.assign(z.zellen.begin(), z.zellen.end());
    try {
        p.gp = plan::LiesZeile(d, plan::StandardKopf(), vorgabe, leser).gp;
    } catch (const plan::Fehler& e) {
        p.text = e.Meldung();
        // An error naming a column is matched to the table column that has that name.
        for (int s = 0; s < kEingabespalten; ++s)
            if (e.spalte == SpaltenName(s)) p.spalte = s;
        // A row the base-parameter check refuses: the column of the input
        // its message names.
        constexpr int kSpalteDerEingabe[] = {kAnzahl, kTalktime, kWrapup, kSLO, kSofortaufleger, kATA, kRetry};
        // An error without a column is compared with each overflow message from code 1 up until
        // none is returned; a text match picks the column of the input that the message's fokus
        // names.
        for (std::int16_t code = 1; e.spalte.empty() && OverflowMeldungFuer(code); ++code)
            if (OverflowMeldungFuer(code)->text == e.text)
                p.spalte = kSpalteDerEingabe[static_cast<int>(OverflowMeldungFuer(code)->fokus)];
    }
    return p;
}

// The table shows the plan's rows as the command line writes them; the
// separator plays no part in single fields.
std::vector<std::string> PlanKopf(const calc::PlanVorgabe& v) {
    return plan::PlanCsv(';', v, calc::ZahlFormat{}).KopfFelder();
}

std::vector<std::string> PlanFelder(const Planzeile& z, const calc::PlanVorgabe& v, const calc::ZahlFormat& f) {
    return plan::PlanCsv(';', v, f).Felder(z);
}

std::vector<std::string> SummenKopf(const calc::PlanVorgabe& v) {
    return plan::PlanCsv(';', v, calc::ZahlFormat{}).SummenKopfFelder();
}

std::vector<std::string> SummenFelder(const calc::PlanSumme& s, const Planzeile* spitze, const calc::PlanVorgabe& v,
                                      const calc::ZahlFormat& f) {
    return plan::PlanCsv(';', v, f).SummenFelder(s, spitze);
}

std::string PlanCsv(const std::vector<Planzeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                    const calc::ZahlFormat& f, bool bom) {
    return plan::PlanCsvText(zeilen, trenner, v, f, bom);
}

}  // namespace telidor::ui::tagesplan
