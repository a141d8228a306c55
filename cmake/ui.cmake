include(${CMAKE_SOURCE_DIR}/cmake/toolkit.cmake)

# The main window, its dialogs and every handler of the window.
add_library(olvasti_ui STATIC
  ui/MainWindow.cpp
  ui/AboutDialog.cpp
  ui/UsageDialog.cpp
  widgets/Fonts.cpp
  ui/SampleSelection.cpp
  ui/ImpurityLists.cpp
  ui/DefaultCommands.cpp
  ui/RunCommands.cpp
  ui/ResultView.cpp
  ui/ExportCommands.cpp
  widgets/ChartStyles.cpp
  ui/FileCommands.cpp
  runner/SweepWorker.cpp
)
target_link_libraries(olvasti_ui PUBLIC olvasti_toolkit)

add_executable(olvasti app/main.cpp)
target_link_libraries(olvasti PRIVATE olvasti_ui)
