#pragma once
// Every measure of a circle and its semicircle from any one of them.
#include "tools/FigureCalcForm.h"

class TCircleCalcForm : public TFigureCalcForm {
    Q_OBJECT
public:
    static constexpr int Topic = 31850;
    explicit TCircleCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);
};
