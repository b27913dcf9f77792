#pragma once

// Maps the Windows Japanese face names the panel asks for onto the IPA fonts that are metric
// stand-ins for them, so every widget can name the faces as the panel does.
void installSystemFaceSubstitutions();
