#include "Modules.h"

// The preference windows register here as they are built.
void RegisterPreferenceModules() {}
