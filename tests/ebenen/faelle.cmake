# The layer check (cmake/ebenen.cmake) on one fixture folder per case: a
# single file with a single include. Each case: the file, its include line,
# and what the check must say: "gut", or the complaint it must name.
#   cmake -DEBENEN=<cmake/ebenen.cmake> -DARBEIT=<scratch folder> -P faelle.cmake
set(faelle
  # Downwards and sideways within the layer, in both forms.
  "calc/a.cpp|#include \"model/erlang.h\"|gut"
  "calc/a.cpp|#include <params/zahlen.h>|gut"
  "calc/a.cpp|#include <vector>|gut"
  "calc/a.cpp|#include \"calc/b.h\"|gut"
  # Upwards, in both forms and with the spaces the preprocessor allows.
  "calc/a.cpp|#include \"ui/app/fenster.h\"|calc/a.cpp: ui/app/fenster.h"
  "calc/a.cpp|#include <ui/app/fenster.h>|calc/a.cpp: ui/app/fenster.h"
  "calc/a.cpp|  #  include   <plan/prognose.h>|calc/a.cpp: plan/prognose.h"
  "model/a.h|#include <calc/leistung.h>|model/a.h: calc/leistung.h"
  "schichten/a.cpp|#include \"../calc/leistung.h\"|schichten/a.cpp: ../calc/leistung.h (ein Pfad nach oben)"
  "plan/a.cpp|#include <graph/achsen.h>|plan/a.cpp: graph/achsen.h"
  "graph/a.cpp|#include <dienstplan/planung.h>|gut"
  "personal/a.cpp|#include <dienstplan/planung.h>|gut"
  "personal/a.cpp|#include <ui/app/rollen.h>|personal/a.cpp: ui/app/rollen.h"
  "tools/telidor-calc/a.cpp|#include <ui/app/anwendung.h>|tools/telidor-calc/a.cpp: ui/app/anwendung.h"
  "tools/bildschirmfotos/a.cpp|#include \"ui/main/frmhaupt.h\"|gut"
  # A window group: its own folder and ui/app, never another group, the main
  # window's group included; ui/app sees no group.
  "ui/perf/a.cpp|#include \"ui/app/rollen.h\"|gut"
  "ui/perf/a.cpp|#include <ui/perf/calcperf.h>|gut"
  "ui/perf/a.cpp|#include <ui/optimize/optimierung.h>|ui/perf/a.cpp: ui/optimize/optimierung.h (Fenster einer anderen Gruppe)"
  "ui/perf/a.cpp|#include \"ui/main/frmhaupt.h\"|ui/perf/a.cpp: ui/main/frmhaupt.h (Fenster einer anderen Gruppe)"
  "ui/app/a.cpp|#include \"ui/main/frmhaupt.h\"|ui/app/a.cpp: ui/main/frmhaupt.h (Fenster einer anderen Gruppe)"
  "ui/main/a.cpp|#include <ui/app/anwendung.h>|gut"
  "ui/perf/a.cpp|#include <skills/besetzung.h>|ui/perf/a.cpp: skills/besetzung.h"
  # Outside every layer nothing is checked.
  "tests/a.cpp|#include \"ui/main/frmhaupt.h\"|gut"
)

set(fehler "")
set(nummer 0)
foreach(fall IN LISTS faelle)
  math(EXPR nummer "${nummer} + 1")
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 datei)
  list(GET teile 1 zeile)
  list(GET teile 2 erwartet)
  set(ordner ${ARBEIT}/fall${nummer})
  file(REMOVE_RECURSE ${ordner})
  file(WRITE ${ordner}/${datei} "// Fall ${nummer}\n${zeile}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${ordner} -P ${EBENEN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
  if(erwartet STREQUAL "gut")
    if(NOT rc EQUAL 0)
      list(APPEND fehler "Fall ${nummer} (${datei}: ${zeile}): abgelehnt, erwartet erlaubt:\n${err}")
    endif()
  else()
    string(FIND "${err}" "${erwartet}" stelle)
    if(rc EQUAL 0 OR stelle EQUAL -1)
      list(APPEND fehler "Fall ${nummer} (${datei}: ${zeile}): erwartet »${erwartet}«, bekommen:\n${err}")
    endif()
  endif()
endforeach()

if(fehler)
  list(JOIN fehler "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "${nummer} Fälle der Ebenenprüfung wie erwartet.")
