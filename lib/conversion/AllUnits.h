#pragma once
// One From value converted into every unit of its measurement at once, each with its text: the
// formatter's text for a plain unit, the mixed text for a mixed unit. What the application's
// "All Units" view shows and `kalvinor-cli convert VALUE FROM --all` prints.
#include "conversion/UnitConversion.h"

#include <functional>
#include <string>
#include <vector>

namespace zarn {

struct TZarnUnitValue {
    int Unit = 0;
    double Value = 0;  // as DoConversion returns it; 0 when the conversion failed
    std::string Text;  // the value's text; empty when the conversion failed
    std::string Error; // why the conversion failed; empty when it did not
    bool Failed() const { return !Error.empty(); }
};

class TZarnAllUnits : public TZarnBaseClass {
public:
    using TNumberText = std::function<std::string(double)>;

    // Converter must outlive this object. The text of a plain unit's value is NumberText's,
    // or when none is given the converter's formatter's DoubleToStr (the shortest round-trip
    // text without a formatter); a mixed unit's is WriteMixed.
    explicit TZarnAllUnits(TZarnUnitConversion& Converter, TNumberText NumberText = {});
    ~TZarnAllUnits() override;

    // FromValue in FromUnit of Measurement, converted by DoConversion into every unit in unit
    // index order, hidden units only when IncludeHidden. A unit whose conversion raises is
    // there with the reason. The result stays valid until the next call.
    const std::vector<TZarnUnitValue>& Convert(TZarnMeasurement Measurement, int FromUnit,
                                               double FromValue, bool IncludeHidden = false);
    const std::vector<TZarnUnitValue>& Values() const { return FValues; }

private:
    std::string NumberText(double Value) const;

    TZarnUnitConversion& FConverter;
    TNumberText FNumberText;
    std::vector<TZarnUnitValue> FValues; // kept, so a keystroke reuses the strings' storage
};

} // namespace zarn
