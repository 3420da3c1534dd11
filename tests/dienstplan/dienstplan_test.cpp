// The roster solver against hand-counted cases for every rule and its edges,
// against exhaustive search on random small problems, and its refusal of bad
// input. Every roster it returns goes through the independent checker.
#include <gtest/gtest.h>

#include <random>

#include <cmath>

#include "dienstplan/modell.h"
#include "dienstplan/planung.h"
#include "dienstplan/start.h"
#include "tests/dienstplan/erschoepfend.h"
#include "tests/dienstplan/fall.h"
#include "tests/dienstplan/pruefer.h"

namespace telidor::dienstplan::test {
namespace {

// Plans with a single thread and re-checks every roster it gets with the independent Pruefe: no
// rule broken, the same objective counted separately, and the reported bound not above it. An
// empty zuteilung skips the check. The message b.fehler.front() is only built when the expectation
// fails, so it is read only when fehler has an entry.
Dienstplan Loese(const Problem& p, double zeitlimit = 20) {
    Einstellungen e;
    e.zeitlimit = zeitlimit;
    e.threads = 1;
    Dienstplan d = Plane(p, e);
    if (!d.zuteilung.empty()) {
        const Befund b = Pruefe(p, d.zuteilung);
        EXPECT_TRUE(b.fehler.empty()) << b.fehler.front();
        EXPECT_EQ(b.zielwert, d.zielwert);
        EXPECT_LE(d.schranke, d.zielwert);
    }
    return d;
}

// One hand-counted case: the input texts, the objective counted by hand, and for unsolvable cases
// a piece of the reason the solver must give.
struct Fall {
    const char* name;
    Texte texte;
    long long zielwert;       // -1: no roster keeps the rules
    const char* grund = "";   // then a part of the reason
};

// Shift tables shared by the cases. kSpaetFrueh's late shift ends 22:00 and its early shift starts
// 06:00, 8 hours apart across midnight. kNachtFrueh's night ends exactly at 06:00 the next
// morning.
const std::string kNurF = "Schicht;Beginn;Dauer\nF;06:00;08:00\n";
const std::string kSpaetFrueh = "Schicht;Beginn;Dauer\nS;14:00;08:00\nF;06:00;08:00\n";
const std::string kNachtFrueh = "Schicht;Beginn;Dauer\nN;22:00;08:00\nF;06:00;08:00\n";

// Fills only the three tables every case needs; the other inputs keep the values Texte starts with
// unless Mit changes them.
Texte T(std::string arten, std::string personal, std::string bedarf) {
    Texte t;
    t.arten = std::move(arten);
    t.personal = std::move(personal);
    t.bedarf = std::move(bedarf);
    return t;
}

// Takes the Texte by value, lets the lambda change the copy and returns it, so a case can set one
// more field inside the array's initializer.
template <typename F>
Texte Mit(Texte t, F aendern) {
    aendern(t);
    return t;
}

// Four days from Monday 2027-01-04: F needed on `tag`, every other F costs 1 over.
std::string EinTag(const std::string& tag) {
    std::string s;
    // The chosen day needs one head, with under-weight 10; the other days need none, with
    // over-weight 1. Each extra day worked costs 1, and leaving the chosen day uncovered costs 10.
    for (const char* d : {"2027-01-04", "2027-01-05", "2027-01-06", "2027-01-07"})
        s += std::string(d) + ";F;" + (tag == d ? "1;10;1\n" : "0;10;1\n");
    return s;
}

// Worked counts. FreiGegenAn: staying off costs the short head 10 plus the missed wish 7, so 17,
// below the 99 of working. MinZeitKostetUeberdeckung: 16:00 needs both 8-hour shifts, and the
// second day's shift is 3 over. MinFolgetageInDerMitte: working 04 and 05 is a run touching the
// start and costs 1 over. MinFolgefreiAmAnfang: the single day off between 04 and 06 is avoided by
// working 05 at over-weight 0. MaxWochenenden: the 9th and the 17th lie in different weekends, so
// one stays uncovered at 10.
const Fall kFaelle[] = {
    // Rest: the late shift ends 22:00, the early one starts 06:00: 8 hours.
    {"RuhezeitUeberMitternacht", T(kSpaetFrueh, "Mitarbeiter\nA\n", "2027-01-04;S;1;10;0\n2027-01-05;F;1;10;0\n"), 10},
    {"OhneRuhezeit", Mit(T(kSpaetFrueh, "Mitarbeiter\nA\n", "2027-01-04;S;1;10;0\n2027-01-05;F;1;10;0\n"),
                         [](Texte& t) { t.ruhezeit = 0; }), 0},
    // The night ends at 06:00 the next day, when the early shift starts.
    {"NachtBisMorgenOhneRuhezeit", Mit(T(kNachtFrueh, "Mitarbeiter\nA\n", "2027-01-04;N;1;10;0\n2027-01-05;F;1;10;0\n"),
                                       [](Texte& t) { t.ruhezeit = 0; }), 0},
    {"NachtBisMorgenEineMinute", Mit(T(kNachtFrueh, "Mitarbeiter\nA\n", "2027-01-04;N;1;10;0\n2027-01-05;F;1;10;0\n"),
                                     [](Texte& t) { t.ruhezeit = 1; }), 10},
    {"NichtDanach", Mit(T("Schicht;Beginn;Dauer;Nicht_danach\nS;14:00;08:00;F\nF;06:00;08:00;\n", "Mitarbeiter\nA\n",
                          "2027-01-04;S;1;10;0\n2027-01-05;F;1;10;0\n"),
                        [](Texte& t) { t.ruhezeit = 0; }), 10},
    {"OhneFaehigkeit", T("Schicht;Beginn;Dauer;Faehigkeit\nN;22:00;08:00;Nacht\n", "Mitarbeiter;Faehigkeiten\nA;Telefon\n",
                         "2027-01-04;N;1;10;0\n"), 10},
    {"MitFaehigkeit", T("Schicht;Beginn;Dauer;Faehigkeit\nN;22:00;08:00;Nacht\n", "Mitarbeiter;Faehigkeiten\nA;Telefon|Nacht\n",
                        "2027-01-04;N;1;10;0\n"), 0},
    // A wish for a shift on a fixed day off is no contradiction: it costs its weight.
    {"FreiGegenAn", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-05;F;1;10;0\n"),
                        [](Texte& t) { t.wuensche = "A;2027-01-05;;frei;99\nA;2027-01-05;F;an;7\n"; }), 17},
    {"WunschAus", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-04;F;1;10;0\n"),
                      [](Texte& t) { t.wuensche = "A;2027-01-04;F;aus;5\n"; }), 5},
    {"WunschAnIrgendeineSchicht", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-04;F;0;10;1\n"),
                                      [](Texte& t) { t.wuensche = "A;2027-01-04;;an;4\n"; }), 1},
    {"MaxSchichten", T(kNurF, "Mitarbeiter;Max_Schichten\nA;F=1\n", "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n"), 10},
    {"MaxSchichtenNull", T(kSpaetFrueh, "Mitarbeiter;Max_Schichten\nA;F=0|S=3\n", "2027-01-04;F;1;10;0\n"), 10},
    {"MaxZeit", T(kNurF, "Mitarbeiter;Max_Zeit\nA;08:00\n", "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n"), 10},
    {"MinZeitKostetUeberdeckung", T(kNurF, "Mitarbeiter;Min_Zeit\nA;16:00\n", "2027-01-04;F;1;10;3\n2027-01-05;F;0;10;3\n"), 3},
    // A shift type without a cover row that day costs nothing.
    {"OhneBedarfszeile", T(kSpaetFrueh, "Mitarbeiter;Min_Zeit\nA;16:00\n", "2027-01-04;F;1;10;3\n2027-01-05;F;0;10;3\n"), 0},
    // Runs that touch an end of the horizon may be short; inside they may not.
    {"MinFolgetageAmEnde", T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-07")), 0},
    {"MinFolgetageAmAnfang", T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-04")), 0},
    {"MinFolgetageInDerMitte", T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-05")), 1},
    {"MinFolgetageAmAnfangMitVorher", Mit(T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-04")),
                                          [](Texte& t) { t.vorher = "Mitarbeiter;2027-01-02;2027-01-03\nA;F;\n"; }), 2},
    // The run before the horizon goes on: one day of three was worked.
    {"MinFolgetageLaufVonVorher", Mit(T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-07")),
                                      [](Texte& t) { t.vorher = "Mitarbeiter;2027-01-02;2027-01-03\nA;;F\n"; }), 2},
    {"MinFolgefreiAmAnfang", T(kNurF, "Mitarbeiter;Min_Folgefrei\nA;2\n", "2027-01-04;F;1;10;0\n2027-01-05;F;0;10;0\n2027-01-06;F;1;10;0\n"), 0},
    // A single day off between work: the day is worked, one head over.
    {"MinFolgefreiInDerMitte", T(kNurF, "Mitarbeiter;Min_Folgefrei\nA;2\n",
                                 "2027-01-04;F;1;10;0\n2027-01-05;F;0;10;1\n2027-01-06;F;1;10;0\n2027-01-07;F;1;10;0\n"), 1},
    {"MinFolgefreiMitVorher", Mit(T(kNurF, "Mitarbeiter;Min_Folgefrei\nA;2\n", "2027-01-04;F;1;10;0\n"),
                                  [](Texte& t) { t.vorher = "Mitarbeiter;2027-01-02;2027-01-03\nA;F;\n"; }), 10},
    {"MaxFolgetage", T(kNurF, "Mitarbeiter;Max_Folgetage\nA;2\n", "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n2027-01-06;F;1;10;0\n"), 10},
    {"MaxFolgetageOhneVorher", T(kNurF, "Mitarbeiter;Max_Folgetage\nA;3\n", "2027-01-04;F;1;10;0\n"), 0},
    {"MaxFolgetageMitVorher", Mit(T(kNurF, "Mitarbeiter;Max_Folgetage\nA;3\n", "2027-01-04;F;1;10;0\n"),
                                  [](Texte& t) { t.vorher = "Mitarbeiter;2027-01-01;2027-01-02;2027-01-03\nA;F;F;F\n"; }), 10},
    // Weekends: the horizon from Sunday 2027-01-10 to Saturday 2027-01-16.
    {"WochenendeAmAnfangOhneVorher", Mit(T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;1\n", "2027-01-10;F;0;10;0\n2027-01-16;F;1;10;0\n"),
                                         [](Texte& t) { t.beginn = "2027-01-10"; }), 0},
    {"WochenendeAmAnfangMitVorher", Mit(T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;1\n", "2027-01-10;F;0;10;0\n2027-01-16;F;1;10;0\n"),
                                        [](Texte& t) {
                                            // Sunday 2027-01-10 opens the horizon and the Saturday
                                            // before was worked, so one weekend is already used.
                                            // Working Saturday 2027-01-16 would be a second
                                            // weekend over Max_Wochenenden 1, so the 16th stays
                                            // short at 10.
                                            t.beginn = "2027-01-10";
                                            t.vorher = "Mitarbeiter;2027-01-09\nA;F\n";
                                        }), 10},
    {"WochenendeAmEnde", T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;0\n", "2027-01-09;F;1;10;0\n"), 10},
    {"MaxWochenenden", T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;1\n", "2027-01-09;F;1;10;0\n2027-01-17;F;1;10;0\n"), 10},
    {"ZweiTageEinWochenende", T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;1\n", "2027-01-09;F;1;10;0\n2027-01-10;F;1;10;0\n"), 0},
    // Pins hold against the cost: a shift nobody needs, a day off when one is short.
    {"FestgelegteSchicht", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-04;F;0;10;3\n"),
                               [](Texte& t) { t.fest = "A;2027-01-04;F\n"; }), 3},
    {"FestgelegtFrei", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-04;F;1;10;3\n"),
                           [](Texte& t) { t.fest = "A;2027-01-04;\n"; }), 10},
    // A roster to stay close to: B works the shift in it; A wishes it (5).
    // Moving it costs two changes of weight 1 or 3 each.
    {"VorlageGegenWunsch", Mit(T(kNurF, "Mitarbeiter\nA\nB\n", "2027-01-04;F;1;10;3\n"),
                               [](Texte& t) {
                                   // Keeping the vorlage leaves A's wish of 5 unmet. Giving the
                                   // shift to A changes two cells, B's and A's, at weight 1 each,
                                   // so the cost is 2.
                                   t.wuensche = "A;2027-01-04;F;an;5\n";
                                   t.vorlage = "Mitarbeiter;2027-01-04\nA;\nB;F\n";
                               }), 2},
    {"VorlageSchwererAlsWunsch", Mit(T(kNurF, "Mitarbeiter\nA\nB\n", "2027-01-04;F;1;10;3\n"),
                                     [](Texte& t) {
                                         t.wuensche = "A;2027-01-04;F;an;5\n";
                                         t.vorlage = "Mitarbeiter;2027-01-04\nA;\nB;F\n";
                                         // At weight 3 the two changes cost 6, more than the
                                         // wish's 5, so the vorlage stays and the count is 5.
                                         t.aenderungsgewicht = 3;
                                     }), 5},
    // What no roster can keep, told before searching.
    {"FestlegungAmFreienTag", Mit(T(kNurF, "Mitarbeiter\nA\n", "2027-01-04;F;1;10;0\n"),
                                  [](Texte& t) {
                                      // Unlike the weighted frei wish in FreiGegenAn, this one has
                                      // no weight, and against the pin it leaves no roster.
                                      t.wuensche = "A;2027-01-04;;frei;\n";
                                      t.fest = "A;2027-01-04;F\n";
                                  }), -1, "Festlegung in Zeile 2"},
    {"FestlegungenGegenRuhezeit", Mit(T(kSpaetFrueh, "Mitarbeiter\nA\n", "2027-01-04;S;1;10;0\n2027-01-05;F;1;10;0\n"),
                                      [](Texte& t) { t.fest = "A;2027-01-05;F\nA;2027-01-04;S\n"; }), -1,
     "Festlegung in Zeile 3"},
    {"MinZeitUnerreichbar", T(kNurF, "Mitarbeiter;Min_Zeit\nA;24:00\n", "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n"), -1, "Min_Zeit 24:00"},
    {"MinZeitUnerreichbarWegenFrei", Mit(T(kNurF, "Mitarbeiter;Min_Zeit\nA;16:00\n", "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n"),
                                         [](Texte& t) { t.wuensche = "A;2027-01-05;;frei;\n"; }), -1, "Min_Zeit 16:00"},
    {"MinFolgetageGegenFrei", Mit(T(kNurF, "Mitarbeiter;Min_Folgetage\nA;3\n", EinTag("2027-01-07")),
                                  [](Texte& t) {
                                      // The run begun on 2027-01-03 needs 04 and 05 to reach three
                                      // days, but 05 is an unweighted day off.
                                      t.vorher = "Mitarbeiter;2027-01-02;2027-01-03\nA;;F\n";
                                      t.wuensche = "A;2027-01-05;;frei;\n";
                                  }), -1, "Min_Folgetage 3"},
    {"MaxWochenendenNullNachSamstag", Mit(T(kNurF, "Mitarbeiter;Max_Wochenenden\nA;0\n", "2027-01-10;F;0;10;0\n"),
                                          [](Texte& t) {
                                              // The Saturday before was worked, so the weekend
                                              // that reaches into Sunday 2027-01-10 already counts
                                              // as one, above Max_Wochenenden 0, whatever the
                                              // horizon holds.
                                              t.beginn = "2027-01-10";
                                              t.vorher = "Mitarbeiter;2027-01-09\nA;F\n";
                                          }), -1, "Max_Wochenenden 0"},
    // Min_Zeit and Min_Folgefrei together leave nothing: found by the person's own program.
    {"RegelnGegeneinander", T(kNurF, "Mitarbeiter;Min_Zeit;Max_Folgetage\nA;24:00;1\n",
                              "2027-01-04;F;1;10;0\n2027-01-05;F;1;10;0\n2027-01-06;F;1;10;0\n2027-01-07;F;1;10;0\n"), -1, "Min_Zeit"},
};

class Regeln : public testing::TestWithParam<Fall> {};

// The solver and the exhaustive search must both reach the hand count. For a -1 case the solver
// must report unloesbar with the given text in its reason, and the search must find no roster at
// all.
TEST_P(Regeln, ZielwertWieGezaehltUndWieErschoepfend) {
    const Fall& f = GetParam();
    const Problem p = Baue(f.texte);
    const Dienstplan d = Loese(p);
    const auto erschoepfend = Erschoepfend(p);
    if (f.zielwert < 0) {
        EXPECT_EQ(d.status, Status::unloesbar);
        EXPECT_NE(d.grund.find(f.grund), std::string::npos) << d.grund;
        EXPECT_FALSE(erschoepfend.has_value());
        return;
    }
    // ASSERT, so a non-optimal status stops the test before the objectives are compared.
    ASSERT_EQ(d.status, Status::optimal) << d.grund;
    EXPECT_EQ(d.zielwert, f.zielwert);
    EXPECT_EQ(erschoepfend, f.zielwert);
}

// Each case is named by its Fall's name, so those names must be unique and valid as test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Dienstplan, Regeln, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Random problems of three people, a few days and one or two types, with
// every rule drawn at random, against every roster there is.
Problem Zufall(unsigned saat) {
    // The generator is seeded with the seed alone, so every test that calls Zufall with the same
    // seed gets the same problem.
    std::mt19937 z(saat);
    const auto zahl = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(z); };
    // One type over 7 days or two types over 4 days keeps the search small. Three people have
    // (1+1)^(3·7) = 2,097,152 rosters with one type, and (2+1)^(3·4) = 531,441 with two.
    const int S = zahl(1, 2), T = S == 1 ? 7 : 4;
    Texte t;
    // The start is drawn from 2027-01-04 (a Monday) to 2027-01-09, so weekends fall at different
    // places in the horizon.
    t.beginn = "2027-01-0" + std::to_string(zahl(4, 9));
    t.arten = "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\n";
    const char* namen[] = {"F", "S"};
    // Starts fall between 06:00 and 22:00 and durations between 04:30 and 09:30. With two types,
    // each forbids the other after it with chance 1/3. Skill K is required with chance 1/4.
    for (int s = 0; s < S; ++s)
        t.arten += std::string(namen[s]) + ";" + std::to_string(10 + zahl(-4, 12)) + ":00;0" + std::to_string(zahl(4, 9)) +
                   ":30;" + (S == 2 && zahl(0, 2) == 0 ? namen[1 - s] : "") + ";" + (zahl(0, 3) == 0 ? "K" : "") + "\n";
    t.personal = "Mitarbeiter;Max_Schichten;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden;Faehigkeiten\n";
    // Gives an empty cell with chance 2/3, and otherwise a number from 0 to n.
    const auto oft = [&](int n) { return zahl(0, 2) == 0 ? std::to_string(zahl(0, n)) : std::string(); };
    for (const char* p : {"A", "B", "C"}) {
        // Min_Folgetage above Max_Folgetage is refused as input: drawn apart.
        const std::string maxFolge = oft(4);
        const std::string minFolge = maxFolge.empty() ? oft(3) : std::to_string(zahl(0, std::stoi(maxFolge)));
        // Min_Zeit is drawn from 10:00 to 19:00 and Max_Zeit from 20:00 to 29:00. When both are
        // drawn, the maximum never falls below the minimum, which the readers refuse.
        t.personal += std::string(p) + ";" + (zahl(0, 3) == 0 ? "F=" + std::to_string(zahl(0, 3)) : "") + ";" +
                      (zahl(0, 3) == 0 ? "1" + std::to_string(zahl(0, 9)) + ":00" : "") + ";" +
                      (zahl(0, 3) == 0 ? "2" + std::to_string(zahl(0, 9)) + ":00" : "") + ";" + maxFolge + ";" + minFolge + ";" +
                      oft(3) + ";" + oft(1) + ";" + (zahl(0, 1) ? "K" : "") + "\n";
    }
    const int beginn = *LiesDatum(t.beginn);
    // Each day and type gets a cover row with chance 4/5: need 0 to 2, under-weight 0 to 20,
    // over-weight 0 to 5.
    for (int d = 0; d < T; ++d)
        for (int s = 0; s < S; ++s)
            if (zahl(0, 4) > 0)
                t.bedarf += DatumText(beginn + d) + ";" + namen[s] + ";" + std::to_string(zahl(0, 2)) + ";" +
                            std::to_string(zahl(0, 20)) + ";" + std::to_string(zahl(0, 5)) + "\n";
    t.tage = T;
    // Zero to four wishes. Art 0 is frei with no shift. An and aus name a shift two times in three
    // and leave it empty otherwise, which means any shift.
    for (int w = zahl(0, 4); w > 0; --w) {
        const int art = zahl(0, 2);
        t.wuensche += std::string(1, static_cast<char>('A' + zahl(0, 2))) + ";" + DatumText(beginn + zahl(0, T - 1)) + ";" +
                      (art == 0 || zahl(0, 2) == 0 ? "" : namen[zahl(0, S - 1)]) + ";" + (art == 0 ? "frei" : art == 1 ? "an" : "aus") +
                      ";" + std::to_string(zahl(0, 9)) + "\n";
    }
    // Half of the problems carry the three days before the start, and each of their cells holds a
    // random type with chance 1/2.
    if (zahl(0, 1)) {
        t.vorher = "Mitarbeiter;" + DatumText(beginn - 3) + ";" + DatumText(beginn - 2) + ";" + DatumText(beginn - 1) + "\n";
        for (const char* p : {"A", "B", "C"}) {
            t.vorher += p;
            for (int i = 0; i < 3; ++i) t.vorher += std::string(";") + (zahl(0, 1) ? namen[zahl(0, S - 1)] : "");
            t.vorher += "\n";
        }
    }
    // A rest of 11 hours or none.
    t.ruhezeit = zahl(0, 1) ? 11 * 60 : 0;
    return Baue(t);
}

// The problem as text, for a failure's message.
std::string Beschreibung(const Problem& p) {
    // Prints the problem as it was built, with wishes by person and shift index and art as a
    // number, so a failing seed can be read back by hand.
    std::string s = "\nBeginn " + DatumText(p.beginn) + ", " + std::to_string(p.tage) + " Tage, Ruhezeit " + Uhrzeit(p.ruhezeit) + "\n";
    for (const auto& a : p.arten) {
        s += a.name + " " + Uhrzeit(a.beginn) + " " + Uhrzeit(a.dauer) + " " + a.faehigkeit + " nicht danach:";
        for (const int t : a.nichtDanach) s += " " + p.arten[static_cast<std::size_t>(t)].name;
        s += "\n";
    }
    for (std::size_t q = 0; q < p.personal.size(); ++q) {
        const Person& m = p.personal[q];
        s += m.name + ": max";
        for (const int n : m.maxSchichten) s += " " + std::to_string(n);
        s += " zeit " + Uhrzeit(m.minZeit) + "-" + (m.maxZeit ? Uhrzeit(*m.maxZeit) : "") + " folge " +
             (m.maxFolgetage ? std::to_string(*m.maxFolgetage) : "") + " min " + std::to_string(m.minFolgetage) + " frei " +
             std::to_string(m.minFolgefrei) + " we " + (m.maxWochenenden ? std::to_string(*m.maxWochenenden) : "") + " vorher";
        if (p.vorher)
            for (const int v : p.vorher->schichten[q]) s += " " + std::to_string(v);
        s += "\n";
    }
    for (const auto& w : p.wuensche)
        s += "Wunsch " + std::to_string(w.person) + " " + DatumText(w.tag) + " " + std::to_string(w.schicht) + " " +
             std::to_string(static_cast<int>(w.art)) + " " + std::to_string(w.gewicht) + "\n";
    return s;
}

TEST(Dienstplan, ZufaelligeProblemeWieErschoepfend) {
    int unloesbar = 0;
    // 40 seeds. For seeds the search finds unsolvable, only the solver's status is compared.
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE("Saat " + std::to_string(saat));
        const Problem p = Zufall(saat);
        const auto erwartet = Erschoepfend(p);
        const Dienstplan d = Loese(p);
        if (!erwartet) {
            ++unloesbar;
            EXPECT_EQ(d.status, Status::unloesbar);
            continue;
        }
        ASSERT_EQ(d.status, Status::optimal) << d.grund << Beschreibung(p);
        EXPECT_EQ(d.zielwert, *erwartet) << Beschreibung(p);
    }
    // The draw is to give both kinds.
    EXPECT_GT(unloesbar, 0);
    // Between 1 and 19 of the 40 seeds must be unsolvable, so both branches of the comparison are
    // exercised.
    EXPECT_LT(unloesbar, 20);
}

// The library's own check of a person's days (used by the first roster of
// large problems and its repair) against the independent checker, on every
// row of days of every person of the random problems.
TEST(Dienstplan, RegelbruchWieDerPruefer) {
    // For every seed and person, every possible row of days goes to both Regelbruch and
    // PruefePerson, which must agree on whether a rule is broken.
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE("Saat " + std::to_string(saat));
        const Problem p = Zufall(saat);
        const Regelwerk r(p);
        const int S = r.arten();
        // -1 is a day off; the row starts with every day off.
        std::vector<int> reihe(static_cast<std::size_t>(r.tage()), -1);
        for (int q = 0; q < r.personen(); ++q)
            for (;;) {
                EXPECT_EQ(Regelbruch(r, q, reihe).has_value(), !PruefePerson(p, q, reihe).empty()) << q << Beschreibung(p);
                std::size_t i = 0;  // the next row, counting in base S + 1
                while (i < reihe.size() && reihe[i] == S - 1) reihe[i++] = -1;
                if (i == reihe.size()) break;
                ++reihe[i];
            }
    }
}

// The bound of large problems, the LP of the people taken together by their
// rules, lies at or below the optimum, and is solvable whenever a roster is.
TEST(Dienstplan, GruppenschrankeUnterDemOptimum) {
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE("Saat " + std::to_string(saat));
        const Problem p = Zufall(saat);
        const auto erwartet = Erschoepfend(p);
        // Only solvable seeds have an optimum to compare against.
        if (!erwartet) continue;
        const Regelwerk r(p);
        // A roster with -1 in every cell for every person and day.
        const Zuteilung frei(p.personal.size(), std::vector<int>(static_cast<std::size_t>(p.tage), -1));
        Modell m(r, Modell::Gruppen(r), frei);
        // The LP must be solved to optimality whenever a roster exists.
        m.lp().initialSolve();
        ASSERT_TRUE(m.lp().isProvenOptimal()) << Beschreibung(p);
        // The objective is integral, so the LP value plus the constant may be rounded up. The 1e-6
        // keeps rounding noise such as 12.0000003 at 12 rather than 13.
        EXPECT_LE(std::ceil(m.lp().getObjValue() + m.konstante() - 1e-6), static_cast<double>(*erwartet)) << Beschreibung(p);
    }
}

// A larger problem through the neighbourhood search: every roster keeps the
// rules, and the first roster is never beaten by a dearer one.
TEST(Dienstplan, NachbarschaftenHaltenDieRegeln) {
    Texte t;
    // A row's Nicht_danach lists the types that may not follow it: nothing may be F after S, and
    // nothing may be F or S after N.
    t.arten = "Schicht;Beginn;Dauer;Nicht_danach\nF;06:00;08:00;\nS;14:00;08:00;F\nN;22:00;08:00;F|S\n";
    t.personal = "Mitarbeiter;Max_Schichten;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden\n";
    for (int i = 0; i < 12; ++i)
        t.personal += "P" + std::to_string(i) + ";N=" + std::to_string(i % 4) + ";80:00;120:00;5;2;2;2\n";
    const int beginn = *LiesDatum("2027-01-04");
    for (int d = 0; d < 21; ++d)
        for (const char* s : {"F", "S", "N"}) t.bedarf += DatumText(beginn + d) + ";" + s + ";" + std::to_string(1 + d % 3) + ";50;5\n";
    const Problem p = Baue(t);
    // Six seconds. Optimality is not required, only a roster no dearer than the first one; Loese
    // still checks its rules.
    const Dienstplan d = Loese(p, 6);
    ASSERT_NE(d.status, Status::unloesbar) << d.grund;
    EXPECT_LE(d.zielwert, d.startwert);
}

struct Schlecht {
    // Selects which reader the text goes to.
    const char* datei;  // arten, personal, wuensche, bedarf, vorher
    std::string text;
    const char* meldung;
};

const Schlecht kSchlecht[] = {
    {"arten", "Schicht;Beginn\nF;06:00\n", "Zeile 1: die Spalte Dauer fehlt"},
    {"arten", "Schicht;Beginn;Dauer\nF;25:00;08:00\n", "Zeile 2, Spalte Beginn: \"25:00\""},
    {"arten", "Schicht;Beginn;Dauer\nF;06:00;00:00\n", "Zeile 2, Spalte Dauer"},
    {"arten", "Schicht;Beginn;Dauer\nF;06:00;24:01\n", "Zeile 2, Spalte Dauer"},
    {"arten", "Schicht;Beginn;Dauer\nF;06:00;08:00\n\nF;07:00;08:00\n", "Zeile 4, Spalte Schicht: \"F\" steht schon in Zeile 2"},
    {"arten", "Schicht;Beginn;Dauer;Nicht_danach\nF;06:00;08:00;X\tY\n", "Zeile 2, Spalte Nicht_danach: \"X\\tY\""},
    {"arten", "Schicht;Beginn;Dauer\n" + std::string(80, 'x') + "|;06:00;08:00\n", "…\" enthält"},
    {"personal", "Mitarbeiter;Max_Schichten\nA;F=x\n", "Zeile 2, Spalte Max_Schichten: \"F=x\""},
    {"personal", "Mitarbeiter;Max_Schichten\nA;F=1|Q=2\n", "Zeile 2, Spalte Max_Schichten: \"Q=2\""},
    {"personal", "Mitarbeiter;Max_Schichten\nA;F=1|F=2\n", "Zeile 2, Spalte Max_Schichten: \"F\" steht zweimal"},
    {"personal", "Mitarbeiter;Min_Zeit\nA;acht\n", "Zeile 2, Spalte Min_Zeit: \"acht\""},
    {"personal", "Mitarbeiter;Min_Zeit;Max_Zeit\nA;40:00;39:59\n", "Zeile 2, Spalte Max_Zeit"},
    {"personal", "Mitarbeiter;Max_Folgetage\nA;-1\n", "Zeile 2, Spalte Max_Folgetage: \"-1\""},
    {"personal", "Mitarbeiter;Max_Wochenenden\nA;1,5\n", "Zeile 2, Spalte Max_Wochenenden: \"1,5\""},
    {"personal", "Mitarbeiter;Max_Folgetage;Min_Folgetage\nA;3;4\n", "Zeile 2, Spalte Min_Folgetage"},
    {"personal", "Mitarbeiter\nA\nA\n", "Zeile 3, Spalte Mitarbeiter: \"A\" steht schon in Zeile 2"},
    {"personal", "Mitarbeiter;Min_Folgefrei\n;2\n", "Zeile 2, Spalte Mitarbeiter: der Name fehlt"},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nZ;2027-01-04;;frei;\n", "Zeile 2, Spalte Mitarbeiter: \"Z\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;2027-02-29;;frei;\n", "Zeile 2, Spalte Tag: \"2027-02-29\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;04.01.2027;F;gern;1\n", "Zeile 2, Spalte Art: \"gern\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;2027-01-04;F;frei;\n", "Zeile 2, Spalte Schicht"},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;2027-01-04;X;an;1\n", "Zeile 2, Spalte Schicht: \"X\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;2027-01-04;F;an;-1\n", "Zeile 2, Spalte Gewicht: \"-1\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nA;2027-01-04;F;aus;\n", "Zeile 2, Spalte Gewicht: \"\""},
    {"wuensche", "Mitarbeiter;Tag;Schicht;Gewicht\nA;2027-01-04;F;1\n", "Zeile 1: die Spalte Art fehlt"},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-01-04;F;zwei;1;1\n", "Zeile 2, Spalte Bedarf: \"zwei\""},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-01-04;F;2;1,5;1\n", "Zeile 2, Spalte Gewicht_Unter: \"1,5\""},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-01-04;F;2;1;1000001\n", "Zeile 2, Spalte Gewicht_Ueber"},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-01-04;F;2;1;1\n04.01.2027;F;2;1;1\n",
     "Zeile 3, Spalte Schicht: Tag und Schicht stehen schon in Zeile 2"},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-1-4;F;2;1;1\n", "Zeile 2, Spalte Tag: \"2027-1-4\""},
    {"bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n", "Zeile 1: keine Zeilen nach der Kopfzeile"},
    {"vorher", "Mitarbeiter;gestern\nA;F\n", "Zeile 1, Spalte 2: \"gestern\""},
    {"vorher", "Mitarbeiter;2027-01-01;2027-01-03\nA;F;F\n", "Zeile 1, Spalte 2027-01-03: folgt nicht"},
    {"vorher", "Mitarbeiter;2027-01-01;2027-01-02\nA;F;F\n", "Zeile 1, Spalte 2027-01-02: der vorige Dienstplan endet nicht"},
    {"vorher", "Mitarbeiter;2027-01-02;2027-01-03\nA;F;X\x01\n", "Zeile 2, Spalte 2027-01-03: \"X\\x01\""},
    {"vorher", "Mitarbeiter;2027-01-03\nA;F\nA;\n", "Zeile 3, Spalte Mitarbeiter"},
    {"vorher", "Name;2027-01-03\nA;F\n", "Zeile 1: die erste Spalte heißt Mitarbeiter"},
    {"vorher", "Mitarbeiter;2027-01-04\nA;F\n", "Zeile 1: keine Spalte mit einem Tag vor dem Beginn 2027-01-04"},
    {"fest", "Mitarbeiter;Tag;Schicht\nZ;2027-01-04;F\n", "Zeile 2, Spalte Mitarbeiter: \"Z\""},
    {"fest", "Mitarbeiter;Tag;Schicht\nA;2027-01-04;X\n", "Zeile 2, Spalte Schicht: \"X\""},
    {"fest", "Mitarbeiter;Tag;Schicht\nA;2027-01-04;F\nA;04.01.2027;\n", "Zeile 3, Spalte Tag: \"A\" ist am 2027-01-04 schon in Zeile 2"},
    {"fest", "Mitarbeiter;Schicht\nA;F\n", "Zeile 1: die Spalte Tag fehlt"},
    {"vorlage", "Mitarbeiter;2027-01-04\nA;X\n", "Zeile 2, Spalte 2027-01-04: \"X\""},
    {"vorlage", "Mitarbeiter;morgen\nA;F\n", "Zeile 1, Spalte 2: \"morgen\""},
    {"vorlage", "Name;2027-01-04\nA;F\n", "Zeile 1: die erste Spalte heißt Mitarbeiter"},
};

class Eingaben : public testing::TestWithParam<Schlecht> {};

TEST_P(Eingaben, MitZeileUndSpalteAbgelehnt) {
    const Schlecht& s = GetParam();
    // A valid one-type table and one person A, which the other readers need in order to resolve
    // names.
    const auto arten = LiesSchichtarten(Datensaetze("Schicht;Beginn;Dauer\nF;06:00;08:00\n"));
    const auto personal = LiesPersonal(Datensaetze("Mitarbeiter\nA\n"), arten);
    const std::string datei = s.datei;
    // Each datei value matches exactly one branch. A reader that returns without throwing reaches
    // ADD_FAILURE.
    try {
        const auto z = Datensaetze(s.text);
        if (datei == "arten") LiesSchichtarten(z);
        if (datei == "personal") LiesPersonal(z, arten);
        if (datei == "wuensche") LiesWuensche(z, personal, arten);
        if (datei == "bedarf") LiesBedarf(z, arten);
        // The vorher table is read against a start of 2027-01-04. The vorlage is read against the
        // same start and 7 days.
        if (datei == "vorher") LiesVorher(z, personal, arten, *LiesDatum("2027-01-04"));
        if (datei == "fest") LiesFestlegungen(z, personal, arten);
        if (datei == "vorlage") LiesVorlage(z, personal, arten, *LiesDatum("2027-01-04"), 7);
        ADD_FAILURE() << "angenommen";
    } catch (const Eingabefehler& f) {
        // Only Eingabefehler is caught here; any other exception fails the test through gtest.
        EXPECT_NE(f.text.find(s.meldung), std::string::npos) << f.text;
    }
}

// There is no name generator, so the cases are numbered in array order.
INSTANTIATE_TEST_SUITE_P(Dienstplan, Eingaben, testing::ValuesIn(kSchlecht));

// Planned again with the last roster to stay close to, the solver keeps an
// equally good one as it is: here the first roster with two people's rows
// swapped, which costs the same. And with pins the pinned cells hold.
TEST(Dienstplan, VorlageUndFestlegungenBleiben) {
    // In kSpaetFrueh, S is index 0 and F is index 1. The three people have identical rules.
    Texte t = T(kSpaetFrueh, "Mitarbeiter;Max_Folgetage\nA;5\nB;5\nC;5\n", "");
    for (int d = 0; d < 7; ++d)
        for (const char* a : {"F", "S"}) t.bedarf += DatumText(*LiesDatum("2027-01-04") + d) + ";" + a + ";1;10;1\n";
    const Dienstplan erst = Loese(Baue(t));
    ASSERT_FALSE(erst.zuteilung.empty());
    Zuteilung getauscht = erst.zuteilung;
    // Swapping the rows of two people with identical rules keeps every rule and every cost, so the
    // swapped roster is exactly as good.
    std::swap(getauscht[0], getauscht[1]);
    // Writes the roster in the vorlage layout: index 0 as S, 1 as F and -1 as an empty cell.
    const auto csv = [&](const Zuteilung& z) {
        std::string s = "Mitarbeiter";
        for (int d = 0; d < 7; ++d) s += ";" + DatumText(*LiesDatum("2027-01-04") + d);
        for (std::size_t q = 0; q < z.size(); ++q) {
            s += std::string("\n") + "ABC"[q];
            for (const int a : z[q]) s += std::string(";") + (a < 0 ? "" : a == 0 ? "S" : "F");
        }
        return s + "\n";
    };
    t.vorlage = csv(getauscht);
    const Dienstplan nah = Loese(Baue(t));
    // With the swapped roster as vorlage, the solver must return it exactly, with no changes.
    EXPECT_EQ(nah.zuteilung, getauscht);
    EXPECT_EQ(nah.zielwert, erst.zielwert);

    // Pin A off on a day the vorlage gives A work and B a shift on a day off:
    // both hold, and the rest changes little.
    int tagA = 0, tagB = 0;
    while (getauscht[0][static_cast<std::size_t>(tagA)] < 0) ++tagA;
    while (getauscht[1][static_cast<std::size_t>(tagB)] >= 0) ++tagB;
    // A works on some day: B and C, with runs of at most 5, can each work at most 6 of the 7 days,
    // 12 < 14 shifts. B has a day off, since 7 days in a row exceed 5. So both loops stop inside
    // the row.
    t.fest = "A;" + DatumText(*LiesDatum("2027-01-04") + tagA) + ";\nB;" + DatumText(*LiesDatum("2027-01-04") + tagB) + ";F\n";
    const Dienstplan fest = Loese(Baue(t));
    ASSERT_FALSE(fest.zuteilung.empty()) << fest.grund;
    EXPECT_EQ(fest.zuteilung[0][static_cast<std::size_t>(tagA)], -1);
    // 1 is F.
    EXPECT_EQ(fest.zuteilung[1][static_cast<std::size_t>(tagB)], 1);
}

TEST(Dienstplan, DatenUndWochentage) {
    // Both date formats name the same day.
    EXPECT_EQ(LiesDatum("2027-01-04"), LiesDatum("04.01.2027"));
    EXPECT_EQ(DatumText(*LiesDatum("2028-02-29")), "2028-02-29");
    EXPECT_FALSE(LiesDatum("2027-02-29"));
    EXPECT_FALSE(LiesDatum("2027-13-01"));
    // Monday counts as 0 and Sunday as 6.
    EXPECT_EQ(Wochentag(*LiesDatum("2027-01-04")), 0);
    EXPECT_EQ(Wochentag(*LiesDatum("2027-01-10")), 6);
    EXPECT_EQ(DatumText(*LiesDatum("1999-12-31") + 1), "2000-01-01");
    // Paid time over a year: four digits of hours.
    EXPECT_EQ(LiesUhrzeit("1976:30", false), 1976 * 60 + 30);
    EXPECT_FALSE(LiesUhrzeit("1976:30", true));
}

}  // namespace
}  // namespace telidor::dienstplan::test
