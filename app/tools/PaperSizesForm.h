#pragma once
// Paper and envelope sizes in millimetres and inches with their areas, in groups.
#include "tools/ToolGridForm.h"

#include <array>

struct TPaperSize {
    const char* Name;
    double X;
    double Y;
    bool Inches; // defined in inches, else in millimetres
    bool LastOfGroup;
};

class TPaperSizesForm : public TToolGridForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::PaperSizes;
    explicit TPaperSizesForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void Fill();
    QString RowText() const override;
    // The grid row of a size by name, -1 when it is not there.
    int RowOf(const QString& Name) const;
};
