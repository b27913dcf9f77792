/*
 * Builds the ride's controls at fixed places and turns clicks into signals; it runs no ride
 * itself. State comes back in through the show methods: showRunning decides which commands are
 * enabled, and the stop button's enabled state then tells showTrips whether a ride runs. After
 * showTrips changes the list, showRunning must be called for the start button to follow. Speeds
 * and settings shown from outside emit no signal, so they do not echo.
 */
#include "console/ride_frame.h"

#include "console/console_look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace ConsoleLook;

namespace {

// The lamp's colours: lit red as the bus's own, dark as the frame.
const QString LampLit = QStringLiteral("background: #ff3030; border: 1px solid #ffc0c0; border-radius: 7px;");
const QString LampDark = QStringLiteral("background: #401010; border: 1px solid #806060; border-radius: 7px;");

} // namespace

RideFrame::RideFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("自動運行"), parent)
{
    blackFrame(this);
    m_trips = placed(new QComboBox(this), QStringLiteral("cboTrip"), QRect(5, 14, 128, 20));
    // Neither a click nor Tab gives the list the keyboard focus, so keys stay with whatever holds
    // it.
    m_trips->setFocusPolicy(Qt::NoFocus);
    m_nextTrip = placed(button(QStringLiteral("便"), this), QStringLiteral("cmdTrip"), QRect(134, 14, 22, 20));
    connect(m_nextTrip, &QPushButton::clicked, this, &RideFrame::chooseNextTrip);
    m_start = placed(button(QStringLiteral("開始"), this), QStringLiteral("cmdRideStart"), QRect(158, 14, 44, 20));
    m_pause = placed(button(QStringLiteral("一時停止"), this), QStringLiteral("cmdRidePause"), QRect(203, 14, 50, 20));
    m_stop = placed(button(QStringLiteral("停止"), this), QStringLiteral("cmdRideStop"), QRect(254, 14, 40, 20));
    m_skip = placed(button(QStringLiteral("次へ"), this), QStringLiteral("cmdRideSkip"), QRect(295, 14, 49, 20));
    for (QPushButton *command : {m_start, m_pause, m_stop, m_skip})
        colourButton(command, Yellow);
    connect(m_start, &QPushButton::clicked, this, &RideFrame::startClicked);
    connect(m_pause, &QPushButton::clicked, this, &RideFrame::pauseClicked);
    connect(m_stop, &QPushButton::clicked, this, &RideFrame::stopClicked);
    connect(m_skip, &QPushButton::clicked, this, &RideFrame::skipClicked);

    for (size_t i = 0; i < Speeds.size(); ++i) {
        // The buttons are 25 wide at a pitch of 26, so the sixth starts at 135 and ends before the
        // stop request button at 164.
        auto *speed = placed(button(u'×' + QString::number(Speeds[i]), this), indexedName(u"optSpeed", static_cast<int>(i)),
                             QRect(5 + 26 * static_cast<int>(i), 37, 25, 20));
        speed->setCheckable(true);
        // Auto-exclusive siblings under one parent uncheck each other, so one speed stays checked.
        speed->setAutoExclusive(true);
        colourButton(speed, ButtonGrey);
        // Unlike toggled, clicked is not emitted by setChecked, so showSpeed does not set off
        // speedChosen.
        connect(speed, &QPushButton::clicked, this, [this, i] { Q_EMIT speedChosen(Speeds[i]); });
        m_speeds[i] = speed;
    }
    m_speeds[0]->setChecked(true);
    m_stopRequest = placed(button(QStringLiteral("降車ボタン"), this), QStringLiteral("cmdStopRequest"),
                           QRect(164, 37, 66, 20));
    colourButton(m_stopRequest, Yellow);
    connect(m_stopRequest, &QPushButton::clicked, this, &RideFrame::stopRequestClicked);
    m_lamp = placed(new QLabel(this), QStringLiteral("lblStopLamp"), QRect(234, 40, 14, 14));
    m_lamp->setStyleSheet(LampDark);
    m_english = placed(new QCheckBox(QStringLiteral("英語"), this), QStringLiteral("chkEnglish"), QRect(252, 38, 42, 18));
    m_macrons = placed(new QCheckBox(QStringLiteral("長音符"), this), QStringLiteral("chkMacrons"), QRect(294, 38, 52, 18));
    for (QCheckBox *check : {m_english, m_macrons}) {
        check->setFocusPolicy(Qt::NoFocus);
        // A change of either box sends both settings together. toggled also fires for setChecked,
        // which is why showSettings blocks both boxes.
        connect(check, &QCheckBox::toggled, this, [this] { Q_EMIT settingsChanged(settings()); });
    }
    m_time = whiteLabel(QString(), this, QRect(5, 60, 96, 16));
    m_time->setObjectName(QStringLiteral("lblRideTime"));
    m_nextEvent = whiteLabel(QString(), this, QRect(104, 60, 240, 16));
    m_nextEvent->setObjectName(QStringLiteral("lblNextEvent"));
    showRunning(false, false);
}

void RideFrame::showTrips(const QStringList &captions, int chosen)
{
    m_trips->clear();
    m_trips->addItems(captions);
    m_trips->setCurrentIndex(chosen);
    // The stop button is enabled just while a ride runs, so its state tells here that the trip
    // must not change.
    m_nextTrip->setEnabled(captions.size() > 1 && !m_stop->isEnabled());
}

int RideFrame::chosenTrip() const
{
    return m_trips->currentIndex();
}

void RideFrame::chooseNextTrip()
{
    // With three trips, index 2 gives (2 + 1) % 3 = 0. The check keeps an empty list from a
    // remainder by zero.
    if (m_trips->count() > 0)
        m_trips->setCurrentIndex((m_trips->currentIndex() + 1) % m_trips->count());
}

void RideFrame::showRunning(bool running, bool paused)
{
    m_trips->setEnabled(!running);
    m_nextTrip->setEnabled(!running && m_trips->count() > 1);
    m_start->setEnabled(!running && m_trips->count() > 0);
    m_pause->setEnabled(running);
    // The button emits pauseClicked under either caption, so the receiver has to know whether to
    // pause or resume.
    m_pause->setText(paused ? QStringLiteral("再開") : QStringLiteral("一時停止"));
    m_stop->setEnabled(running);
    m_skip->setEnabled(running);
    m_stopRequest->setEnabled(running);
}

void RideFrame::showSpeed(int speed)
{
    // Speed 30 checks the fifth button; a speed not in Speeds leaves the checked one as it was.
    for (size_t i = 0; i < Speeds.size(); ++i) {
        if (Speeds[i] == speed)
            m_speeds[i]->setChecked(true);
    }
}

void RideFrame::showStopRequested(bool lit)
{
    m_lampLit = lit;
    m_lamp->setStyleSheet(lit ? LampLit : LampDark);
}

void RideFrame::showTime(const QString &time, const QString &nextEvent)
{
    m_time->setText(time);
    m_nextEvent->setText(nextEvent);
}

void RideFrame::showSettings(const RideSettings &settings)
{
    const QSignalBlocker englishBlocker(m_english);
    const QSignalBlocker macronsBlocker(m_macrons);
    m_english->setChecked(settings.english);
    m_macrons->setChecked(settings.macrons);
}

RideSettings RideFrame::settings() const
{
    return {m_english->isChecked(), m_macrons->isChecked()};
}
