/*
 * Declares the settings component and its two sections. A section setter stores only a differing
 * value and then calls Changed, and the component's constructor routes each section's OnChange
 * into its single change path. The component owns both sections for its whole life and forwards a
 * few often-stored values straight to them. It counts BeginUpdate/EndUpdate nesting, so that
 * changes made inside are held as pending and announced once.
 */
#pragma once
// The user-interface settings component: the key conventions and the state colours that the
// edits of this library read. Every effective change reaches the registered listeners (the
// edits repaint), then OnChange; BeginUpdate / EndUpdate fold several changes into one.
#include "controls/ZarnColors.h"
#include "foundation/Classes.h"

#include <functional>
#include <memory>

namespace zarn {

// Base of the two sections: a setter stores a differing value and fires OnChange.
class TZarnUISection : public TZarnBaseSection {
protected:
    // T must support ==. An equal value returns before Changed, so setting the same value again
    // announces nothing.
    template <typename T> void Set(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
};

class TZarnInputSection : public TZarnUISection {
public:
    // Reset is called by qualified name, so construction never dispatches virtually. Reset does
    // not announce, so building a section fires no OnChange.
    TZarnInputSection() { TZarnInputSection::Reset(); }

    bool GetEscAsUndo() const { return FEscAsUndo; }
    void SetEscAsUndo(bool Value) { Set(FEscAsUndo, Value); }
    bool GetEnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool Value) { Set(FEnterAsTab, Value); }
    bool GetEnterDoesExit() const { return FEnterDoesExit; }
    void SetEnterDoesExit(bool Value) { Set(FEnterDoesExit, Value); }
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { Set(FAllowKbdNull, Value); }
    bool GetArrowsAsTab() const { return FArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { Set(FArrowsAsTab, Value); }
    bool GetNumPadDecimal() const { return FNumPadDecimal; }
    void SetNumPadDecimal(bool Value) { Set(FNumPadDecimal, Value); }
    bool GetNegativeToggle() const { return FNegativeToggle; }
    void SetNegativeToggle(bool Value) { Set(FNegativeToggle, Value); }
    bool GetAutoThousands() const { return FAutoThousands; }
    void SetAutoThousands(bool Value) { Set(FAutoThousands, Value); }
    bool GetAllowThousandsSeparators() const { return FAllowThousandsSeparators; }
    void SetAllowThousandsSeparators(bool Value) { Set(FAllowThousandsSeparators, Value); }

    bool GetAllDefaults() const override;
    // Back to the defaults without announcing each field.
    void Reset() override;

private:
    // These initial values must match Reset and GetAllDefaults.
    bool FEscAsUndo = false;
    bool FEnterAsTab = false;
    bool FEnterDoesExit = false;
    bool FAllowKbdNull = true;
    bool FArrowsAsTab = false;
    bool FNumPadDecimal = true;
    bool FNegativeToggle = false;
    bool FAutoThousands = false;
    bool FAllowThousandsSeparators = true;
};

class TZarnColorSection : public TZarnUISection {
public:
    // Reset is called by qualified name, so construction never dispatches virtually and announces
    // nothing.
    TZarnColorSection() { TZarnColorSection::Reset(); }

    TZarnColor GetDisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TZarnColor Value) { Set(FDisabledColor, Value); }
    TZarnColor GetReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(TZarnColor Value) { Set(FReadOnlyColor, Value); }
    TZarnColor GetFocusColor() const { return FFocusColor; }
    void SetFocusColor(TZarnColor Value) { Set(FFocusColor, Value); }
    TZarnColor GetHotColor() const { return FHotColor; }
    void SetHotColor(TZarnColor Value) { Set(FHotColor, Value); }
    TZarnColor GetNormalColor() const { return FNormalColor; }
    void SetNormalColor(TZarnColor Value) { Set(FNormalColor, Value); }
    TZarnColor GetNegativeFontColor() const { return FNegativeFontColor; }
    void SetNegativeFontColor(TZarnColor Value) { Set(FNegativeFontColor, Value); }
    TZarnColor GetPositiveFontColor() const { return FPositiveFontColor; }
    void SetPositiveFontColor(TZarnColor Value) { Set(FPositiveFontColor, Value); }
    TZarnColor GetNormalFontColor() const { return FNormalFontColor; }
    void SetNormalFontColor(TZarnColor Value) { Set(FNormalFontColor, Value); }
    bool GetShowHotTracking() const { return FShowHotTracking; }
    void SetShowHotTracking(bool Value) { Set(FShowHotTracking, Value); }
    bool GetShowSignDifference() const { return FShowSignDifference; }
    void SetShowSignDifference(bool Value) { Set(FShowSignDifference, Value); }

    // True only when all eight colours are ZarnColorDefault, hot tracking is off and sign
    // difference is on.
    bool GetAllDefaults() const override;
    void Reset() override;

private:
    // In ZarnStateBackground, default takes the built-in colour for the rule and none skips the
    // rule.
    TZarnColor FDisabledColor = ZarnColorDefault;
    TZarnColor FReadOnlyColor = ZarnColorDefault;
    TZarnColor FFocusColor = ZarnColorDefault;
    TZarnColor FHotColor = ZarnColorDefault;
    TZarnColor FNormalColor = ZarnColorDefault;
    TZarnColor FNegativeFontColor = ZarnColorDefault;
    TZarnColor FPositiveFontColor = ZarnColorDefault;
    TZarnColor FNormalFontColor = ZarnColorDefault;
    // ZarnStateBackground considers the hot colour only while this is true.
    bool FShowHotTracking = false;
    bool FShowSignDifference = true;
};

class TZarnUICtrl : public TZarnBaseComponent {
public:
    using TNotifyEvent = std::function<void(TComponent& Sender)>;

    TZarnUICtrl();
    ~TZarnUICtrl() override;

    // Both sections are created in the constructor and owned here, so the pointers are non-null
    // for the component's lifetime.
    TZarnInputSection* GetInputSettings() const { return FInputSettings.get(); }
    TZarnColorSection* GetColorSettings() const { return FColorSettings.get(); }

    // The values the application keeps in its preferences, without going through a section.
    TZarnColor GetReadOnlyColor() const { return FColorSettings->GetReadOnlyColor(); }
    // These forwarders go through the section setters, so a change is announced exactly as a
    // section change is.
    void SetReadOnlyColor(TZarnColor Value) { FColorSettings->SetReadOnlyColor(Value); }
    TZarnColor GetFocusColor() const { return FColorSettings->GetFocusColor(); }
    void SetFocusColor(TZarnColor Value) { FColorSettings->SetFocusColor(Value); }
    TZarnColor GetHotColor() const { return FColorSettings->GetHotColor(); }
    void SetHotColor(TZarnColor Value) { FColorSettings->SetHotColor(Value); }
    bool GetShowHotTracking() const { return FColorSettings->GetShowHotTracking(); }
    void SetShowHotTracking(bool Value) { FColorSettings->SetShowHotTracking(Value); }
    bool GetEnterDoesExit() const { return FInputSettings->GetEnterDoesExit(); }
    void SetEnterDoesExit(bool Value) { FInputSettings->SetEnterDoesExit(Value); }
    bool GetEscAsUndo() const { return FInputSettings->GetEscAsUndo(); }
    void SetEscAsUndo(bool Value) { FInputSettings->SetEscAsUndo(Value); }
    // Carried for colour lists; the edits do not read it.
    bool GetShowHTMLColors() const { return FShowHTMLColors; }
    // Announces through SectionChanged only when Value differs from the stored value.
    void SetShowHTMLColors(bool Value);

    // Changes between BeginUpdate and the matching EndUpdate are announced once, at the end.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // Both sections back to their defaults, announced once.
    void Reset() override;

    // Called after the listeners, with this component as Sender.
    TNotifyEvent OnChange;

protected:
    // Announces a change that was held back while the component was loading.
    void Loaded() override;

private:
    // The single announcement point: defers while FUpdateCount > 0 or while loading, and otherwise
    // clears FPending and notifies.
    void SectionChanged();

    std::unique_ptr<TZarnInputSection> FInputSettings;
    std::unique_ptr<TZarnColorSection> FColorSettings;
    bool FShowHTMLColors = false;
    // The nesting depth of BeginUpdate. EndUpdate never takes it below zero.
    int FUpdateCount = 0;
    // True when a change is waiting for the outermost EndUpdate or for Loaded.
    bool FPending = false;
};

} // namespace zarn
