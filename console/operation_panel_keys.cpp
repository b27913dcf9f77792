#include "console/operation_panel.h"

#include "console/announcement_group.h"
#include "console/backlight_frame.h"
#include "console/digit_list_frame.h"
#include "console/keypad_frame.h"
#include "console/ride_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <initializer_list>

namespace {

// The console's keys and where they may go. A key acts as a click on its control: the shortcut
// belongs to the control, so it is dead whenever the control is hidden or disabled, exactly
// where a click could not reach it. Then the key goes nowhere else either: a list or the
// company list with the focus never sees it.
class ConsoleKeys : public QObject
{
public:
    using QObject::QObject;

    // A synchronous click, not an animated one, so quick typing loses no key.
    void bind(QPushButton *control, std::initializer_list<Qt::Key> keys, const QString &caption)
    {
        for (const Qt::Key key : keys) {
            auto *shortcut = new QShortcut(QKeySequence(key), control);
            connect(shortcut, &QShortcut::activated, control, &QPushButton::click);
            m_keys << key;
        }
        control->setToolTip(u"キー: " + caption);
    }

protected:
    // A key its shortcut took never arrives here; one that arrives found its control dead.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && m_keys.contains(static_cast<QKeyEvent *>(event)->key());
    }

private:
    QList<int> m_keys;
};

} // namespace

void OperationPanel::bindKeyboard()
{
    auto *keys = new ConsoleKeys(this);
    // The numeric keypad's digits match too: a shortcut without the keypad modifier takes them.
    for (int digit = 0; digit <= 9; ++digit)
        keys->bind(m_keypadFrame->key(digit), {static_cast<Qt::Key>(Qt::Key_0 + digit)},
                   QString::number(digit));
    // A route cannot be typed without its two target keys.
    keys->bind(m_keypadFrame->key(KeypadEntry::RouteKey), {Qt::Key_R}, QStringLiteral("R"));
    keys->bind(m_keypadFrame->key(KeypadEntry::SectionKey), {Qt::Key_S}, QStringLiteral("S"));
    for (QPushButton *reset : {m_digitListFrame->resetButton(), m_keypadFrame->resetButton()})
        keys->bind(reset, {Qt::Key_Return, Qt::Key_Enter}, QStringLiteral("Enter"));
    keys->bind(m_stepButtons[0], {Qt::Key_PageUp}, QStringLiteral("PageUp"));
    keys->bind(m_stepButtons[1], {Qt::Key_PageDown}, QStringLiteral("PageDown"));
    keys->bind(m_announcementGroup->nextButton(), {Qt::Key_Space}, QStringLiteral("Space"));
    keys->bind(m_blankingButton, {Qt::Key_B}, QStringLiteral("B"));
    for (int state = 0; state < 3; ++state)
        keys->bind(m_backlightFrame->button(state), {static_cast<Qt::Key>(Qt::Key_F1 + state)},
                   u'F' + QString::number(state + 1));
    // The options cannot be reached by the keyboard otherwise: no key presses a focused button.
    keys->bind(m_optionsButton, {Qt::Key_O}, QStringLiteral("O"));
    // The ride's frame: its commands, its speeds F5 to F10 and the stop request.
    keys->bind(m_rideFrame->tripButton(), {Qt::Key_T}, QStringLiteral("T"));
    keys->bind(m_rideFrame->startButton(), {Qt::Key_G}, QStringLiteral("G"));
    keys->bind(m_rideFrame->pauseButton(), {Qt::Key_H}, QStringLiteral("H"));
    keys->bind(m_rideFrame->stopButton(), {Qt::Key_X}, QStringLiteral("X"));
    keys->bind(m_rideFrame->skipButton(), {Qt::Key_N}, QStringLiteral("N"));
    keys->bind(m_rideFrame->stopRequestButton(), {Qt::Key_P}, QStringLiteral("P"));
    for (size_t i = 0; i < RideFrame::Speeds.size(); ++i)
        keys->bind(m_rideFrame->speedButton(i), {static_cast<Qt::Key>(Qt::Key_F5 + static_cast<int>(i))},
                   u'F' + QString::number(5 + i));
    // The LCD window has no button of its own: its key and the console's menu open it.
    m_lcdDisplayAction = new QAction(QStringLiteral("液晶運賃表示"), this);
    m_lcdDisplayAction->setShortcut(QKeySequence(Qt::Key_L));
    m_lcdDisplayAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_lcdDisplayAction, &QAction::triggered, this, &OperationPanel::lcdDisplayRequested);
    addAction(m_lcdDisplayAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // A focused button would take Space and Enter for itself: on the console a button is pressed
    // by a click or by its own key, never by the key of a control that cannot be used.
    for (QAbstractButton *control : findChildren<QAbstractButton *>())
        control->setFocusPolicy(Qt::NoFocus);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(keys);
    }
}
