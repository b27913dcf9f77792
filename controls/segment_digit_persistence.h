#pragma once

#include "controls/segment_digit_values.h"

#include <QVariantMap>

// A digit cell's properties as the window that holds it stores them, under the names of
// SegmentDigitKey.
namespace SegmentDigitPersistence {

// Leaves out what equals its default.
QVariantMap write(const SegmentDigitValues &values);
// A missing key reads as its default; nothing is limited.
SegmentDigitValues read(const QVariantMap &stored);

// What the windows store for their cells, to place them from.
QVariantMap fareCell();    // the main window's fare cells: every default
QVariantMap clockCell();   // the main window's clock cells: two positions
QVariantMap previewCell(); // the options dialog's M_Degit1: "123", no settings dialog

} // namespace SegmentDigitPersistence
