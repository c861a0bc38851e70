/*
 * A line edit whose text changes drive Search. Search asks the data module's unit search for hits,
 * keeps at most MaxResults of them in FHits, and fills a three-column model shown in a frame laid
 * over the host window. CreateList builds the frame, the model and the context menu on the first
 * search with non-blank text. An event filter on the field turns arrows, Enter and Esc into moves,
 * choices and closing. One on the host re-places the list when the host resizes or moves, and an
 * application-wide focus watch hides it when the focus goes elsewhere. Choose hides the list and
 * emits UnitChosen with the hit's measurement and unit.
 */
#include "main/UnitFinder.h"

#include "main/ClearButton.h"
#include "main/GeneralDM.h"
#include "main/ReadOnlyColour.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace zarn;

namespace {

// The list is at most this many rows tall. PageUp and PageDown move one row fewer than this, which
// is 11.
constexpr int VisibleRows = 12;
// The list's preferred width in pixels. Place raises it to the field's width and caps it at the
// host's width less 12.
constexpr int PopupWidth = 560;

} // namespace

// Host is both the finder's parent and the later parent of the list frame. It is also watched for
// resizes and moves.
TUnitFinder::TUnitFinder(TGeneralDM& DM, QWidget* Host) : QWidget(Host), FDM(DM), FHost(Host) {
    setObjectName(QStringLiteral("UnitFinder"));
    createWidgets();
    createConnections();
}

// Only the field is made here; the list waits for CreateList.
void TUnitFinder::createWidgets() {
    Field = new QLineEdit(this);
    Field->setObjectName(QStringLiteral("UnitFinderField"));
    Field->setAccessibleName(QStringLiteral("Find Unit"));
    Field->setPlaceholderText(QStringLiteral("Find a unit (Ctrl+K)"));
    ClearButtonOnceTyped(Field);
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->addWidget(Field);
}

// The list is made for the first search: most starts of the program never show it.
void TUnitFinder::CreateList() {
    // Later searches reuse the same frame, model and menu.
    if (Popup) return;
    // Over the main window's other widgets, not a window of its own: the field keeps the
    // focus and the keys while the list shows.
    Popup = new QFrame(FHost);
    Popup->setObjectName(QStringLiteral("UnitFinderPopup"));
    Popup->setAccessibleName(QStringLiteral("Units Found"));
    Popup->setFrameShape(QFrame::StyledPanel);
    Popup->setAutoFillBackground(true);
    Popup->hide();
    // The columns are name, abbreviation and measurement. The model belongs to the finder, not to
    // the frame.
    FModel = new QStandardItemModel(0, 3, this);
    Results = new QTableView(Popup);
    Results->setObjectName(QStringLiteral("UnitFinderResults"));
    Results->setAccessibleName(QStringLiteral("Units Found"));
    Results->setModel(FModel);
    // NoFocus keeps every key in the field. The field's event filter moves the current row
    // instead.
    Results->setFocusPolicy(Qt::NoFocus);
    Results->horizontalHeader()->hide();
    Results->verticalHeader()->hide();
    // Fixed rows let Place work out the list's height from a single row size.
    Results->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Results->setSelectionBehavior(QAbstractItemView::SelectRows);
    Results->setSelectionMode(QAbstractItemView::SingleSelection);
    Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Results->setShowGrid(false);
    Results->setWordWrap(false);
    Results->setContextMenuPolicy(Qt::CustomContextMenu);
    Results->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Results->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    Results->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    Status = new QLabel(Popup);
    Status->setTextFormat(Qt::PlainText);
    Status->setAccessibleName(QStringLiteral("Units Found Count"));
    auto* Help =
        new QLabel(QStringLiteral("Enter: From unit   Alt+Enter: To unit   Esc: close"), Popup);
    Help->setTextFormat(Qt::PlainText);
    Help->setEnabled(false); // drawn as secondary text
    auto* Foot = new QHBoxLayout;
    Foot->addWidget(Status, 1);
    Foot->addWidget(Help);
    auto* Layout = new QVBoxLayout(Popup);
    Layout->setContentsMargins(2, 2, 2, 2);
    Layout->setSpacing(2);
    Layout->addWidget(Results, 1);
    Layout->addLayout(Foot);

    // Both actions act on CurrentRow, which the context-menu handler below first sets to the row
    // under the pointer.
    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("UnitFinderPM"));
    Menu->addAction(QStringLiteral("Make it the From Unit\tEnter"), this,
                    [this] { Choose(CurrentRow(), false); });
    Menu->addAction(QStringLiteral("Make it the To Unit\tAlt+Enter"), this,
                    [this] { Choose(CurrentRow(), true); });
    // A menu is a window of its own: it takes the font of its owner as the main window's do.
    Menu->setFont(font());
    // This is the first call that takes effect: UpdateListColour does nothing while Results is
    // null.
    UpdateListColour();

    // A single click makes the clicked row's unit the From unit.
    connect(Results, &QTableView::clicked, this,
            [this](const QModelIndex& Index) { Choose(Index.row(), false); });
    connect(Results, &QWidget::customContextMenuRequested, this, [this](QPoint P) {
        const QModelIndex Index = Results->indexAt(P);
        if (!Index.isValid()) return;
        SetCurrentRow(Index.row());
        Menu->popup(Results->viewport()->mapToGlobal(P));
    });
    // The list belongs to the host window, which may take it down before the finder.
    connect(Popup, &QObject::destroyed, this, [this] { disconnect(FFocusWatch); });
}

void TUnitFinder::createConnections() {
    // The field's filter sees arrows, Enter and Esc before the line edit does.
    Field->installEventFilter(this);
    FHost->installEventFilter(this); // resizes of the main window
    connect(Field, &QLineEdit::textChanged, this, [this] { Search(); });
    // A click elsewhere in the program closes the list.
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        // The list stays open when the focus moves into the field, the list or the menu. It also
        // stays open when Now is null, as when the application loses the focus. Close(false)
        // leaves the focus where it went.
        if (PopupShown() && Now && Now != Field && !Popup->isAncestorOf(Now) &&
            !Menu->isAncestorOf(Now) && Now != Menu)
            Close(false);
    });
}

TUnitFinder::~TUnitFinder() {
    // The watch is cut before the base destructor takes the child widgets down, so no focus change
    // during that reaches the lambda.
    disconnect(FFocusWatch);
}

void TUnitFinder::SetHint(const QString& Hint, bool Shown) {
    // An empty tool tip shows nothing while hints are off.
    Field->setToolTip(Shown ? Hint : QString());
}

void TUnitFinder::UpdateListColour() {
    // Before the first search Results is null; CreateList calls this once the list exists.
    if (Results) ApplyReadOnlyColour(Results, FDM.Prefs().ReadOnlyColor);
}

void TUnitFinder::Open() {
    QWidget* Focus = QApplication::focusWidget();
    // The focus is remembered only when it is outside the field and the list, so a second Ctrl+K
    // keeps the place to go back to.
    if (Focus && Focus != Field && !(Popup && Popup->isAncestorOf(Focus))) FReturnFocus = Focus;
    Field->setFocus(Qt::ShortcutFocusReason);
    Field->selectAll();
    // The text still in the field is searched again, so the list reappears for it. Blank text
    // keeps the list hidden.
    Search();
}

void TUnitFinder::Close(bool GoBack) {
    if (Popup) Popup->hide();
    // FReturnFocus is a QPointer, so a widget deleted since Open reads as null and is skipped.
    if (GoBack && FReturnFocus) FReturnFocus->setFocus(Qt::OtherFocusReason);
}

bool TUnitFinder::PopupShown() const {
    // This reads the frame's own hidden flag, set by hide and cleared by show.
    return Popup && !Popup->isHidden();
}

int TUnitFinder::CurrentRow() const {
    // Gives -1 before the list exists or while no row is current.
    if (!Results) return -1;
    const QModelIndex Current = Results->currentIndex();
    return Current.isValid() ? Current.row() : -1;
}

void TUnitFinder::SetCurrentRow(int Row) {
    if (!FModel || FModel->rowCount() == 0) return;
    // Rows out of range are clamped. With 30 rows, 35 goes to 29 and -10 to 0, so PageUp on the
    // first row stays there.
    Row = std::clamp(Row, 0, FModel->rowCount() - 1);
    const QModelIndex Index = FModel->index(Row, 0);
    // The whole row is selected along with the current index.
    Results->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    Results->scrollTo(Index);
}

void TUnitFinder::Search() {
    const QString Text = Field->text();
    // Blank or whitespace-only text clears the hits and hides the list. It never creates the list.
    if (Text.trimmed().isEmpty()) {
        FHits.clear();
        if (Popup) {
            FModel->setRowCount(0);
            Popup->hide();
        }
        return;
    }
    CreateList();
    const std::vector<TZarnUnitHit> All = FDM.UnitSearch.Find(StdStr(Text));
    // FHits keeps at most MaxResults hits; All keeps the full count for the status line. With 250
    // hits, FHits holds the first 200.
    FHits.assign(All.begin(),
                 All.begin() + static_cast<std::ptrdiff_t>(std::min(All.size(), MaxResults)));
    // Setting the count to 0 first drops every item of the previous search.
    FModel->setRowCount(0);
    FModel->setRowCount(static_cast<int>(FHits.size()));
    QFont Italic = Results->font();
    Italic.setItalic(true);
    // Hidden units are drawn in italics in the disabled text colour. Shown units use the
    // placeholder colour in the measurement column only.
    const QBrush Grey = Results->palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush Secondary = Results->palette().brush(QPalette::PlaceholderText);
    for (int R = 0; R < static_cast<int>(FHits.size()); ++R) {
        const TZarnUnitHit& Hit = FHits[static_cast<std::size_t>(R)];
        TZarnTableConversion& Family = FDM.Converter.ConversionClass(Hit.Measurement);
        // The unit's name and abbreviation come from its measurement's conversion family, by unit
        // index.
        QString Name = QStr(Family.GetUnit(Hit.Unit));
        if (Hit.Hidden) Name += QStringLiteral("  (hidden)");
        const QString Texts[] = {Name, QStr(Family.GetAbbrev(Hit.Unit)),
                                 QStr(FDM.Converter.GetMeasurementName(Hit.Measurement))};
        for (int C = 0; C < 3; ++C) {
            auto* Item = new QStandardItem(Texts[C]);
            if (Hit.Hidden) {
                Item->setFont(Italic);
                Item->setForeground(Grey);
            }
            if (C == 1) Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (C == 2 && !Hit.Hidden) Item->setForeground(Secondary);
            FModel->setItem(R, C, Item);
        }
        // A screen reader reads the first cell as the name and the measurement together, separated
        // by a comma.
        FModel->item(R, 0)->setData(QString(Texts[0] + QStringLiteral(", ") + Texts[2]),
                                    Qt::AccessibleTextRole);
    }
    // There are three status texts: no hits, more hits than are listed, or the plain count, with
    // "1 unit" in the singular.
    if (All.empty())
        Status->setText(QStringLiteral("No unit found"));
    else if (All.size() > FHits.size())
        Status->setText(QString::number(All.size()) + QStringLiteral(" units; the first ") +
                        QString::number(FHits.size()) + QStringLiteral(" are listed"));
    else
        Status->setText(All.size() == 1 ? QStringLiteral("1 unit")
                                        : QString::number(All.size()) + QStringLiteral(" units"));
    // The first hit starts current, so Enter straight after typing picks it.
    SetCurrentRow(0);
    // The list is placed before it is shown, so it appears at its final size and position.
    Place();
    Popup->show();
    // The frame is a sibling of the host's other children; raise puts it above them.
    Popup->raise();
}

void TUnitFinder::Place() {
    QWidget* Host = FHost;
    // The row height is the font height plus 6. It is set on each placing, so a font change takes
    // effect.
    Results->verticalHeader()->setDefaultSectionSize(Results->fontMetrics().height() + 6);
    // The list has room for 1 to 12 rows. No hits still leaves one row; 40 hits take 12 rows and
    // scroll.
    const int Rows = std::clamp(FModel->rowCount(), 1, VisibleRows);
    const int ListHeight =
        Rows * Results->verticalHeader()->defaultSectionSize() + 2 * Results->frameWidth() + 2;
    const int Height = ListHeight + Status->sizeHint().height() + 8;
    // The width is the larger of PopupWidth and the field's width, capped at the host's width less
    // 12. In a 500-pixel host it is 488.
    const int Width = std::min(std::max(PopupWidth, Field->width()), Host->width() - 12);
    // Under the field, from its left edge, inside the window.
    const QPoint Below = Field->mapTo(Host, QPoint(0, Field->height() + 1));
    // The list stays at least 6 pixels inside both edges of the host. In an 800-pixel host with a
    // width of 560, the left edge is at most 234, so a field at x 300 puts the list at 234. The
    // max with 6 keeps the lower bound valid when the list fills the host.
    const int Left = std::clamp(Below.x(), 6, std::max(6, Host->width() - Width - 6));
    const int Top = Below.y();
    // The height is cut so that the list ends 6 pixels above the host's bottom.
    Popup->setGeometry(Left, Top, Width, std::min(Height, Host->height() - Top - 6));
    // The abbreviation and the measurement as wide as their texts, with room between them.
    const int Gap = Results->fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    // Columns 1 and 2 are fixed-size and sized here; column 0 stretches over the rest.
    for (int C : {1, 2}) {
        Results->resizeColumnToContents(C);
        Results->setColumnWidth(C, Results->columnWidth(C) + Gap);
    }
}

void TUnitFinder::Choose(int Row, bool AsTo) {
    // A row outside FHits, such as -1 with nothing current, is ignored.
    if (Row < 0 || Row >= static_cast<int>(FHits.size())) return;
    // The hit is copied, not referenced, because a new Search reassigns FHits.
    const TZarnUnitHit Hit = FHits[static_cast<std::size_t>(Row)];
    // The focus is not sent back here; the list just hides.
    Close(false);
    Q_EMIT UnitChosen(Hit.Measurement, Hit.Unit, AsTo);
}

bool TUnitFinder::eventFilter(QObject* Watched, QEvent* Event) {
    // Host events are only watched, never consumed. They re-place a shown list.
    if (Watched == FHost) {
        if (PopupShown() && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move))
            Place();
        return QWidget::eventFilter(Watched, Event);
    }
    // Only key presses on the field are handled; everything else passes on.
    if (Watched != Field || Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    const int Page = VisibleRows - 1;
    switch (Key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // With the list hidden, an arrow or page key searches the current text instead of moving.
        if (!PopupShown()) {
            Search();
            return true;
        }
        // Down moves 1, Up -1, PageUp -11 and PageDown 11. SetCurrentRow clamps the result.
        const int Step = Key->key() == Qt::Key_Down     ? 1
                         : Key->key() == Qt::Key_Up     ? -1
                         : Key->key() == Qt::Key_PageUp ? -Page
                                                        : Page;
        SetCurrentRow(CurrentRow() + Step);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even while the list is hidden, so it never reaches the field's own
        // handling. With Alt held, the unit becomes the To unit.
        if (PopupShown()) Choose(CurrentRow(), Key->modifiers().testFlag(Qt::AltModifier));
        return true;
    case Qt::Key_Escape:
        // Esc always hides the list and returns the focus, even when the list was already hidden.
        Close(true);
        return true;
    default:
        return QWidget::eventFilter(Watched, Event);
    }
}
