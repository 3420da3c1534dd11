/*
 * Checks the two result lists: the abandonment-model list from BerechneErgebnisliste and the
 * Erlang C list, both fixed-width text rows ended by CRLF. Zeilen splits a list into rows; Zellen
 * drops each row's count column and splits the rest on blanks. The tests pin the column header,
 * the row widths, the worked rows of the example, the edge cases of a one-row list and of very
 * long waits, and the Erlang C texts and list cells.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "calc/ergebnisliste.h"
#include "calc/erlang_c.h"
#include "calc/liste.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

// Every row must end in "\r\n"; a row without it fails the EXPECT_NE.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto ende = text.find("\r\n", pos);
        EXPECT_NE(ende, std::string::npos);
        z.push_back(text.substr(pos, ende - pos));
        pos = ende + 2;
    }
    return z;
}

std::vector<std::string> Zellen(const std::string& zeile) {
    // The first 4 characters hold the right-aligned count. A text with a blank, such as "zu hoch",
    // becomes two cells.
    std::istringstream in(zeile.substr(4));
    std::vector<std::string> z;
    for (std::string s; in >> s;) z.push_back(s);
    return z;
}

TEST(Ergebnisliste, HeaderAndWorkedRows) {
    EXPECT_EQ(ListenKopf(), "TSRs      SL      LC     OCC     ASA    TKLD    P(0)");
    const auto liste = BerechneErgebnisliste(Beispiel(), kDeutsch);
    // The list ends at 12, where P(0) falls to 0,6 %, below 1 %.
    EXPECT_EQ(liste.TSRMax, 12);
    const auto zeilen = Zeilen(liste.zeilen);
    ASSERT_EQ(zeilen.size(), 12u);
    // Each row is 52 characters: 4 for the count plus six cells of 8, e.g. "   6" then "   70,9%".
    for (const auto& z : zeilen) EXPECT_EQ(z.size(), 52u) << z;
    struct Row { std::size_t N; std::vector<std::string> zellen; };
    const Row rows[] = {
        {1, {"1,3%", "80,1%", "99,7%", "309,7s", "310,3", "99,7%"}},
        {2, {"6,7%", "60,2%", "99,6%", "112,3s", "225,7", "99,3%"}},
        {6, {"70,9%", "11,5%", "73,8%", "11,4s", "4,8", "40,0%"}},
        {7, {"83,6%", "6,4%", "66,9%", "5,9s", "4,4", "25,3%"}},
        {12, {"99,9%", "0,1%", "41,6%", "0,0s", "4,2", "0,6%"}},
    };
    for (const auto& r : rows) EXPECT_EQ(Zellen(zeilen[r.N - 1]), r.zellen) << r.N;
    EXPECT_EQ(zeilen[5], "   6   70,9%   11,5%   73,8%   11,4s     4,8   40,0%");
    EXPECT_EQ(liste.TSR, 13);
}

TEST(Ergebnisliste, EdgeRows) {
    // So little traffic that one TSR already waits below 1 %: a single row.
    auto gp = Beispiel();
    // One call of 20 s per hour is so light that a single TSR already waits below 1 %.
    gp.Anzahl = 1;
    gp.Talktime = 20;
    gp.Wrapup = 0;
    gp.AHT = 20;
    const auto klein = BerechneErgebnisliste(gp, kDeutsch);
    EXPECT_EQ(klein.TSRMax, 1);
    EXPECT_EQ(Zeilen(klein.zeilen).size(), 1u);

    // A long handling time with hardly any abandonment: waits beyond 9999 s
    // lose their decimal, and counts just below the traffic read "zu hoch".
    gp = Beispiel();
    gp.Anzahl = 10;
    gp.Talktime = 36000;
    gp.Wrapup = 0;
    gp.AHT = 36000;
    gp.ATA = 9999999;
    gp.LostSofort = 0;
    gp.RetryProb = 0;
    const auto gross = BerechneErgebnisliste(gp, kDeutsch);
    // "zu hoch" is found by text because it spans two cells. The missing decimal is looked for
    // only in six-cell rows, where index 3 is ASA.
    bool zuHoch = false, ohneKomma = false;
    for (const auto& z : Zeilen(gross.zeilen)) {
        const auto zellen = Zellen(z);
        if (z.find(" zu hoch zu hoch") != std::string::npos) zuHoch = true;
        if (zellen.size() == 6 && zellen[3].find(',') == std::string::npos) ohneKomma = true;
    }
    EXPECT_TRUE(zuHoch);
    EXPECT_TRUE(ohneKomma);
}

TEST(ErlangC, WorkedValues) {
    struct Row { std::int32_t N; ErlangCTexte t; };
    const Row rows[] = {
        {5, {"5", "0,0%", "nicht def.", "100,0%", "unendlich", "unendlich", "100,0%"}},
        {6, {"6", "47,4%", "0,0%", "83,3%", "7,1", "105,8s", "58,8%"}},
        {8, {"8", "88,0%", "0,0%", "62,5%", "4,4", "10,0s", "16,7%"}},
        {10, {"10", "97,9%", "0,0%", "50,0%", "4,2", "1,3s", "3,6%"}},
    };
    const auto gp = Beispiel();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.N);
        // The talk share 150 ÷ 180 is passed explicitly here, not taken from the record.
        const auto w = CalcErlangCMetrics(r.N, 150.0 / 180, gp);
        EXPECT_EQ(w.b0, 180);
        const auto t = ErlangCAnzeige(r.N, w, kDeutsch);
        EXPECT_EQ(t.TSR, r.t.TSR);
        EXPECT_EQ(t.SL, r.t.SL);
        EXPECT_EQ(t.LC, r.t.LC);
        EXPECT_EQ(t.OCC, r.t.OCC);
        EXPECT_EQ(t.TKLD, r.t.TKLD);
        EXPECT_EQ(t.ASA, r.t.ASA);
        EXPECT_EQ(t.P0, r.t.P0);
    }
    // The results window takes the talk share from the record.
    for (const auto& r : rows) {
        const auto t = ErlangCErgebnisse(r.N, gp, kDeutsch);
        auto Zeile = [](const ErlangCTexte& x) {
            return x.TSR + "|" + x.SL + "|" + x.LC + "|" + x.OCC + "|" + x.TKLD + "|" + x.ASA + "|" + x.P0;
        };
        EXPECT_EQ(Zeile(t), Zeile(r.t));
    }
    // Stable under Erlang C although the abandonment model calls it overloaded.
    auto gp2 = gp;
    gp2.Anzahl = 10000;
    // 10000 calls of 180 s are 500 Erlangs, just below 501 TSRs, so Erlang C is still stable.
    EXPECT_TRUE(CalcErlangCMetrics(501, 150.0 / 180, gp2).stable);
}

TEST(ErlangC, List) {
    const auto liste = BerechneErlangCListe(Beispiel(), kDeutsch);
    const auto zeilen = Zeilen(liste.zeilen);
    ASSERT_EQ(zeilen.size(), 12u);
    // Counts at or below the 5 Erlangs show the short forms "undef." and "unendl.", so every cell
    // stays 8 characters wide.
    for (std::size_t n = 1; n <= 5; ++n)
        EXPECT_EQ(Zellen(zeilen[n - 1]), (std::vector<std::string>{"0,0%", "undef.", "100,0%", "unendl.", "unendl.", "100,0%"}))
            << n;
    // The list puts ASA before TKLD, unlike the window texts.
    EXPECT_EQ(Zellen(zeilen[5]), (std::vector<std::string>{"47,4%", "0,0%", "83,3%", "105,8s", "7,1", "58,8%"}));
    for (const auto& z : zeilen) EXPECT_EQ(z.size(), 52u) << z;
}

}  // namespace
}  // namespace telidor::calc
