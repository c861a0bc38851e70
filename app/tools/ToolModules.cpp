/*
 * Registers each reference-table window of the tools group with the main window. Each module gets
 * a factory that builds the matching form on the shared data module.
 */
#include "main/MainForm.h"
#include "main/Modules.h"

#include "tools/AWGForm.h"
#include "tools/CircleCalcForm.h"
#include "tools/PaperSizesForm.h"
#include "tools/PrefixForm.h"
#include "tools/SolarForm.h"
#include "tools/SphereCalcForm.h"

namespace {

// A captureless lambda per form type returns a new form without a parent.
template <typename TForm> void Register(TAppModule Module) {
    TMainForm::SetModuleFactory(Module,
                                [](TGeneralDM& DM) -> TModuleForm* { return new TForm(DM); });
}

} // namespace

// One entry per tool module.
void RegisterToolModules() {
    Register<TAWGForm>(TAppModule::modAWG);
    Register<TPrefixForm>(TAppModule::modPrefix);
    Register<TPaperSizesForm>(TAppModule::modPaperSizes);
    Register<TCircleCalcForm>(TAppModule::modCircleCalc);
    Register<TSphereCalcForm>(TAppModule::modSphereCalc);
    Register<TSolarForm>(TAppModule::modSolar);
}
