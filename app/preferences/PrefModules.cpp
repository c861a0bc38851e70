/*
 * Registers a factory for each of the four preference windows with the main form. Each factory
 * builds its window from the shared data module when the main form asks for that module.
 */
#include "main/MainForm.h"
#include "main/Modules.h"
#include "preferences/CustomUnitsForm.h"
#include "preferences/PrefPrintingForm.h"
#include "preferences/PrefUIForm.h"
#include "preferences/PrefUpdatesForm.h"

namespace {

// One template instance per window type. The captureless lambda only forwards DM to that type's
// constructor.
template <typename TForm> void Register(TAppModule Module) {
    TMainForm::SetModuleFactory(Module,
                                [](TGeneralDM& DM) -> TModuleForm* { return new TForm(DM); });
}

} // namespace

void RegisterPreferenceModules() {
    Register<TPrefUIForm>(TAppModule::modPrefUI);
    Register<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    Register<TPrefUpdatesForm>(TAppModule::modPrefUpdates);
    Register<TCustomUnitsForm>(TAppModule::modCustomUnits);
}
