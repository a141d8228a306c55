# Our thin layer over Qt Widgets and QCustomPlot: worker thread, string grid,
# chart, dialogs and small controls.
# The QCustomPlot package names Qt6::PrintSupport in its link interface
# without finding it.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
# SVG export of the charts.
find_package(Qt6 REQUIRED COMPONENTS Svg)

add_library(olvasti_toolkit STATIC
  ${CMAKE_SOURCE_DIR}/runner/HandOverThread.cpp
  ${CMAKE_SOURCE_DIR}/widgets/TextGrid.cpp
  ${CMAKE_SOURCE_DIR}/widgets/SeriesChart.cpp
  ${CMAKE_SOURCE_DIR}/widgets/BandLinesOverlay.cpp
  ${CMAKE_SOURCE_DIR}/widgets/ChartImageWriter.cpp
  ${CMAKE_SOURCE_DIR}/widgets/DialogService.cpp
  ${CMAKE_SOURCE_DIR}/widgets/Controls.cpp
)
target_include_directories(olvasti_toolkit PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(olvasti_toolkit PUBLIC Qt6::Widgets Qt6::Svg QCustomPlotQt6::QCustomPlotQt6 olvasti_core)
set_target_properties(olvasti_toolkit PROPERTIES AUTOMOC ON)
