#pragma once

#include <QString>
#include <QStringList>

// The kana of each text as written for a reader (高原 コウゲン, not the voice's コーゲン): the
// entries of the readings list at readingsPath first, elsewhere the reading the voice's
// analyser and dictionary give, place names as the towns of the texts' prefecture write them
// (texts are a route's stop names); a word it does not know keeps its writing. Loads the
// analyser's dictionary, a matter of frames: run it beside the window thread.
QStringList writtenKana(const QStringList &texts, const QString &readingsPath);
