/*
 * FitOnScreens is pure arithmetic on rectangles and needs no real screens. AvailableScreenAreas
 * reads the running application's screens and gives it their areas.
 */
#include "main/WindowBounds.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QRect FitOnScreens(const QRect& Wanted, const QSize& Minimum, const QList<QRect>& Screens) {
    const QSize Wish = Wanted.size().expandedTo(Minimum);
    // With no screens the window keeps its place and only grows to Minimum.
    if (Screens.isEmpty()) return {Wanted.topLeft(), Wish};
    QRect Area = Screens.first();
    // Most starts at 0, so only a positive overlap replaces the first area, which is the primary
    // screen's.
    qint64 Most = 0;
    for (const QRect& Screen : Screens) {
        const QRect Common = Screen.intersected(Wanted);
        // The area is computed in 64 bits, because width times height can overflow an int.
        const qint64 Overlap = qint64(Common.width()) * Common.height();
        if (Overlap > Most) {
            Most = Overlap;
            Area = Screen;
        }
    }
    // For example, a wish of 2000×1200 on a 1920×1040 area with a minimum of 800×600 gives
    // 1920×1040.
    const QSize Size = Wanted.size().boundedTo(Area.size()).expandedTo(Minimum);
    // The max keeps the bounds ordered when Minimum makes the window larger than the area; it then
    // starts at the area's left edge.
    const int Left = std::clamp(Wanted.left(), Area.left(),
                                std::max(Area.left(), Area.left() + Area.width() - Size.width()));
    const int Top = std::clamp(Wanted.top(), Area.top(),
                               std::max(Area.top(), Area.top() + Area.height() - Size.height()));
    return {QPoint(Left, Top), Size};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> Areas;
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (Primary) Areas.append(Primary->availableGeometry());
    for (const QScreen* Screen : QGuiApplication::screens())
        if (Screen != Primary) Areas.append(Screen->availableGeometry());
    return Areas;
}
