// The solver's way for large problems (the day-by-day first roster, its
// repair, the neighbourhoods on several threads, the bound of the people
// taken together) on a problem just above the size where it starts: every
// roster it returns keeps the rules by the independent checker, whether it
// runs out its time or is stopped.
#include <gtest/gtest.h>

#include <atomic>

#include "dienstplan/planung.h"
#include "tests/dienstplan/fall.h"
#include "tests/dienstplan/pruefer.h"

namespace telidor::dienstplan::test {
namespace {

// Eight weeks of twelve people on 30 types starting every 48 minutes, eight
// hours each: the rest time bans many pairs; part of the staff without the
// night skill, full and part time, a few days off.
Problem Gross() {
    Texte t;
    t.arten = "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\n";
    for (int s = 0; s < 30; ++s) {
        const int beginn = s * 48;
        t.arten += "T" + std::to_string(s) + ";" + Uhrzeit(beginn) + ";08:00;;" + (beginn >= 20 * 60 ? "Nacht" : "") + "\n";
    }
    t.personal = "Mitarbeiter;Max_Schichten;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden;Faehigkeiten\n";
    for (int i = 0; i < 12; ++i)
        t.personal += "P" + std::to_string(i) + ";T3=2;" + (i % 4 == 3 ? "80:00;168:00;4" : "160:00;312:00;5") + ";2;2;5;" +
                      (i % 3 ? "Nacht" : "") + "\n";
    const int beginn = *LiesDatum("2027-01-04");
    for (int d = 0; d < 56; ++d)
        for (int s = 0; s < 30; s += 3) t.bedarf += DatumText(beginn + d) + ";T" + std::to_string(s) + ";1;100;10\n";
    for (int i = 0; i < 12; ++i) t.wuensche += "P" + std::to_string(i) + ";" + DatumText(beginn + 3 * i) + ";;frei;\n";
    return Baue(t);
}

void Geprueft(const Problem& p, const Dienstplan& d) {
    ASSERT_FALSE(d.zuteilung.empty()) << d.grund;
    const Befund b = Pruefe(p, d.zuteilung);
    EXPECT_TRUE(b.fehler.empty()) << b.fehler.front();
    EXPECT_EQ(b.zielwert, d.zielwert);
    EXPECT_LE(d.zielwert, d.startwert);
    EXPECT_LE(d.schranke, d.zielwert);
}

TEST(DienstplanGross, ParallelHaeltDieRegeln) {
    const Problem p = Gross();
    Einstellungen e;
    e.zeitlimit = 6;
    e.threads = 2;
    const Dienstplan d = Plane(p, e);
    Geprueft(p, d);
}

// Stopped at the first report: the best roster so far comes back, with
// its gap.
TEST(DienstplanGross, AbbruchGibtDenBestenBisher) {
    const Problem p = Gross();
    std::atomic<bool> halt{false};
    Einstellungen e;
    e.zeitlimit = 600;
    e.threads = 2;
    e.abbrechen = &halt;
    e.fortschritt = [&](long long, long long) { halt = true; };
    const Dienstplan d = Plane(p, e);
    Geprueft(p, d);
    EXPECT_NE(d.status, Status::unloesbar);
}

}  // namespace
}  // namespace telidor::dienstplan::test
