/*
 * Runs each group's registration in turn: tools, then preferences, then info.
 */
#include "main/Modules.h"

void RegisterModules() {
    RegisterToolModules();
    RegisterPreferenceModules();
    RegisterInfoModules();
}
