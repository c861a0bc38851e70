#pragma once
// Every measure of a circle and its semicircle from any one of them.
#include "help/HelpTopics.h"
#include "tools/FigureCalcForm.h"

class TCircleCalcForm : public TFigureCalcForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::CircleCalculator;
    explicit TCircleCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);
};
