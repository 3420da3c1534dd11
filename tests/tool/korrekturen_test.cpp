// The service level with a long acceptable wait, and the Erlang C staffing
// that stops at 1 % waiting, as the command line reports them.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/tagesplanung.h"
#include "plan/plan_csv.h"
#include "tests/tool/lauf.h"

namespace telidor::tool {
namespace {

using test::Json;
using test::Starte;

// 3599 calls an hour of 10 s each (9.997 Erlangs) on 10 TSRs: a mean wait of
// about an hour, and a time constant of 10 s.
std::vector<std::string> LangeWartezeit(const char* slo, std::vector<std::string> befehl) {
    std::vector<std::string> a = {"--json", "--anzahl", "3599", "--intervall", "Stunde", "--talktime", "10",
                                  "--wrapup", "0", "--slo", slo, "--ata", "60", "--sofortaufleger", "0", "--retry", "0"};
    a.insert(a.begin() + 1, befehl.begin(), befehl.end());
    return a;
}

// At 100 time constants and more the waiting term still counts: a queue with
// an hour's mean wait does not answer every caller within 1000 s.
TEST(Korrekturen, ServiceLevelWithAnAcceptableWaitOfManyTimeConstants) {
    const struct {
        const char* slo;
        double sl;        // the exact service level of 10 TSRs
        double toleranz;  // relative; 0: bit for bit
    } faelle[] = {
        // SLO ÷ T = 100; N − A in doubles leaves about 1e-13 of the exact value.
        {"1000", 0.2433048079639315, 1e-12},
        {"999", 0.24309458565887498, 0},  // below: as before, bit for bit
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.slo);
        const auto r = Starte(LangeWartezeit(f.slo, {"erlang", "--tsr", "10"}));
        ASSERT_EQ(r.code, 0) << r.err;
        const auto j = Json(r.out);
        EXPECT_GT(j["ASA"].toDouble(), 3596);
        if (f.toleranz == 0)
            EXPECT_EQ(j["SL"].toDouble(), f.sl);
        else
            EXPECT_NEAR(j["SL"].toDouble(), f.sl, f.sl * f.toleranz);
    }
    // The staffing search no longer takes 10 TSRs for enough.
    const auto r = Starte(LangeWartezeit("1000", {"staff", "--ziel", "Service Level", "--wert", "80", "--erlang"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json(r.out)["TSR"].toInt(), 11);
}

// 45 calls in a quarter hour, 264 s each, 99.5 % within 15 s.
std::vector<std::string> Viertelstunde(std::vector<std::string> befehl, const char* wert = "99,5") {
    std::vector<std::string> a = {"--locale", "de_DE", "staff", "--ziel", "Service Level", "--wert", wert,
                                  "--anzahl", "45", "--intervall", "15 Min.", "--talktime", "264", "--wrapup", "0",
                                  "--slo", "15", "--ata", "60", "--sofortaufleger", "0", "--retry", "0"};
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

TEST(Korrekturen, ErlangCStaffingTellsWhenItsCountMissesTheTarget) {
    auto r = Starte(Viertelstunde({"--erlang"}));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Anzahl TSRs: 23\nService Level: 99,4%\n"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\nZielvorgabe für Service Level: 99,4\n")) << r.out;
    r = Starte(Viertelstunde({"--erlang", "--json"}));
    const auto j = Json(r.out);
    EXPECT_EQ(j["TSR"].toInt(), 23);
    EXPECT_EQ(j["writeBack"].toString(), "99,4");
    // A target met: no line, and null.
    r = Starte(Viertelstunde({"--erlang", "--json"}, "95"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Json(r.out).contains("writeBack"));
    EXPECT_TRUE(Json(r.out)["writeBack"].isNull());
    r = Starte(Viertelstunde({"--erlang"}, "95"));
    EXPECT_EQ(r.out.find("Zielvorgabe"), std::string::npos) << r.out;
}

// The day plan's Erlang C count meets the target; where no count does, its
// cell is empty rather than a count that would not do.
TEST(Korrekturen, PlanColumnGivesTheSmallestErlangCCountThatMeetsTheTarget) {
    Grundparameter gp;
    gp.Anzahl = 45;
    gp.Laenge = 15;
    gp.Talktime = 264;
    gp.AHT = 264;
    gp.SLO = 15;
    gp.ATA = 60;
    const calc::ZahlFormat f{",", ".", "-"};
    calc::PlanVorgabe v;
    v.ziel = ZielArt::ServiceLevel;
    v.zielwert = 99.5;
    plan::PlanZeile z{2, "Mo 08:00", gp, calc::PlaneIntervall(gp, v, f)};
    EXPECT_EQ(plan::PlanCsv(';', v, f).Felder(z).at(3), "24");
    v.ziel = ZielArt::TrunkLoad;  // below the 13.2 talking TSRs: no count meets it
    v.zielwert = 13;
    z.ergebnis = calc::PlaneIntervall(gp, v, f);
    EXPECT_EQ(plan::PlanCsv(';', v, f).Felder(z).at(3), "");
}

}  // namespace
}  // namespace telidor::tool
