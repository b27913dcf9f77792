#pragma once

#include "ride/ride_stop.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// What a ride says at each kind of moment, in Japanese and in English: a route's own wording
// file "NNwording.txt" beside its announcement file, else the built-in one. The file is UTF-8,
// one "key=text" a line, where the keys are next, approaching, stop_request and last_stop, each
// also with ".en" for its English line; "#" starts a comment line. A key the file leaves out
// keeps the built-in text; an empty text says nothing. {name}, {reading} and {english} stand
// for the stop's name, its reading and its English name.
class RideWording
{
public:
    enum class Kind { Next, Approaching, StopRequest, LastStop };
    static constexpr int KindCount = 4;
    // A template is a sentence; a longer one is not meant.
    static constexpr qsizetype MaxTemplateCharacters = 200;
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    RideWording();

    // "12wording.txt" for the route file name "12".
    static QString fileNameOf(const QString &routeFileName);
    // No wording, and in *error "line N: ..." at the first line that is not one.
    static std::optional<RideWording> parse(QByteArrayView utf8, QString *error);
    // The built-in wording when there is no file.
    static std::optional<RideWording> load(const QString &path, QString *error);

    QString japanese(Kind kind, const RideStop &stop) const;
    // Empty when the template is, or when it names {english} and the stop has no English name.
    QString english(Kind kind, const RideStop &stop) const;

private:
    std::array<QString, KindCount> m_japanese;
    std::array<QString, KindCount> m_english;
};
