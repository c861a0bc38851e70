#pragma once
// Registers the factories of the module windows with the main window. Each group of modules
// registers its own; call RegisterModules once before the main window is made.
void RegisterModules();
void RegisterToolModules();
void RegisterPreferenceModules();
void RegisterInfoModules();
