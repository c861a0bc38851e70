#pragma once
// Ten measurements of the Earth, the Moon, the Sun and the planets, in SI or imperial units or
// as multiples of one planet's own value.
#include "tools/ToolGridForm.h"

class QComboBox;
class QSpinBox;

class TSolarForm : public TToolGridForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::SolarSystem;
    enum TMode {
        smSI,
        smImperial,
        smEarth,
        smMercury,
        smVenus,
        smMars,
        smJupiter,
        smSaturn,
        smUranus,
        smNeptune
    };

    explicit TSolarForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    QComboBox* UnitsCB() const { return FUnitsCB; }
    QSpinBox* DecimalPlacesSE() const { return FDecimalPlacesSE; }
    void SetMode(TMode Mode);
    void Fill();
    void UpdateDecimals() override;
    // The unit suffixes follow the converter's language.
    void UpdateLanguage() override { Fill(); }

private:
    void ApplyDecimals();

    QComboBox* FUnitsCB = nullptr;
    QSpinBox* FDecimalPlacesSE = nullptr;
};
