#pragma once
// Where the main window may open with bounds read from the settings: on a screen that exists,
// at most that screen's available area and at least the window's minimum size.
#include <QList>
#include <QRect>
#include <QSize>

// Screens: the available areas, the primary screen's first. The window goes to the screen it
// overlaps most (the primary when it overlaps none), shrinks to fit that screen's area, grows
// to Minimum and moves until it lies on that area as far as its size allows.
QRect FitOnScreens(const QRect& Wanted, const QSize& Minimum, const QList<QRect>& Screens);

// The available areas of the screens there are, the primary screen's first.
QList<QRect> AvailableScreenAreas();
