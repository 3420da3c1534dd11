// TagesplanungPar.dat: what the day-planning window keeps between sessions.
//
// Unlike the other data files it is a UTF-8 text, one "Name=Wert" line per
// field, because it holds file paths, which Windows-1252 cannot always spell:
//
//   Datei=/home/anna/prognose_montag.csv    the forecast last loaded
//   Ordner=/home/anna                       where the file dialogs start
//   Ziel=Service Level                      one of kAlleZielArten, or "Optimum"
//   Zielwert=80                             the texts of the inputs as typed
//   Ziel2=Max. Auslastung                   further targets, met together with the
//   Zielwert2=85                            first: Ziel2 … Ziel8, one of kAlleZielArten
//   Deckungsbeitrag=5
//   KostenTSR=30
//   Shrinkage=30
//   Spalten=90,60,60                        column widths in pixels
//   Fenster=1000,640                        the window's width and height in pixels
//   Regeldatei=/home/anna/regeln.csv        the tab "Schichten": the rules file last loaded or saved
//   RegelnGeaendert=1                       the rules table differs from that file (1) or not (0)
//   Umlaufend=0                             the options as set: wrapping round (1) or not (0),
//   Unterdeckung=                           the cost of a head short (empty: none),
//   Zeitlimit=10                            the time limit in seconds
//   Regel=Kurz;00:00;23:45;04:00;;;;22;nein one line per row of the rules table, its cells in
//                                           the columns of the rules file, separated by ";"
//                                           and quoted as a CSV field where they hold ";" or '"'
//
// Lines end with "\n" (read also with "\r\n"). Unknown names, lines without "=" and values that do
// not read are skipped, so a damaged file gives the defaults for what it
// lost; a file without the tab's lines gives an empty rules table. A value
// holding a line break is stored empty.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace telidor::datafiles {

inline constexpr const char* kTagesplanungOptimum = "Optimum";
// Target rows at most, the first included.
inline constexpr std::size_t kTagesplanungZiele = 8;

// A further target row: its kind and value as typed.
struct TagesplanungZiel {
    std::string Art, Wert;
    bool operator==(const TagesplanungZiel&) const = default;
};

struct TagesplanungParDaten {
    std::string Datei;
    std::string Ordner;
    std::string Ziel = "Service Level";
    std::string Zielwert;
    std::vector<TagesplanungZiel> WeitereZiele;  // the rows after the first, in order
    std::string Deckungsbeitrag;
    std::string KostenTSR;
    std::string Shrinkage;
    std::vector<int> Spalten;  // empty: the window's own widths
    int Breite = 0, Hoehe = 0;  // 0: the window's first size
    // The tab "Schichten".
    std::string Regeldatei;
    bool RegelnGeaendert = false;
    bool Umlaufend = false;
    std::string Unterdeckung;
    std::string Zeitlimit = "10";
    std::vector<std::vector<std::string>> Regeln;  // rows of cells as typed
};

// Reads TagesplanungPar.dat from the current directory; the defaults for
// whatever it does not hold.
TagesplanungParDaten TagesplanungParLesen();

// Writes TagesplanungPar.dat atomically; false when it could not be written
// (the old file is kept then).
[[nodiscard]] bool TagesplanungParSchreiben(const TagesplanungParDaten& daten);

}  // namespace telidor::datafiles
