#pragma once
// The common face of the read-only reference tables of the Tools group: a header label, a grid on
// a model, a copy button (optionally with a drop-down menu) and a help button. The value columns
// share the width left after the first column.
#include "help/HelpTopics.h"
#include "main/KeyTable.h"
#include "main/ModuleForm.h"

#include <QString>

#include <vector>

class TGeneralDM;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QVBoxLayout;

class TToolGridForm : public TModuleForm {
    Q_OBJECT
public:
    using TRows = std::vector<std::vector<QString>>;

    TToolGridForm(TGeneralDM& DM, const QString& Title, const QStringList& Headers, int Topic,
                  QWidget* Parent);

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QTableView* Grid() const { return FGrid; }
    QToolButton* CopyBtn() const { return FCopyBtn; }
    QToolButton* HelpBtn() const { return FHelpBtn; }
    QMenu* CopyPM() const { return FCopyPM; }

    int RowCount() const;
    QString CellText(int Row, int Column) const;
    QString HeaderText(int Column) const;
    // The current row of the grid (the first one when there is none).
    int SelectedRow() const;
    void SelectRow(int Row);
    // What Copy puts on the clipboard for the selected row.
    virtual QString RowText() const;
    void CopyRow() const;
    void CopyCell(int Column) const;

    void UpdatePreferences() override;
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) override;
    int HelpTopic() const override { return FTopic; }
    const TKeyTable& Keys() const { return FKeys; }
    void UpdateLayout();

protected:
    // Cells followed by a blank and their header, the pieces joined by single blanks.
    QString RowTextWithHeaders() const;
    // The cells joined by single blanks.
    QString RowTextPlain() const;
    void SetRows(const TRows& Rows);
    // A drop-down item per column copying that cell alone, after "Copy Row".
    void AddCopyMenu(const std::vector<int>& Columns);
    // First column fixed, the others share the rest up to MaxWidth each (0: no cap).
    void SetColumnLayout(int FirstWidth, int MaxWidth, bool FirstShares, int MinWidth = 20);
    void resizeEvent(QResizeEvent* Event) override;
    // The width a column's header and cells need to show in full.
    int ContentWidth(int Column) const;

    TGeneralDM& FDM;
    QVBoxLayout* FMainLayout = nullptr;
    QHBoxLayout* FButtonBar = nullptr;
    // Ctrl+C copies; a table adds its own keys and calls SetHints.
    TKeyTable FKeys;

private:
    QLabel* FHeaderLbl = nullptr;
    QTableView* FGrid = nullptr;
    QStandardItemModel* FModel = nullptr;
    QToolButton* FCopyBtn = nullptr;
    QToolButton* FHelpBtn = nullptr;
    QMenu* FCopyPM = nullptr;
    int FTopic;
    int FFirstWidth = 104;
    int FMaxWidth = 150;
    bool FFirstShares = false;
    int FMinWidth = 20;

protected:
    // Value columns (all but the first) are right-aligned.
    bool FAlignValuesRight = true;
};
