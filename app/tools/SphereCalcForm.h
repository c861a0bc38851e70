#pragma once
// Every measure of a sphere and its hemisphere from any one of them.
#include "help/HelpTopics.h"
#include "tools/FigureCalcForm.h"

class TSphereCalcForm : public TFigureCalcForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::SphereCalculator;
    explicit TSphereCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);
};
