#pragma once
// American wire gauges from 1000 MCM down to gauge 40: diameters and cross-section areas.
#include "tools/ToolGridForm.h"

class TAWGForm : public TToolGridForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::WireGauges;
    static constexpr int FirstMCM = -9;
    static constexpr int FirstGauge = -5;
    static constexpr int LastGauge = 40;

    explicit TAWGForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    QToolButton* HideMCMBtn() const { return FHideMCMBtn; }
    int FromRow() const { return FFromRow; }
    int ToRow() const { return FToRow; }
    // The grid row of gauge n (negative above gauge 0).
    int RowOfGauge(int Gauge) const { return Gauge - FFromRow; }
    static QString GaugeName(int Gauge);

    void ToggleMCM();
    void Fill();
    QString RowText() const override;

private:
    void UpdateHideButton();

    QToolButton* FHideMCMBtn = nullptr;
    int FFromRow = FirstMCM;
    int FToRow = LastGauge;
};
