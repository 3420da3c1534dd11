// Combined targets: the search against a plain walk over every count with
// each target's condition written out here, on base parameters from a few
// calls to the saturated queue, under both models.
#include <gtest/gtest.h>

#include <functional>

#include "calc/personalbedarf.h"
#include "calc/tagesplanung.h"
#include "calc/ziele.h"
#include "model/modBusyTSR.h"
#include "model/modP.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

using A = ZielArt;

// Whether a count's metrics meet a target: at least for the service level and
// the occupancy minimum, at most for the rest; occupancy of zero TSRs, and
// trunk load and mean wait of an overloaded count, meet nothing.
bool Trifft(const Ziel& z, const LeistungsWerte& w, std::int32_t N) {
    const double p = z.wert / 100;
    switch (z.art) {
        case A::ServiceLevel: return w.SL >= p;
        case A::LostCalls: return w.Lost <= p;
        case A::Auslastung: return N > 0 && w.OCC >= p;
        case A::MaxAuslastung: return N > 0 && w.OCC <= p;
        case A::TrunkLoad: return w.TKLD && *w.TKLD <= z.wert;
        case A::ASA: return w.ASA && *w.ASA <= z.wert;
        case A::P0: return w.P0 <= p;
    }
    return false;
}

bool Trifft(const Ziel& z, const ErlangCWerte& w, std::int32_t N) {
    const double p = z.wert / 100;
    switch (z.art) {
        case A::ServiceLevel: return w.SL >= p;
        case A::LostCalls: return true;
        case A::Auslastung: return N > 0 && w.OCC >= p;
        case A::MaxAuslastung: return N > 0 && w.OCC <= p;
        case A::TrunkLoad: return w.stable && w.TKLD <= z.wert;
        case A::ASA: return w.stable && w.ASA <= z.wert;
        case A::P0: return w.P0 <= p;
    }
    return false;
}

// The smallest count up to `bis` meeting every target (nullopt: none), and
// the smallest meeting every one but the occupancy minimums.
struct Walk {
    std::optional<std::int32_t> alle, ohneMindestAuslastung;
};
template <typename Werte>
Walk Gehe(const std::vector<Ziel>& ziele, std::int32_t bis, const std::function<Werte(std::int32_t)>& werte) {
    Walk r;
    for (std::int32_t N = 0; N <= bis && !r.alle; ++N) {
        const Werte w = werte(N);
        bool alle = true, ohne = true;
        for (const Ziel& z : ziele) {
            const bool t = Trifft(z, w, N);
            alle = alle && t;
            ohne = ohne && (t || z.art == A::Auslastung);
        }
        if (alle) r.alle = N;
        if (ohne && !r.ohneMindestAuslastung) r.ohneMindestAuslastung = N;
    }
    return r;
}

// The first count at which nobody waits any more, under full offered load.
std::int32_t Ende(const Grundparameter& gp) {
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    std::int32_t N = 1;
    while (P(A0, N) != 0) ++N;
    return N;
}

struct Basis {
    const char* name;
    Grundparameter gp;
};

std::vector<Basis> Basen() {
    Grundparameter viertel = Beispiel();  // 19 calls in a quarter hour
    viertel.Anzahl = 19;
    viertel.Laenge = 15;
    return {{"Beispiel", Beispiel()},
            {"Viertelstunde", viertel},
            {"100 Erlang", testdaten::Beispielparameter(2000)},
            {"fast gesättigt", test::FastGesaettigt()}};
}

const std::vector<std::vector<Ziel>> kKombinationen = {
    {{A::ServiceLevel, 80}, {A::MaxAuslastung, 85}, {A::LostCalls, 5}},
    {{A::ServiceLevel, 80}, {A::Auslastung, 60}},
    {{A::Auslastung, 60}, {A::MaxAuslastung, 70}},
    {{A::MaxAuslastung, 60}, {A::Auslastung, 70}},
    {{A::ASA, 10}, {A::P0, 20}, {A::TrunkLoad, 8}},
    {{A::ServiceLevel, 99.5}, {A::LostCalls, 1}},
    {{A::MaxAuslastung, 50}},
    {{A::LostCalls, 2}, {A::ServiceLevel, 90}, {A::ASA, 5}},
    {{A::ServiceLevel, 80}, {A::TrunkLoad, 0.5}},
};

std::string Name(const std::vector<Ziel>& ziele) {
    std::string s;
    for (const Ziel& z : ziele) s += std::string(ZielArtText(z.art)) + " " + std::to_string(z.wert) + "; ";
    return s;
}

// The count found is the walk's smallest that meets every target; where none
// does, the smallest that meets all but the occupancy minimums, and every
// target's flag tells whether that count meets it.
TEST(MehrereZiele, SmallestCountMeetingAllAsAWalkOverEveryCountFindsIt) {
    for (const Basis& b : Basen()) {
        const std::int32_t bis = Ende(b.gp) + 2;
        for (const auto& ziele : kKombinationen) {
            SCOPED_TRACE(testing::Message() << b.name << ": " << Name(ziele));
            const MehrereZiele r = SucheMehrereZiele(ziele, b.gp, kDeutsch);
            const Walk w = Gehe<LeistungsWerte>(ziele, bis, [&](std::int32_t N) { return CalcPerfMetrics(N, b.gp); });
            EXPECT_EQ(r.erfuellt, w.alle.has_value());
            if (w.alle) {
                EXPECT_EQ(r.TSR, *w.alle);
            } else if (w.ohneMindestAuslastung) {
                EXPECT_EQ(r.TSR, *w.ohneMindestAuslastung);
            }
            const LeistungsWerte m = CalcPerfMetrics(r.TSR, b.gp);
            EXPECT_EQ(r.werte.SL, m.SL);
            EXPECT_EQ(r.werte.Lost, m.Lost);
            ASSERT_EQ(r.ziele.size(), ziele.size());
            for (std::size_t i = 0; i < ziele.size(); ++i) EXPECT_EQ(r.ziele[i].erfuellt, Trifft(ziele[i], m, r.TSR));
            EXPECT_EQ(VerfehlteZiele(r.ziele).empty(), r.erfuellt);
        }
    }
}

TEST(MehrereZiele, ErlangCSearchesTheSameWayAndPassesOverLostCalls) {
    for (const Basis& b : Basen()) {
        const std::int32_t bis = Ende(b.gp) + 2;
        const double talk = TalkanteilVon(b.gp);
        for (const auto& ziele : kKombinationen) {
            SCOPED_TRACE(testing::Message() << b.name << ": " << Name(ziele));
            const MehrereZieleErlangC r = SucheMehrereZieleErlangC(ziele, talk, b.gp, kDeutsch);
            const Walk w =
                Gehe<ErlangCWerte>(ziele, bis, [&](std::int32_t N) { return CalcErlangCMetrics(N, talk, b.gp); });
            EXPECT_EQ(r.erfuellt, w.alle.has_value());
            if (w.alle) {
                EXPECT_EQ(r.TSR, *w.alle);
            }
            EXPECT_EQ(r.werte.P0, CalcErlangCMetrics(r.TSR, talk, b.gp).P0);
            for (const Zielstand& s : r.ziele) EXPECT_NE(s.ziel.art, A::LostCalls);
        }
    }
    EXPECT_FALSE(ErlangCVergleichbar({{A::LostCalls, 5}, {A::LostCalls, 3}}));
    EXPECT_TRUE(ErlangCVergleichbar({{A::LostCalls, 5}, {A::MaxAuslastung, 85}}));
}

// One target of a kind the staffing window knows, met before the 1 % bound,
// is found at the count of that window's search.
TEST(MehrereZiele, OneTargetAsTheStaffingWindowFindsIt) {
    const struct { A art; double wert; } faelle[] = {
        {A::ServiceLevel, 80}, {A::LostCalls, 5}, {A::TrunkLoad, 5}, {A::ASA, 20}, {A::P0, 20}, {A::ServiceLevel, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(ZielArtText(f.art));
        const auto einzeln = SuchePersonalbedarf(f.art, f.wert, Beispiel(), kDeutsch);
        ASSERT_FALSE(einzeln.writeBack);
        const MehrereZiele r = SucheMehrereZiele({{f.art, f.wert}}, Beispiel(), kDeutsch);
        EXPECT_TRUE(r.erfuellt);
        EXPECT_EQ(r.TSR, einzeln.TSR);
        EXPECT_EQ(r.texte.SL, einzeln.texte.SL);
    }
}

// Where the staffing window's search stops at the 1 % bound and misses its
// target, the combined search goes on to the count that meets it.
TEST(MehrereZiele, GoesPastTheOnePercentBound) {
    const auto einzeln = SuchePersonalbedarf(A::ServiceLevel, 100, Beispiel(), kDeutsch);
    ASSERT_TRUE(einzeln.writeBack);
    const MehrereZiele r = SucheMehrereZiele({{A::ServiceLevel, 99.95}, {A::LostCalls, 5}}, Beispiel(), kDeutsch);
    EXPECT_TRUE(r.erfuellt);
    EXPECT_GT(r.TSR, einzeln.TSR);
    EXPECT_GE(r.werte.SL, 0.9995);
    EXPECT_LT(CalcPerfMetrics(r.TSR - 1, Beispiel()).SL, 0.9995);
}

// A service level the occupancy minimum leaves no room for: the count of the
// service level, the occupancy named with the value it reached.
TEST(MehrereZiele, AContradictionIsReportedWithTheValueReached) {
    const MehrereZiele r = SucheMehrereZiele({{A::ServiceLevel, 80}, {A::Auslastung, 95}}, Beispiel(), kDeutsch);
    EXPECT_FALSE(r.erfuellt);
    EXPECT_EQ(r.TSR, SuchePersonalbedarf(A::ServiceLevel, 80, Beispiel(), kDeutsch).TSR);
    ASSERT_EQ(r.ziele.size(), 2u);
    EXPECT_TRUE(r.ziele[0].erfuellt);
    EXPECT_FALSE(r.ziele[1].erfuellt);
    const std::string occ = FestKomma(r.werte.OCC * 100, 1, true, kDeutsch);
    EXPECT_EQ(r.ziele[1].erreichtText, occ);
    EXPECT_EQ(VerfehlteZiele(r.ziele), "Auslastung: " + occ);

    // A trunk load below the talking lines is never reached: the search ends
    // where more TSRs change nothing but the occupancy, and says so.
    const MehrereZiele t = SucheMehrereZiele({{A::ServiceLevel, 80}, {A::TrunkLoad, 0.5}}, Beispiel(), kDeutsch);
    EXPECT_FALSE(t.erfuellt);
    const LeistungsWerte danach = CalcPerfMetrics(t.TSR + 1, Beispiel());
    EXPECT_EQ(danach.TKLD, t.werte.TKLD);
    EXPECT_EQ(danach.SL, t.werte.SL);
    EXPECT_EQ(VerfehlteZiele(t.ziele), "Trunk Load: " + FestKomma(*t.werte.TKLD, 1, true, kDeutsch));
}

// An occupancy maximum far below every other target: the count is reached in
// one step from where nobody waits any more, and checked there.
TEST(MehrereZiele, ATinyOccupancyMaximumIsReachedWithoutWalkingThere) {
    const Grundparameter gp = testdaten::Beispielparameter(2000);  // 100 Erlangs
    const MehrereZiele r = SucheMehrereZiele({{A::ServiceLevel, 80}, {A::MaxAuslastung, 0.01}}, gp, kDeutsch);
    EXPECT_TRUE(r.erfuellt);
    EXPECT_LE(r.werte.OCC, 0.0001);
    EXPECT_GT(CalcPerfMetrics(r.TSR - 1, gp).OCC, 0.0001);
    EXPECT_GT(r.TSR, 990000);

    const MehrereZiele null = SucheMehrereZiele({{A::MaxAuslastung, 0}}, gp, kDeutsch);
    EXPECT_FALSE(null.erfuellt);
    EXPECT_EQ(VerfehlteZiele(null.ziele).rfind("Max. Auslastung: ", 0), 0u);
}

// The plan keeps a single target of the staffing window's kinds on that
// window's search, and searches anything else as combined targets.
TEST(MehrereZiele, PlanTargets) {
    PlanVorgabe v;
    ZieleSetzen(v, {{A::LostCalls, 5}});
    EXPECT_TRUE(v.ziele.empty());
    EXPECT_EQ(v.ziel, A::LostCalls);
    EXPECT_FALSE(MitErlangC(v));
    ZieleSetzen(v, {{A::MaxAuslastung, 85}});
    EXPECT_EQ(v.ziele.size(), 1u);
    EXPECT_TRUE(MitErlangC(v));
    ZieleSetzen(v, {{A::LostCalls, 5}, {A::ServiceLevel, 80}});
    EXPECT_EQ(v.ziel, A::LostCalls);
    EXPECT_EQ(v.zielwert, 5);
    EXPECT_TRUE(MitErlangC(v));

    v.shrinkageMillionstel = 300000;
    const PlanIntervall i = PlaneIntervall(Beispiel(), v, kDeutsch);
    const MehrereZiele r = SucheMehrereZiele(v.ziele, Beispiel(), kDeutsch);
    EXPECT_EQ(i.TSR, r.TSR);
    EXPECT_EQ(i.Koepfe, Koepfe(r.TSR, 300000));
    EXPECT_TRUE(i.zieleErfuellt);
    EXPECT_FALSE(i.verfehlt);
    EXPECT_EQ(i.TSRErlangC, SucheMehrereZieleErlangC(v.ziele, r.Talkanteil, Beispiel(), kDeutsch).TSR);

    ZieleSetzen(v, {{A::ServiceLevel, 80}, {A::Auslastung, 95}});
    const PlanIntervall w = PlaneIntervall(Beispiel(), v, kDeutsch);
    EXPECT_FALSE(w.zieleErfuellt);
    EXPECT_EQ(w.verfehlt, VerfehlteZiele(w.ziele));
    EXPECT_FALSE(w.erlangCErfuellt);
    EXPECT_FALSE(w.TSRErlangC);
}

}  // namespace
}  // namespace telidor::calc
