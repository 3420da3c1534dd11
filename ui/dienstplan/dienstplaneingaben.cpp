/*
 * Turns the roster window's table rows and settings into a dienstplan::Problem, and checks staff
 * rows. Each table gets its header as record 0 and its rows numbered from 1, then a dienstplan
 * reader parses it; Lies prefixes any refusal with the table's name. Shift kinds and demand come
 * either from those tables or, when ausSchichtplan is set, from the day plan's shift plan. The
 * readers of staff, wishes, fixings and earlier rosters build on the kinds already read.
 */
#include "ui/dienstplan/dienstplaneingaben.h"

#include <sstream>

namespace telidor::ui::dienstplanung {

namespace dp = dienstplan;

std::vector<dp::Datensatz> Datensaetze(const Zeile& kopf, const Zeilen& zeilen) {
    std::vector<dp::Datensatz> d;
    // The header is record 0 and row i is record i + 1, so a refusal naming record 3 points at the
    // table's third row.
    d.push_back({kopf, 0});
    for (std::size_t i = 0; i < zeilen.size(); ++i) d.push_back({zeilen[i], static_cast<long long>(i) + 1});
    return d;
}

namespace {

// The records of a CSV text the window made itself (a roster as written):
// semicolons, no quotes but those CsvFeld puts around a name.
std::vector<dp::Datensatz> CsvDatensaetze(const std::string& text) {
    std::vector<dp::Datensatz> d;
    std::istringstream ein(text);
    long long nr = 0;
    for (std::string zeile; std::getline(ein, zeile);) {
        ++nr;
        // A three-byte prefix is dropped only at the start of the first line, as rosters written
        // by the window begin with one; nr still counts that line.
        if (nr == 1 && zeile.rfind("\xEF\xBB\xBF", 0) == 0) zeile.erase(0, 3);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // Empty lines are skipped but counted, so record numbers stay the text's line numbers.
        if (zeile.empty()) continue;
        dp::Datensatz s;
        s.zeile = nr;
        std::string feld;
        bool zitat = false;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const char c = zeile[i];
            // Inside quotes, a doubled quote yields one quote and a semicolon stays in the field:
            // "A;B";3 gives the fields A;B and 3.
            if (zitat && c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                feld += '"';
                ++i;
            } else if (c == '"') {
                zitat = !zitat;
            } else if (c == ';' && !zitat) {
                s.felder.push_back(feld);
                feld.clear();
            } else {
                feld += c;
            }
        }
        // The last field is pushed after the loop, so the line x; gives the fields x and an empty
        // one.
        s.felder.push_back(feld);
        d.push_back(std::move(s));
    }
    return d;
}

// Runs a reader, naming the table in a refusal.
template <typename F>
auto Lies(const char* tabelle, F lies) {
    try {
        return lies();
    } catch (const dp::Eingabefehler& f) {
        // The reader's text follows the table name, as in "Personal: " plus that text, and is
        // rethrown as this namespace's Eingabefehler.
        throw Eingabefehler{std::string(tabelle) + ": " + f.text};
    }
}

}  // namespace

std::vector<dp::Schichtart> Arten(const Eingaben& e) {
    if (!e.ausSchichtplan) return Lies("Schichtarten", [&] { return dp::LiesSchichtarten(Datensaetze(kArtenKopf, e.arten)); });
    std::vector<dp::Schichtart> arten;
    std::vector<dp::Deckung> bedarf;
    // The shift plan yields demand too, but only the kinds are returned here.
    dp::AusSchichtplan(e.schichtplan, e.beginn, e.tage, e.gewichtUnter, e.gewichtUeber, arten, bedarf);
    return arten;
}

dp::Problem Problem(const Eingaben& e) {
    dp::Problem p;
    p.beginn = e.beginn;
    p.tage = e.tage;
    p.ruhezeit = e.ruhezeit;
    if (e.ausSchichtplan) {
        if (e.schichtplan.empty())
            throw Eingabefehler{"Bedarf: die Tagesplanung zeigt keinen aktuellen Schichtplan (Registerkarte \"Schichten\")"};
        dp::AusSchichtplan(e.schichtplan, e.beginn, e.tage, e.gewichtUnter, e.gewichtUeber, p.arten, p.bedarf);
    } else {
        // Kinds are read before demand and staff because both readers check against p.arten; staff
        // is read before wishes, fixings and earlier rosters, which refer to p.personal.
        p.arten = Arten(e);
        p.bedarf = Lies("Bedarf", [&] { return dp::LiesBedarf(Datensaetze(kBedarfKopf, e.bedarf), p.arten); });
    }
    p.personal = Lies("Personal", [&] { return dp::LiesPersonal(Datensaetze(kPersonalKopf, e.personal), p.arten); });
    if (!e.wuensche.empty())
        p.wuensche = Lies("Wünsche", [&] { return dp::LiesWuensche(Datensaetze(kWunschKopf, e.wuensche), p.personal, p.arten); });
    if (!e.fest.empty())
        p.fest = Lies("Festlegungen", [&] { return dp::LiesFestlegungen(Datensaetze(kFestKopf, e.fest), p.personal, p.arten); });
    // The earlier and the last roster are CSV texts in the window's own format, parsed by
    // CsvDatensaetze and read relative to p.beginn.
    if (!e.vorherCsv.empty())
        p.vorher = Lies("Veröffentlichter Dienstplan davor",
                        [&] { return dp::LiesVorher(CsvDatensaetze(e.vorherCsv), p.personal, p.arten, p.beginn); });
    if (!e.vorlageCsv.empty()) {
        p.vorlage = Lies("Letzter Dienstplan",
                         [&] { return dp::LiesVorlage(CsvDatensaetze(e.vorlageCsv), p.personal, p.arten, p.beginn, p.tage); });
        // The change weight is set only when a last roster is given; otherwise p keeps its
        // default.
        p.aenderungsgewicht = e.aenderungsgewicht;
    }
    return p;
}

std::string PersonalPruefen(const Zeilen& personal, const std::vector<dp::Schichtart>& arten) {
    // No staff rows gives no complaint. A refusal's text comes back without a table name, and an
    // empty string means the rows read.
    if (personal.empty()) return {};
    try {
        dp::LiesPersonal(Datensaetze(kPersonalKopf, personal), arten);
        return {};
    } catch (const dp::Eingabefehler& f) {
        return f.text;
    }
}

std::string Datum(int tag) { return dp::DatumText(tag); }
std::optional<int> Datum(const std::string& text) { return dp::LiesDatum(text); }

}  // namespace telidor::ui::dienstplanung
