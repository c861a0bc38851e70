#pragma once
// Every help topic number the application opens, in one place beside the help window that
// turns them into pages. Windows name their topic from here.
#include "conversion/MeasurementResources.h"

namespace Topics {
inline constexpr int Contents = 9000;
inline constexpr int MainWindow = 10300;
inline constexpr int Conversions = 10300;
inline constexpr int NavigationBar = 31700;
inline constexpr int HiddenUnits = 32700;
inline constexpr int Comments = 100240;
inline constexpr int Units = 10450;
inline constexpr int SignificantFigures = 10700;
inline constexpr int Info = 43900;
inline constexpr int FileViewer = 60100;
inline constexpr int WhatsNew = 10750;
inline constexpr int WireGauges = 31800;
inline constexpr int PaperSizes = 31820;
inline constexpr int MetricPrefixes = 12750;
inline constexpr int CircleCalculator = 31850;
inline constexpr int SphereCalculator = 31900;
inline constexpr int SolarSystem = 31910;
inline constexpr int PrefUserInterface = 10800;
inline constexpr int PrefPrinting = 12250;
inline constexpr int PrefUpdates = 30100;
inline constexpr int CustomUnits = 30150;

// The unit help of a measurement (the conversions window's unit-help command); 0 for none.
int UnitHelp(zarn::TZarnMeasurement Measurement);
} // namespace Topics
