#include "main/Modules.h"

#include "help/FileViewForm.h"
#include "help/InfoForm.h"
#include "main/GeneralDM.h"
#include "main/MainForm.h"

void RegisterInfoModules() {
    TMainForm::SetModuleFactory(TAppModule::modSplash, [](TMainForm&, TGeneralDM& DM) -> QWidget* {
        return new TSplashForm(DM);
    });
    TMainForm::SetModuleFactory(
        TAppModule::modFileView, [](TMainForm& Main, TGeneralDM& DM) -> QWidget* {
            auto* Form = new TFileViewerForm(DM);
            Form->AssignFile(WhatsNewFile(), 10750);
            Form->OnClose = [&Main] { Main.DisplayForm(TAppModule::modConversions); };
            return Form;
        });
}
