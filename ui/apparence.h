// Fonts and placement shared by both windows.
#pragma once

#include <QFont>

class QWidget;

namespace nolvara {

// "Segoe UI" at a character height of px pixels, or the system's sans-serif where it is missing.
QFont policeSegoe(int px);
// "Comic Sans MS" at a character height of px pixels, or Comic Neue where it is missing.
QFont policeComic(int px);

// Moves a top-level window to the middle of the available area of its screen.
void centrerSurEcran(QWidget* fenetre);

} // namespace nolvara
