// Day plans for the chart and printout tests.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/tagesplanung/tagesplandiagramm.h"

namespace telidor::ui::test {

// The end of one day and the start of the next: a day boundary between the
// second and third interval.
inline std::vector<PlanPunkt> ZweiTage() {
    return {{"Mo 18:30", 19, 6, 9}, {"Mo 18:45", 18, 6, 9}, {"Di 07:00", 30, 8, 12}, {"Di 07:15", 88, 20, 29}};
}

// A week of quarter hours, Monday 00:00 to Sunday 23:45: 672 intervals with
// a daily curve of calls.
inline std::vector<PlanPunkt> Woche() {
    static const std::array<const char*, 7> tage{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    std::vector<PlanPunkt> w;
    for (const char* tag : tage)
        for (int q = 0; q < 96; ++q) {
            char label[16];
            std::snprintf(label, sizeof label, "%s %02d:%02d", tag, q / 4, q % 4 * 15);
            const int anrufe = q < 28 || q > 80 ? 3 : 20 + (q % 48);
            w.push_back({label, anrufe, anrufe / 4 + 1, anrufe / 3 + 2});
        }
    return w;
}

}  // namespace telidor::ui::test
