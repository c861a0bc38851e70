/*
 * Registers with the main window the factories for the information window and the file viewer.
 * Each new viewer opens the file WhatsNewFile finds, under the WhatsNew help topic.
 */
#include "main/Modules.h"

#include "help/FileViewForm.h"
#include "help/HelpTopics.h"
#include "help/InfoForm.h"
#include "main/GeneralDM.h"
#include "main/MainForm.h"

void RegisterInfoModules() {
    TMainForm::SetModuleFactory(TAppModule::modSplash,
                                [](TGeneralDM& DM) -> TModuleForm* { return new TSplashForm(DM); });
    TMainForm::SetModuleFactory(TAppModule::modFileView, [](TGeneralDM& DM) -> TModuleForm* {
        auto* Form = new TFileViewerForm(DM);
        Form->AssignFile(WhatsNewFile(), Topics::WhatsNew);
        return Form;
    });
}
