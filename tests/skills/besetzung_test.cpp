// The staffing of one interval against an exhaustive search written here
// without the model: every whole number of agents per profile up to the
// total requirement, feasible when each set of queues gets no more TSRs than
// the agents who can take one of them give (Hall's condition for the flow).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "skills/besetzung.h"

namespace telidor::skills {
namespace {

constexpr long long H = kHundertstel;

bool Ausreichend(const std::vector<Profil>& profile, const std::vector<long long>& y, const std::vector<long long>& d) {
    const std::size_t n = d.size();
    for (unsigned menge = 1; menge < (1u << n); ++menge) {
        long long bedarf = 0, zeit = 0;
        for (std::size_t s = 0; s < n; ++s)
            if (menge & (1u << s)) bedarf += d[s];
        for (std::size_t p = 0; p < profile.size(); ++p)
            if (std::any_of(profile[p].faehigkeiten.begin(), profile[p].faehigkeiten.end(),
                            [&](int s) { return (menge & (1u << s)) != 0; }))
                zeit += y[p] * H;
        if (bedarf > zeit) return false;
    }
    return true;
}

// The cheapest cost over every choice of agents; infinity when none suffices.
double Billigste(const std::vector<Profil>& profile, const std::vector<long long>& d) {
    long long summe = 0;
    for (const long long x : d) summe += x;
    const long long grenze = (summe + H - 1) / H;
    double beste = std::numeric_limits<double>::infinity();
    std::vector<long long> y(profile.size(), 0);
    for (;;) {
        if (Ausreichend(profile, y, d)) {
            double k = 0;
            for (std::size_t p = 0; p < profile.size(); ++p) k += profile[p].kosten * static_cast<double>(y[p]);
            beste = std::min(beste, k);
        }
        std::size_t p = 0;
        while (p < y.size() && y[p] == grenze) y[p++] = 0;
        if (p == y.size()) return beste;
        ++y[p];
    }
}

// The LP bound in closed form: each queue's TSRs at the cheapest profile
// that has its skill (the agents' time divides freely).
double LpSchranke(const std::vector<Profil>& profile, const std::vector<long long>& d) {
    double k = 0;
    for (std::size_t s = 0; s < d.size(); ++s) {
        double billigste = std::numeric_limits<double>::infinity();
        for (const auto& p : profile)
            if (std::find(p.faehigkeiten.begin(), p.faehigkeiten.end(), static_cast<int>(s)) != p.faehigkeiten.end())
                billigste = std::min(billigste, p.kosten);
        if (d[s] > 0) k += billigste * static_cast<double>(d[s]) / H;
    }
    return k;
}

// The division the model reports gives every queue its TSRs out of no more
// time than the agents planned, each agent only on skills of its profile.
void PruefeAufteilung(const std::vector<Profil>& profile, const std::vector<long long>& d, const Einsatz& e) {
    ASSERT_EQ(e.aufteilung.size(), profile.size());
    std::vector<long long> erhalten(d.size(), 0);
    for (std::size_t p = 0; p < profile.size(); ++p) {
        ASSERT_EQ(e.aufteilung[p].size(), profile[p].faehigkeiten.size());
        long long zeit = 0;
        for (std::size_t k = 0; k < profile[p].faehigkeiten.size(); ++k) {
            EXPECT_GE(e.aufteilung[p][k], 0);
            zeit += e.aufteilung[p][k];
            erhalten[static_cast<std::size_t>(profile[p].faehigkeiten[k])] += e.aufteilung[p][k];
        }
        EXPECT_GE(e.anzahl[p], 0);
        EXPECT_LE(zeit, e.anzahl[p] * H) << "Profil " << p;
    }
    for (std::size_t s = 0; s < d.size(); ++s) EXPECT_GE(erhalten[s], d[s]) << "Fähigkeit " << s;
}

struct Fall {
    const char* name;
    std::vector<Profil> profile;
    int skills;
};

// Profiles over skills 0, 1, 2; costs exact in binary, so the sums are too.
const Fall kFaelle[] = {
    {"je Fähigkeit eins, dazu ein teurer Allrounder", {{{0}, 20}, {{1}, 20}, {{0, 1}, 30}}, 2},
    {"der Allrounder ist billiger als jeder Spezialist", {{{0}, 20}, {{1}, 24}, {{0, 1}, 18}}, 2},
    {"nur Allrounder für eine Fähigkeit", {{{0}, 10}, {{0, 1}, 15.5}}, 2},
    {"drei Fähigkeiten, Paare", {{{0, 1}, 25}, {{1, 2}, 22}, {{0, 2}, 27.25}}, 3},
    {"drei Fähigkeiten, Spezialisten und ein Alleskönner", {{{0}, 12}, {{1}, 14}, {{2}, 9}, {{0, 1, 2}, 21}}, 3},
    {"zwei Profile mit derselben Fähigkeit", {{{0}, 30}, {{0}, 28.5}, {{1, 0}, 40}}, 2},
    {"vier Fähigkeiten in einer Kette", {{{0, 1}, 10}, {{1, 2}, 11}, {{2, 3}, 12}, {{3}, 6.5}, {{0}, 7}}, 4},
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class GegenSuche : public testing::TestWithParam<Fall> {};

TEST_P(GegenSuche, KostenWieDieSucheUndDieAufteilungDecktDenBedarf) {
    const Fall& f = GetParam();
    // Every requirement in halves of a TSR up to 1,5 per queue, and some odd hundredths.
    std::vector<long long> stufen = {0, 50, 100, 150, 35};
    std::vector<std::size_t> i(static_cast<std::size_t>(f.skills), 0);
    for (;;) {
        std::vector<long long> d;
        for (const auto k : i) d.push_back(stufen[k]);
        SCOPED_TRACE(testing::PrintToString(d));
        const Einsatz e = Besetze(f.profile, d);
        ASSERT_EQ(e.status, Status::optimal);
        EXPECT_EQ(e.kosten, Billigste(f.profile, d));
        double k = 0;
        for (std::size_t p = 0; p < f.profile.size(); ++p) k += f.profile[p].kosten * static_cast<double>(e.anzahl[p]);
        EXPECT_EQ(e.kosten, k);
        EXPECT_NEAR(e.schranke, LpSchranke(f.profile, d), 1e-9 * (1 + e.kosten));
        EXPECT_LE(e.schranke, e.kosten + 1e-9);
        PruefeAufteilung(f.profile, d, e);
        std::size_t s = 0;
        while (s < i.size() && i[s] == stufen.size() - 1) i[s++] = 0;
        if (s == i.size()) break;
        ++i[s];
    }
}

// The name generator's parameter is not called `info`: the macro wraps it in a
// function whose own parameter has that name (-Wshadow).
INSTANTIATE_TEST_SUITE_P(Faelle, GegenSuche, testing::ValuesIn(kFaelle), [](const auto& fall) {
    std::string n = "Fall" + std::to_string(fall.index);
    return n;
});

TEST(Besetzung, EinAgentFuerZweiHalbeWarteschlangen) {
    // Two queues that each need half an agent: one agent with both skills
    // (30) instead of two (40), above the LP bound of 20.
    const std::vector<Profil> p = {{{0}, 20}, {{1}, 20}, {{0, 1}, 30}};
    const Einsatz e = Besetze(p, {50, 50});
    EXPECT_EQ(e.anzahl, (std::vector<long long>{0, 0, 1}));
    EXPECT_EQ(e.kosten, 30);
    EXPECT_DOUBLE_EQ(e.schranke, 20);
}

TEST(Besetzung, GrosseGanzeAnforderungen) {
    // Whole requirements: each queue at its cheapest profile, however many.
    const std::vector<Profil> p = {{{0}, 21.5}, {{1}, 19}, {{0, 1}, 20}};
    const Einsatz e = Besetze(p, {250000 * H, 125000 * H});
    EXPECT_EQ(e.anzahl, (std::vector<long long>{0, 125000, 250000}));
    EXPECT_EQ(e.kosten, 125000 * 19.0 + 250000 * 20.0);
    PruefeAufteilung(p, {250000 * H, 125000 * H}, e);
}

TEST(Besetzung, OhneBedarfNiemandUndOhneProfilUnloesbar) {
    const std::vector<Profil> p = {{{0}, 20}};
    const Einsatz leer = Besetze(p, {0, 0});
    EXPECT_EQ(leer.status, Status::optimal);
    EXPECT_EQ(leer.anzahl, (std::vector<long long>{0}));
    EXPECT_EQ(leer.kosten, 0);
    EXPECT_EQ(leer.schranke, 0);
    // Skill 1 has no profile: fine while it needs nothing, unloesbar once it does.
    EXPECT_EQ(Besetze(p, {100, 0}).status, Status::optimal);
    EXPECT_EQ(Besetze(p, {100, 1}).status, Status::unloesbar);
}

TEST(Besetzung, AlleIntervalleSummiertInIhrerReihenfolge) {
    const std::vector<Profil> p = {{{0}, 20}, {{1}, 20}, {{0, 1}, 30}};
    const std::vector<std::vector<long long>> bedarf = {{50, 50}, {200, 150}, {0, 0}, {50, 50}};
    const Besetzung b = BesetzeAlle(p, bedarf);
    ASSERT_EQ(b.intervalle.size(), 4u);
    EXPECT_EQ(b.status, Status::optimal);
    double kosten = 0, schranke = 0;
    for (std::size_t i = 0; i < bedarf.size(); ++i) {
        const Einsatz e = Besetze(p, bedarf[i]);
        EXPECT_EQ(b.intervalle[i].anzahl, e.anzahl) << i;
        EXPECT_EQ(b.intervalle[i].kosten, e.kosten) << i;
        kosten += e.kosten;
        schranke += e.schranke;
    }
    EXPECT_EQ(b.kosten, kosten);
    EXPECT_EQ(b.schranke, schranke);
    EXPECT_EQ(BesetzeAlle(p, {{0, 0}, {0, 100}, {100, 1}}).status, Status::optimal);
    EXPECT_EQ(BesetzeAlle({{{0}, 20}}, {{0, 0}, {0, 100}}).status, Status::unloesbar);
}

TEST(Aufteilung, ZuWenigeAgentenTeilenNichts) {
    const std::vector<Profil> p = {{{0}, 1}, {{0, 1}, 1}};
    EXPECT_FALSE(Teile(p, {1, 0}, {0, 1}));  // the only agent cannot take queue 1
    EXPECT_FALSE(Teile(p, {1, 1}, {150, 60}));  // 2,1 TSRs from two agents
    const auto a = Teile(p, {1, 1}, {150, 50});
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)[0], (std::vector<long long>{100}));
    EXPECT_EQ((*a)[1], (std::vector<long long>{50, 50}));
}

}  // namespace
}  // namespace telidor::skills
