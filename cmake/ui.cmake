include(${CMAKE_SOURCE_DIR}/cmake/toolkit.cmake)

# The main window, its dialogs and every handler of the window.
add_library(olvasti_ui STATIC
  app/Unit1.cpp
  app/About.cpp
  app/Help.cpp
  app/Fonts.cpp
  params/Selection.cpp
  params/ImpurityLists.cpp
  params/Defaults.cpp
  run/RunController.cpp
  run/ResultDisplay.cpp
  run/ResultExport.cpp
  run/ChartSetup.cpp
  resultfile/SaveOpen.cpp
  engine/Thread.cpp
)
target_link_libraries(olvasti_ui PUBLIC olvasti_toolkit)

add_executable(olvasti app/main.cpp)
target_link_libraries(olvasti PRIVATE olvasti_ui)
