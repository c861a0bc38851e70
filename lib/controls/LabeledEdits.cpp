/*
 * Places a label of the given size beside an edit rectangle and returns its rectangle. Above or
 * below, the label aligns with the edit's leading edge; left or right, it is centred vertically.
 * Spacing pixels separate the two, and left and right swap for right-to-left text.
 */
#include "controls/LabeledEdits.h"

namespace zarn {

QRect LabelGeometry(const QRect& EditRect, const QSize& LabelSize, TZarnLabelPosition Position,
                    int Spacing, bool RightToLeft) {
    // Left and right swap when the text reads from right to left.
    if (RightToLeft && Position == TZarnLabelPosition::lpLeft)
        Position = TZarnLabelPosition::lpRight;
    else if (RightToLeft && Position == TZarnLabelPosition::lpRight)
        Position = TZarnLabelPosition::lpLeft;
    const int MidY = EditRect.top() + (EditRect.height() - LabelSize.height()) / 2;
    // In right-to-left layout the label aligns with the edit's right edge: for an edit spanning x
    // 10 to 109 and a label 40 wide, x is 70.
    const int AlignX = RightToLeft ? EditRect.right() + 1 - LabelSize.width() : EditRect.left();
    QPoint At;
    switch (Position) {
    case TZarnLabelPosition::lpAbove:
        At = {AlignX, EditRect.top() - LabelSize.height() - Spacing};
        break;
    case TZarnLabelPosition::lpBelow:
        // QRect::bottom() is one less than top plus height, hence the +1; the same holds for
        // right() below.
        At = {AlignX, EditRect.bottom() + 1 + Spacing};
        break;
    case TZarnLabelPosition::lpLeft:
        At = {EditRect.left() - LabelSize.width() - Spacing, MidY};
        break;
    case TZarnLabelPosition::lpRight:
        At = {EditRect.right() + 1 + Spacing, MidY};
        break;
    }
    return {At, LabelSize};
}

} // namespace zarn
