// Erlang A and Erlang B against a recomputation with 60 significant digits,
// written without the model's code: the stationary distribution summed from
// state 0 over every state that matters, and the service level by
// uniformisation of a waiting caller's way through the queue.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/erlang_a.h"
#include "model/erlang_b.h"

namespace telidor {
namespace {

using Zahl = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<60>>;

struct Referenz {
    Zahl Pw, Pab, SL, ASA, Q, OCC;
};

// The stationary weights of states 0, 1, … up to where the rest is below
// 1e-35 of the sum (the ratio of neighbours stays below 0.99 in the
// cases here, so what is left out is below 1e-32).
std::vector<Zahl> Gewichte(const Zahl& l, const Zahl& mu, const Zahl& th, int N, Zahl& Z) {
    std::vector<Zahl> pi{Zahl(1)};
    Z = 1;
    Zahl w = 1;
    for (long n = 1;; ++n) {
        const Zahl tod = n <= N ? n * mu : N * mu + (n - N) * th;
        w = w * l / tod;
        pi.push_back(w);
        Z += w;
        if (n > N && tod > l && w < Z * Zahl(1e-35)) break;
    }
    return pi;
}

// The share of the waiting callers answered within t: a caller at position m
// moves to m − 1 at rate N·mu + (m − 1)·th, hangs up at rate th, and is
// answered from position 1 at rate N·mu. Uniformised at the largest rate.
Zahl AntwortInnerhalb(const std::vector<Zahl>& pi, const Zahl& Z, const Zahl& mu, const Zahl& th, int N, double t) {
    const std::size_t M = pi.size() - static_cast<std::size_t>(N);
    const Zahl cmu = N * mu;
    const Zahl Lambda = cmu + Zahl(M) * th;
    std::vector<Zahl> x(M + 2, Zahl(0));
    for (std::size_t m = 1; m <= M; ++m) x[m] = pi[N + m - 1] / Z;
    Zahl beantwortet = 0, summe = 0;
    const Zahl Lt = Lambda * t;
    Zahl gewicht = exp(-Lt);  // Poisson weight of n steps
    Zahl kumuliert = 0;
    for (long n = 0;; ++n) {
        summe += gewicht * beantwortet;
        kumuliert += gewicht;
        if (n > Lt && 1 - kumuliert < Zahl(1e-45)) break;
        // one step of the uniformised chain
        beantwortet += x[1] * cmu / Lambda;
        for (std::size_t m = 1; m <= M; ++m) {
            const Zahl vonOben = cmu + Zahl(m) * th;  // rate from m + 1 to m
            x[m] = x[m] * (1 - (cmu + Zahl(m) * th) / Lambda) + x[m + 1] * vonOben / Lambda;
        }
        gewicht = gewicht * Lt / (n + 1);
    }
    return summe;
}

Referenz ReferenzErlangA(double lambda, double aht, double ata, int N, double slo) {
    const Zahl l = lambda, mu = Zahl(1) / aht, th = Zahl(1) / ata;
    Zahl Z;
    const std::vector<Zahl> pi = Gewichte(l, mu, th, N, Z);
    Referenz r;
    Zahl frei = 0, beschaeftigt = 0;
    r.Pw = 0;
    r.Q = 0;
    for (std::size_t n = 0; n < pi.size(); ++n) {
        const long k = static_cast<long>(n);
        if (k < N) {
            frei += pi[n];
            beschaeftigt += k * pi[n];
        } else {
            r.Pw += pi[n];
            beschaeftigt += N * pi[n];
            r.Q += (k - N) * pi[n];
        }
    }
    r.Pw /= Z;
    r.Q /= Z;
    r.ASA = r.Q / l;
    r.Pab = th * r.Q / l;
    r.OCC = beschaeftigt / Z / N;
    r.SL = frei / Z + (slo > 0 ? AntwortInnerhalb(pi, Z, mu, th, N, slo) : Zahl(0));
    return r;
}

void ErwarteRelativ(double ist, const Zahl& soll, double toleranz, const char* was) {
    const double s = static_cast<double>(soll);
    EXPECT_LE(std::abs(ist - s), toleranz * std::abs(s)) << was << ": " << ist << " statt " << s;
}

TEST(ErlangA, AgreesWithSixtyDigitsUpTo700ErlangsAndPatienceFrom1To1e7Seconds) {
    struct Fall { double anrufeJeStunde, aht, ata; int N; double slo; };
    const Fall faelle[] = {
        {40, 180, 60, 3, 20},            // 2 Erlangs
        {100, 180, 60, 6, 20},           // 5 Erlangs, the usual example without immediate hang-ups
        {100, 180, 60, 4, 20},           // overloaded: the patience keeps the queue finite
        {100, 180, 60, 1, 30},           // a single TSR
        {1000, 180, 1, 45, 20},          // 50 Erlangs, patience of one second
        {1000, 180, 1e7, 55, 20},        // patience near for ever, as Erlang C
        {1000, 180, 60, 50, 0},          // no acceptable wait: only those answered at once
        {100, 180, 600, 10, 600},        // a long acceptable wait
        {100, 180, 1e7, 10, 3000},       // the same, patience near for ever
        {14000, 180, 60, 720, 20},       // 700 Erlangs
        {14000, 180, 180, 690, 30},      // 700 Erlangs, overloaded
        {14000, 180, 1e7, 760, 20},      // 700 Erlangs, as Erlang C
        {14000, 180, 1, 700, 8},         // 700 Erlangs, patience of one second
        {14000, 180, 1e6, 710, 15},      // 700 Erlangs, just above the load
        {3600, 30, 120, 35, 10},         // 30 Erlangs of short calls
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.anrufeJeStunde << " Anrufe, AHT " << f.aht << ", ATA " << f.ata
                                          << ", " << f.N << " TSRs, SLO " << f.slo);
        const double lambda = f.anrufeJeStunde / 3600;
        const ErlangAKennzahlen ist = ErlangA(lambda, f.aht, f.ata, f.N, f.slo);
        const Referenz soll = ReferenzErlangA(lambda, f.aht, f.ata, f.N, f.slo);
        ErwarteRelativ(ist.Wartewahrscheinlichkeit, soll.Pw, 1e-9, "Wartewahrscheinlichkeit");
        ErwarteRelativ(ist.Abbruchwahrscheinlichkeit, soll.Pab, 1e-9, "Abbruchwahrscheinlichkeit");
        ErwarteRelativ(ist.ServiceLevel, soll.SL, 1e-9, "Service Level");
        ErwarteRelativ(ist.ASA, soll.ASA, 1e-9, "ASA");
        ErwarteRelativ(ist.Warteschlange, soll.Q, 1e-9, "Warteschlange");
        ErwarteRelativ(ist.Auslastung, soll.OCC, 1e-9, "Auslastung");
    }
}

// Erlang B: B = (A^N ÷ N!) ÷ Σ_{k ≤ N} A^k ÷ k!, summed directly.
Zahl ReferenzErlangB(double A, long N) {
    Zahl term = 1, summe = 1;
    for (long k = 1; k <= N; ++k) {
        term = term * Zahl(A) / k;
        summe += term;
    }
    return term / summe;
}

TEST(ErlangB, AgreesWithSixtyDigitsUpTo10000Lines) {
    struct Fall { double A; long N; };
    const Fall faelle[] = {{1, 1},       {2.5, 1},      {10, 5},       {10, 18},       {100, 120},
                           {700, 750},   {706, 706},    {5000, 5100},  {9000, 10000},  {10000, 10000},
                           {12000, 10000}, {9500, 9800}, {0.5, 40}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.A << " Erlang, " << f.N << " Leitungen");
        const ErlangBWerte ist = ErlangB(f.A, f.N);
        const Zahl B = ReferenzErlangB(f.A, f.N);
        ErwarteRelativ(ist.Blockierung, B, 1e-11, "Blockierung");
        ErwarteRelativ(ist.Getragen, f.A * (1 - B), 1e-11, "getragene Last");
        ErwarteRelativ(ist.Auslastung, f.A * (1 - B) / f.N, 1e-11, "Auslastung");
    }
    // Far more lines than load: B below the double range, nothing blocked.
    const ErlangBWerte leer = ErlangB(1, 10000);
    EXPECT_EQ(leer.Blockierung, 0);
    EXPECT_EQ(leer.Getragen, 1);
}

TEST(ErlangB, SmallestNumberOfLinesForATarget) {
    struct Fall { double A, ziel; };
    const Fall faelle[] = {{10, 0.01}, {10, 0.001}, {100, 0.01}, {700, 0.005}, {5000, 0.02}, {0.1, 0.5}, {3, 0.9}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.A << " Erlang, Ziel " << f.ziel);
        // B(n) = term ÷ sum, both carried from one count to the next.
        long n = 0;
        Zahl term = 1, summe = 1;
        while (term / summe > f.ziel) {
            ++n;
            term = term * Zahl(f.A) / n;
            summe += term;
        }
        EXPECT_EQ(LeitungenFuerBlockierung(f.A, f.ziel), n);
    }
}

// Without patience every caller who finds all TSRs busy hangs up at once:
// the lines of Erlang B.
TEST(ErlangA, WithoutPatienceIsErlangB) {
    for (const int N : {1, 5, 8}) {
        const ErlangAKennzahlen a = ErlangA(200.0 / 3600, 180, 0, N, 20);
        const ErlangBWerte b = ErlangB(10, N);
        EXPECT_EQ(a.Wartewahrscheinlichkeit, b.Blockierung);
        EXPECT_EQ(a.Abbruchwahrscheinlichkeit, b.Blockierung);
        EXPECT_NEAR(a.ServiceLevel, 1 - b.Blockierung, 1e-15);
        EXPECT_EQ(a.Auslastung, b.Auslastung);
        EXPECT_EQ(a.ASA, 0);
        EXPECT_EQ(a.Warteschlange, 0);
    }
}

}  // namespace
}  // namespace telidor
