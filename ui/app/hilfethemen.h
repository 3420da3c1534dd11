// The help topics of the windows, one page per window inside the help file,
// the command that opens one, and the about box that every window's menu
// "Hilfe" shows.
#pragma once

#include <QString>

class QWidget;

namespace telidor::ui {

namespace hilfethema {
inline constexpr char EingabeGrundparameter[] = "::fenster\\Eingabe Grundparameter.htm";
inline constexpr char BerechnePerformance[] = "::fenster\\Berechne Performance.htm";
inline constexpr char PlanePersonalbedarf[] = "::fenster\\Plane Personalbedarf.htm";
inline constexpr char KostenNutzenOptimierung[] = "::fenster\\KostenNutzen Optimierung.htm";
inline constexpr char GrenzwerteImOptimum[] = "::fenster\\Grenzwerte im Optimum.htm";
inline constexpr char ErgebnisseErlangC[] = "::fenster\\Ergebnisse Erlang C.htm";
inline constexpr char Ergebnisliste[] = "::fenster\\Ergebnisliste.htm";
inline constexpr char ErgebnislisteErlangC[] = "::fenster\\Ergebnisliste Erlang C.htm";
inline constexpr char GrafikPerformance[] = "::fenster\\Grafik Performance.htm";
inline constexpr char GrafikOptimierung[] = "::fenster\\Grafik Optimierung.htm";
inline constexpr char SchaetzeATA[] = "::fenster\\Schaetze ATA.htm";
inline constexpr char Tagesplanung[] = "::fenster\\Tagesplanung.htm";
}  // namespace hilfethema

// Opens the help file at the topic (empty: at its start page) in the help
// viewer and returns at once.
void ShowHelp(QWidget* eltern, const QString& thema = QString());

// Shows the about box without blocking; an open one comes to the front.
void UeberTelidorZeigen();

}  // namespace telidor::ui
