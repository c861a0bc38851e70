/*
 * Builds the metric prefix table. Each static prefix row becomes one grid row of three texts,
 * left-aligned, and the copy button starts with the focus.
 */
#include "tools/PrefixForm.h"

#include <QToolButton>

TPrefixForm::TPrefixForm(TGeneralDM& DM, QWidget* Parent)
    : TToolGridForm(
          DM, QStringLiteral("Metric Prefixes"),
          {QStringLiteral("Magnitude"), QStringLiteral("Prefix"), QStringLiteral("Abbreviation")},
          Topic, Parent) {
    FAlignValuesRight = false;
    // FirstShares makes the first column share the width like the others, so the 135 is not used;
    // a MaxWidth of 0 means no column has a width cap.
    SetColumnLayout(135, 0, true);
    UpdatePreferences();
    TRows Rows;
    // fromUtf8 keeps the micro sign as one character.
    for (const TPrefixRow& R : PrefixRows)
        Rows.push_back({QString::fromUtf8(R.Magnitude), QString::fromUtf8(R.Prefix),
                        QString::fromUtf8(R.Abbreviation)});
    SetRows(Rows);
    CopyBtn()->setFocus();
}
