#pragma once

#include <QString>

// Maps the Windows Japanese face names the panel asks for onto the IPA fonts that are metric
// stand-ins for them, so every widget can name the faces as the panel does.
void installSystemFaceSubstitutions();

// The face to build a window's own fonts on: the named Windows face where the system has it,
// else its stand-in. Qt looks for a face the system lacks through every installed face, once
// per script, before it takes the substitution; the windows are built from these faces at
// start-up and need not wait for that.
QString systemFace(const QString &windowsName);
