#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "schichten/planung.h"
#include "tests/schichten/pruefer.h"

namespace telidor::schichten {
namespace {

using test::Datensaetze;
using test::PruefePlan;

Bedarf Tag(const std::vector<int>& koepfe, int minuten, int beginn = 0) {
    std::string text = "Intervall;Köpfe\n";
    for (std::size_t i = 0; i < koepfe.size(); ++i)
        text += Uhrzeit(static_cast<int>((beginn + static_cast<int>(i) * minuten) % kMinutenTag)) + ";" +
                std::to_string(koepfe[i]) + "\n";
    return LiesBedarf(Datensaetze(text), 0);
}

const char* const kKopf = "Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n";

Plan PlaneGeprueft(const Bedarf& b, const std::vector<Regel>& r, Einstellungen e) {
    const Plan p = Plane(b, r, e);
    EXPECT_EQ(PruefePlan(b, r, p, e.umlaufend, e.unterdeckung), std::vector<std::string>{});
    return p;
}

// The cheapest plan by trying every combination: each shift and break position
// written out in minutes, then a depth-first search that covers the first
// short interval in every possible way (or leaves a head missing at its cost).
double BilligsterPlan(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend,
                      std::optional<double> unterdeckung) {
    const int n = b.Intervalle();
    struct Muster {
        double kosten;
        std::vector<int> intervalle;
    };
    std::vector<Muster> muster;
    for (const Regel& r : regeln)
        for (int s = 0; s < n; ++s) {
            const int uhr = (b.beginn + s * b.minuten) % kMinutenTag;
            const bool imFenster = r.beginnAb <= r.beginnBis ? uhr >= r.beginnAb && uhr <= r.beginnBis
                                                             : uhr >= r.beginnAb || uhr <= r.beginnBis;
            if (!imFenster || (!umlaufend && s * b.minuten + r.dauer > n * b.minuten)) continue;
            std::vector<int> pausen = {-1};
            if (r.pause > 0) {
                pausen.clear();
                for (int q = r.pauseAb; q <= r.pauseBis; q += b.minuten) pausen.push_back(q);
            }
            for (const int q : pausen) {
                Muster m{(r.dauer - (r.pauseBezahlt ? 0 : r.pause)) / 60.0 * r.kosten, {}};
                for (int minute = 0; minute < r.dauer; minute += b.minuten)
                    if (q < 0 || minute < q || minute >= q + r.pause) m.intervalle.push_back((s + minute / b.minuten) % n);
                muster.push_back(m);
            }
        }
    double beste = std::numeric_limits<double>::infinity();
    std::vector<int> fehlt = b.koepfe;
    const std::function<void(double)> suche = [&](double kosten) {
        if (kosten >= beste - 1e-9) return;
        int t = 0;
        while (t < n && fehlt[static_cast<std::size_t>(t)] <= 0) ++t;
        if (t == n) {
            beste = kosten;
            return;
        }
        for (const Muster& m : muster) {
            if (std::find(m.intervalle.begin(), m.intervalle.end(), t) == m.intervalle.end()) continue;
            for (const int i : m.intervalle) --fehlt[static_cast<std::size_t>(i)];
            suche(kosten + m.kosten);
            for (const int i : m.intervalle) ++fehlt[static_cast<std::size_t>(i)];
        }
        if (unterdeckung) {
            --fehlt[static_cast<std::size_t>(t)];
            suche(kosten + *unterdeckung);
            ++fehlt[static_cast<std::size_t>(t)];
        }
    };
    suche(0);
    return beste;
}

// Small requirements drawn at random against the exhaustive search: within the
// horizon and wrapping round, a start window across midnight, paid and unpaid
// breaks, missing heads allowed at a price that sometimes beats a shift.
TEST(Schichtplanung, KostenGleichDemMinimumAllerKombinationen) {
    struct Fall {
        const char* name;
        int intervalle, minuten;
        bool umlaufend;
        std::optional<double> unterdeckung;
        const char* regeln;
    };
    const Fall faelle[] = {
        {"Tag von 8 Stunden", 8, 60, false, std::nullopt,
         "Kurz;06:00;12:00;03:00;;;;10;\nLang;06:00;10:00;05:00;60;01:00;03:00;9;ja\n"},
        {"Tag umlaufend", 12, 120, true, std::nullopt,
         "Halb;00:00;23:59;04:00;;;;5;\nVoll;00:00;23:59;08:00;120;02:00;04:00;4;nein\n"},
        {"Beginnfenster über Mitternacht", 12, 120, true, std::nullopt,
         "Nacht;20:00;04:00;04:00;;;;5;\nVoll;06:00;14:00;08:00;120;02:00;04:00;4;nein\n"},
        {"Unterdeckung erlaubt", 8, 60, false, 25.0,
         "Kurz;06:00;09:00;03:00;;;;10;\nLang;07:00;08:00;06:00;60;02:00;03:00;8;nein\n"},
    };
    std::mt19937 zufall(21);
    for (const Fall& f : faelle) {
        const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + f.regeln));
        for (int runde = 0; runde < 6; ++runde) {
            std::vector<int> koepfe;
            for (int t = 0; t < f.intervalle; ++t) koepfe.push_back(static_cast<int>(zufall() % 3));
            const Bedarf b = Tag(koepfe, f.minuten, f.umlaufend ? 0 : 6 * 60);
            Einstellungen e;
            e.umlaufend = f.umlaufend;
            e.unterdeckung = f.unterdeckung;
            const Plan p = PlaneGeprueft(b, regeln, e);
            SCOPED_TRACE(std::string(f.name) + ", Runde " + std::to_string(runde));
            const double minimum = BilligsterPlan(b, regeln, f.umlaufend, f.unterdeckung);
            if (std::isinf(minimum)) {
                EXPECT_EQ(p.status, Status::unloesbar);
                continue;
            }
            EXPECT_EQ(p.status, Status::optimal);
            EXPECT_NEAR(p.kosten, minimum, 1e-9 * std::max(1.0, minimum));
        }
    }
}

// Several requirements planned together come out as each does alone: checked,
// and at the exhaustive minimum; one that no shift can cover stays unloesbar
// without holding up the others.
TEST(Schichtplanung, MehrereBedarfeZugleich) {
    const auto regeln =
        LiesRegeln(Datensaetze(std::string(kKopf) + "Halb;00:00;23:59;04:00;;;;5;\nVoll;00:00;23:59;08:00;120;02:00;04:00;4;nein\n"));
    std::mt19937 zufall(7);
    std::vector<Bedarf> bedarfe;
    for (int i = 0; i < 5; ++i) {
        std::vector<int> koepfe;
        for (int t = 0; t < 12; ++t) koepfe.push_back(static_cast<int>(zufall() % 3));
        bedarfe.push_back(Tag(koepfe, 120));
    }
    Einstellungen e;
    e.umlaufend = true;
    const std::vector<Plan> plaene = PlaneMehrere(bedarfe, regeln, e);
    ASSERT_EQ(plaene.size(), bedarfe.size());
    for (std::size_t i = 0; i < bedarfe.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PruefePlan(bedarfe[i], regeln, plaene[i], true, std::nullopt), std::vector<std::string>{});
        EXPECT_EQ(plaene[i].status, Status::optimal);
        EXPECT_NEAR(plaene[i].kosten, BilligsterPlan(bedarfe[i], regeln, true, std::nullopt), 1e-9);
    }
    const auto nurTags = LiesRegeln(Datensaetze(std::string(kKopf) + "Tag;08:00;08:00;04:00;;;;5;\n"));
    const std::vector<Plan> gemischt =
        PlaneMehrere({Tag({0, 1, 1, 1, 1, 0}, 60, 7 * 60), Tag({0, 1, 1, 1, 1, 1}, 60, 7 * 60)}, nurTags, {});
    EXPECT_EQ(gemischt[0].status, Status::optimal);
    EXPECT_EQ(gemischt[1].status, Status::unloesbar);
    EXPECT_EQ(gemischt[1].ersteUngedeckt, 5);
}

// The checker itself: a plan it accepts, changed in one way each, is refused.
TEST(Schichtplanung, PrueferFindetJedenFehler) {
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Tag;08:00;09:00;04:00;60;01:00;02:00;10;nein\n"));
    const Bedarf b = Tag({2, 1, 2, 2, 1, 0}, 60, 8 * 60);  // 08:00 … 13:00
    Einstellungen e;
    const Plan gut = PlaneGeprueft(b, regeln, e);
    ASSERT_EQ(gut.status, Status::optimal);
    ASSERT_FALSE(gut.schichten.empty());
    const std::pair<const char*, std::function<void(Plan&)>> aenderungen[] = {
        {"Beginn außerhalb des Fensters", [](Plan& p) { p.schichten[0].beginn = 2; }},
        {"Pause außerhalb ihres Fensters", [](Plan& p) { p.schichten[0].pause = 3; }},
        {"Pause fehlt", [](Plan& p) { p.schichten[0].pause = -1; }},
        {"Abdeckung anders gezählt", [](Plan& p) { ++p.geplant[5]; }},
        {"eine Schicht weniger", [](Plan& p) { --p.schichten[0].anzahl; }},
        {"Kosten zu niedrig", [](Plan& p) { p.kosten -= 1; }},
        {"Schranke über den Kosten", [](Plan& p) { p.schranke = p.lpSchranke = p.kosten + 1; }},
    };
    for (const auto& [was, aendere] : aenderungen) {
        Plan p = gut;
        aendere(p);
        EXPECT_FALSE(PruefePlan(b, regeln, p, false, std::nullopt).empty()) << was;
    }
}

// Rules that reach no shift into some interval end at once with that interval,
// however long the search may take.
TEST(Schichtplanung, UnloesbarNenntDasErsteUngedeckteIntervall) {
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Früh;08:00;09:00;04:00;;;;20;\n"));
    const Bedarf b = Tag({1, 2, 2, 2, 2, 0, 3, 1}, 60, 8 * 60);  // 08:00 … 15:00; none reaches 14:00
    Einstellungen e;
    e.zeitlimit = 1e6;
    const Plan p = Plane(b, regeln, e);
    EXPECT_EQ(p.status, Status::unloesbar);
    EXPECT_EQ(p.ersteUngedeckt, 6);
    EXPECT_TRUE(p.schichten.empty());
    // With a price for missing heads the same rules plan what they can.
    e.unterdeckung = 100;
    const Plan q = PlaneGeprueft(b, regeln, e);
    EXPECT_EQ(q.status, Status::optimal);
    EXPECT_EQ(q.geplant[6], 0);
}

// A search stopped before it starts, or given no time, still returns a plan
// that covers, with a bound below it; progress reports never show a bound above the cost.
TEST(Schichtplanung, AbbruchUndZeitlimitGebenDenBestenPlan) {
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) +
                                               "A;00:00;23:45;04:00;;;;22;\nB;00:00;23:45;06:00;15;02:00;04:00;20;\n"
                                               "C;00:00;23:45;08:00;30;03:00;05:00;19;\n"));
    std::vector<int> koepfe;
    for (int t = 0; t < 96; ++t) koepfe.push_back(3 + (t * 37) % 11 + (t > 30 && t < 80 ? 20 : 0));
    const Bedarf b = Tag(koepfe, 15);
    std::atomic<bool> halt{true};
    Einstellungen e;
    e.umlaufend = true;
    e.abbrechen = &halt;
    int meldungen = 0;
    e.fortschritt = [&](double kosten, double schranke) {
        ++meldungen;
        EXPECT_LE(schranke, kosten);
    };
    const Plan abgebrochen = PlaneGeprueft(b, regeln, e);
    EXPECT_FALSE(abgebrochen.schichten.empty());
    EXPECT_GT(meldungen, 0);
    e.abbrechen = nullptr;
    e.zeitlimit = 0;
    const Plan ohneZeit = PlaneGeprueft(b, regeln, e);
    EXPECT_FALSE(ohneZeit.schichten.empty());
}

// The inputs refused, each with its line and column.
TEST(Schichtplanung, EingabefehlerMitZeileUndSpalte) {
    struct Fall {
        const char* bedarf;
        const char* regeln;
        const char* meldung;
    };
    const char* const bedarf = "Intervall;Köpfe\n08:00;1\n08:30;2\n";
    const char* const regel = "R;08:00;08:00;01:00;;;;10;\n";
    const Fall faelle[] = {
        {"Intervall;Köpfe\n08:00;1\n8.30;2\n", regel, "Zeile 3, Spalte Intervall: \"8.30\" ist keine Uhrzeit"},
        {"Intervall;Köpfe\n08:00;1\n08:30;2\n09:30;1\n", regel, "Zeile 4, Spalte Intervall: \"09:30\" folgt nicht auf \"08:30\""},
        {"Intervall;Köpfe\nMo 08:00;1\n08:30;2\n", regel, "Zeile 3, Spalte Intervall: \"08:30\" mischt"},
        {"Intervall;Bedarf\n08:00;1,5\n", regel, "Zeile 2, Spalte Bedarf: \"1,5\" ist keine ganze Zahl"},
        {"Intervall;TSR\n08:00;1\n", regel, "Zeile 1: die Spalte Köpfe (oder Bedarf) fehlt"},
        {bedarf, "R;08:00;24:30;01:00;;;;10;\n", "Zeile 2, Spalte Beginn_bis: \"24:30\" ist keine Uhrzeit hh:mm innerhalb des Tages"},
        {bedarf, "R;08:00;09:00;04:00;30;03:00;03:30;10;\n", "Zeile 2, Spalte Pause_bis: eine so späte Pause endet nicht"},
        {bedarf, "R;08:00;09:00;04:00;30;02:00;01:00;10;\n", "Zeile 2, Spalte Pause_bis: liegt vor Pause_ab"},
        {bedarf, "R;08:00;09:00;04:00;;;;-1;\n", "Zeile 2, Spalte Kosten: die Kosten sind negativ"},
        {bedarf, "R;08:00;09:00;04:00;;;;10;vielleicht\n", "Zeile 2, Spalte Pause_bezahlt: \"vielleicht\" ist weder"},
        {bedarf, "R;08:00;09:00;04:00;;;;10;\nR;10:00;11:00;04:00;;;;10;\n", "Zeile 3, Spalte Schicht: \"R\" steht schon in Zeile 2"},
        {bedarf, "R;08:00;09:00;04:10;;;;10;\n", "Zeile 2, Spalte Dauer: 04:10 ist kein Vielfaches des Intervalls von 30 Minuten"},
        {bedarf, "R;08:00;09:00;04:00;20;01:00;02:00;10;\n", "Zeile 2, Spalte Pause: 20 Minuten ist kein Vielfaches"},
        // Costs the solver cannot reckon with.
        {bedarf, "R;08:00;09:00;04:00;;;;1e25;\n", "Zeile 2, Spalte Kosten: die Kosten sind höher als 10^15"},
        {bedarf, "R;08:00;09:00;04:00;;;;1000000000000001;\n", "Zeile 2, Spalte Kosten: die Kosten sind höher als 10^15"},
        // The limit of heads named; control characters escaped, long cells cut.
        {"Intervall;Köpfe\n08:00;1000001\n", regel,
         "Zeile 2, Spalte Köpfe: \"1000001\" ist keine ganze Zahl von Köpfen von 0 bis 1000000"},
        {"Intervall;Köpfe\n08:00;\x1b[2J\n", regel, "Zeile 2, Spalte Köpfe: \"\\x1b[2J\" ist keine ganze Zahl"},
        {"Intervall;Köpfe\n08:00;1234567890123456789012345678901234567890123456789012345678901234567890\n", regel,
         "Zeile 2, Spalte Köpfe: \"123456789012345678901234567890123456789012345678901234567890…\" ist"},
        {"Intervall;Köpfe\n\t08:00\x07;1\n", regel, "Zeile 2, Spalte Intervall: \"\\t08:00\\x07\" ist keine Uhrzeit"},
        {bedarf, "A\x01" "B;08:00;09:00;04:00;;;;10;\n", "Zeile 2, Spalte Schicht: \"A\\x01B\" enthält ein Steuerzeichen"},
        // Values the reader would pass over.
        {bedarf, "R;08:00;09:00;04:00;;;;10;;x\n", "Zeile 2, Spalte 10: \"x\" steht in einer Spalte ohne Namen"},
        {bedarf, "R;08:00;09:00;04:00;;01:00;02:00;10;\n", "Zeile 2, Spalte Pause_ab: \"01:00\" gilt keiner Pause"},
        {bedarf, "R;08:00;09:00;04:00;0;;02:00;10;\n", "Zeile 2, Spalte Pause_bis: \"02:00\" gilt keiner Pause"},
        // Start and break windows that hold no interval boundary.
        {bedarf, "R;08:10;08:20;01:00;;;;10;\n",
         "Zeile 2, Spalte Beginn_bis: zwischen 08:10 und 08:20 liegt keine Intervallgrenze von 30 Minuten"},
        {bedarf, "R;08:00;09:00;04:00;30;01:10;01:20;10;\n",
         "Zeile 2, Spalte Pause_bis: zwischen 01:10 und 01:20 liegt keine Intervallgrenze von 30 Minuten"},
        // More intervals than the day has: the first one too many is named.
        {"Intervall;Köpfe\n00:00;1\n12:00;1\n00:00;1\n", regel, "Zeile 4, Spalte Intervall: \"00:00\": mehr Intervalle als ein Tag hat"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        try {
            const Bedarf b = LiesBedarf(Datensaetze(f.bedarf), 0);
            const auto r = LiesRegeln(Datensaetze(std::string(kKopf) + f.regeln));
            Plane(b, r, {});
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Eingabefehler& e) {
            EXPECT_EQ(e.text.rfind(f.meldung, 0), 0u) << e.text;
        }
    }
}

// Labels in other steps than the interval given are told as such, with the
// line of the first label that does not follow one interval on.
TEST(Schichtplanung, BeschriftungenImFalschenAbstand) {
    const struct {
        const char* bedarf;
        int minuten;
        const char* meldung;
    } faelle[] = {
        {"Intervall;Köpfe\n08:00;1\n08:05;1\n08:10;1\n", 15,
         "Zeile 3, Spalte Intervall: \"08:05\" folgt 5 Minuten auf \"08:00\", ein Intervall ist aber 15 Minuten lang"},
        {"Intervall;Köpfe\nMo 08:00;1\nMo 09:00;1\n", 15,
         "Zeile 3, Spalte Intervall: \"Mo 09:00\" folgt 60 Minuten auf \"Mo 08:00\", ein Intervall ist aber 15"},
        {"Intervall;Köpfe\n08:00;1\n08:15;1\n08:45;1\n", 15,
         "Zeile 4, Spalte Intervall: \"08:45\" folgt nicht auf \"08:15\" (30 Minuten danach; Lücke"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        try {
            LiesBedarf(Datensaetze(f.bedarf), f.minuten);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Eingabefehler& e) {
            EXPECT_EQ(e.text.rfind(f.meldung, 0), 0u) << e.text;
        }
    }
}

// A day plan written by the calculator ends its rows with a blank line and
// the totals; they are not intervals. A label left empty anywhere else is
// still refused.
TEST(Schichtplanung, SummenDesTagesplansBeendenDenBedarf) {
    const std::string zeilen = "Intervall;TSR;Köpfe\n08:00;2;3\n08:15;3;4\n";
    const Bedarf b = LiesBedarf(Datensaetze(zeilen + "\n;Anrufe;TSR-Stunden\nSumme;30;1,25\n"), 0);
    EXPECT_EQ(b.koepfe, (std::vector<int>{3, 4}));
    for (const char* danach : {";1;1\n08:45;1;1\n", "\n;1;1\n08:45;1;1\n", "\n;1;1\nSumme;1;1\n08:45;1;1\n"})
        EXPECT_THROW(LiesBedarf(Datensaetze(zeilen + danach), 0), Eingabefehler) << danach;
}

// Costs up to the limit are planned with the right status, cost and bound,
// also where the plan's cost passes 1e19; beyond it they are refused before
// the solver sees them, the rules' and the missing heads' alike.
TEST(Schichtplanung, HoheKosten) {
    std::vector<int> koepfe;
    for (int t = 0; t < 48; ++t) koepfe.push_back(200 + (t * 37) % 23 * 40);
    const Bedarf b = Tag(koepfe, 30);
    const auto regeln = [](double kosten) {
        std::vector<Regel> r = LiesRegeln(Datensaetze(std::string(kKopf) +
                                                      "Kurz;00:00;23:30;04:00;;;;1;\nLang;00:00;23:30;08:00;30;03:00;04:00;1;\n"));
        r[0].kosten = kosten;
        r[1].kosten = kosten * 0.75;
        return r;
    };
    Einstellungen e;
    e.umlaufend = true;
    e.zeitlimit = 60;
    const Plan eins = PlaneGeprueft(b, regeln(1), e);
    ASSERT_EQ(eins.status, Status::optimal);
    for (const double kosten : {1e6, 1e9, 1e12, 1e15}) {
        SCOPED_TRACE(kosten);
        const Plan p = PlaneGeprueft(b, regeln(kosten), e);
        EXPECT_EQ(p.status, Status::optimal);
        EXPECT_EQ(p.LueckeProzent(), 0.0);
        EXPECT_NEAR(p.kosten / kosten, eins.kosten, 1e-9 * eins.kosten);
    }
    EXPECT_GT(PlaneGeprueft(b, regeln(1e15), e).kosten, 1e19);
    for (const double kosten : {1.0000001e15, 1e19, 1e25, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(kosten);
        EXPECT_THROW(Plane(b, regeln(kosten), e), Eingabefehler);
        Einstellungen u = e;
        u.unterdeckung = kosten;
        try {
            Plane(b, regeln(1), u);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Eingabefehler& f) {
            EXPECT_EQ(f.text, "Unterdeckung: die Kosten je fehlendem Kopf sind höher als 10^15, die höchsten Kosten, "
                              "mit denen die Planung rechnet");
        }
    }
    e.unterdeckung = 1e15;
    const Plan mitFehlenden = PlaneGeprueft(b, regeln(1e14), e);
    EXPECT_EQ(mitFehlenden.status, Status::optimal);
}

// A start or break window whose bounds lie between interval boundaries is met
// by the boundaries within it, and each bound moved is told.
TEST(Schichtplanung, FensterZwischenIntervallgrenzen) {
    const Bedarf b = Tag({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 8 * 60);  // 08:00 … 13:30
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "R;08:10;08:10;03:00;30;01:10;01:40;10;\n"
                                                                    "S;08:00;11:00;03:00;;;;10;\n"));
    EXPECT_THROW(PruefeRegeln(regeln, b), Eingabefehler);  // no boundary from 08:10 to 08:10
    const auto passend = LiesRegeln(Datensaetze(std::string(kKopf) + "R;08:10;09:00;03:00;30;01:10;01:40;10;\n"));
    EXPECT_EQ(RasterHinweise(passend, b),
              (std::vector<std::string>{
                  "Zeile 2, Spalte Beginn_ab: 08:10 ist keine Intervallgrenze von 30 Minuten; die Schichten beginnen ab 08:30",
                  "Zeile 2, Spalte Pause_ab: 01:10 ist keine Intervallgrenze von 30 Minuten; die Pause beginnt ab 01:30",
                  "Zeile 2, Spalte Pause_bis: 01:40 ist keine Intervallgrenze von 30 Minuten; die Pause beginnt bis 01:30"}));
    Einstellungen e;
    e.unterdeckung = 100;
    const Plan p = PlaneGeprueft(b, passend, e);
    for (const Schicht& s : p.schichten) {
        EXPECT_GE(s.beginn, 1);
        EXPECT_EQ(s.pause, 3);
    }
}

// Week labels run from Monday to Sunday; a night shift started on Sunday
// evening covers Monday's first hours only when the week wraps round.
TEST(Schichtplanung, WocheUmlaufend) {
    std::string text = "Intervall;Köpfe\n";
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int t = 0; t < 7 * 6; ++t)
        text += std::string(tage[t / 6]) + " " + Uhrzeit(t % 6 * 240) + ";" + (t % 6 == 0 || t % 6 == 5 ? "2" : "0") + "\n";
    const Bedarf b = LiesBedarf(Datensaetze(text), 0);
    ASSERT_TRUE(b.woche);
    EXPECT_EQ(b.minuten, 240);
    EXPECT_EQ(b.Label(42), "Mo 00:00");
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Nacht;20:00;20:00;08:00;;;;10;\n"));
    Einstellungen e;
    const Plan offen = Plane(b, regeln, e);
    EXPECT_EQ(offen.status, Status::unloesbar);
    EXPECT_EQ(offen.ersteUngedeckt, 0);
    e.umlaufend = true;
    const Plan p = PlaneGeprueft(b, regeln, e);
    EXPECT_EQ(p.status, Status::optimal);
    EXPECT_EQ(p.kosten, 7 * 2 * 8 * 10.0);
}

// A quarter-hour week under three rules has over 4000 shift columns: its
// plan comes from the dive, the narrowed search and ruin and recreate. Each
// plan passes the checker, with every head covered, with heads left short at
// their cost, and with costs the solver sees scaled by a power of two.
TEST(Schichtplanung, WocheDerViertelstundenGueltig) {
    std::string text = "Intervall;Köpfe\n";
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int t = 0; t < 7 * 96; ++t) {
        const int stunde = t % 96 / 4;
        const int koepfe = 2 + (stunde >= 8 && stunde < 18 ? 25 : 0) + (t * 37) % 7 - (t / 96 >= 5 ? 1 : 0);
        text += std::string(tage[t / 96]) + " " + Uhrzeit(t % 96 * 15) + ";" + std::to_string(koepfe) + "\n";
    }
    const Bedarf b = LiesBedarf(Datensaetze(text), 0);
    const auto regeln = [](double faktor) {
        std::vector<Regel> r =
            LiesRegeln(Datensaetze(std::string(kKopf) + "Lang;00:00;23:45;08:00;30;03:00;05:00;19;nein\n"
                                                        "Mittel;00:00;23:45;06:00;15;02:00;04:00;20.5;nein\n"
                                                        "Kurz;06:00;20:00;04:00;;;;22.5;nein\n"));
        for (auto& regel : r) regel.kosten *= faktor;
        return r;
    };
    struct Fall {
        double faktor;
        std::optional<double> unterdeckung;
    };
    for (const Fall& f : {Fall{1, {}}, Fall{1, 30.0}, Fall{1e12, {}}}) {
        SCOPED_TRACE(f.faktor);
        Einstellungen e;
        e.umlaufend = true;
        e.zeitlimit = 3;
        e.unterdeckung = f.unterdeckung;
        const Plan p = PlaneGeprueft(b, regeln(f.faktor), e);
        EXPECT_GE(p.spalten, 4000);
        EXPECT_NE(p.status, Status::unloesbar);
        EXPECT_LE(p.schranke, p.kosten);
    }
}

// A day of minutes with a break free to lie anywhere in two hours: some
// 175 000 shifts, too many to list, so they are priced from the rules. On a
// flat day wrapping round, eight hours at work cost the same with or without
// the break, so no plan is cheaper than one head-hour each at its cost: the
// bound before any LP says so and the first cover reaches it. Without
// wrapping, the split shift alone reaches nothing before 08:00; with missing
// heads priced, it plans the rest.
TEST(Schichtplanung, MinutenrasterOhneAlleSchichten) {
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Ganz;00:00;23:59;08:00;;;;10;\n"
                                                                     "Geteilt;08:00;15:59;08:00;30;03:00;05:00;10;nein\n"));
    Einstellungen e;
    e.zeitlimit = 60;
    e.umlaufend = true;
    const Plan flach = PlaneGeprueft(Tag(std::vector<int>(1440, 5), 1), regeln, e);
    EXPECT_EQ(flach.spalten, 1440 + 480 * 121);
    EXPECT_EQ(flach.status, Status::optimal);
    EXPECT_EQ(flach.kosten, 5 * 24 * 10.0);

    std::vector<int> koepfe(1440, 0);
    for (int t = 60; t < 1440; ++t) koepfe[static_cast<std::size_t>(t)] = 2 + (t * 7 / 60) % 5 + (t > 600 && t < 900 ? 6 : 0);
    const std::vector<Regel> geteilt(regeln.begin() + 1, regeln.end());
    e.umlaufend = false;
    e.zeitlimit = 2;
    const Plan offen = Plane(Tag(koepfe, 1), geteilt, e);
    EXPECT_EQ(offen.status, Status::unloesbar);
    EXPECT_EQ(offen.ersteUngedeckt, 60);
    e.unterdeckung = 1000;
    const Plan teil = PlaneGeprueft(Tag(koepfe, 1), geteilt, e);
    EXPECT_TRUE(teil.HatPlan());
    EXPECT_EQ(teil.geplant[100], 0);
    EXPECT_GT(teil.geplant[900], 0);
    EXPECT_LE(teil.schranke, teil.kosten);
    EXPECT_GT(teil.schranke, 0);
}

// Stopped before the first cover of a large program is complete, there is
// no plan, and the status and the note say so; a small program still has one
// (AbbruchUndZeitlimitGebenDenBestenPlan).
TEST(Schichtplanung, KeinStartplanImZeitlimit) {
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Geteilt;00:00;23:59;08:00;30;03:00;05:00;10;nein\n"));
    std::atomic<bool> halt{true};
    Einstellungen e;
    e.umlaufend = true;
    for (const bool abbruch : {true, false}) {
        SCOPED_TRACE(abbruch ? "Abbruch" : "Zeitlimit 0");
        e.abbrechen = abbruch ? &halt : nullptr;
        e.zeitlimit = abbruch ? 60 : 0;
        const Plan p = Plane(Tag(std::vector<int>(1440, 30), 1), regeln, e);
        EXPECT_EQ(p.status, Status::keinStartplan);
        EXPECT_FALSE(p.HatPlan());
        EXPECT_TRUE(p.schichten.empty());
        EXPECT_NE(p.hinweis.find("kein Startplan"), std::string::npos) << p.hinweis;
    }
}

// Horizons up to four weeks carry the week after the day from the second
// week on; they wrap round as a week does. A horizon longer than its labels
// can name is refused at its first row past the end.
TEST(Schichtplanung, BisVierWochen) {
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const auto text = [&](int wochen, bool nummern) {
        std::string t = "Intervall;Köpfe\n";
        for (int i = 0; i < wochen * 42; ++i) {
            const int woche = i / 42 % 4;
            t += std::string(tage[i / 6 % 7]) + (nummern && woche > 0 ? std::to_string(woche + 1) : "") + " " +
                 Uhrzeit(i % 6 * 240) + ";" + (i % 6 == 0 || i % 6 == 5 ? "2" : "0") + "\n";
        }
        return t;
    };
    const Bedarf b = LiesBedarf(Datensaetze(text(4, true)), 0);
    ASSERT_TRUE(b.wochenNummern);
    EXPECT_EQ(b.Intervalle(), 168);
    EXPECT_EQ(b.Label(42), "Mo2 00:00");
    EXPECT_EQ(b.Label(167), "So4 20:00");
    EXPECT_EQ(b.Label(168), "Mo 00:00");
    const auto regeln = LiesRegeln(Datensaetze(std::string(kKopf) + "Nacht;20:00;20:00;08:00;;;;10;\n"));
    Einstellungen e;
    e.umlaufend = true;
    const Plan p = PlaneGeprueft(b, regeln, e);
    EXPECT_EQ(p.status, Status::optimal);
    EXPECT_EQ(p.kosten, 4 * 7 * 2 * 8 * 10.0);

    struct Fall {
        std::string bedarf;
        const char* meldung;
    };
    std::string tag = "Intervall;Köpfe\n";
    for (int h = 0; h < 25; ++h) tag += Uhrzeit(h % 24 * 60) + ";1\n";
    const Fall faelle[] = {
        {text(1, false) + "Mo 00:00;1\n", "Zeile 44, Spalte Intervall: \"Mo 00:00\": mehr Intervalle als eine Woche hat"},
        {text(4, true) + "Mo 00:00;1\n", "Zeile 170, Spalte Intervall: \"Mo 00:00\": mehr Intervalle als vier Wochen"},
        {tag, "Zeile 26, Spalte Intervall: \"00:00\": mehr Intervalle als ein Tag hat"},
        {"Intervall;Köpfe\nMo5 00:00;1\n", "Zeile 2, Spalte Intervall: \"Mo5 00:00\" ist keine Uhrzeit"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        try {
            LiesBedarf(Datensaetze(f.bedarf), 0);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Eingabefehler& fehler) {
            EXPECT_EQ(fehler.text.rfind(f.meldung, 0), 0u) << fehler.text;
        }
    }
}

}  // namespace
}  // namespace telidor::schichten
