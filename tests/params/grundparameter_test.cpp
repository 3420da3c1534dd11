/*
 * Checks how the German-locale reading turns the base parameter texts into numbers, which text
 * sets count as numeric, which overflow code each set yields, and which title, text start and
 * focus field each code maps to. The Deutsch fixture switches the region in SetUp, and its Code
 * helper runs the numeric check, the reading into a Grundparameter and OverflowIndex in that
 * order.
 */
#include <gtest/gtest.h>

#include "params/grundparameter_check.h"
#include "platform/regional.h"

namespace telidor {
namespace {

// The interval comes last here so that it can default to "Stunde", while the braced return must
// follow the struct's own member order, where the interval is second.
GrundparameterTexte Texte(const char* anzahl, const char* talk, const char* wrap, const char* slo, const char* sofort,
                          const char* ata, const char* retry, const char* intervall = "Stunde") {
    return {anzahl, intervall, talk, wrap, slo, sofort, ata, retry};
}

// The cases below rely on the de_DE conventions: a comma as decimal point, as in "2,5", and a dot
// for digit grouping, as in "1.000".
struct Deutsch : testing::Test {
    void SetUp() override { ASSERT_TRUE(platform::SetzeRegion("de_DE")); }
    ZahlLeser leser = platform::Zahlleser();

    // The set must be numeric first, so each code below comes from fully parsed values; 0 is the
    // code with no message, as the last test shows.
    std::int16_t Code(const GrundparameterTexte& t) {
        EXPECT_TRUE(AlleGrundparameterNumerisch(t, leser));
        Grundparameter gp;
        GrundparameterEinlesen(t, leser, gp);
        return OverflowIndex(gp);
    }
};

TEST_F(Deutsch, ReadingTheInputs) {
    Grundparameter gp;
    // Worked through: "2,5" and "60,5" round to 2 and 60, "3,5" to 4, so AHT is 4 + 1000 = 1004;
    // the percentages "12,5" and "30" become 0.125 and 0.3; "15 Min." gives the length 15.
    GrundparameterEinlesen(Texte("2,5", "3,5", "1.000", "20", "12,5", "60,5", "30", "15 Min."), leser, gp);
    EXPECT_EQ(gp.Anzahl, 2);      // halves to the even neighbour
    EXPECT_EQ(gp.Talktime, 4);
    EXPECT_EQ(gp.Wrapup, 1000);   // digit grouping
    EXPECT_EQ(gp.AHT, 1004);
    EXPECT_EQ(gp.Laenge, 15);
    EXPECT_EQ(gp.ATA, 60);
    EXPECT_DOUBLE_EQ(gp.LostSofort, 0.125);
    EXPECT_DOUBLE_EQ(gp.RetryProb, 0.3);
    // An interval text that names none of the four items keeps the length.
    GrundparameterEinlesen(Texte("1", "1", "0", "0", "0", "0", "0", "Hour"), leser, gp);
    // The same gp is read again, so 15 is what the first reading left.
    EXPECT_EQ(gp.Laenge, 15);
    for (const auto& [text, laenge] : {std::pair{"Stunde", 60}, {"30 Min.", 30}, {"20 Min.", 20}, {"15 Min.", 15}})
        EXPECT_EQ(LaengeAusText(text), laenge);
}

TEST_F(Deutsch, NumericRule) {
    EXPECT_TRUE(AlleGrundparameterNumerisch(Texte("100", "180", "0", "20", "10", "60", "30"), leser));
    // Clearing any one of the seven makes the set non-numeric.
    for (int i = 0; i < 7; ++i) {
        auto t = Texte("100", "180", "0", "20", "10", "60", "30");
        // The interval text is not among these fields and plays no part in the numeric rule.
        std::string* felder[] = {&t.Anzahl, &t.Talktime, &t.Wrapup, &t.SLO, &t.Sofortaufleger, &t.ATA, &t.RetryProb};
        *felder[i] = "";
        EXPECT_FALSE(AlleGrundparameterNumerisch(t, leser)) << i;
        // After the empty text a single letter is tried, so each field is checked both for
        // emptiness and for text that is no number.
        felder[i]->assign(1, 'x');
        EXPECT_FALSE(AlleGrundparameterNumerisch(t, leser)) << i;
    }
    // A whole number beyond 32 bits is not numeric; a percentage only needs to be finite.
    EXPECT_FALSE(AlleGrundparameterNumerisch(Texte("9e9", "180", "0", "20", "10", "60", "30"), leser));
    EXPECT_TRUE(AlleGrundparameterNumerisch(Texte("100", "180", "0", "20", "10", "60", "9e9"), leser));
}

TEST_F(Deutsch, OverflowCodes) {
    struct Case { GrundparameterTexte t; std::int16_t code; };
    // Thresholds in numbers: 14121 calls of 180 s per hour are 14121 × 180 / 3600 = 706.05
    // Erlangs, above the 706 allowed; per 15 minutes 3600 calls give 3600 × 180 / 900 = 720; the
    // SLO fails at 9000 outright and at 8999 when divided by a talk time of 12; more than 20000
    // calls give 6 whatever the load; an ATA of 9999999 passes and 1e7 does not.
    const Case cases[] = {
        {Texte("100", "180", "0", "20", "10", "60", "30"), 0},
        {Texte("100", "0", "0", "20", "10", "60", "30"), 3},        // Talktime and Wrapup 0
        {Texte("100", "180", "-1", "20", "150", "60", "30"), 10},   // Wrapup before Sofortaufleger
        {Texte("100", "180", "0", "20", "150", "60", "150"), 11},   // Sofortaufleger before RetryProb
        {Texte("0", "180", "0", "20", "10", "60", "30"), 2},
        {Texte("100", "12", "0", "8999", "10", "60", "30"), 4},     // 8999 ÷ 12 > 709
        {Texte("100", "180", "0", "9000", "10", "60", "30"), 4},
        {Texte("100", "180", "0", "8999", "10", "60", "30"), 0},
        {Texte("10000", "180", "0", "20", "10", "60", "30"), 0},    // 500 Erlangs
        {Texte("14121", "180", "0", "20", "10", "60", "30"), 1},    // 706.05 Erlangs
        {Texte("14120", "180", "0", "20", "10", "60", "30"), 0},    // exactly 706
        {Texte("20001", "1", "0", "20", "10", "60", "30"), 6},
        {Texte("20000", "1", "0", "20", "10", "60", "30"), 0},
        {Texte("100", "180", "0", "20", "100", "60", "100"), 0},
        {Texte("100", "180", "0", "20", "10", "9999999", "30"), 0},
        {Texte("100", "180", "0", "20", "10", "1e7", "30"), 5},
        {Texte("100", "180", "0", "20", "10", "60", "-1"), 7},
        {Texte("100", "180", "0", "-1", "10", "60", "30"), 8},
        {Texte("100", "180", "0", "20", "10", "-1", "30"), 9},
        {Texte("100", "-5", "5", "20", "10", "60", "30"), 3},       // AHT 0: the divisions do not count
        {Texte("100", "5", "-5", "20", "10", "60", "30"), 10},
        {Texte("100", "180", "0", "20", "10", "60", "30", "15 Min."), 0},
        {Texte("3600", "180", "0", "20", "10", "60", "30", "15 Min."), 1},  // 720 Erlangs
    };
    for (const auto& c : cases) EXPECT_EQ(Code(c.t), c.code) << c.t.Anzahl << "/" << c.t.Talktime << "/" << c.t.SLO;
}

// Codes 1 to 6 carry the title "Überlauf" and 7 to 11 "Eingabefehler"; only the start of each text
// is compared.
TEST(Overflow, MessagesTitlesAndFocus) {
    struct Case { std::int16_t code; const char* titel; Eingabe fokus; const char* anfang; };
    const Case cases[] = {
        {1, "Überlauf", Eingabe::Anzahl, "Die eingegebenen Parameter für das Gesprächsaufkommen"},
        {2, "Überlauf", Eingabe::Anzahl, "Die durchschnittliche Anzahl eingehender Gespräche muss"},
        {3, "Überlauf", Eingabe::Talktime, "Die durchschnittliche Gesprächsdauer muss größer als Null sein."},
        {4, "Überlauf", Eingabe::SLO, "Die zumutbare Wartezeit ist zu hoch."},
        {5, "Überlauf", Eingabe::ATA, "Die durchschnittliche Wartezeit bis Abbruch ist zu hoch."},
        {6, "Überlauf", Eingabe::Anzahl, "Die durchschnittliche Anzahl eingehender Gespräche ist zu hoch."},
        {7, "Eingabefehler", Eingabe::RetryProb, "Die Wahrscheinlichkeit des wiederholten Anrufs"},
        {8, "Eingabefehler", Eingabe::SLO, "Die zumutbare Wartezeit darf nicht negativ sein."},
        {9, "Eingabefehler", Eingabe::ATA, "Die durchschnittliche Wartezeit bis Abbruch darf nicht negativ"},
        {10, "Eingabefehler", Eingabe::Wrapup, "Die durchschnittliche Nacharbeitszeit darf nicht negativ"},
        {11, "Eingabefehler", Eingabe::Sofortaufleger, "Der Anteil Sofortaufleger in Warteschleife"},
    };
    for (const auto& c : cases) {
        const auto* m = OverflowMeldungFuer(c.code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->titel, c.titel);
        EXPECT_EQ(m->fokus, c.fokus);
        EXPECT_EQ(m->text.substr(0, std::string_view(c.anfang).size()), c.anfang) << c.code;
    }
    // Outside 1 to 11 there is no message: 0 is the code of a valid set, 12 lies past the last
    // code.
    EXPECT_EQ(OverflowMeldungFuer(0), nullptr);
    EXPECT_EQ(OverflowMeldungFuer(12), nullptr);
    EXPECT_EQ(EingabeName(Eingabe::RetryProb), "txtRetryProb");
}

}  // namespace
}  // namespace telidor
