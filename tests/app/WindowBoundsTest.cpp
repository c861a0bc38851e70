/*
 * Checks that FitOnScreens turns wanted window bounds into bounds that keep at least a minimum
 * size and lie on one of the given screen rectangles. Results and expectations are compared as
 * text, so a failure prints the whole rectangle.
 */
#include "main/WindowBounds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Formats a rectangle as "x,y WxH"; for example, QRect(0, 30, 1920, 1050) gives "0,30 1920x1050".
std::string Text(const QRect& R) {
    return std::to_string(R.x()) + ',' + std::to_string(R.y()) + ' ' + std::to_string(R.width()) +
           'x' + std::to_string(R.height());
}

} // namespace

TEST(WindowBounds, StoredBoundsLandOnAScreenThatExistsAndFitIt) {
    // A primary screen with a task bar at the top, and a second one to its right.
    const QList<QRect> Screens = {QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 1024)};
    const QSize Minimum(800, 500);
    struct Case {
        const char* Name;
        QRect Wanted;
        QRect Expected;
    };
    // The expected values trace the placement. A window off every screen goes to the primary's
    // bottom right, at 1920 - 1000 = 920 and 30 + 1050 - 600 = 480. At x 1800 it overlaps the
    // second screen by 880 pixels and the primary by 120, so it moves onto the second at x 1920.
    // At x 1400 the overlaps are 520 and 480, so it stays on the primary at 920.
    const Case Cases[] = {
        {"fits the primary screen", {100, 100, 1000, 600}, {100, 100, 1000, 600}},
        {"fits the second screen", {2000, 50, 900, 700}, {2000, 50, 900, 700}},
        {"off every screen", {30000, 30000, 1000, 600}, {920, 480, 1000, 600}},
        {"left of and above every screen", {-5000, -5000, 1000, 600}, {0, 30, 1000, 600}},
        {"larger than the screen it is on", {0, 0, 30000, 30000}, {0, 30, 1920, 1050}},
        {"smaller than the minimum", {10, 40, 100, 50}, {10, 40, 800, 500}},
        {"mostly on the second screen", {1800, 100, 1000, 600}, {1920, 100, 1000, 600}},
        {"mostly on the primary screen", {1400, 100, 1000, 600}, {920, 100, 1000, 600}},
        {"under the task bar", {100, 0, 1000, 600}, {100, 30, 1000, 600}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Text(FitOnScreens(C.Wanted, Minimum, Screens)), Text(C.Expected)) << C.Name;
}

// A 640x480 screen cannot hold 800x500, so the minimum size wins and the window sits at the
// screen's top left.
TEST(WindowBounds, AScreenSmallerThanTheMinimumKeepsTheMinimumAtItsCorner) {
    const QList<QRect> Screens = {QRect(0, 0, 640, 480)};
    EXPECT_EQ(Text(FitOnScreens(QRect(300, 300, 1000, 900), QSize(800, 500), Screens)),
              Text(QRect(0, 0, 800, 500)));
    // No screen known: only the minimum applies.
    EXPECT_EQ(Text(FitOnScreens(QRect(5, 6, 100, 100), QSize(800, 500), {})),
              Text(QRect(5, 6, 800, 500)));
}
