// What the main window asks of the other windows: the hooks each window must
// register, and the orders in which the main window runs them when a base
// parameter changes, on Reset and at shut-down. Kept in one place so that a
// window that forgets a hook fails a test instead of losing its data file,
// and so that each order is written once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/app/fenster.h"

namespace telidor::ui {

struct FensterAnschluss;

// The hooks of FensterAnschluss, one bit each.
enum class Haken : std::uint32_t {
    Platzieren = 1u << 0,
    Anzeigen = 1u << 1,
    VorOeffnen = 1u << 2,
    DateiLesen = 1u << 3,
    DateiSchreiben = 1u << 4,
    InitializeData = 1u << 5,
    InitializeSettings = 1u << 6,
    ErgebnisseLeeren = 1u << 7,
    FolgebefehleSperren = 1u << 8,
    RechnenFreigeben = 1u << 9,
    Schliessen = 1u << 10,
    GrafikZeichnen = 1u << 11,
    GrafikOeffnen = 1u << 12,
    GrafikOptOeffnen = 1u << 13,
    ErgebnisseErlangZeigen = 1u << 14,
};
inline constexpr int kHakenAnzahl = 15;

constexpr std::uint32_t operator|(Haken a, Haken b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, Haken b) { return a | static_cast<std::uint32_t>(b); }

// The hook's member name.
const char* HakenName(Haken haken);

// The hooks a window must register: what the main window and the other
// windows call on it.
std::uint32_t PflichtHaken(Fenster fenster);
// The names of the required hooks the registration leaves empty.
std::vector<std::string> FehlendeHaken(Fenster fenster, const FensterAnschluss& anschluss);

// One step of a sequence: a hook without arguments run on one window;
// DateiSchreiben with `erzwingen` as given.
struct Schritt {
    Haken haken;
    Fenster fenster;
    bool erzwingen = false;
};

// After every change of a base parameter: empty every result, close the
// Erlang C results, disable the follow-on commands, close the lists and both
// graphs. The marginal values stay open with empty fields.
inline constexpr Schritt kClearFields[] = {
    {Haken::ErgebnisseLeeren, Fenster::CalcTSR},
    {Haken::ErgebnisseLeeren, Fenster::CalcPerf},
    {Haken::ErgebnisseLeeren, Fenster::Optimize},
    {Haken::ErgebnisseLeeren, Fenster::Grenzwert},
    {Haken::ErgebnisseLeeren, Fenster::Tagesplanung},
    {Haken::Schliessen, Fenster::ErgebnisseErlang},
    {Haken::FolgebefehleSperren, Fenster::CalcPerf},
    {Haken::FolgebefehleSperren, Fenster::CalcTSR},
    {Haken::FolgebefehleSperren, Fenster::Optimize},
    {Haken::Schliessen, Fenster::ErgebnisListe},
    {Haken::Schliessen, Fenster::ErgebnisListeErlang},
    {Haken::Schliessen, Fenster::Grafik},
    {Haken::Schliessen, Fenster::GrafikOpt},
};

// Reset, first: every window closes, running its own closing handling (files
// written, flags and slots released, a pending estimate handed over).
inline constexpr Schritt kResetSchliessen[] = {
    {Haken::Schliessen, Fenster::CalcTSR},          {Haken::Schliessen, Fenster::CalcPerf},
    {Haken::Schliessen, Fenster::ErgebnisListe},    {Haken::Schliessen, Fenster::ErgebnisListeErlang},
    {Haken::Schliessen, Fenster::ErgebnisseErlang}, {Haken::Schliessen, Fenster::Optimize},
    {Haken::Schliessen, Fenster::Grafik},           {Haken::Schliessen, Fenster::GrafikOpt},
    {Haken::Schliessen, Fenster::About},            {Haken::Schliessen, Fenster::Grenzwert},
    {Haken::Schliessen, Fenster::EstimateATA},      {Haken::Schliessen, Fenster::Tagesplanung},
};

// Reset, with the main window's inputs emptied: the estimate's inputs too.
inline constexpr Schritt kResetEingabenLeeren[] = {
    {Haken::InitializeData, Fenster::EstimateATA},
};

// Reset, last before GrundPar.dat: each calculation window stores its
// default inputs, though it is closed now.
inline constexpr Schritt kResetDaten[] = {
    {Haken::InitializeData, Fenster::Optimize},        {Haken::DateiSchreiben, Fenster::Optimize, true},
    {Haken::InitializeData, Fenster::CalcPerf},        {Haken::DateiSchreiben, Fenster::CalcPerf, true},
    {Haken::InitializeData, Fenster::CalcTSR},         {Haken::DateiSchreiben, Fenster::CalcTSR, true},
    {Haken::InitializeData, Fenster::Tagesplanung},    {Haken::DateiSchreiben, Fenster::Tagesplanung, true},
};

// Shut-down, after Settings.dat and before GrundPar.dat: the estimate closes
// first, so that an estimate it hands to the ATA input is stored with the
// other base parameters.
inline constexpr Schritt kBeendenSchaetzungUebergeben[] = {
    {Haken::Schliessen, Fenster::EstimateATA},
};

// Shut-down, after GrundPar.dat: the other windows that own a data file close
// and write it.
inline constexpr Schritt kBeendenSchliessen[] = {
    {Haken::Schliessen, Fenster::Grafik},   {Haken::Schliessen, Fenster::GrafikOpt},
    {Haken::Schliessen, Fenster::Optimize}, {Haken::Schliessen, Fenster::CalcPerf},
    {Haken::Schliessen, Fenster::CalcTSR},  {Haken::Schliessen, Fenster::Tagesplanung},
};

// Shut-down without saving the settings: both graphs and the day plan store
// their appearance's defaults.
inline constexpr Schritt kNotSaveSettings[] = {
    {Haken::InitializeSettings, Fenster::Grafik},
    {Haken::DateiSchreiben, Fenster::Grafik},
    {Haken::InitializeSettings, Fenster::GrafikOpt},
    {Haken::DateiSchreiben, Fenster::GrafikOpt},
    {Haken::InitializeSettings, Fenster::Tagesplanung},
    {Haken::DateiSchreiben, Fenster::Tagesplanung},
};

// Shut-down without saving the data, after Reset and GrundPar.dat: the
// estimate stores empty inputs.
inline constexpr Schritt kNotSaveData[] = {
    {Haken::InitializeData, Fenster::EstimateATA},
    {Haken::DateiSchreiben, Fenster::EstimateATA},
};

// The windows whose calculation commands follow the check of the base
// parameters, in the order they are told.
inline constexpr Fenster kRechenfenster[] = {Fenster::CalcPerf, Fenster::CalcTSR, Fenster::Optimize};

}  // namespace telidor::ui
