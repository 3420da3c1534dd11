# The layers of the program and what each may include: one line per layer,
# its folder first, then the folders below it that its files may include
# besides their own. A new layer is one more line here.
#
# The desktop program is the layer ui: ui/app (the application object, the
# roles, what every window shares) sees the folders of the line "ui"; every
# window group ui/<group> sees the same, ui/app and its own folder, never
# another group's.
#
# The build reads this list too (cmake/ebenen_wurzeln.cmake): each layer's
# targets are compiled with only the folders the layer may see on the include
# path, so the compiler refuses an include the check below refuses. Run as a
# test (cmake -DQUELLEN=<source folder> -P ebenen.cmake), the check reads
# every #include "…" and #include <…> of the layers' files and names every one
# that reaches upwards, and fails.
# TELIDOR_PROJEKTORDNER: the first folder of every layer; an include path that
# starts with one of them names one of the program's own headers.
set(TELIDOR_EBENEN "")
set(TELIDOR_PROJEKTORDNER "")
macro(ebene ordner)
  list(APPEND TELIDOR_EBENEN ${ordner})
  set(TELIDOR_SIEHT_${ordner} ${ordner} ${ARGN})
  string(REGEX REPLACE "/.*$" "" _oben "${ordner}")
  list(APPEND TELIDOR_PROJEKTORDNER ${_oben})
  list(REMOVE_DUPLICATES TELIDOR_PROJEKTORDNER)
endmacro()

ebene(texte)
ebene(model)
ebene(params     model)
ebene(calc       params model)
ebene(schichten  texte model)
ebene(skills     texte model)
ebene(dienstplan texte model)
ebene(platform   calc params model)
ebene(plan       platform calc params model texte)
ebene(graph      dienstplan calc params model texte)
ebene(personal   dienstplan plan platform calc params model texte)
ebene(tools      graph personal plan schichten skills dienstplan platform calc params model texte)
# The picture program drives the whole desktop program with the tests' data.
ebene(tools/bildschirmfotos tools ui tests graph personal plan schichten skills dienstplan platform calc params model texte)
ebene(ui         graph personal plan schichten dienstplan platform calc params model texte)

# The layer of a file or folder (relative to the source folder): a window
# group's folder ui/<group>, else the longest layer folder it lies in; empty
# for the files outside every layer (tests, benchmarks, fuzzers).
function(telidor_ebene_von pfad ergebnis)
  set(gefunden "")
  if(pfad MATCHES "^ui/([^/]+)/")
    set(gefunden "ui/${CMAKE_MATCH_1}")
  else()
    foreach(e IN LISTS TELIDOR_EBENEN)
      string(LENGTH "${e}" laenge)
      string(LENGTH "${gefunden}" bisher)
      if((pfad STREQUAL e OR pfad MATCHES "^${e}/") AND laenge GREATER bisher)
        set(gefunden "${e}")
      endif()
    endforeach()
  endif()
  set(${ergebnis} "${gefunden}" PARENT_SCOPE)
endfunction()

# The folders a layer sees: its own and those of its line; a window group
# ui/<group> sees its folder, ui/app and the folders of the line "ui".
function(telidor_sicht ebene ergebnis)
  if(ebene MATCHES "^ui/")
    set(sicht ${TELIDOR_SIEHT_ui})
    list(REMOVE_ITEM sicht ui)
    list(REMOVE_DUPLICATES sicht)
    set(sicht ${ebene} ui/app ${sicht})
    list(REMOVE_DUPLICATES sicht)
  else()
    set(sicht ${TELIDOR_SIEHT_${ebene}})
  endif()
  set(${ergebnis} ${sicht} PARENT_SCOPE)
endfunction()

# The complaint about one include of the file `name` (relative to the source
# folder), empty when the include is allowed.
function(telidor_include_pruefen name ziel ergebnis)
  set(klage "")
  telidor_ebene_von("${name}" ebene)
  if(ziel MATCHES "^\\.\\./" OR ziel MATCHES "/\\.\\./")
    set(klage "${name}: ${ziel} (ein Pfad nach oben)")
  elseif(ebene AND ziel MATCHES "^([a-z_]+)/")
    list(FIND TELIDOR_PROJEKTORDNER "${CMAKE_MATCH_1}" bekannt)
    if(bekannt GREATER_EQUAL 0)
      telidor_sicht("${ebene}" sicht)
      set(erlaubt FALSE)
      foreach(s IN LISTS sicht)
        if(ziel MATCHES "^${s}/")
          set(erlaubt TRUE)
        endif()
      endforeach()
      if(NOT erlaubt)
        if(ebene MATCHES "^ui/" AND ziel MATCHES "^ui/")
          set(klage "${name}: ${ziel} (Fenster einer anderen Gruppe)")
        else()
          set(klage "${name}: ${ziel}")
        endif()
      endif()
    endif()
  endif()
  set(${ergebnis} "${klage}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(verstoesse "")
  foreach(ordner IN LISTS TELIDOR_PROJEKTORDNER)
    file(GLOB_RECURSE dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp" "${QUELLEN}/${ordner}/*.in")
    list(SORT dateien)
    foreach(datei IN LISTS dateien)
      file(RELATIVE_PATH name "${QUELLEN}" "${datei}")
      file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(zeile IN LISTS zeilen)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" ziel "${zeile}")
        telidor_include_pruefen("${name}" "${ziel}" klage)
        if(klage)
          list(APPEND verstoesse "${klage}")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(verstoesse)
    list(JOIN verstoesse "\n  " text)
    message(FATAL_ERROR "Includes über die eigene Ebene hinaus:\n  ${text}")
  endif()
  message(STATUS "Jede Ebene schließt nur ihre eigenen und tiefere Ebenen ein.")
endif()
