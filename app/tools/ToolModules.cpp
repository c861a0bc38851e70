#include "Modules.h"

// The tool windows register here as they are built.
void RegisterToolModules() {}
