/*
 * Marks favourite unit rows and draws them in a list. AddFavouriteGroup sets each row's Favourite
 * flag from the favourite unit numbers and puts copies of the flagged rows, marked Grouped, in
 * front of all rows. The delegate reads FavouriteRole and GroupedRole from the name column of each
 * row. initStyleOption gives every name cell a square decoration place, fills it with a star that
 * is drawn on first use, and tints every cell of a grouped row. paint draws the item and then a
 * line under the last grouped row.
 */
#include "conversions/FavouriteMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int FavouriteRole = TUnitsModel::FavouriteRole;
constexpr int GroupedRole = TUnitsModel::GroupedRole;

// A five-pointed star, drawn rather than taken from a font that may not have the glyph.
QIcon StarIcon() {
    constexpr int Size = 64;
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    QPainterPath Star;
    // Ten vertices alternate between the outer radius (even I, 0.48 of the size) and the inner one
    // (odd I, 0.2), each pi/5 on from the last. Because y grows downward, I = 0 at -pi/2 is the
    // top point: (32, 33.92 - 30.72) = (32, 3.2).
    for (int I = 0; I < 10; ++I) {
        const double Radius = I % 2 == 0 ? Size * 0.48 : Size * 0.2;
        const double Angle = -std::numbers::pi / 2 + I * std::numbers::pi / 5;
        const QPointF Point(Size / 2.0 + Radius * std::cos(Angle),
                            Size * 0.53 + Radius * std::sin(Angle));
        if (I == 0)
            Star.moveTo(Point);
        else
            Star.lineTo(Point);
    }
    Star.closeSubpath();
    P.setPen(QPen(QColor(150, 100, 0), 3));
    P.setBrush(QColor(240, 180, 0));
    P.drawPath(Star);
    P.end();
    return QIcon(Pixmap);
}

// Blends each channel linearly, so Part 0 gives A and 1 gives B. Alpha is not blended, and the
// result is always opaque.
QColor Mixed(const QColor& A, const QColor& B, double Part) {
    return QColor::fromRgbF(static_cast<float>(A.redF() * (1 - Part) + B.redF() * Part),
                            static_cast<float>(A.greenF() * (1 - Part) + B.greenF() * Part),
                            static_cast<float>(A.blueF() * (1 - Part) + B.blueF() * Part));
}

} // namespace

void AddFavouriteGroup(std::vector<TUnitRow>& Rows, const std::vector<int>& Favourites) {
    // With no favourites this returns before the flags are touched, so rows keep whatever
    // Favourite values they already had.
    if (Favourites.empty()) return;
    std::vector<TUnitRow> Group;
    for (TUnitRow& Row : Rows) {
        // The flag is set or cleared on the original row before it is copied, so each copy carries
        // Favourite as well as Grouped.
        Row.Favourite =
            std::find(Favourites.begin(), Favourites.end(), Row.Unit) != Favourites.end();
        // The group follows the order of Rows, not of Favourites. A unit listed twice in
        // Favourites still gets only one copy.
        if (!Row.Favourite) continue;
        Group.push_back(Row);
        Group.back().Grouped = true;
    }
    // For example, rows A, B, C with B and C favourite become B*, C*, A, B, C.
    Rows.insert(Rows.begin(), Group.begin(), Group.end());
}

TFavouriteDelegate::TFavouriteDelegate(int NameColumn, QObject* Parent)
    : QStyledItemDelegate(Parent), FNameColumn(NameColumn) {}

void TFavouriteDelegate::initStyleOption(QStyleOptionViewItem* Option,
                                         const QModelIndex& Index) const {
    QStyledItemDelegate::initStyleOption(Option, Index);
    // Both roles are read from the name column, so every column of a row gets the same tint.
    const QModelIndex Name = Index.siblingAtColumn(FNameColumn);
    if (Name.data(GroupedRole).toBool())
        Option->backgroundBrush =
            Mixed(Option->palette.color(QPalette::Base), QColor(255, 205, 60), 0.3);
    if (Index.column() == FNameColumn) {
        // Every name has the star's place, so that names with and without one line up.
        const int Side = std::max(8, Option->fontMetrics.height() * 3 / 4);
        Option->features |= QStyleOptionViewItem::HasDecoration;
        Option->decorationSize = QSize(Side, Side);
        if (Name.data(FavouriteRole).toBool()) {
            // FStar is mutable because this method is const.
            if (FStar.isNull()) FStar = StarIcon();
            Option->icon = FStar;
        } else {
            // The empty icon still keeps the decoration place set above, so names stay aligned.
            Option->icon = QIcon();
        }
    }
}

void TFavouriteDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) const {
    QStyledItemDelegate::paint(Painter, Option, Index);
    if (!Index.siblingAtColumn(FNameColumn).data(GroupedRole).toBool()) return;
    // The row below decides where the group ends: if it is outside the model (invalid) or not
    // grouped, this is the group's last row.
    const QModelIndex Next = Index.sibling(Index.row() + 1, FNameColumn);
    if (Next.isValid() && Next.data(GroupedRole).toBool()) return;
    // The group ends here.
    Painter->save();
    Painter->setPen(QPen(Option.palette.color(QPalette::Dark), 2));
    Painter->drawLine(Option.rect.bottomLeft() + QPoint(0, 0), Option.rect.bottomRight());
    Painter->restore();
}
