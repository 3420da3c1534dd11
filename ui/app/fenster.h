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
    Anzahl,               // the number of these windows; not a window
    // In the main window's sequences: every further window (a window group
    // that brings its own menu command, Anwendung::Hinzufuegen) whose role
    // has the duty, in the order they were added.
    Weitere = Anzahl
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
    "ErgebnisListeErlang", "Grafik", "GrafikOpt", "EstimateATA", "About"};
static_assert(kFensterNamen.size() == static_cast<std::size_t>(kFensterAnzahl));
static_assert(kFensterNamen.back() == "About", "the names follow the enumeration");

constexpr std::string_view FensterName(Fenster f) {
    return f == Fenster::Weitere ? std::string_view("Weitere") : kFensterNamen[static_cast<std::size_t>(f)];
}

// Which window filled the Erlang C results last: the performance window or
// the staffing window (as 1 and 2, the values the windows have always used).
enum class ErlangQuelle : std::int16_t { Keine = 0, Leistung = 1, Personal = 2 };

}  // namespace telidor::ui
