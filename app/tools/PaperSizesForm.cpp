/*
 * Lists paper and envelope sizes, one grid row each, with both dimensions in millimetres and
 * inches and the area in square millimetres, square metres and square inches. Each entry of
 * PaperSizes stores its dimensions in one unit, chosen by its Inches flag, and Fill converts them
 * to the others. An entry marked LastOfGroup is followed by a blank row. RowOf finds a row by the
 * name in its first column.
 */
#include "tools/PaperSizesForm.h"

#include "main/GeneralDM.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// In display order; each group ends with a blank grid row.
constexpr std::array<TPaperSize, 99> PaperSizes = {{
    {"4A0", 1682, 2378, false, false},
    {"2A0 / A00", 1189, 1682, false, false},
    {"A0", 841, 1189, false, false},
    {"A1", 594, 841, false, false},
    {"A2", 420, 594, false, false},
    {"A3", 297, 420, false, false},
    {"A4", 210, 297, false, false},
    {"A5", 148, 210, false, false},
    {"A6", 105, 148, false, false},
    {"A7", 74, 105, false, false},
    {"A8", 52, 74, false, false},
    {"A9", 37, 52, false, false},
    {"A10", 26, 37, false, true},
    {"Half Letter", 5.5, 8.5, true, false},
    {"Letter", 8.5, 11, true, false},
    {"Legal", 8.5, 14, true, false},
    {"Foolscap", 8, 13, true, false},
    {"Junior Legal", 5, 8, true, false},
    {"Ledger", 11, 17, true, true},
    {"B0", 1000, 1414, false, false},
    {"B1", 707, 1000, false, false},
    {"B2", 500, 707, false, false},
    {"B3", 353, 500, false, false},
    {"B4", 250, 353, false, false},
    {"B5", 176, 250, false, false},
    {"B6", 125, 176, false, false},
    {"B7", 88, 125, false, false},
    {"B8", 62, 88, false, false},
    {"B9", 44, 62, false, false},
    {"B10", 31, 44, false, true},
    {"C0", 917, 1297, false, false},
    {"C1", 648, 917, false, false},
    {"C2", 458, 648, false, false},
    {"C3", 324, 458, false, false},
    {"C4", 229, 324, false, false},
    {"C5", 162, 229, false, false},
    {"C6", 114, 162, false, false},
    {"C7", 81, 114, false, false},
    {"C8", 57, 81, false, false},
    {"C9", 40, 57, false, false},
    {"C10", 28, 40, false, true},
    {"ANSI A", 8.5, 11, true, false},
    {"ANSI B", 11, 17, true, false},
    {"ANSI C", 17, 22, true, false},
    {"ANSI D", 22, 34, true, false},
    {"ANSI E", 34, 44, true, false},
    {"ANSI B+", 13, 19, true, true},
    {"Arch A", 9, 12, true, false},
    {"Arch B", 12, 18, true, false},
    {"Arch C", 18, 24, true, false},
    {"Arch D", 24, 36, true, false},
    {"Arch E", 36, 48, true, false},
    {"Arch E1", 30, 42, true, true},
    {"P1", 560, 860, false, false},
    {"P2", 430, 560, false, false},
    {"P3", 280, 430, false, false},
    {"P4", 215, 280, false, false},
    {"P5", 140, 210, false, false},
    {"P6", 105, 140, false, true},
    {"Env 6 1/4", 6, 3.5, true, false},
    {"Env 6 3/4", 6.5, 3.625, true, false},
    {"Env 7", 6.75, 3.75, true, false},
    {"Env 7 3/4", 7.5, 3.875, true, false},
    {"Env 8 5/8", 8.625, 3.625, true, false},
    {"Env 9", 8.875, 3.875, true, false},
    {"Env 10", 9.5, 4.125, true, false},
    {"Env 11", 10.375, 4.5, true, false},
    {"Env 12", 11, 4.75, true, false},
    {"Env 14", 11.5, 5, true, false},
    {"Env 16", 12, 6, true, false},
    {"Monarch", 7.5, 3.875, true, false},
    {"Tairy Greene", 9.5, 4.125, true, true},
    {"Env 1", 9, 6, true, false},
    {"Env 1 3/4", 9.5, 6.5, true, false},
    {"Env 3", 10, 7, true, false},
    {"Env 6", 10.5, 7.5, true, false},
    {"Env 8", 11.25, 8.25, true, false},
    {"Env 9 3/4", 11.25, 8.75, true, false},
    {"Env 10 1/2", 12, 9, true, false},
    {"Env 12 1/2", 12.5, 9.5, true, false},
    {"Env 13 1/2", 13, 10, true, false},
    {"Env 14 1/2", 14.5, 11.5, true, false},
    {"Env 15", 15, 10, true, false},
    {"Env 15 1/2", 15.5, 12, true, true},
    {"Env A1", 3.625, 5.125, true, false},
    {"Env A2", 5.75, 4.375, true, false},
    {"Env A4", 6.25, 4.25, true, false},
    {"Env A6", 6.5, 4.75, true, false},
    {"Env A7", 7.25, 5.25, true, false},
    {"Env A8", 8.125, 5.5, true, false},
    {"Env A9", 8.75, 5.75, true, false},
    {"Env A10", 9.5, 6, true, false},
    {"Env A Long", 8.875, 3.875, true, false},
    {"Lady Grey", 5.75, 4.375, true, false},
    {"Thompson's Standard", 6.5, 4.75, true, false},
    {"Besselheim", 7.25, 5.25, true, false},
    {"Carr's", 8.125, 5.5, true, false},
    {"Diplomat", 8.75, 5.75, true, false},
    {"Willow", 9.5, 6, true, true},
}};

} // namespace

TPaperSizesForm::TPaperSizesForm(TGeneralDM& DM, QWidget* Parent)
    : TToolGridForm(DM, QStringLiteral("Paper Sizes"),
                    {QStringLiteral("Paper"), QStringLiteral("Dim mm"),
                     QStringLiteral("Dim Inches"), QStringLiteral("Area sq mm"),
                     QStringLiteral("Area sq m"), QStringLiteral("Area Sq In")},
                    Topic, Parent) {
    // Columns 1, 2, 3 and 5 are passed, leaving out the name column 0 and the square-metre column
    // 4.
    AddCopyMenu({1, 2, 3, 5});
    // The last item copies the square-inch column; its caption keeps the menu's wording.
    CopyPM()->actions().back()->setText(QStringLiteral("Copy \"Area sq in\""));
    SetColumnLayout(104, 150, false);
    UpdatePreferences();
    Fill();
    CopyBtn()->setFocus();
}

void TPaperSizesForm::Fill() {
    const zarn::TZarnFormatter& F = FDM.DefFormatter;
    // Every number gets four decimal places.
    auto Num = [&F](long double Value) {
        return QStr(F.DoubleToStr(static_cast<double>(Value), 4));
    };
    auto Pair = [&Num](long double X, long double Y) -> QString {
        // Two dimensions share one cell, as in "210.0000 x 297.0000".
        return Num(X) + QStringLiteral(" x ") + Num(Y);
    };
    TRows Rows;
    // Walks the table in display order; X is the first dimension shown and Y the second, in the
    // unit the entry was written in.
    for (const TPaperSize& S : PaperSizes) {
        const long double X = S.X;
        const long double Y = S.Y;
        long double MmX, MmY, InX, InY, SqMm, SqM, SqIn;
        if (S.Inches) {
            // Inch entries use 25.4 mm to the inch and 0.00064516 sq m (0.0254 squared) to the
            // square inch. For example, Letter at 8.5 by 11 gives 215.9 x 279.4 mm, 93.5 sq in,
            // 0.0603 sq m and 60322 sq mm.
            MmX = X * 0.0254L * 1000;
            MmY = Y * 0.0254L * 1000;
            InX = X;
            InY = Y;
            SqIn = X * Y;
            SqM = X * Y * 0.00064516L;
            SqMm = SqM * 1000000;
        } else {
            MmX = X;
            MmY = Y;
            // Millimetre entries: for example, A4 at 210 by 297 gives 8.2677 x 11.6929 in, 62370
            // sq mm, 0.0624 sq m and 96.67 sq in.
            InX = X * 0.001L / 0.0254L;
            InY = Y * 0.001L / 0.0254L;
            SqMm = X * Y;
            SqM = X * Y * 0.000001L;
            SqIn = SqM / 0.00064516L;
        }
        Rows.push_back({QString::fromUtf8(S.Name), Pair(MmX, MmY), Pair(InX, InY), Num(SqMm),
                        Num(SqM), Num(SqIn)});
        // Six empty strings, one per column, make the blank separator row.
        if (S.LastOfGroup) Rows.emplace_back(6, QString());
    }
    SetRows(Rows);
}

QString TPaperSizesForm::RowText() const {
    return RowTextWithHeaders();
}

int TPaperSizesForm::RowOf(const QString& Name) const {
    // A linear scan of the first column, blank rows included; the first row with that name wins,
    // and -1 means no row has it.
    for (int R = 0; R < RowCount(); ++R)
        if (CellText(R, 0) == Name) return R;
    return -1;
}
