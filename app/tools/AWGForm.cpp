/*
 * Lists American wire gauges as grid rows, one per gauge number from FirstMCM (-9) to LastGauge
 * (40), with diameter and cross-section area in millimetres, inches and circular mils. Numbers -9
 * to -6 are the MCM sizes, which are given by their area. Numbers -5 to 0 are 6/0 to 1/0, and 1 to
 * 40 are the numbered gauges; all of these are worked out from the gauge formula. The HideMCM
 * preference moves the first row to FirstGauge, and ToggleMCM flips it and refills the grid.
 */
#include "tools/AWGForm.h"

#include "main/GeneralDM.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <array>
#include <cmath>

namespace {

// The area of one circular mil in square metres.
constexpr long double CircularMil = 5.067074790974977e-10L;
constexpr long double Pi = 3.1415926535897932385L;

constexpr std::array<const char*, 10> BigNames = {
    "1000 MCM",    "750 MCM",    "500 MCM",   "250 MCM",  "000000 (6/0)",
    "00000 (5/0)", "0000 (4/0)", "000 (3/0)", "00 (2/0)", "0 (1/0)"};
constexpr std::array<long double, 4> MCMAreas = {1000000, 750000, 500000, 250000};

} // namespace

TAWGForm::TAWGForm(TGeneralDM& DM, QWidget* Parent)
    : TToolGridForm(DM, QStringLiteral("American Wire Gauges"),
                    {QStringLiteral("AWG"), QStringLiteral("Dia mm"), QStringLiteral("Dia Inches"),
                     QStringLiteral("C/S Area sq mm"), QStringLiteral("C/S Area sq in"),
                     QStringLiteral("C/S Area CM")},
                    Topic, Parent) {
    AddCopyMenu({1, 2, 3, 4, 5});
    FHideMCMBtn = new QToolButton(this);
    FHideMCMBtn->setAccessibleName(QStringLiteral("Hide MCM"));
    FKeys.Add(
        KeyStroke(Qt::Key_H, Qt::AltModifier), FHideMCMBtn, [this] { ToggleMCM(); },
        QStringLiteral("Toggle whether the MCM values are shown.<br>Shortcut: &lt;{key}&gt;"));
    FKeys.SetHints();
    FButtonBar->insertWidget(1, FHideMCMBtn);
    connect(FHideMCMBtn, &QToolButton::clicked, this, [this] { ToggleMCM(); });
    SetColumnLayout(104, 150, false);
    UpdatePreferences();
    // Must run before Fill, which reads the row range this sets.
    UpdateHideButton();
    Fill();
    CopyBtn()->setFocus();
}

QString TAWGForm::GaugeName(int Gauge) {
    // Gauges below 1 take their name from BigNames at Gauge + 9: -9 gives "1000 MCM", -5 gives
    // "000000 (6/0)" and 0 gives "0 (1/0)".
    if (Gauge < 1) return QString::fromLatin1(BigNames[static_cast<std::size_t>(Gauge - FirstMCM)]);
    return QString::number(Gauge);
}

void TAWGForm::UpdateHideButton() {
    const bool Hidden = FDM.Prefs().HideMCM;
    FHideMCMBtn->setText(Hidden ? QStringLiteral("Show MCM") : QStringLiteral("Hide MCM"));
    FFromRow = Hidden ? FirstGauge : FirstMCM;
    FToRow = LastGauge;
}

void TAWGForm::ToggleMCM() {
    FDM.Prefs().HideMCM = !FDM.Prefs().HideMCM;
    UpdateHideButton();
    Fill();
}

void TAWGForm::Fill() {
    const zarn::TZarnFormatter& F = FDM.DefFormatter;
    auto Num = [&F](long double Value, int Places) {
        return QStr(F.DoubleToStr(static_cast<double>(Value), Places));
    };
    TRows Rows;
    for (int N = FFromRow; N <= FToRow; ++N) {
        std::vector<QString> Row{GaugeName(N)};
        if (N < FirstGauge) {
            const long double A = MCMAreas[static_cast<std::size_t>(N - FirstMCM)];
            // The area is in circular mils; multiplying by the square metres per mil and by 1e6
            // gives square millimetres, and the diameter follows from the circle area. For 1000
            // MCM this gives 506.7 sq mm and a diameter of 25.4 mm, which is one inch.
            const long double SqMm = A * CircularMil * 1000000;
            const long double DiaMm = 2 * std::sqrt(SqMm / Pi);
            const long double DiaIn = DiaMm * 0.001L / 0.0254L;
            const long double SqIn = Pi * (DiaIn / 2) * (DiaIn / 2);
            Row.insert(Row.end(),
                       {Num(DiaMm, 4), Num(DiaIn, 4), Num(SqMm, 4), Num(SqIn, 4), Num(A, 2)});
        } else {
            // Thinner gauges get more places: 6 up to gauge 20 and 8 beyond, with the circular-mil
            // column 4 fewer.
            const int P = N <= 20 ? 6 : 8;
            // The diameter in inches: gauge 36 gives 0.005, and gauge -3 (4/0) gives 0.005 x 92 =
            // 0.46.
            const long double D = 0.005L * std::pow(92.0L, (36.0L - N) / 39.0L);
            const long double SqIn = Pi * (D / 2) * (D / 2);
            const long double DiaMm = D * 0.0254L * 1000;
            const long double SqMm = Pi * (DiaMm / 2) * (DiaMm / 2);
            const long double CM = SqMm * 0.000001L / CircularMil;
            Row.insert(Row.end(),
                       {Num(DiaMm, P), Num(D, P), Num(SqMm, P), Num(SqIn, P), Num(CM, P - 4)});
        }
        Rows.push_back(std::move(Row));
    }
    SetRows(Rows);
}

QString TAWGForm::RowText() const {
    return RowTextWithHeaders();
}
