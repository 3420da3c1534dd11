// A week of 15-minute intervals as a forecast file holds it, for the tests,
// the benchmarks and the screenshot program: 7 days × 96 intervals whose calls
// per quarter hour follow a day with a morning and an afternoon peak, the
// busiest at 3530 calls (706 Erlangs at 180 s, the largest load the
// base-parameter check accepts).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace telidor::testdaten {

inline std::string Wochenprognose() {
    std::string csv = "Intervall;Anzahl\n";
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int d = 0; d < 7; ++d)
        for (int i = 0; i < 96; ++i) {
            const double h = i / 4.0;
            const double form = 0.02 + 0.98 * std::max(std::exp(-std::pow((h - 10.5) / 2.0, 2)),
                                                       0.85 * std::exp(-std::pow((h - 15.0) / 2.2, 2)));
            const double tag = d < 5 ? 1.0 - 0.05 * d : 0.4;
            const int anzahl = std::max(1, static_cast<int>(std::lround(3530 * form * tag)));
            char zeit[16];  // "hh:mm" and the 15 bytes the format check reckons with
            std::snprintf(zeit, sizeof zeit, "%02d:%02d", i / 4, i % 4 * 15);
            csv += std::string(tage[d]) + " " + zeit + ";" + std::to_string(anzahl) + "\n";
        }
    return csv;
}

}  // namespace telidor::testdaten
