#pragma once
// Every measure of a sphere and its hemisphere from any one of them.
#include "tools/FigureCalcForm.h"

class TSphereCalcForm : public TFigureCalcForm {
    Q_OBJECT
public:
    static constexpr int Topic = 31900;
    explicit TSphereCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);
};
