#pragma once
// How favourite units look in the unit lists: a star before the name of every favourite, and
// the favourites of a measurement listed once more above all units as a tinted group with a
// line below it.
#include "conversions/UnitGrid.h"

#include <QIcon>
#include <QStyledItemDelegate>

#include <vector>

// Marks the favourites among Rows (sorted as the list shows them) and puts a copy of each, in
// the same order, in a group before all of them.
void AddFavouriteGroup(std::vector<TUnitRow>& Rows, const std::vector<int>& Favourites);

// Draws the rows of a model whose name column carries TUnitsModel::FavouriteRole and
// GroupedRole: the star (or its empty place, so that names stay aligned), the group's tint
// and the line under the group's last row.
class TFavouriteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // NameColumn: where the star goes and the roles are read.
    explicit TFavouriteDelegate(int NameColumn, QObject* Parent = nullptr);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;

private:
    int FNameColumn;
    // Kept here, not in a static that would outlive the application; drawn for the first
    // favourite shown, as most lists have none.
    mutable QIcon FStar;
};
