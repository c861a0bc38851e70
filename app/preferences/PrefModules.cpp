#include "main/MainForm.h"
#include "main/Modules.h"
#include "preferences/PrefPrintingForm.h"
#include "preferences/PrefUIForm.h"
#include "preferences/PrefUpdatesForm.h"

void RegisterPreferenceModules() {
    TMainForm::SetModuleFactory(TAppModule::modPrefUI, [](TMainForm& Main, TGeneralDM& DM) {
        return static_cast<QWidget*>(new TPrefUIForm(Main, DM));
    });
    TMainForm::SetModuleFactory(TAppModule::modPrefPrinting, [](TMainForm& Main, TGeneralDM& DM) {
        return static_cast<QWidget*>(new TPrefPrintingForm(Main, DM));
    });
    TMainForm::SetModuleFactory(TAppModule::modPrefUpdates, [](TMainForm& Main, TGeneralDM& DM) {
        return static_cast<QWidget*>(new TPrefUpdatesForm(Main, DM));
    });
}
