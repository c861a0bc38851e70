/*
 * Shows ten measurements of ten bodies from a constant table of SI values in a read-only grid.
 * Fill reads the combo box's mode. SI and imperial divide each row by a per-row unit divisor and
 * append the converter's unit abbreviation. A planet mode divides every value by that planet's own
 * value in the same row and shows bare ratios. The decimals spin box writes the data module's
 * default formatter and refills, and UpdateDecimals copies that setting back into the box.
 */
#include "tools/SolarForm.h"

#include "main/GeneralDM.h"
#include "main/Hints.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using zarn::Extended;

namespace {

constexpr int Bodies = 10; // Earth, Moon, Sun, then the planets from Mercury
// The number of rows in SolarData, and the length of both divisor tables and of the unit list in
// Fill.
constexpr int Rows = 10;
// NaN marks a missing value; Fill prints it as "N/A" instead of dividing it.
constexpr Extended NA = std::numeric_limits<Extended>::quiet_NaN();

struct TSolarRow {
    const char* Name;
    std::array<Extended, Bodies> Values; // SI; NA where there is no value
};

// Venus's mass is 4.8675e24 kg (4.8765e24 would transpose two digits).
constexpr std::array<TSolarRow, Rows> SolarData = {{
    {"Radius (Equatorial)",
     {6378137, 1738100, 6.957e8L, 2439700, 6051800, 3396200, 7.1492e7L, 6.0268e7L, 2.5559e7L,
      2.4764e7L}},
    {"Radius (Polar)",
     {6356752, 1.736e6L, 6.957e8L, 2439700, 6051800, 3376200, 6.6854e7L, 5.4364e7L, 2.4973e7L,
      2.4341e7L}},
    {"Dist from Sun",
     {1.495978707e11L, 1.495978707e11L, 0, 5.791e10L, 1.082e11L, 2.279e11L, 7.7857e11L, 1.43353e12L,
      2.87246e12L, 4.49506e12L}},
    {"Mass",
     {5.9724e24L, 7.346e22L, 1.9885e30L, 3.3011e23L, 4.8675e24L, 6.4171e23L, 1.89819e27L,
      5.6834e26L, 8.6813e25L, 1.02413e26L}},
    {"Volume",
     {1.08321e21L, 2.1968e19L, 1.412e27L, 6.083e19L, 9.2843e20L, 1.6318e20L, 1.43128e24L,
      8.2713e23L, 6.833e22L, 6.254e22L}},
    {"Surface Gravity", {9.80665L, 1.62L, 274, 3.7L, 8.87L, 3.71L, 24.79L, 10.44L, 8.87L, 11.15L}},
    {"Escape Velocity", {11186, 2380, 6.176e5L, 4300, 10360, 5030, 59500, 35500, 21300, 23500}},
    {"Years (Sidereal)",
     {365.25636L, NA, NA, 87.9691L, 224.70069L, 686.98L, 4332.589L, 10759.22L, 30685.4L, 60189}},
    {"Days (Sidereal)",
     {23.93446963888888889L, 655.7208L, NA, 1407.504L, 5832.48L, 24.622961944444444445L, 9.925L,
      10.656L, 17.24L, 16.11L}},
    {"Days (Solar)",
     {24, 708.72L, NA, 4222.5168L, 2802, 24.65979L, 9.9259L, 10.656L, 17.24L, 16.11L}},
}};

constexpr Extended Mile = 1609.344L;
// Per-row factors from the SI values to the units Fill names for imperial mode: miles for the
// three distances, Mile cubed for cubic miles, 0.3048 for feet per second squared, miles for
// escape velocity, and 1 for the years row, which is stored in days. Both Days rows are stored in
// hours, so 24 gives days.
constexpr std::array<Extended, Rows> ImperialDivisors = {
    Mile, Mile, Mile, 1016.0469088L, Mile* Mile* Mile, 0.3048L, Mile, 1, 24, 24};
// SI keeps every row as stored, except the two Days rows, which are turned from hours into days.
// For example, Earth's sidereal 23.9345 hours / 24 = 0.9973 days.
constexpr std::array<Extended, Rows> SIDivisors = {1, 1, 1, 1, 1, 1, 1, 1, 24, 24};

constexpr int SunColumn = 2;
// The Sun's own distance from the Sun; Fill always prints it as 0.
constexpr int DistanceRow = 2;

// The body column compared with in a planet mode.
int PlanetColumn(TSolarForm::TMode Mode) {
    // Maps a comparison mode to its SolarData column. Earth is column 0. The planets follow
    // smEarth in TMode but start at column 3, after the Moon and the Sun: smMercury (3) gives 3 -
    // 2 + 2 = 3, and smNeptune (9) gives 9.
    return Mode == TSolarForm::smEarth ? 0 : static_cast<int>(Mode) - TSolarForm::smEarth + 2;
}

} // namespace

TSolarForm::TSolarForm(TGeneralDM& DM, QWidget* Parent)
    : TToolGridForm(DM, QStringLiteral("Solar System Measurements"),
                    {QStringLiteral("Measurement"), QStringLiteral("Earth"), QStringLiteral("Moon"),
                     QStringLiteral("Sun"), QStringLiteral("Mercury"), QStringLiteral("Venus"),
                     QStringLiteral("Mars"), QStringLiteral("Jupiter"), QStringLiteral("Saturn"),
                     QStringLiteral("Uranus"), QStringLiteral("Neptune")},
                    Topic, Parent) {
    auto* UnitsLbl = new QLabel(QStringLiteral("Units / Comparison"), this);
    FUnitsCB = new QComboBox(this);
    FUnitsCB->addItems({QStringLiteral("SI Units"), QStringLiteral("Imperial"),
                        QStringLiteral("Earth"), QStringLiteral("Mercury"), QStringLiteral("Venus"),
                        QStringLiteral("Mars"), QStringLiteral("Jupiter"), QStringLiteral("Saturn"),
                        QStringLiteral("Uranus"), QStringLiteral("Neptune")});
    FUnitsCB->setAccessibleName(QStringLiteral("Units / Comparison"));
    UnitsLbl->setBuddy(FUnitsCB);
    SetHint(FUnitsCB,
            QStringLiteral("Choose the Units to display<br>or the planet with which to compare."));
    auto* DecLbl = new QLabel(QStringLiteral("Decimals"), this);
    FDecimalPlacesSE = new QSpinBox(this);
    FDecimalPlacesSE->setRange(0, 15);
    FDecimalPlacesSE->setValue(4);
    FDecimalPlacesSE->setAccessibleName(QStringLiteral("Decimals"));
    DecLbl->setBuddy(FDecimalPlacesSE);
    FButtonBar->insertWidget(1, UnitsLbl);
    FButtonBar->insertWidget(2, FUnitsCB);
    FButtonBar->insertWidget(3, DecLbl);
    FButtonBar->insertWidget(4, FDecimalPlacesSE);

    // Choosing another unit or planet rebuilds every row.
    connect(FUnitsCB, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
    // Finishing an edit in the box applies the value.
    connect(FDecimalPlacesSE, &QSpinBox::editingFinished, this, [this] { ApplyDecimals(); });
    // Arrow and wheel steps apply at once, but only while the box has the focus, so a value set
    // from code does not write the formatter.
    connect(FDecimalPlacesSE, &QSpinBox::valueChanged, this, [this] {
        if (FDecimalPlacesSE->hasFocus()) ApplyDecimals();
    });

    SetColumnLayout(135, 0, false, 150);
    UpdatePreferences();
    // The items were added before the signal was connected, so this is already index 0 and emits
    // nothing; the Fill in UpdateDecimals builds the first table.
    FUnitsCB->setCurrentIndex(smSI);
    UpdateDecimals();
    CopyBtn()->setFocus();
}

void TSolarForm::SetMode(TMode Mode) {
    // The combo box signals only on a real change, so the explicit Fill below also refreshes when
    // Mode was already selected.
    FUnitsCB->setCurrentIndex(Mode);
    Fill();
}

void TSolarForm::Fill() {
    // An empty combo box reports -1, which is read as SI.
    const auto Mode = static_cast<TMode>(std::max(0, FUnitsCB->currentIndex()));
    zarn::TZarnUnitConversion& C = FDM.Converter;
    using namespace zarn;
    std::array<std::string, Rows> Units;
    // Units stays all empty in the planet modes, so ratios get no suffix.
    if (Mode == smSI || Mode == smImperial) {
        const bool SI = Mode == smSI;
        const std::string Dist =
            C.GetDistanceAbbrev(SI ? TZarnDistance::edtMetres : TZarnDistance::edtMiles);
        const std::string Days = C.GetTimeAbbrev(TZarnTime::ettDays);
        Units = {Dist,
                 Dist,
                 Dist,
                 C.GetMassAbbrev(SI ? TZarnMass::emtKilograms : TZarnMass::emtTons),
                 C.GetVolumeAbbrev(SI ? TZarnVolume::evtCubicMetres : TZarnVolume::evtCubicMiles),
                 C.GetAccelerationAbbrev(SI ? TZarnAcceleration::eatMetresPerSec2
                                            : TZarnAcceleration::eatFeetPerSec2),
                 C.GetVelocityAbbrev(SI ? TZarnVelocity::evtMetresPerSec
                                        : TZarnVelocity::evtMilesPerSec),
                 Days,
                 Days,
                 Days};
    }
    const zarn::TZarnFormatter& F = FDM.DefFormatter;
    TRows Table;
    for (int R = 0; R < Rows; ++R) {
        const TSolarRow& Data = SolarData[static_cast<std::size_t>(R)];
        // An empty unit gives no suffix at all, rather than a trailing blank.
        const std::string Suffix = Units[static_cast<std::size_t>(R)].empty()
                                       ? std::string()
                                       : " " + Units[static_cast<std::size_t>(R)];
        Extended Divisor = 1;
        // In a planet mode the divisor is that planet's value in this row. For example, in Earth
        // mode Jupiter's mass shows 1.89819e27 / 5.9724e24 = 317.83, and Earth's own column shows
        // 1.
        if (Mode == smSI)
            Divisor = SIDivisors[static_cast<std::size_t>(R)];
        else if (Mode == smImperial)
            Divisor = ImperialDivisors[static_cast<std::size_t>(R)];
        else
            Divisor = Data.Values[static_cast<std::size_t>(PlanetColumn(Mode))];
        std::vector<QString> Row{QString::fromLatin1(Data.Name)};
        for (int B = 0; B < Bodies; ++B) {
            const Extended V = Data.Values[static_cast<std::size_t>(B)];
            if (std::isnan(V))
                Row.push_back(QStringLiteral("N/A"));
            else if (R == DistanceRow && B == SunColumn)
                Row.push_back(QStr(F.ExtendedToStr(0) + Suffix));
            else
                Row.push_back(QStr(F.ExtendedToStr(V / Divisor) + Suffix));
        }
        Table.push_back(std::move(Row));
    }
    SetRows(Table);
}

void TSolarForm::ApplyDecimals() {
    // The decimal places live in the data module's shared default formatter, so the change also
    // reaches any other code that formats with it.
    FDM.DefFormatter.GetFloatSettings()->SetDecimalPlaces(
        static_cast<std::uint8_t>(FDecimalPlacesSE->value()));
    Fill();
}

void TSolarForm::UpdateDecimals() {
    // The blocker stops valueChanged from firing while the box is set from the formatter.
    const QSignalBlocker Block(FDecimalPlacesSE);
    FDecimalPlacesSE->setValue(FDM.DefFormatter.GetFloatSettings()->GetDecimalPlaces());
    Fill();
}
