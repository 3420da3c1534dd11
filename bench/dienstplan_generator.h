// Roster problems of a given size, made up the same way each time: shift
// types spread over the day, full- and part-time contracts with the usual
// limits, cover for about nine tenths of what the staff can work, a few
// wishes per person and week. As CSV texts, so that the calculator reads
// them too.
#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "dienstplan/eingabe.h"

namespace telidor::bench {

struct Instanz {
    std::string arten, personal, wuensche, bedarf;
};

inline Instanz ErzeugeInstanz(int tage, int personen, int arten, unsigned saat = 1) {
    using namespace telidor::dienstplan;
    std::mt19937 z(saat);
    const auto zahl = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(z); };
    const int beginn = *LiesDatum("2027-01-04");  // a Monday
    const int wochen = std::max(1, tage / 7);
    Instanz i;
    // Types start every 24 / arten hours (on the quarter hour) and last 6, 8 or 10 hours;
    // those starting from 20:00 to 03:59 need the skill "Nacht".
    i.arten = "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\n";
    std::vector<int> dauer;
    for (int s = 0; s < arten; ++s) {
        const int b = (s * kMinutenTag / arten) / 15 * 15;
        dauer.push_back(arten <= 2 ? 480 : 360 + 120 * (s % 3));
        const bool nacht = b >= 20 * 60 || b < 4 * 60;
        i.arten += "T" + std::to_string(s) + ";" + Uhrzeit(b) + ";" + Uhrzeit(dauer.back()) + ";;" + (nacht ? "Nacht" : "") + "\n";
    }
    i.personal = "Mitarbeiter;Max_Schichten;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden;Faehigkeiten\n";
    double kapazitaet = 0;  // shifts per day the staff can work
    for (int p = 0; p < personen; ++p) {
        const bool teilzeit = p % 4 == 3;
        const int woche = teilzeit ? 20 * 60 : 38 * 60;
        kapazitaet += (teilzeit ? 2.5 : 4.5) / 7;
        std::string max;
        if (zahl(0, 4) == 0) max = "T" + std::to_string(zahl(0, arten - 1)) + "=" + std::to_string(zahl(0, tage / 7 + 1));
        i.personal += "P" + std::to_string(p) + ";" + max + ";" + Uhrzeit(woche * wochen * 6 / 10) + ";" +
                      Uhrzeit(woche * wochen + 8 * 60) + ";" + std::to_string(teilzeit ? 4 : 5 + zahl(0, 1)) + ";2;2;" +
                      std::to_string((wochen + 1) / 2 + 1) + ";" + (p % 3 != 2 ? "Nacht" : "") + "\n";
    }
    // The cover: the shifts per day shared out over the types, less at weekends.
    i.bedarf = "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n";
    for (int d = 0; d < tage; ++d) {
        const bool wochenende = Wochentag(beginn + d) >= 5;
        const double heute = 0.9 * kapazitaet * (wochenende ? 0.7 : 1.12);
        for (int s = 0; s < arten; ++s) {
            const int koepfe = std::max(0, static_cast<int>(heute / arten + zahl(-1, 1) * 0.3 * heute / arten + 0.5));
            i.bedarf += DatumText(beginn + d) + ";T" + std::to_string(s) + ";" + std::to_string(koepfe) + ";100;10\n";
        }
    }
    i.wuensche = "Mitarbeiter;Tag;Schicht;Art;Gewicht\n";
    for (int p = 0; p < personen; ++p)
        for (int w = 0; w < wochen; ++w) {
            const int d = w * 7 + zahl(0, 6), art = zahl(0, 2);
            if (d >= tage) continue;
            i.wuensche += "P" + std::to_string(p) + ";" + DatumText(beginn + d) + ";" +
                          (art == 0 ? "" : "T" + std::to_string(zahl(0, arten - 1))) + ";" +
                          (art == 0 ? "frei" : art == 1 ? "an" : "aus") + ";" + std::to_string(zahl(1, 30)) + "\n";
        }
    return i;
}

}  // namespace telidor::bench
