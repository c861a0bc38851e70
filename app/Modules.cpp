/*
 * Registers the tool, preference and information modules, in that order.
 */
#include "Modules.h"

void RegisterModules() {
    RegisterToolModules();
    RegisterPreferenceModules();
    RegisterInfoModules();
}
