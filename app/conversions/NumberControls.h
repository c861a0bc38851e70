#pragma once
// The number choices of the conversions window beside its fields: whether the decimals field
// counts decimal places or significant figures, and the forms the conversion is copied in.
#include "conversions/LogPanel.h"

#include "platform/FormatRecord.h"

#include <QString>

class QComboBox;
class QSpinBox;
namespace zarn {
class TZarnFloatSection;
}

// The drop-down beside the decimals field: "decimals" (index 0) or "significant" (index 1), in
// the order of TZarnPrecisionMode.
QComboBox* MakePrecisionModeCB(QWidget* Parent);
// Formatter to controls, without signals: in the significant mode the field starts at 1.
void ShowPrecision(const zarn::TZarnFloatSection& Float, QSpinBox* Places, QComboBox* Mode);
// Controls to formatter.
void ApplyPrecision(zarn::TZarnFloatSection& Float, QSpinBox* Places, QComboBox* Mode);

// What Copy puts on the clipboard; the order is that of the stored preference.
enum class TCopyForm { cfUnitNames, cfUnitAbbrev, cfNumberOnly };
inline constexpr int CopyFormCount = 3;
TCopyForm CopyFormOf(int Stored); // unit names for a number out of range

// A number as other programs read it: the record's group separators between digits taken out
// (unless they are plain blanks, which also part "6 3/8") and its decimal separator made ".";
// other text stays ("5' 6 3/8\"", "<< Error >>").
QString PlainDigits(const QString& Text, const zarn::TFormatSettings& FS);
// The clipboard text: the whole line, or the result alone; Plain makes the numbers plain.
QString CopyText(TConversionParts Parts, TCopyForm Form, bool Plain,
                 const zarn::TFormatSettings& FS);
