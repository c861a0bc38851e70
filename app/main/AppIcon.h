#pragma once
// The application icon. Its images are read the first time a window system asks for them:
// reading an image makes Qt load its image-format plug-ins, which the start of the program
// need not wait for where the icon is not shown (offscreen, or a desktop that takes it from
// the desktop entry).
#include <QIcon>

QIcon AppIcon();
