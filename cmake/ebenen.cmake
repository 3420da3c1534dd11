# The layers of the program and what each may include: a folder's files may
# include headers of its own folder and of the folders listed for it, nothing
# above; a window group under ui/ includes only its own folder, ui/app and
# ui/main. Run as a test (cmake -DQUELLEN=<source folder> -P ebenen.cmake); it
# names every include that reaches upwards and fails.
set(ERLAUBT_model     model)
set(ERLAUBT_params    params model)
set(ERLAUBT_calc      calc params model)
set(ERLAUBT_schichten schichten)
set(ERLAUBT_platform  platform calc params model)
set(ERLAUBT_plan      plan platform calc params model)
set(ERLAUBT_graph     graph calc params model)
set(ERLAUBT_tools     tools graph plan schichten platform calc params model)
set(ERLAUBT_ui        ui graph plan schichten platform calc params model)
# The picture program drives the whole desktop program.
set(ERLAUBT_tools_bildschirmfotos tools ui graph plan schichten platform calc params model)
set(ORDNER model params calc schichten platform plan graph tools ui)

set(verstoesse "")
foreach(ordner IN LISTS ORDNER)
  file(GLOB_RECURSE dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp")
  foreach(datei IN LISTS dateien)
    file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(zeile IN LISTS zeilen)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" ziel "${zeile}")
      file(RELATIVE_PATH name "${QUELLEN}" "${datei}")
      set(schicht ${ordner})
      if(name MATCHES "^tools/bildschirmfotos/")
        set(schicht tools_bildschirmfotos)
      endif()
      if(ziel MATCHES "^\\.\\./")
        list(APPEND verstoesse "${name}: ${ziel} (ein Pfad nach oben)")
      elseif(ziel MATCHES "^([a-z_]+)/")
        set(ebene "${CMAKE_MATCH_1}")
        list(FIND ORDNER "${ebene}" bekannt)
        list(FIND ERLAUBT_${schicht} "${ebene}" erlaubt)
        if(bekannt GREATER_EQUAL 0 AND erlaubt LESS 0)
          list(APPEND verstoesse "${name}: ${ziel}")
        endif()
        # A window group reaches the application object and the main window,
        # never another group's windows: those it asks through their roles.
        if(name MATCHES "^ui/([a-z_]+)/" AND ziel MATCHES "^ui/([a-z_]+)/")
          string(REGEX REPLACE "^ui/([a-z_]+)/.*$" "\\1" gruppe "${name}")
          string(REGEX REPLACE "^ui/([a-z_]+)/.*$" "\\1" zielgruppe "${ziel}")
          if(NOT zielgruppe STREQUAL gruppe AND NOT zielgruppe MATCHES "^(app|main)$"
             AND NOT gruppe MATCHES "^(app|main)$")
            list(APPEND verstoesse "${name}: ${ziel} (Fenster einer anderen Gruppe)")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(verstoesse)
  list(JOIN verstoesse "\n  " text)
  message(FATAL_ERROR "Includes über die eigene Ebene hinaus:\n  ${text}")
endif()
message(STATUS "Jede Ebene schließt nur ihre eigenen und tiefere Ebenen ein.")
