/*
 * Keeps the typed route and section as two texts and sends each digit to the one whose key was
 * pressed last.
 */
#include "console/keypad_entry.h"

void KeypadEntry::press(int k)
{
    if (k == RouteKey) {
        m_keypadTarget = TargetRoute;
        m_route.clear();
        return;
    }
    if (k == SectionKey) {
        m_keypadTarget = TargetSection;
        m_section.clear();
        return;
    }
    // Also drops the -1 that digitValue gives for a character that is no digit.
    if (k < 0 || k > 9)
        return;
    QString &target = m_keypadTarget == TargetRoute ? m_route : m_section;
    const int limit = m_keypadTarget == TargetRoute ? RouteLimit : SectionLimit;
    if (target.size() != limit)
        target.append(QChar(u'0' + k));
}

void KeypadEntry::enterRoute(const QString &route)
{
    // The section goes first: each press clears its text, and the last one decides where the
    // digits go.
    press(SectionKey);
    press(RouteKey);
    for (const QChar digit : route)
        press(digit.digitValue());
}
