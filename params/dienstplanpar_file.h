// DienstplanPar.dat: what the roster window keeps between sessions.
//
// Like TagesplanungPar.dat a UTF-8 text, one "Name=Wert" line per field,
// because it holds file paths:
//
//   Beginn=2027-01-04                  the period's first day, as typed
//   Wochen=4                           its weeks
//   Bedarfsquelle=Tagesplanung         where the cover comes from: "Tagesplanung"
//                                      (the day plan's shift plan) or "Datei"
//   Bedarfsdatei=/home/anna/bedarf.csv the cover file last loaded
//   Schichtartendatei=/home/anna/a.csv the shift types file last loaded
//   GewichtUnter=100                   the weights per head short and over,
//   GewichtUeber=1                     as typed
//   Aenderungsgewicht=1                the weight of a change against the last roster
//   Ruhezeit=11:00                     the shortest rest between two shifts
//   Zeitlimit=30                       seconds for a planning
//   Ordner=/home/anna                  where the file dialogs start
//   Register=/home/anna/Telidor.sqlite the staff register in use (empty: Telidor.sqlite here)
//   Fenster=1100,720                   the window's width and height in pixels
//   Schichtart=F;06:00;08:00;;         one line per shift type of the cover file, its
//                                      cells in the columns of the shift types file
//   Bedarf=2027-01-04;F;3;100;1        one line per row of the cover file
//
// Cells are separated by ";" and quoted as CSV fields where they hold ";" or
// '"'. Lines end with "\n" (read also with "\r\n"); unknown names, lines
// without "=" and values that do not read are skipped, so a damaged file
// gives the defaults for what it lost. A value holding a line break is
// stored empty.
#pragma once

#include <string>
#include <vector>

namespace telidor::datafiles {

inline constexpr const char* kDienstplanTagesplanung = "Tagesplanung";
inline constexpr const char* kDienstplanDatei = "Datei";

struct DienstplanParDaten {
    std::string Beginn;
    std::string Wochen = "4";
    std::string Bedarfsquelle = kDienstplanTagesplanung;
    std::string Bedarfsdatei, Schichtartendatei;
    std::string GewichtUnter = "100", GewichtUeber = "1";
    std::string Aenderungsgewicht = "1";
    std::string Ruhezeit = "11:00";
    std::string Zeitlimit = "30";
    std::string Ordner;
    std::string Register;
    int Breite = 0, Hoehe = 0;  // 0: the window's first size
    std::vector<std::vector<std::string>> Schichtarten, Bedarf;  // rows of cells
};

// Reads DienstplanPar.dat from the current directory; the defaults for
// whatever it does not hold.
DienstplanParDaten DienstplanParLesen();

// Writes DienstplanPar.dat atomically; false when it could not be written
// (the old file is kept then).
[[nodiscard]] bool DienstplanParSchreiben(const DienstplanParDaten& daten);

}  // namespace telidor::datafiles
