#pragma once

#include <QImage>

// The panel picture built into the program: 690 x 307, black panel in a pale grey border, the
// headings, the grey band behind the stop-name strip, the 6 x 10 cell frames with dim digits and
// the children's fare note. Drawn at start-up rather than stored, so it stays crisp at any
// device pixel ratio.
QImage builtInPanelPicture(qreal devicePixelRatio = 1.0);
