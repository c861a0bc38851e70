/*
 * Wraps any edit type TEdit in a template that owns a QLabel created in the edit's own parent.
 * Changes to the caption, position or spacing, and moves, resizes, showing, direction changes and
 * parent changes all re-run PlaceLabel. PlaceLabel takes the label's rectangle from LabelGeometry
 * applied to the edit's current geometry. Show, hide, enabled and parent changes are copied onto
 * the label. The five final classes only inherit the constructor for concrete edit kinds.
 */
#pragma once
// The labelled twins: an edit with a caption label placed above, below, left or right of it at
// a spacing. The label is a sibling in the edit's parent; it follows the edit's geometry,
// visibility, enabling and reading direction.
#include "controls/BaseEdit.h"
#include "controls/FloatEdit.h"
#include "controls/IntEdit.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <cstdint>
#include <string>

namespace zarn {

enum class TZarnLabelPosition : std::uint8_t { lpAbove, lpBelow, lpLeft, lpRight };

// Where the label goes for an edit at EditRect: a pure function so that it can be checked alone.
QRect LabelGeometry(const QRect& EditRect, const QSize& LabelSize, TZarnLabelPosition Position,
                    int Spacing, bool RightToLeft);

template <typename TEdit> class TZarnLabeled : public TEdit {
public:
    // The label is created in Parent rather than inside the edit, so it sits beside the edit
    // instead of being clipped by it. With no parent it starts hidden, since a parentless QLabel
    // shown on its own would be a top-level window.
    explicit TZarnLabeled(QWidget* Parent = nullptr) : TEdit(Parent), FLabel(new QLabel(Parent)) {
        // The buddy makes the label's mnemonic shortcut move focus to this edit.
        FLabel->setBuddy(this);
        FLabel->setVisible(Parent != nullptr && !this->isHidden());
    }
    // The QPointer is null if the parent has already destroyed the label. In that case this
    // deletes nullptr, which does nothing.
    ~TZarnLabeled() override { delete FLabel.data(); }

    QLabel* GetEditLabel() const { return FLabel.data(); }
    // Empty when the label is gone, for example after its parent destroyed it.
    std::string GetCaption() const { return FLabel ? FLabel->text().toStdString() : std::string(); }
    void SetCaption(const std::string& Value) {
        if (!FLabel) return;
        FLabel->setText(QString::fromStdString(Value));
        PlaceLabel();
    }
    TZarnLabelPosition GetLabelPosition() const { return FPosition; }
    void SetLabelPosition(TZarnLabelPosition Value) {
        FPosition = Value;
        PlaceLabel();
    }
    int GetLabelSpacing() const { return FSpacing; }
    void SetLabelSpacing(int Value) {
        FSpacing = Value;
        PlaceLabel();
    }

protected:
    // adjustSize runs first so that the size handed to LabelGeometry fits the current text. Both
    // rectangles are in the shared parent's coordinates.
    void PlaceLabel() {
        if (!FLabel) return;
        FLabel->adjustSize();
        FLabel->setGeometry(LabelGeometry(this->geometry(), FLabel->size(), FPosition, FSpacing,
                                          this->layoutDirection() == Qt::RightToLeft));
    }
    void moveEvent(QMoveEvent* E) override {
        TEdit::moveEvent(E);
        PlaceLabel();
    }
    void resizeEvent(QResizeEvent* E) override {
        TEdit::resizeEvent(E);
        PlaceLabel();
    }
    void showEvent(QShowEvent* E) override {
        TEdit::showEvent(E);
        if (FLabel) FLabel->setVisible(true);
        PlaceLabel();
    }
    // hideEvent also arrives when an ancestor is hidden. isHidden is true only when the edit
    // itself was hidden, so the sibling label is hidden only in that case.
    void hideEvent(QHideEvent* E) override {
        TEdit::hideEvent(E);
        if (FLabel) FLabel->setVisible(!this->isHidden());
    }
    void changeEvent(QEvent* E) override {
        TEdit::changeEvent(E);
        if (!FLabel) return;
        switch (E->type()) {
        case QEvent::EnabledChange:
            FLabel->setEnabled(this->isEnabled());
            break;
        case QEvent::LayoutDirectionChange:
            FLabel->setLayoutDirection(this->layoutDirection());
            PlaceLabel();
            break;
        // The label moves to the edit's new parent so that both keep one coordinate system. A null
        // parent hides the label.
        case QEvent::ParentChange:
            FLabel->setParent(this->parentWidget());
            FLabel->setVisible(this->parentWidget() != nullptr && !this->isHidden());
            PlaceLabel();
            break;
        default:
            break;
        }
    }

private:
    // A QPointer, because the label sits in the parent's child list and can be destroyed before
    // the edit does. The other members test it before use.
    QPointer<QLabel> FLabel;
    TZarnLabelPosition FPosition = TZarnLabelPosition::lpAbove;
    int FSpacing = 3;
};

// Each of these classes only inherits the template's constructor, fixing TEdit to one concrete
// edit class.
class TZarnLabeledEdit : public TZarnLabeled<TZarnEdit> {
public:
    using TZarnLabeled::TZarnLabeled;
};
class TZarnLabeledIntEdit : public TZarnLabeled<TZarnIntEdit> {
public:
    using TZarnLabeled::TZarnLabeled;
};
class TZarnLabeledFloatEdit : public TZarnLabeled<TZarnFloatEdit> {
public:
    using TZarnLabeled::TZarnLabeled;
};
class TZarnLabeledCalcEdit : public TZarnLabeled<TZarnCalcEdit> {
public:
    using TZarnLabeled::TZarnLabeled;
};
class TZarnLabeledSpinEdit : public TZarnLabeled<TZarnSpinEdit> {
public:
    using TZarnLabeled::TZarnLabeled;
};

} // namespace zarn
