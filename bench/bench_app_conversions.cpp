// The conversions window's hot paths, each beside a floor measured in the same run:
// loading Distance into both grids against filling a plain QTableWidget with the same rows,
// one keystroke in the From field up to the new To text (and up to every text of All Units),
// and the first shown main window against a minimal Qt window.
#include "conversions/AllUnitsView.h"
#include "conversions/ConversionsForm.h"
#include "main/GeneralDM.h"
#include "main/MainForm.h"
#include "main/Modules.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using zarn::TZarnMeasurement;

namespace {

struct TEnvironment {
    QTemporaryDir ConfigDir;
    std::unique_ptr<TGeneralDM> DM;
    TEnvironment() {
        ::setenv("XDG_CONFIG_HOME", ConfigDir.path().toLocal8Bit().constData(), 1);
        DM = std::make_unique<TGeneralDM>();
    }
};

TEnvironment& Env() {
    static TEnvironment Instance;
    return Instance;
}

void BM_LoadUnitsDistance(benchmark::State& State) {
    TConversionsForm Form(*Env().DM);
    Form.show();
    for (auto _ : State) {
        Form.LoadUnits(TZarnMeasurement::ectDistance);
        benchmark::DoNotOptimize(Form.RowCount());
    }
    State.counters["rows"] = Form.RowCount();
}
BENCHMARK(BM_LoadUnitsDistance)->Unit(benchmark::kMicrosecond);

// The floor: the same names and abbreviations (the lists LoadUnits asks for, hidden units
// left out) into two plain table widgets.
void BM_PlainTableFill(benchmark::State& State) {
    const zarn::TZarnList Names =
        Env().DM->Converter.GetUnitList(TZarnMeasurement::ectDistance, false);
    const zarn::TZarnList Abbrevs =
        Env().DM->Converter.GetAbbrevList(TZarnMeasurement::ectDistance, false, false);
    QTableWidget From(0, 2), To(0, 2);
    From.show();
    To.show();
    for (auto _ : State) {
        for (QTableWidget* T : {&From, &To}) {
            T->setRowCount(0);
            T->setRowCount(static_cast<int>(Names.size()));
            for (int R = 0; R < static_cast<int>(Names.size()); ++R) {
                T->setItem(R, 0, new QTableWidgetItem(QString::fromStdString(Names[R].Text)));
                T->setItem(R, 1, new QTableWidgetItem(QString::fromStdString(Abbrevs[R].Text)));
            }
        }
        benchmark::DoNotOptimize(From.rowCount());
    }
    State.counters["rows"] = From.rowCount();
}
BENCHMARK(BM_PlainTableFill)->Unit(benchmark::kMicrosecond);

// One typed digit in the From field until the To field shows the converted text.
void BM_KeystrokeToResult(benchmark::State& State) {
    TConversionsForm Form(*Env().DM);
    Form.show();
    Form.LoadUnits(TZarnMeasurement::ectDistance);
    Form.SelectRow(true, 10);
    Form.SelectRow(false, 0);
    Form.Ui.FromValue->setFocus();
    Form.Ui.FromValue->setText(QStringLiteral("2*3.5"));
    for (auto _ : State) {
        QTest::keyClick(Form.Ui.FromValue, Qt::Key_1);
        benchmark::DoNotOptimize(Form.Ui.ToValue->text());
        State.PauseTiming();
        QTest::keyClick(Form.Ui.FromValue, Qt::Key_Backspace);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeToResult)->Unit(benchmark::kMicrosecond);

// The same keystroke with All Units shown for Distance, the measurement with the most units:
// until every unit's new text is in the view's model (painting excluded).
void BM_AllUnitsKeystroke(benchmark::State& State) {
    TConversionsForm Form(*Env().DM);
    Form.show();
    Form.LoadUnits(TZarnMeasurement::ectDistance);
    Form.SelectRow(true, 10);
    Form.SelectRow(false, 0);
    Form.ShowAllUnits(true);
    Form.Ui.FromValue->setFocus();
    Form.Ui.FromValue->setText(QStringLiteral("2*3.5"));
    const TAllUnitsModel& Model = Form.AllUnits().Model();
    for (auto _ : State) {
        QTest::keyClick(Form.Ui.FromValue, Qt::Key_1);
        benchmark::DoNotOptimize(Model.ValueText(122));
        State.PauseTiming();
        QTest::keyClick(Form.Ui.FromValue, Qt::Key_Backspace);
        State.ResumeTiming();
    }
    State.counters["units"] = Model.rowCount();
}
BENCHMARK(BM_AllUnitsKeystroke)->Unit(benchmark::kMicrosecond);

// From nothing to the first shown main window (data module, preferences, conversions window).
void BM_MainWindowFirstShown(benchmark::State& State) {
    for (auto _ : State) {
        auto DM = std::make_unique<TGeneralDM>();
        auto Main = std::make_unique<TMainForm>(*DM);
        Main->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Main->isVisible());
        State.PauseTiming(); // closing saves the preferences: not part of the start
        Main.reset();
        DM.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowFirstShown)->Unit(benchmark::kMillisecond);

// The floor: a minimal window with one label, shown.
void BM_MinimalWindowFirstShown(benchmark::State& State) {
    for (auto _ : State) {
        auto Window = std::make_unique<QWidget>();
        Window->resize(1076, 574);
        Window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Window->isVisible());
        State.PauseTiming();
        Window.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_MinimalWindowFirstShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    RegisterModules();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
