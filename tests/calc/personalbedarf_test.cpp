#include <gtest/gtest.h>

#include "beispiel.h"
#include "calc/personalbedarf.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

TEST(Personalbedarf, KindTexts) {
    for (auto art : {ZielArt::ServiceLevel, ZielArt::LostCalls, ZielArt::Auslastung, ZielArt::TrunkLoad,
                     ZielArt::ASA, ZielArt::P0})
        EXPECT_EQ(ZielArtAusText(ZielArtText(art)), art);
    EXPECT_EQ(ZielArtText(ZielArt::P0), "P(0)");
    EXPECT_FALSE(ZielArtAusText("Servicelevel"));
}

TEST(Personalbedarf, WorkedTargets) {
    struct Case { ZielArt art; double ziel; std::int32_t N; const char* rueck; };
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
        EXPECT_EQ(r.vergleichMoeglich, c.art != ZielArt::LostCalls);
    }
}

TEST(Personalbedarf, ZeroTsrsTexts) {
    const auto r = SuchePersonalbedarf(ZielArt::ServiceLevel, 0, Beispiel(), kDeutsch);
    EXPECT_EQ(r.texte.SL, "0,0%");
    EXPECT_EQ(r.texte.OCC, "nicht def.");
    EXPECT_EQ(r.texte.TKLD, "unendlich");
    EXPECT_EQ(r.texte.ASA, "unendlich");
}

TEST(Personalbedarf, OccupancyLooksOneCountAhead) {
    const auto gp = Beispiel();
    const auto r = SuchePersonalbedarf(ZielArt::Auslastung, 85, gp, kDeutsch);
    // The largest count whose occupancy is still above 85 %.
    EXPECT_GT(r.werte.OCC, 0.85);
    EXPECT_LE(CalcPerfMetrics(r.TSR + 1, gp).OCC, 0.85);
}

TEST(Personalbedarf, AsaTargetNeverMetWhenEveryWaitingCallerHangsUp) {
    auto gp = Beispiel();
    gp.LostSofort = 1;  // the time constant is 0, so is every ASA
    const auto r = SuchePersonalbedarf(ZielArt::ASA, 20, gp, kDeutsch);
    EXPECT_LT(r.werte.P0, 0.01);
    EXPECT_GE(CalcPerfMetrics(r.TSR - 1, gp).P0, 0.01);
}

TEST(Personalbedarf, UnknownKindRunsToTheBound) {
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
        const auto erl = SuchePersonalbedarfErlangC(such.grenzen, such.Talkanteil, gp, kDeutsch);
        EXPECT_EQ(erl.TSR, c.N);
    }
    const auto such = SuchePersonalbedarf(ZielArt::ServiceLevel, 80, gp, kDeutsch);
    const auto erl = SuchePersonalbedarfErlangC(such.grenzen, such.Talkanteil, gp, kDeutsch);
    EXPECT_EQ(erl.texte.SL, "88,0%");
    EXPECT_EQ(erl.texte.LC, "0,0%");
}

}  // namespace
}  // namespace telidor::calc
