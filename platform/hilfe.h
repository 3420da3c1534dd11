// Opening the compiled help file at a topic. The viewer, telidor-help, lies
// in the program's folder beside the help file and runs as a process of its
// own, so the planning windows stay usable while help is open.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace telidor::platform {

inline constexpr char kHilfedateiName[] = "telidor01help.chm";
inline constexpr char kHilfeprogrammName[] = "telidor-help";

// The help file in the folder of the running program's executable (not the
// current directory, which holds the data files).
QString HilfedateiImProgrammordner();

// Starts a program detached; true when it could be started.
using ProzessStarter = std::function<bool(const QString& programm, const QStringList& argumente)>;

// Replaces the starter (tests record instead of starting); an empty function
// restores the real one. Returns the previous starter.
ProzessStarter SetzeHilfeStarter(ProzessStarter starter);

// Starts the viewer on the help file at the topic (such as
// "::fenster\Eingabe Grundparameter.htm"; empty for the start page) and returns
// at once. A missing help file or viewer is reported in one short message and
// nothing else happens.
void HilfeOeffnen(QWidget* eltern, const QString& hilfedatei, const QString& thema);

}  // namespace telidor::platform
