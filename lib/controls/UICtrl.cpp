/*
 * Provides the defaults and reset of both settings sections and the change path of the settings
 * component. Each section's OnChange, and the HTML-colours setter, funnel into SectionChanged.
 * SectionChanged only marks the change as pending while an update is open or the component is
 * loading. Otherwise it notifies the listeners and then OnChange. EndUpdate and Loaded announce a
 * change that was held back.
 */
#include "controls/UICtrl.h"

namespace zarn {

bool TZarnInputSection::GetAllDefaults() const {
    // This must stay in step with Reset and with the member initialisers in the header.
    return !FEscAsUndo && !FEnterAsTab && !FEnterDoesExit && FAllowKbdNull && !FArrowsAsTab &&
           FNumPadDecimal && !FNegativeToggle && !FAutoThousands && FAllowThousandsSeparators;
}

void TZarnInputSection::Reset() {
    FEscAsUndo = false;
    FEnterAsTab = false;
    FEnterDoesExit = false;
    FAllowKbdNull = true;
    FArrowsAsTab = false;
    FNumPadDecimal = true;
    FNegativeToggle = false;
    FAutoThousands = false;
    FAllowThousandsSeparators = true;
}

bool TZarnColorSection::GetAllDefaults() const {
    for (TZarnColor C : {FDisabledColor, FReadOnlyColor, FFocusColor, FHotColor, FNormalColor,
                         FNegativeFontColor, FPositiveFontColor, FNormalFontColor})
        if (C != ZarnColorDefault) return false;
    return !FShowHotTracking && FShowSignDifference;
}

void TZarnColorSection::Reset() {
    FDisabledColor = FReadOnlyColor = FFocusColor = FHotColor = FNormalColor = ZarnColorDefault;
    FNegativeFontColor = FPositiveFontColor = FNormalFontColor = ZarnColorDefault;
    FShowHotTracking = false;
    FShowSignDifference = true;
}

TZarnUICtrl::TZarnUICtrl()
    : FInputSettings(std::make_unique<TZarnInputSection>()),
      FColorSettings(std::make_unique<TZarnColorSection>()) {
    FInputSettings->OnChange = [this](TZarnBaseSection&) { SectionChanged(); };
    FColorSettings->OnChange = [this](TZarnBaseSection&) { SectionChanged(); };
}

TZarnUICtrl::~TZarnUICtrl() {
    // Listeners test who is going (dynamic_cast), so tell them while this is still whole.
    NotifyDestroyed();
    NotifyRemoval();
}

void TZarnUICtrl::SetShowHTMLColors(bool Value) {
    if (Value == FShowHTMLColors) return;
    FShowHTMLColors = Value;
    SectionChanged();
}

void TZarnUICtrl::EndUpdate() {
    // An EndUpdate at count zero does nothing. Only the outermost EndUpdate announces, and only
    // when a change was held meanwhile.
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    if (FPending) SectionChanged();
}

void TZarnUICtrl::Reset() {
    BeginUpdate();
    FInputSettings->Reset();
    FColorSettings->Reset();
    FInputSettings->SetActive(true);
    FColorSettings->SetActive(true);
    FShowHTMLColors = false;
    // Set unconditionally, so a Reset is announced once at the outermost EndUpdate even when no
    // value differed.
    FPending = true;
    EndUpdate();
}

void TZarnUICtrl::Loaded() {
    if (FPending) SectionChanged();
}

void TZarnUICtrl::SectionChanged() {
    // While deferred, any number of changes collapse into the single FPending flag.
    if (FUpdateCount > 0 || IsLoading()) {
        FPending = true;
        return;
    }
    FPending = false;
    NotifyListeners();
    if (OnChange) OnChange(*this);
}

} // namespace zarn
