#include "Modules.h"

// The information windows register here as they are built.
void RegisterInfoModules() {}
