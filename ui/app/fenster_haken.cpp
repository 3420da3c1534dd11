/*
 * Checks a window's connection against the duties that window must supply. A table pairs each duty
 * with its printable name and with a test of whether the member of the same name in a
 * FensterAnschluss is set. PflichtHaken gives each window its required duties as a 32-bit mask.
 * FehlendeHaken walks the table and returns the names of required duties whose member is unset, so
 * an empty result means the connection is complete.
 */
#include "ui/app/fenster_haken.h"

#include "ui/app/anwendung.h"

namespace telidor::ui {

namespace {

struct HakenEintrag {
    Haken haken;
    const char* name;
    bool (*gesetzt)(const FensterAnschluss&);
};

// The macro builds the enumerator, its name string and the member access from one spelling, so
// they cannot drift apart. Any member that converts to false counts as unset.
#define TELIDOR_HAKEN(h) \
    HakenEintrag { Haken::h, #h, [](const FensterAnschluss& a) { return static_cast<bool>(a.h); } }

constexpr HakenEintrag kHaken[] = {
    TELIDOR_HAKEN(Platzieren),          TELIDOR_HAKEN(Anzeigen),          TELIDOR_HAKEN(VorOeffnen),
    TELIDOR_HAKEN(DateiLesen),          TELIDOR_HAKEN(DateiSchreiben),    TELIDOR_HAKEN(InitializeData),
    TELIDOR_HAKEN(InitializeSettings),  TELIDOR_HAKEN(ErgebnisseLeeren),  TELIDOR_HAKEN(FolgebefehleSperren),
    TELIDOR_HAKEN(RechnenFreigeben),    TELIDOR_HAKEN(Schliessen),        TELIDOR_HAKEN(GrafikZeichnen),
    TELIDOR_HAKEN(GrafikOeffnen),       TELIDOR_HAKEN(GrafikOptOeffnen),  TELIDOR_HAKEN(ErgebnisseErlangZeigen),
};
#undef TELIDOR_HAKEN
// Every duty needs one row; a duty added without a row fails to compile here.
static_assert(std::size(kHaken) == kHakenAnzahl);

const HakenEintrag& Eintrag(Haken h) {
    for (const HakenEintrag& e : kHaken)
        if (e.haken == h) return e;
    // Instead of failing, a lookup that finds no row falls back to the first entry, so HakenName
    // always returns some name.
    return kHaken[0];
}

// A calculation window opened from the main window: placed in a slot, its
// file read and written, its commands following the base parameters, its
// results emptied by their change.
constexpr std::uint32_t kRechenfensterHaken = Haken::Platzieren | Haken::Anzeigen | Haken::DateiLesen |
                                         Haken::DateiSchreiben | Haken::InitializeData | Haken::ErgebnisseLeeren |
                                         Haken::FolgebefehleSperren | Haken::RechnenFreigeben | Haken::Schliessen;

// A graph window: closed by the main window, storing its appearance.
constexpr std::uint32_t kGrafikfensterHaken = Haken::Schliessen | Haken::DateiSchreiben | Haken::InitializeSettings;

}  // namespace

const char* HakenName(Haken haken) { return Eintrag(haken).name; }

// For example, CalcPerf needs the nine calculation-window duties plus GrafikZeichnen, which makes
// ten. Anzahl, and any case not listed, yields 0, so FehlendeHaken reports nothing for it.
std::uint32_t PflichtHaken(Fenster fenster) {
    switch (fenster) {
        case Fenster::CalcPerf: return kRechenfensterHaken | Haken::GrafikZeichnen;
        case Fenster::CalcTSR: return kRechenfensterHaken;
        case Fenster::Optimize: return kRechenfensterHaken | Haken::VorOeffnen;
        case Fenster::Grenzwert: return Haken::ErgebnisseLeeren | Haken::Schliessen;
        case Fenster::ErgebnisseErlang: return Haken::Schliessen | Haken::ErgebnisseErlangZeigen;
        case Fenster::ErgebnisListe:
        case Fenster::ErgebnisListeErlang: return static_cast<std::uint32_t>(Haken::Schliessen);
        case Fenster::Grafik: return kGrafikfensterHaken | Haken::GrafikOeffnen;
        case Fenster::GrafikOpt: return kGrafikfensterHaken | Haken::GrafikOptOeffnen;
        case Fenster::EstimateATA:
            return Haken::Anzeigen | Haken::InitializeData | Haken::DateiSchreiben | Haken::Schliessen;
        case Fenster::About: return Haken::Anzeigen | Haken::Schliessen;
        case Fenster::Tagesplanung:
            return Haken::Anzeigen | Haken::DateiSchreiben | Haken::InitializeData | Haken::InitializeSettings |
                   Haken::ErgebnisseLeeren | Haken::Schliessen;
        case Fenster::Anzahl: break;
    }
    return 0;
}

std::vector<std::string> FehlendeHaken(Fenster fenster, const FensterAnschluss& anschluss) {
    std::vector<std::string> fehlend;
    const std::uint32_t pflicht = PflichtHaken(fenster);
    // The table's order, not the mask, fixes the order of the names. EstimateATA lacking both
    // DateiSchreiben and Schliessen gives "DateiSchreiben", then "Schliessen".
    for (const HakenEintrag& e : kHaken)
        if ((pflicht & static_cast<std::uint32_t>(e.haken)) && !e.gesetzt(anschluss)) fehlend.emplace_back(e.name);
    return fehlend;
}

}  // namespace telidor::ui
