// The orders in which the main window asks the other windows for their
// duties when a base parameter changes, on Reset and at shut-down, each
// written once. Every step names a duty of its window's role (rollen.h); the
// compiler checks each table against the roles.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "ui/app/fenster.h"
#include "ui/app/rollen.h"

namespace telidor::ui {

// The duties a step of a sequence can ask for.
enum class Haken : std::uint8_t {
    ErgebnisseLeeren,
    FolgebefehleSperren,
    Schliessen,
    InitializeData,
    InitializeSettings,
    DateiSchreiben,
};

// One step of a sequence: a duty run on one window; DateiSchreiben with
// `erzwingen` as given.
struct Schritt {
    Haken haken;
    Fenster fenster;
    bool erzwingen = false;
};

// Whether the role of window F has the duty.
template <Fenster F>
constexpr bool RolleHat(Haken h) {
    using R = typename RolleVon<F>::Typ;
    switch (h) {
        case Haken::ErgebnisseLeeren: return std::is_base_of_v<MitErgebnissen, R>;
        case Haken::FolgebefehleSperren: return std::is_base_of_v<Rechenfenster, R>;
        case Haken::Schliessen: return std::is_base_of_v<Schliessbar, R>;
        case Haken::InitializeData: return std::is_base_of_v<MitEingaben, R>;
        case Haken::InitializeSettings: return std::is_base_of_v<MitAussehen, R>;
        case Haken::DateiSchreiben: return std::is_base_of_v<MitDatei, R>;
    }
    return false;
}

constexpr bool RolleHat(Fenster f, Haken h) {
    // Further windows are asked for each duty they have; none is a
    // calculation window of the main window.
    if (f == Fenster::Weitere) return h != Haken::FolgebefehleSperren;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ((f == static_cast<Fenster>(I) && RolleHat<static_cast<Fenster>(I)>(h)) || ...);
    }(std::make_index_sequence<kFensterAnzahl>{});
}

// True when every step asks its window for a duty of its role.
constexpr bool NurRollenpflichten(std::span<const Schritt> schritte) {
    for (const Schritt& s : schritte)
        if (!RolleHat(s.fenster, s.haken)) return false;
    return true;
}

// After every change of a base parameter: empty every result, close the
// Erlang C results, disable the follow-on commands, close the lists and both
// graphs. The marginal values stay open with empty fields.
inline constexpr Schritt kClearFields[] = {
    {Haken::ErgebnisseLeeren, Fenster::CalcTSR},
    {Haken::ErgebnisseLeeren, Fenster::CalcPerf},
    {Haken::ErgebnisseLeeren, Fenster::Optimize},
    {Haken::ErgebnisseLeeren, Fenster::Grenzwert},
    {Haken::ErgebnisseLeeren, Fenster::Weitere},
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
    {Haken::Schliessen, Fenster::EstimateATA},      {Haken::Schliessen, Fenster::Weitere},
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
    {Haken::InitializeData, Fenster::Weitere},         {Haken::DateiSchreiben, Fenster::Weitere, true},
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
    {Haken::Schliessen, Fenster::CalcTSR},  {Haken::Schliessen, Fenster::Weitere},
};

// Shut-down without saving the settings: both graphs and the further windows store
// their appearance's defaults.
inline constexpr Schritt kNotSaveSettings[] = {
    {Haken::InitializeSettings, Fenster::Grafik},
    {Haken::DateiSchreiben, Fenster::Grafik},
    {Haken::InitializeSettings, Fenster::GrafikOpt},
    {Haken::DateiSchreiben, Fenster::GrafikOpt},
    {Haken::InitializeSettings, Fenster::Weitere},
    {Haken::DateiSchreiben, Fenster::Weitere},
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

// Each sequence asks only for duties of the windows' roles.
static_assert(NurRollenpflichten(kClearFields));
static_assert(NurRollenpflichten(kResetSchliessen));
static_assert(NurRollenpflichten(kResetEingabenLeeren));
static_assert(NurRollenpflichten(kResetDaten));
static_assert(NurRollenpflichten(kBeendenSchaetzungUebergeben));
static_assert(NurRollenpflichten(kBeendenSchliessen));
static_assert(NurRollenpflichten(kNotSaveSettings));
static_assert(NurRollenpflichten(kNotSaveData));
static_assert([] {
    for (Fenster f : kRechenfenster)
        if (!RolleHat(f, Haken::FolgebefehleSperren)) return false;
    return true;
}());

// Every window with a data file closes, and so writes it, at shut-down.
constexpr bool SchliesstBeimBeenden(Fenster f) {
    for (std::span<const Schritt> ablauf :
         {std::span<const Schritt>(kBeendenSchaetzungUebergeben), std::span<const Schritt>(kBeendenSchliessen)})
        for (const Schritt& s : ablauf)
            if (s.fenster == f && s.haken == Haken::Schliessen) return true;
    return false;
}
static_assert([] {
    for (Fenster f : kAlleFenster)
        if (RolleHat(f, Haken::DateiSchreiben) && !SchliesstBeimBeenden(f)) return false;
    return SchliesstBeimBeenden(Fenster::Weitere);
}());

}  // namespace telidor::ui
