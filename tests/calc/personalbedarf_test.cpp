/*
 * Checks the staffing search: the target kinds' texts and row captions, which target values let
 * the search run, and the count SuchePersonalbedarf finds for each kind on the worked example from
 * Beispiel(). Each result carries the count as a number and as text, an optional text written back
 * to the target field, the metrics with their display texts, and the bounds and talk share that
 * SuchePersonalbedarfErlangC takes to repeat the search under plain Erlang C. Several cases are
 * checked against per-count metrics from CalcPerfMetrics, either the calculation's own or the
 * literal reference's.
 */
#include <gtest/gtest.h>

#include "calc/personalbedarf.h"
#include "referenz/literal_rechnungen.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

// Every kind's text must map back to the same kind, and lookup goes by the exact text, so a
// differently spelled "Servicelevel" yields no kind.
TEST(Personalbedarf, KindTexts) {
    for (auto art : {ZielArt::ServiceLevel, ZielArt::LostCalls, ZielArt::Auslastung, ZielArt::TrunkLoad,
                     ZielArt::ASA, ZielArt::P0})
        EXPECT_EQ(ZielArtAusText(ZielArtText(art)), art);
    EXPECT_EQ(ZielArtText(ZielArt::P0), "P(0)");
    EXPECT_FALSE(ZielArtAusText("Servicelevel"));
}

TEST(Personalbedarf, TargetRowCaptions) {
    // The minimum kinds, service level and occupancy, read "Mindestens" and the others "Maximal";
    // trunk load is counted in lines, ASA in seconds and the rest in percent.
    const struct { ZielArt art; const char* bedingung; const char* einheit; } cases[] = {
        {ZielArt::ServiceLevel, "Mindestens", "Prozent"}, {ZielArt::LostCalls, "Maximal", "Prozent"},
        {ZielArt::Auslastung, "Mindestens", "Prozent"},   {ZielArt::TrunkLoad, "Maximal", "Leitungen"},
        {ZielArt::ASA, "Maximal", "Sekunden"},            {ZielArt::P0, "Maximal", "Prozent"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ZielBeschriftungFuer(c.art).Bedingung, c.bedingung) << ZielArtText(c.art);
        EXPECT_STREQ(ZielBeschriftungFuer(c.art).Einheit, c.einheit) << ZielArtText(c.art);
    }
}

// Percentages from 0 to 100 inclusive, trunk load and ASA from 0 up; no
// number never; a kind that names none leaves the command alone.
TEST(Personalbedarf, TargetValueAllowsTheSearch) {
    const std::optional<double> keine;
    // frei is the expected result; nullopt stands for the case where the command is left alone,
    // with a value given but no kind.
    const struct { std::optional<ZielArt> art; std::optional<double> v; std::optional<bool> frei; } cases[] = {
        {ZielArt::ServiceLevel, 150, false}, {ZielArt::ServiceLevel, 100, true},
        {ZielArt::ServiceLevel, -1, false},  {ZielArt::ServiceLevel, 0, true},
        {ZielArt::LostCalls, 100.5, false},  {ZielArt::Auslastung, 99.9, true},
        {ZielArt::P0, -0.1, false},          {ZielArt::P0, 0.5, true},
        {ZielArt::ASA, 0, true},             {ZielArt::ASA, -0.5, false},
        {ZielArt::ASA, 99999, true},         {ZielArt::TrunkLoad, 2.5, true},
        {ZielArt::TrunkLoad, -1, false},     {ZielArt::ServiceLevel, keine, false},
        {ZielArt::TrunkLoad, keine, false},  {std::nullopt, 80, std::nullopt},
        {std::nullopt, keine, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZielwertZulaessig(c.art, c.v), c.frei)
            << (c.art ? ZielArtText(*c.art) : "?") << " " << (c.v ? *c.v : -999);
}

TEST(Personalbedarf, WorkedTargets) {
    struct Case { ZielArt art; double ziel; std::int32_t N; const char* rueck; };
    // rueck is the text expected to be written back, or nullptr where the target is met. A service
    // level of 100 % and a P(0) of 0.5 % both stop at 12 TSRs, the same count that a search
    // without a kind runs to, and answer with 99,9 and 0,6. A target of 0 is met by zero TSRs.
    const Case cases[] = {
        {ZielArt::ServiceLevel, 80, 7, nullptr}, {ZielArt::ServiceLevel, 100, 12, "99,9"},
        {ZielArt::LostCalls, 5, 8, nullptr},     {ZielArt::Auslastung, 70, 6, nullptr},
        {ZielArt::TrunkLoad, 5, 6, nullptr},     {ZielArt::ASA, 20, 5, nullptr},
        {ZielArt::P0, 20, 8, nullptr},           {ZielArt::P0, 0.5, 12, "0,6"},
        {ZielArt::ServiceLevel, 0, 0, nullptr},
    };
    const auto gp = Beispiel();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << ZielArtText(c.art) << " " << c.ziel);
        const auto r = SuchePersonalbedarf(c.art, c.ziel, gp, kDeutsch);
        EXPECT_EQ(r.TSR, c.N);
        EXPECT_EQ(r.TSRText, std::to_string(c.N));
        EXPECT_EQ(r.writeBack.has_value(), c.rueck != nullptr);
        if (c.rueck && r.writeBack) {
            EXPECT_EQ(*r.writeBack, c.rueck);
        }
        // Every kind but lost calls offers an Erlang C comparison.
        EXPECT_EQ(r.vergleichMoeglich, c.art != ZielArt::LostCalls);
    }
}

// The trunk load of the search is that of the count: waiting callers, talking
// TSRs and only those who abandon after waiting (not those who hang up at
// once). A target equal to a count's trunk load, taken from the literal
// reference, is met by exactly that count.
TEST(Personalbedarf, TrunkLoadTargetEqualToACountsLoadStopsThere) {
    auto vieleSofort = Beispiel();
    vieleSofort.LostSofort = 0.4;
    struct Case { const char* name; Grundparameter gp; std::int32_t N; };
    const Case cases[] = {
        {"worked example", Beispiel(), 3},
        {"worked example", Beispiel(), 5},
        {"worked example", Beispiel(), 6},
        {"worked example", Beispiel(), 8},
        {"40 % hang up at once", vieleSofort, 4},
        {"40 % hang up at once", vieleSofort, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", N " << c.N);
        // The target is the reference's own trunk load at N, so the target is met with exact
        // equality at N and not one count earlier; a stop one count early or late would show here.
        const double ziel = literal::CalcPerfMetrics(c.N, c.gp).TKLD;
        const auto r = SuchePersonalbedarf(ZielArt::TrunkLoad, ziel, c.gp, kDeutsch);
        EXPECT_EQ(r.TSR, c.N);
        EXPECT_FALSE(r.writeBack);
    }
}

// A zero service-level target stops at zero TSRs, where occupancy is undefined and trunk load and
// ASA have no finite value.
TEST(Personalbedarf, ZeroTsrsTexts) {
    const auto r = SuchePersonalbedarf(ZielArt::ServiceLevel, 0, Beispiel(), kDeutsch);
    EXPECT_EQ(r.texte.SL, "0,0%");
    EXPECT_EQ(r.texte.OCC, "nicht def.");
    EXPECT_EQ(r.texte.TKLD, "unendlich");
    EXPECT_EQ(r.texte.ASA, "unendlich");
}

TEST(Personalbedarf, OccupancyLooksOneCountAhead) {
    const auto gp = Beispiel();
    // The search reports the count at which the next count's occupancy would fall to the target or
    // below, so it checks one count ahead.
    const auto r = SuchePersonalbedarf(ZielArt::Auslastung, 85, gp, kDeutsch);
    // The largest count whose occupancy is still above 85 %.
    EXPECT_GT(r.werte.OCC, 0.85);
    EXPECT_LE(CalcPerfMetrics(r.TSR + 1, gp).OCC, 0.85);
}

TEST(Personalbedarf, AsaTargetNeverMetWhenEveryWaitingCallerHangsUp) {
    auto gp = Beispiel();
    gp.LostSofort = 1;  // the time constant is 0, so is every ASA
    const auto r = SuchePersonalbedarf(ZielArt::ASA, 20, gp, kDeutsch);
    // The ASA target is never met, so the search stops at its bound, which is the smallest count
    // whose P(0) is below 1 %.
    EXPECT_LT(r.werte.P0, 0.01);
    EXPECT_GE(CalcPerfMetrics(r.TSR - 1, gp).P0, 0.01);
}

TEST(Personalbedarf, UnknownKindRunsToTheBound) {
    // Without a kind no target can stop the search, so it runs to the same bound as above, 12 TSRs
    // for the worked example, and writes nothing back.
    const auto r = SuchePersonalbedarf(std::nullopt, 80, Beispiel(), kDeutsch);
    EXPECT_EQ(r.TSR, 12);
    EXPECT_FALSE(r.writeBack);
}

TEST(Personalbedarf, ErlangCCounterpart) {
    struct Case { ZielArt art; double ziel; std::int32_t N; };
    const auto gp = Beispiel();
    for (const auto& c : {Case{ZielArt::ServiceLevel, 80, 8}, Case{ZielArt::Auslastung, 70, 7},
                          Case{ZielArt::TrunkLoad, 5, 7}, Case{ZielArt::ASA, 20, 8}, Case{ZielArt::P0, 20, 8}}) {
        SCOPED_TRACE(ZielArtText(c.art));
        const auto such = SuchePersonalbedarf(c.art, c.ziel, gp, kDeutsch);
        // The Erlang C search takes the first search's bounds and talk share, not the target
        // itself. On the worked example it needs as many TSRs or more: 8 against 7 for a service
        // level of 80 %, 8 against 5 for an ASA of 20 s, and the same 8 for P(0).
        const auto erl = SuchePersonalbedarfErlangC(such.grenzen, such.Talkanteil, gp, kDeutsch);
        EXPECT_EQ(erl.TSR, c.N);
    }
    const auto such = SuchePersonalbedarf(ZielArt::ServiceLevel, 80, gp, kDeutsch);
    const auto erl = SuchePersonalbedarfErlangC(such.grenzen, such.Talkanteil, gp, kDeutsch);
    EXPECT_EQ(erl.texte.SL, "88,0%");
    // Plain Erlang C has no abandonment, so its lost share shows 0,0%.
    EXPECT_EQ(erl.texte.LC, "0,0%");
}

}  // namespace
}  // namespace telidor::calc
