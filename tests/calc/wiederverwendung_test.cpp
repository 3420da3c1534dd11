// The calculations reuse lost fractions and probabilities of waiting within a
// command (bisections side by side, the service level's own lost fraction,
// the immediate share from the same bisection, P walked upward). Their
// results must equal, bit for bit, the literal composition that runs every
// bisection afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/ergebnisliste.h"
#include "calc/leistung.h"
#include "calc/liste.h"
#include "calc/optimum.h"
#include "calc/personalbedarf.h"
#include "referenz/literal_rechnungen.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

// Comparing bit patterns makes "equal" mean identical. It tells apart values that differ only in
// the last bit, and it treats -0.0 and 0.0 as different, which == would not.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The name goes into SCOPED_TRACE, so a failure shows which parameter set broke.
struct Satz {
    const char* name;
    Grundparameter gp;
};

// The worked example and its variants, a 15-minute interval with a few dozen
// counts (several blocks of side-by-side bisections), and a load just below
// 500 Erlangs with hardly any abandonment, where counts from 499 to 503 lie
// between 0.99 × N and 0.999 × N.
std::vector<Satz> Saetze() {
    std::vector<Satz> s;
    s.push_back({"worked example", Beispiel()});
    // Each variant starts again from Beispiel(), so that one change does not carry over into the
    // next set.
    auto g = Beispiel();
    g.RetryProb = 1;
    s.push_back({"everyone calls again", g});
    g = Beispiel();
    g.LostSofort = 0;
    s.push_back({"no immediate hang-ups", g});
    g = Beispiel();
    g.ATA = 0;
    s.push_back({"no patience", g});
    g = Beispiel();
    // 400 calls in Laenge 15 minutes at an AHT of 60 s (Talktime 50 plus Wrapup 10) give 400 × 60
    // / 900 = 26.7 Erlangs, as the name says.
    g.Anzahl = 400;
    g.Laenge = 15;
    g.Talktime = 50;
    g.Wrapup = 10;
    g.AHT = 60;
    g.SLO = 15;
    g.ATA = 40;
    g.LostSofort = 0.05;
    g.RetryProb = 0.5;
    s.push_back({"15 minutes, 26.7 Erlangs", g});
    s.push_back({"nearly saturated", test::FastGesaettigt()});
    return s;
}

// Overloaded must agree before the optional fields are read, because the reference has Q, trunk
// load and ASA only for a count that is not overloaded.
void ExpectGleich(const LeistungsWerte& w, const literal::Leistung& l) {
    EXPECT_EQ(Bits(w.Lost), Bits(l.Lost));
    EXPECT_EQ(Bits(w.LostSofortAnteil), Bits(l.LostSofortAnteil));
    EXPECT_EQ(Bits(w.A), Bits(l.A));
    EXPECT_EQ(Bits(w.P0), Bits(l.P0));
    EXPECT_EQ(w.b, l.b);
    EXPECT_EQ(Bits(w.SL), Bits(l.SL));
    EXPECT_EQ(Bits(w.OCC), Bits(l.OCC));
    ASSERT_EQ(w.overloaded, l.overloaded);
    // ASSERT rather than EXPECT: Q, TKLD and ASA are dereferenced below on the reference's flag,
    // so a mismatch must end the test first.
    ASSERT_EQ(w.TKLD.has_value(), !l.overloaded);
    if (!l.overloaded) {
        EXPECT_EQ(Bits(*w.Q), Bits(l.Q));
        EXPECT_EQ(Bits(*w.TKLD), Bits(l.TKLD));
        EXPECT_EQ(Bits(*w.ASA), Bits(l.ASA));
    }
}

TEST(Wiederverwendung, PerformanceOfEveryCount) {
    for (const auto& s : Saetze()) {
        // Going two counts past the reference's TSRMax, and starting at zero TSRs, also covers
        // counts outside the search's usual range.
        const std::int32_t bis = literal::CalcTSRMax(s.gp) + 2;
        for (std::int32_t N = 0; N <= bis; ++N) {
            SCOPED_TRACE(testing::Message() << s.name << ", N " << N);
            ExpectGleich(CalcPerfMetrics(N, s.gp), literal::CalcPerfMetrics(N, s.gp));
        }
    }
}

// The expected list is built from the reference rows with the same formatters: the row number
// right-aligned in 4 characters, each value in 8, and CRLF at each line end.
TEST(Wiederverwendung, ResultList) {
    for (const auto& s : Saetze()) {
        SCOPED_TRACE(s.name);
        const auto zeilen = literal::Ergebnisliste(s.gp);
        std::string erwartet;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const auto& z = zeilen[i];
            erwartet += Rechtsbuendig(GanzText(static_cast<std::int64_t>(i + 1)), 4);
            erwartet += Rechtsbuendig(ProzentText(z.SL, kDeutsch), 8);
            erwartet += Rechtsbuendig(ProzentText(z.Lost, kDeutsch), 8);
            erwartet += Rechtsbuendig(ProzentText(z.OCC, kDeutsch), 8);
            if (z.ueberlastet) {
                // Each " zu hoch" is exactly 8 characters, so an overloaded row keeps the ASA and
                // trunk-load columns aligned.
                erwartet += " zu hoch zu hoch";
            } else {
                erwartet += Rechtsbuendig(ListenZahl(z.ASA, kDeutsch) + "s", 8);
                erwartet += Rechtsbuendig(ListenZahl(z.TKLD, kDeutsch), 8);
            }
            erwartet += Rechtsbuendig(ProzentText(z.P0, kDeutsch), 8);
            erwartet += "\r\n";
        }
        const auto liste = BerechneErgebnisliste(s.gp, kDeutsch);
        EXPECT_EQ(liste.zeilen, erwartet);
        EXPECT_EQ(liste.TSRMax, literal::CalcTSRMax(s.gp));
        // The list's count ends one past the number of rows it produced.
        EXPECT_EQ(liste.TSR, static_cast<std::int32_t>(zeilen.size()) + 1);
        // The members keep the last row's values.
        EXPECT_EQ(Bits(liste.Lost), Bits(zeilen.back().Lost));
        EXPECT_EQ(Bits(liste.P0), Bits(zeilen.back().P0));
    }
}

TEST(Wiederverwendung, StaffingSearch) {
    struct Ziel {
        std::optional<ZielArt> art;
        double wert;
    };
    // The targets include one met at once (a service level of 0), ones the single search stops
    // short of (a service level of 100 %, a trunk load of 0.5) and one with no kind at all.
    const Ziel ziele[] = {
        {ZielArt::ServiceLevel, 80}, {ZielArt::ServiceLevel, 100}, {ZielArt::ServiceLevel, 0},
        {ZielArt::LostCalls, 5},     {ZielArt::LostCalls, 0.01},   {ZielArt::Auslastung, 70},
        {ZielArt::Auslastung, 85},   {ZielArt::TrunkLoad, 5},      {ZielArt::TrunkLoad, 0.5},
        {ZielArt::ASA, 20},          {ZielArt::ASA, 0.5},          {ZielArt::P0, 20},
        {ZielArt::P0, 0.5},          {std::nullopt, 80},
    };
    for (const auto& s : Saetze()) {
        for (const auto& z : ziele) {
            SCOPED_TRACE(testing::Message() << s.name << ", " << (z.art ? ZielArtText(*z.art) : "?") << " "
                                            << z.wert);
            const auto r = SuchePersonalbedarf(z.art, z.wert, s.gp, kDeutsch);
            // The reference takes the kind as its enum number, and -1 for none.
            const auto l = literal::Personalbedarf(z.art ? static_cast<int>(*z.art) : -1, z.wert, s.gp);
            ASSERT_EQ(r.TSR, l.TSR);
            // The metrics must be those of the found count computed afresh, not values left over
            // from an earlier step of the search.
            ExpectGleich(r.werte, literal::CalcPerfMetrics(l.TSR, s.gp));
            // Plain Erlang C for the same bounds walks P upward count by count.
            const auto erl = SuchePersonalbedarfErlangC(r.grenzen, r.Talkanteil, s.gp, kDeutsch);
            const std::int32_t nErl =
                literal::PersonalbedarfErlangC(z.art ? static_cast<int>(*z.art) : -1, z.wert, s.gp);
            EXPECT_EQ(erl.TSR, nErl);
            // The Erlang C P(0) must equal P at the found count for the offered load from BusyTSR
            // with 0 as its last argument.
            EXPECT_EQ(Bits(erl.werte.P0), Bits(literal::P(literal::BusyTSR(s.gp.AHT, s.gp.Anzahl, s.gp.Laenge, 0), nErl)));
            // A missed trunk-load target is answered with the load of the last pass.
            if (z.art == ZielArt::TrunkLoad && l.TKLD1 > z.wert) {
                ASSERT_TRUE(r.writeBack);
                // The written-back text has one decimal with grouping, in German notation.
                EXPECT_EQ(*r.writeBack, FestKomma(l.TKLD1, 1, true, kDeutsch));
            }
        }
    }
}

TEST(Wiederverwendung, Optimum) {
    // The pairs are margin and cost per TSR, including zero cost, zero margin, a cost far below
    // the margin and one twenty times above it.
    const std::pair<double, double> paare[] = {{5, 0}, {5, 1}, {5, 20}, {5, 100}, {0, 1}, {1, 0.01}, {1, 10}, {100, 10}};
    for (const auto& s : Saetze()) {
        for (const auto& [db, kosten] : paare) {
            SCOPED_TRACE(testing::Message() << s.name << ", margin " << db << ", cost " << kosten);
            const auto r = BerechneOptimum(db, kosten, s.gp, kDeutsch);
            ASSERT_FALSE(r.meldung);
            // The reference works on money amounts; ZuGeld rounds to ten-thousandths and gives no
            // value only out of range, which none of these pairs is.
            const auto l = literal::Optimierung(*ZuGeld(db), *ZuGeld(kosten), s.gp);
            const auto& o = r.stand;
            ASSERT_EQ(o.TSROpt, l.TSROpt);
            EXPECT_EQ(o.TSR, l.TSROpt);
            EXPECT_EQ(Bits(o.Lost), Bits(l.Lost));
            EXPECT_EQ(Bits(o.LostPrevious), Bits(l.LostPrevious));
            EXPECT_EQ(Bits(o.LostOpt), Bits(l.LostPrevious));
            EXPECT_EQ(o.OppCost, l.OppCost);
            EXPECT_EQ(o.OppCostPrevious, l.OppCostPrevious);
            if (l.TSROpt >= 1) {
                EXPECT_EQ(o.OppCostPreviousPrevious, l.OppCostPreviousPrevious);
            }
            EXPECT_EQ(Bits(o.LostSofortAnteil), Bits(l.LostSofortAnteil));
            EXPECT_EQ(Bits(r.werte.A), Bits(l.A));
            EXPECT_EQ(Bits(r.werte.P0), Bits(l.Pw));
            EXPECT_EQ(Bits(r.werte.SL), Bits(l.SL));
            EXPECT_EQ(r.werte.b, l.T);
            // Occupancy exists only from one TSR on; at zero TSRs it is undefined.
            ASSERT_EQ(r.OCC.has_value(), l.TSROpt >= 1);
            if (r.OCC) {
                EXPECT_EQ(Bits(*r.OCC), Bits(l.OCC));
            }
            // Trunk load and ASA exist only where 0.999 × TSROpt reaches the offered load A. With
            // A = 10 Erlangs, for example, 10 TSRs give 9.99 and leave both empty, while 11 TSRs
            // give 10.989 and fill them.
            const bool mitWartezeit = l.TSROpt >= 1 && 0.999 * l.TSROpt >= l.A;
            ASSERT_EQ(r.werte.TKLD.has_value(), mitWartezeit);
            ASSERT_EQ(r.werte.ASA.has_value(), mitWartezeit);
            if (mitWartezeit) {
                EXPECT_EQ(Bits(*r.werte.TKLD), Bits(l.TKLD));
                EXPECT_EQ(Bits(*r.werte.ASA), Bits(l.ASA));
            }
        }
    }
}

}  // namespace
}  // namespace telidor::calc
