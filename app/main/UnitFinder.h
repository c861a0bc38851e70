#pragma once
// The search across all measurements at the top of the main window (Ctrl+K): a field, and
// under it, while there is text, the units found, best first, each with its abbreviation and
// measurement; hidden units are marked. Arrows move in the list, Enter makes the unit the
// From unit, Alt+Enter the To unit, Esc closes the list and goes back.
#include "conversion/UnitSearch.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TGeneralDM;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QTableView;

class TUnitFinder : public QWidget {
    Q_OBJECT
public:
    // At most this many units are listed.
    static constexpr std::size_t MaxResults = 200;

    // Host is the main window: the list is shown over its other widgets. The finder itself
    // goes into a layout of the host.
    TUnitFinder(TGeneralDM& DM, QWidget* Host);
    ~TUnitFinder() override;

    QLineEdit* Field = nullptr;
    // Made by the first search; null until then.
    QFrame* Popup = nullptr; // the list and its status line
    QTableView* Results = nullptr;
    QLabel* Status = nullptr; // "412 units; the first 200 are listed", "No unit found"
    QMenu* Menu = nullptr;    // the list's context menu

    // Ctrl+K: the field takes the focus with its text selected; the list shows what it finds.
    void Open();
    // Hides the list; with GoBack the focus returns to where it was before Open.
    void Close(bool GoBack);
    bool PopupShown() const;
    const std::vector<zarn::TZarnUnitHit>& Hits() const { return FHits; }
    int CurrentRow() const;
    void SetCurrentRow(int Row);
    // The hint (with its key) shown as the field's tool tip while hints are on.
    void SetHint(const QString& Hint, bool Shown);
    // The list takes the read-only colour of the preferences (when made, and at this call).
    void UpdateListColour();

Q_SIGNALS:
    // The unit of a row was chosen as the From unit, or the To unit when AsTo.
    void UnitChosen(zarn::TZarnMeasurement Measurement, int Unit, bool AsTo);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void createWidgets();
    void createConnections();
    void CreateList();
    void Search();
    void Place();
    void Choose(int Row, bool AsTo);

    TGeneralDM& FDM;
    QWidget* FHost;
    QStandardItemModel* FModel = nullptr;
    std::vector<zarn::TZarnUnitHit> FHits;
    QPointer<QWidget> FReturnFocus;
    // Focus changes anywhere close the list; not while the list or the finder are going.
    QMetaObject::Connection FFocusWatch;
};
