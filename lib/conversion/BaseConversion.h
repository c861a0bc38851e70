#pragma once
// The abstract base of the forty measurement families: one value in the storage unit,
// the unit names in the current language, the hidden units and the formatter for mixed text.
#include "foundation/Classes.h"
#include "foundation/TextTable.h"

#include <functional>
#include <string>
#include <vector>

namespace zarn {

class TZarnFloatFormatter;

// An entry of a unit or measurement list: the text and the unit index (or measurement code).
struct TZarnListEntry {
    std::string Text;
    int Index;
    bool operator==(const TZarnListEntry&) const = default;
};
using TZarnList = std::vector<TZarnListEntry>;

class TZarnBaseConversion : public TZarnBaseClass {
public:
    using TNotifyEvent = std::function<void(TZarnBaseConversion& Sender)>;
    // (Sender, var Language): the handler may replace the language just set.
    using TZarnLanguageChangeEvent =
        std::function<void(TZarnBaseConversion& Sender, TZarnLanguage& Language)>;

    TZarnBaseConversion() = default;
    ~TZarnBaseConversion() override;

    virtual TZarnLanguage GetLanguage() const { return FLanguage; }
    virtual void SetLanguage(TZarnLanguage Value);
    virtual double GetValue() const { return FValue; }
    virtual void SetValue(double Value);
    TZarnFloatFormatter* GetFormatter() const { return FFormatter; }
    virtual void SetFormatter(TZarnFloatFormatter* Value);
    virtual int NoUnits() const = 0;
    virtual int NoHiddenUnits() const;
    virtual std::string GetHiddenStatusAsStr() const;
    virtual void SetHiddenStatusAsStr(const std::string& StatusStr);
    virtual TZarnList UnitList(bool ReturnAll) = 0;
    virtual TZarnList AbbrevList(bool ReturnAll, bool SubsUnit) = 0;

    bool GetHidden(int Index) const;
    void SetHidden(int Index, bool Value);

    void SourceDestroyed(TZarnBaseClass& Source) override;

    TNotifyEvent OnChange;
    TZarnLanguageChangeEvent OnLanguageChange;

protected:
    // Sizes the hidden set to NoUnits(), all shown; families call it once constructed.
    void SizeHidden(int Count) { FHidden.assign(static_cast<std::size_t>(Count), false); }

private:
    double FValue = 0;
    TZarnLanguage FLanguage = DefaultLanguage;
    std::vector<bool> FHidden;
    TZarnFloatFormatter* FFormatter = nullptr;
};

} // namespace zarn
