#pragma once

#include "fare/route_number.h"

#include <QString>

// What the twelve keys of the console's keypad do to the route and section displays.
class KeypadEntry
{
public:
    static constexpr int RouteKey = 10;    // "系統"
    static constexpr int SectionKey = 11;  // "区間"
    static constexpr qint16 TargetRoute = -1;
    static constexpr qint16 TargetSection = 0;
    static constexpr int RouteLimit = RouteNumber::MaxDigits;
    static constexpr int SectionLimit = 3;

    // Key k: 0..9 a digit, 10 "系統", 11 "区間".
    void press(int k);
    // A route chosen elsewhere (an import): it stands alone, and the next digits go on with it.
    void enterRoute(const QString &route);

    qint16 keypadTarget() const { return m_keypadTarget; }
    const QString &routeText() const { return m_route; }
    const QString &sectionText() const { return m_section; }

private:
    qint16 m_keypadTarget = TargetSection;
    QString m_route;
    QString m_section;
};
