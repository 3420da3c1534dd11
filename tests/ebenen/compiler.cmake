# The include roots of the build (cmake/ebenen_wurzeln.cmake): a layer's
# target compiles what its layer may include and is refused the rest by the
# compiler itself. Each case compiles a one-line file with the exact command
# the build uses for a source file of the layer (compile_commands.json), the
# source file swapped for the case's file. A case whose layer is not built
# (the desktop program's without it) is passed over.
#   cmake -DBEFEHLE=<compile_commands.json> -DQUELLEN=<source folder>
#         -DARBEIT=<scratch folder> -P compiler.cmake
set(faelle
  "calc/leistung.cpp|#include \"model/grundparameter.h\"|sichtbar"
  "calc/leistung.cpp|#include <ui/app/fenster.h>|fehlt"
  "calc/leistung.cpp|#include \"plan/prognose.h\"|fehlt"
  "plan/prognose.cpp|#include <platform/regional.h>|sichtbar"
  "plan/prognose.cpp|#include <graph/achsen.h>|fehlt"
  "graph/achsen.cpp|#include \"ui/app/rollen.h\"|fehlt"
  "tools/telidor-calc/cli.cpp|#include <ui/app/anwendung.h>|fehlt"
  "ui/app/anwendung.cpp|#include \"ui/main/frmhaupt.h\"|fehlt"
  "ui/app/anwendung.cpp|#include <ui/perf/calcperf.h>|fehlt"
  "ui/perf/calcperf.cpp|#include \"ui/app/rollen.h\"|sichtbar"
  "ui/perf/calcperf.cpp|#include <ui/optimize/optimierung.h>|fehlt"
  "ui/perf/calcperf.cpp|#include \"ui/main/frmhaupt.h\"|fehlt"
  "ui/main/frmhaupt.cpp|#include \"ui/grafik/frmcolor.h\"|fehlt"
  "tools/bildschirmfotos/bildschirmfotos.cpp|#include \"ui/main/frmhaupt.h\"|sichtbar"
)

file(READ ${BEFEHLE} json)
string(JSON anzahl LENGTH "${json}")
math(EXPR letzter "${anzahl} - 1")
# The command and folder of each source file, by its path.
foreach(i RANGE ${letzter})
  string(JSON datei GET "${json}" ${i} file)
  string(JSON befehl_${datei} GET "${json}" ${i} command)
  string(JSON ordner_${datei} GET "${json}" ${i} directory)
endforeach()

file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
set(fehler "")
set(geprueft 0)
set(nummer 0)
foreach(fall IN LISTS faelle)
  math(EXPR nummer "${nummer} + 1")
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 quelle)
  list(GET teile 1 zeile)
  list(GET teile 2 erwartet)
  set(pfad ${QUELLEN}/${quelle})
  if(NOT DEFINED befehl_${pfad})
    if(quelle MATCHES "^(ui|tools/bildschirmfotos)/")
      message(STATUS "Fall ${nummer}: ${quelle} wird nicht gebaut, übergangen")
      continue()
    endif()
    list(APPEND fehler "Fall ${nummer}: kein Befehl für ${quelle} in ${BEFEHLE}")
    continue()
  endif()
  set(probe ${ARBEIT}/fall${nummer}.cpp)
  file(WRITE ${probe} "${zeile}\n")
  # The build's command without its output, dependency file and source.
  separate_arguments(argumente UNIX_COMMAND "${befehl_${pfad}}")
  set(aufruf "")
  set(ueberspringen FALSE)
  foreach(a IN LISTS argumente)
    if(ueberspringen)
      set(ueberspringen FALSE)
    elseif(a MATCHES "^-(o|c|MT|MF|MQ)$")
      set(ueberspringen TRUE)
    elseif(NOT a MATCHES "^-M?MD$" AND NOT a STREQUAL pfad)
      list(APPEND aufruf "${a}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${aufruf} -fsyntax-only ${probe}
                  WORKING_DIRECTORY ${ordner_${pfad}} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  math(EXPR geprueft "${geprueft} + 1")
  string(REGEX REPLACE "^.*[<\"]([^>\"]*)[>\"].*$" "\\1" kopf "${zeile}")
  if(erwartet STREQUAL "sichtbar" AND NOT rc EQUAL 0)
    list(APPEND fehler "Fall ${nummer} (${quelle}: ${zeile}): abgelehnt, erwartet übersetzt:\n${err}")
  elseif(erwartet STREQUAL "fehlt")
    string(FIND "${err}" "${kopf}: No such file or directory" stelle)
    if(rc EQUAL 0 OR stelle EQUAL -1)
      list(APPEND fehler "Fall ${nummer} (${quelle}: ${zeile}): erwartet »nicht gefunden«, bekommen:\n${err}")
    endif()
  endif()
endforeach()

if(fehler)
  list(JOIN fehler "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "${geprueft} Fälle der Include-Wurzeln wie erwartet.")
