// The windows the main window deals with, by their names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace telidor::ui {

enum class Fenster {
    CalcPerf,             // "Berechne Performance"
    CalcTSR,              // "Plane Personalbedarf"
    Optimize,             // "Kosten/Nutzen Optimierung"
    Grenzwert,            // marginal values in the optimum
    ErgebnisseErlang,     // Erlang C results of one calculation
    ErgebnisListe,        // result list over TSR counts
    ErgebnisListeErlang,  // the same list under Erlang C
    Grafik,               // performance graph
    GrafikOpt,            // cost/benefit graph
    EstimateATA,          // estimate of the mean time to abandon
    About,                // "Über Telidor"
    Tagesplanung,         // the plan of every interval of a forecast
    Anzahl                // the number of windows; not a window
};
inline constexpr int kFensterAnzahl = static_cast<int>(Fenster::Anzahl);

// Every window in the order of the enumeration.
inline constexpr auto kAlleFenster = [] {
    std::array<Fenster, kFensterAnzahl> alle{};
    for (int i = 0; i < kFensterAnzahl; ++i) alle[static_cast<std::size_t>(i)] = static_cast<Fenster>(i);
    return alle;
}();

// The window's name without the "frm" prefix, as in messages and test logs.
inline constexpr std::array<std::string_view, kFensterAnzahl> kFensterNamen{
    "CalcPerf", "CalcTSR",       "Optimize",  "Grenzwert",   "ErgebnisseErlang", "ErgebnisListe",
    "ErgebnisListeErlang", "Grafik", "GrafikOpt", "EstimateATA", "About", "Tagesplanung"};
static_assert(kFensterNamen.size() == static_cast<std::size_t>(kFensterAnzahl));
static_assert(kFensterNamen.back() == "Tagesplanung", "the names follow the enumeration");

constexpr std::string_view FensterName(Fenster f) { return kFensterNamen[static_cast<std::size_t>(f)]; }

// Which window filled the Erlang C results last: the performance window or
// the staffing window (as 1 and 2, the values the windows have always used).
enum class ErlangQuelle : std::int16_t { Keine = 0, Leistung = 1, Personal = 2 };

}  // namespace telidor::ui
