/*
 * Provides the shared frame for read-only reference tables: a caption, a button bar with Copy and
 * Help, and a single-row-selection grid over a standard item model. Subclasses call
 * SetColumnLayout and UpdatePreferences, then SetRows with their texts. SetRows restores the
 * selection and relays the columns. UpdateLayout sets each column width from the grid width and
 * the content widths, and runs again on resize and on a preference change. Copying goes through
 * the virtual RowText, so a subclass can change what Copy puts on the clipboard.
 */
#include "tools/ToolGridForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/ReadOnlyColour.h"

#include "controls/ZarnColors.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TToolGridForm::TToolGridForm(TGeneralDM& DM, const QString& Title, const QStringList& Headers,
                             int Topic, QWidget* Parent)
    : TModuleForm(Parent), FDM(DM),
      FKeys(TKeyFocus::kfNone,
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
      FTopic(Topic) {
    // Named by its caption, so that assistive technology says which window shows.
    setAccessibleName(Title);
    FMainLayout = new QVBoxLayout(this);
    FHeaderLbl = new QLabel(Title, this);
    FMainLayout->addWidget(FHeaderLbl);

    FButtonBar = new QHBoxLayout;
    FCopyBtn = new QToolButton(this);
    FCopyBtn->setText(QStringLiteral("Copy"));
    FCopyBtn->setAccessibleName(QStringLiteral("Copy"));
    FCopyBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FKeys.Add(
        KeyStroke(Qt::Key_C, Qt::ControlModifier), FCopyBtn, [this] { CopyRow(); },
        QStringLiteral("Copies the Selected Row<br>Shortcut: {key}"));
    FKeys.SetHints();
    FHelpBtn = new QToolButton(this);
    FHelpBtn->setText(QStringLiteral("Help"));
    FHelpBtn->setAccessibleName(QStringLiteral("Help"));
    SetHint(FHelpBtn, QStringLiteral("Open <b>Help.</b>"));
    FButtonBar->addWidget(FCopyBtn);
    FButtonBar->addStretch(1);
    FButtonBar->addWidget(FHelpBtn);
    FMainLayout->addLayout(FButtonBar);

    FModel = new QStandardItemModel(0, static_cast<int>(Headers.size()), this);
    FModel->setHorizontalHeaderLabels(Headers);
    FGrid = new QTableView(this);
    FGrid->setModel(FModel);
    FGrid->setAccessibleName(Title);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->verticalHeader()->hide();
    // UpdateLayout always subtracts a scroll bar's width, so keeping the bar always shown keeps
    // that sum right.
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FGrid->setMouseTracking(true);
    FGrid->setWordWrap(false);
    FMainLayout->addWidget(FGrid, 1);

    // Shown by the main window, the window gives the focus to its copy button.
    setFocusProxy(FCopyBtn);

    connect(FCopyBtn, &QToolButton::clicked, this, [this] { CopyRow(); });
    connect(FHelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, FTopic); });
}

void TToolGridForm::AddCopyMenu(const std::vector<int>& Columns) {
    // Each call makes a new menu. Column is captured by value, so each action copies its own
    // column.
    FCopyPM = new QMenu(this);
    FCopyPM->addAction(QStringLiteral("Copy Row"), this, [this] { CopyRow(); });
    for (int Column : Columns)
        FCopyPM->addAction(QStringLiteral("Copy \"") + HeaderText(Column) + QStringLiteral("\""),
                           this, [this, Column] { CopyCell(Column); });
    FCopyBtn->setMenu(FCopyPM);
    // With this mode a click on the button itself still copies the row, and only the arrow opens
    // the menu.
    FCopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
}

void TToolGridForm::SetRows(const TRows& Rows) {
    // SelectedRow gives 0 when nothing is current, so a first fill selects the first row.
    const int Current = SelectedRow();
    FModel->setRowCount(static_cast<int>(Rows.size()));
    for (int R = 0; R < static_cast<int>(Rows.size()); ++R)
        for (int C = 0; C < FModel->columnCount(); ++C) {
            const auto& Row = Rows[static_cast<std::size_t>(R)];
            auto* Item = new QStandardItem(
                C < static_cast<int>(Row.size()) ? Row[static_cast<std::size_t>(C)] : QString());
            if (C > 0 && FAlignValuesRight)
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FModel->setItem(R, C, Item);
        }
    // The old selection is kept within the new rows: row 12 of a table refilled with 10 rows
    // becomes row 9. An empty table clamps to 0, which SelectRow then ignores.
    SelectRow(std::clamp(Current, 0, std::max(0, FModel->rowCount() - 1)));
    // New texts change the content widths, so the columns are measured again.
    UpdateLayout();
}

int TToolGridForm::RowCount() const {
    return FModel->rowCount();
}

QString TToolGridForm::CellText(int Row, int Column) const {
    const QStandardItem* Item = FModel->item(Row, Column);
    // An out-of-range cell has no item and gives an empty string.
    return Item ? Item->text() : QString();
}

QString TToolGridForm::HeaderText(int Column) const {
    return FModel->headerData(Column, Qt::Horizontal).toString();
}

int TToolGridForm::SelectedRow() const {
    const QModelIndex Index = FGrid->currentIndex();
    return Index.isValid() ? Index.row() : 0;
}

void TToolGridForm::SelectRow(int Row) {
    if (Row < 0 || Row >= FModel->rowCount()) return;
    FGrid->setCurrentIndex(FModel->index(Row, 0));
    FGrid->selectRow(Row);
}

QString TToolGridForm::RowTextWithHeaders() const {
    QStringList Pieces;
    const int Row = SelectedRow();
    for (int C = 0; C < FModel->columnCount(); ++C)
        Pieces << CellText(Row, C) + QLatin1Char(' ') + HeaderText(C);
    return Pieces.join(QLatin1Char(' '));
}

QString TToolGridForm::RowTextPlain() const {
    QStringList Pieces;
    const int Row = SelectedRow();
    for (int C = 0; C < FModel->columnCount(); ++C)
        Pieces << CellText(Row, C);
    return Pieces.join(QLatin1Char(' '));
}

QString TToolGridForm::RowText() const {
    return RowTextPlain();
}

void TToolGridForm::CopyRow() const {
    QApplication::clipboard()->setText(RowText());
}

void TToolGridForm::CopyCell(int Column) const {
    QApplication::clipboard()->setText(CellText(SelectedRow(), Column));
}

bool TToolGridForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    return FKeys.Handle(Key, Modifiers);
}

void TToolGridForm::UpdatePreferences() {
    const zarn::TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    QFont Header = Font;
    // The caption is bold and 8 points larger than the table font.
    Header.setPointSize(Font.pointSize() + 8);
    Header.setBold(true);
    FHeaderLbl->setFont(Header);
    FGrid->setFont(Font);
    FGrid->horizontalHeader()->setFont(Font);
    ApplyReadOnlyColour(FGrid, P.ReadOnlyColor);
    // The row heights and column widths depend on the font, so both are recomputed after the
    // change.
    FGrid->resizeRowsToContents();
    UpdateLayout();
}

void TToolGridForm::SetColumnLayout(int FirstWidth, int MaxWidth, bool FirstShares, int MinWidth) {
    FMinWidth = MinWidth;
    FFirstWidth = FirstWidth;
    FMaxWidth = MaxWidth;
    FFirstShares = FirstShares;
    UpdateLayout();
}

int TToolGridForm::ContentWidth(int Column) const {
    // The view measures every cell of the column (its tables are far below its row limit).
    const QAbstractItemView* View = FGrid;
    return std::max(FGrid->horizontalHeader()->sectionSizeHint(Column),
                    View->sizeHintForColumn(Column));
}

void TToolGridForm::UpdateLayout() {
    const int Columns = FModel->columnCount();
    if (Columns == 0) return;
    std::vector<int> Needed(static_cast<std::size_t>(Columns));
    for (int C = 0; C < Columns; ++C)
        Needed[static_cast<std::size_t>(C)] = ContentWidth(C);
    // When the first column shares, it takes no fixed room and joins the columns below. Otherwise
    // it gets at least FirstWidth, or more if its text needs it.
    const int First = FFirstShares ? 0 : std::max(FFirstWidth, Needed[0]);
    if (!FFirstShares) FGrid->setColumnWidth(0, First);
    const int Start = FFirstShares ? 0 : 1;
    // A single column with no share has nothing left to size.
    if (Columns - Start <= 0) return;
    // Room left after the fixed column, the scroll bar, one grid line per column and the borders.
    int Left = FGrid->width() - First - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - Columns -
               2 * FGrid->frameWidth();
    // The columns share the room equally (each within MinWidth and MaxWidth), but none is made
    // narrower than its text: such a column takes what it needs and the others share the rest.
    std::vector<bool> Fixed(static_cast<std::size_t>(Columns), false);
    int Sharing = Columns - Start;
    int Width = 0;
    // Each pass fixes every column wider than the current share, removes it from the room and from
    // the count, and recomputes the share; the loop stops once a pass fixes none. For example,
    // with 544 pixels, three columns needing 80, 200 and 90, and a MaxWidth of 150, the share is
    // 150, the 200 column is fixed, and the next share of 344 / 2 is capped at 150 again. The
    // widths are then 150, 200 and 150. A negative remainder falls back to MinWidth.
    for (bool Changed = true; Changed && Sharing > 0;) {
        Changed = false;
        Width = std::max(Left / Sharing, FMinWidth);
        if (FMaxWidth > 0) Width = std::min(Width, FMaxWidth);
        for (int C = Start; C < Columns; ++C) {
            const auto I = static_cast<std::size_t>(C);
            if (Fixed[I] || Needed[I] <= Width) continue;
            Fixed[I] = Changed = true;
            Left -= Needed[I];
            --Sharing;
        }
    }
    for (int C = Start; C < Columns; ++C) {
        const auto I = static_cast<std::size_t>(C);
        FGrid->setColumnWidth(C, Fixed[I] ? Needed[I] : Width);
    }
}

void TToolGridForm::resizeEvent(QResizeEvent* Event) {
    TModuleForm::resizeEvent(Event);
    // The shares depend on the grid's width, so every resize relays the columns.
    UpdateLayout();
}
