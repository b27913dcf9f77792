#include "console/operation_panel.h"

#include <QPushButton>
#include <QShortcut>

#include <initializer_list>

namespace {

// A key acts as a click on its control: the shortcut belongs to the control, so it is dead
// whenever the control is hidden or disabled, exactly where a click could not reach it. A
// synchronous click, not an animated one, so quick typing loses no key.
void bindKeys(QPushButton *control, std::initializer_list<QKeySequence> keys, const QString &caption)
{
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, control);
        QObject::connect(shortcut, &QShortcut::activated, control, &QPushButton::click);
    }
    control->setToolTip(u"キー: " + caption);
}

} // namespace

void OperationPanel::bindKeyboard()
{
    // The numeric keypad's digits match too: a shortcut without the keypad modifier takes them.
    for (int digit = 0; digit <= 9; ++digit)
        bindKeys(m_keypadKeys.at(static_cast<size_t>(digit)), {QKeySequence(Qt::Key_0 + digit)},
                 QString::number(digit));
    // A route cannot be typed without its two target keys.
    bindKeys(m_keypadKeys.at(KeypadEntry::RouteKey), {QKeySequence(Qt::Key_R)}, QStringLiteral("R"));
    bindKeys(m_keypadKeys.at(KeypadEntry::SectionKey), {QKeySequence(Qt::Key_S)}, QStringLiteral("S"));
    for (QPushButton *reset : m_resetButtons)
        bindKeys(reset, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, QStringLiteral("Enter"));
    bindKeys(m_stepButtons[0], {QKeySequence(Qt::Key_PageUp)}, QStringLiteral("PageUp"));
    bindKeys(m_stepButtons[1], {QKeySequence(Qt::Key_PageDown)}, QStringLiteral("PageDown"));
    bindKeys(m_announcementButtons[AnnounceNextButton], {QKeySequence(Qt::Key_Space)}, QStringLiteral("Space"));
    bindKeys(m_blankingButton, {QKeySequence(Qt::Key_B)}, QStringLiteral("B"));
    for (int state = 0; state < 3; ++state)
        bindKeys(m_backlightButtons.at(static_cast<size_t>(state)), {QKeySequence(Qt::Key_F1 + state)},
                 u'F' + QString::number(state + 1));
}
