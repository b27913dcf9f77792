/*
 * Ties two scroll bars to their number labels and reports both values whenever either moves.
 * Values set from outside take the same path as the user's: the bar changes, onBarChanged rewrites
 * its label and scrollChanged goes out, so a receiver hears back what it has just set.
 */
#include "console/scroll_frame.h"

#include "console/console_look.h"
#include "console/descending_scroll_bar.h"
#include "settings/program_settings.h"

#include <QCheckBox>
#include <QLabel>

using namespace ConsoleLook;

ScrollFrame::ScrollFrame(QWidget *parent)
    : QGroupBox(parent)
{
    blackFrame(this);
    const std::array<QString, 2> captions{QStringLiteral("ｽｸﾛｰﾙ速度"), QStringLiteral("ｽｸﾛｰﾙ間隔")};
    // The left end holds the larger value: pushed left, the name scrolls faster and waits longer.
    using Console = ProgramSettings::Console;
    constexpr std::array<int, 2> LeftEnd{Console::FastestScrollSpeed, Console::LongestScrollWait};
    constexpr std::array<int, 2> RightEnd{Console::SlowestScrollSpeed, Console::ShortestScrollWait};
    for (size_t at = 0; at < 2; ++at) {
        const int i = static_cast<int>(at);
        const int top = 5 + 16 * i;
        whiteLabel(captions.at(at), this, QRect(5, top, 60, 16));
        auto *bar = placed(new DescendingScrollBar(this), indexedName(u"HScroll1", i), QRect(66, top, 112, 15));
        // setRange takes the smaller value first, so the right end comes before the left.
        bar->setRange(RightEnd.at(at), LeftEnd.at(at));
        bar->setPageStep(100);
        // Set before the connection below, so building the frame emits no scrollChanged.
        bar->setValue(RightEnd.at(at));
        m_bars[at] = bar;
        m_valueLabels[at] = placed(new QLabel(QString::number(bar->value()), this), indexedName(u"Label1", i),
                                   QRect(182, top, 36, 16));
        connect(bar, &QScrollBar::valueChanged, this, [this, at] { onBarChanged(at); });
    }
    m_lateNightCheck = placed(new QCheckBox(QStringLiteral("深夜料金"), this), QStringLiteral("Check2"),
                              QRect(5, 36, 80, 16));
    connect(m_lateNightCheck, &QCheckBox::toggled, this, &ScrollFrame::lateNightToggled);
}

void ScrollFrame::showScroll(int speed, int wait)
{
    // When both values change, the first scrollChanged carries the new speed with the old wait,
    // and the second carries both new ones.
    m_bars[0]->setValue(speed);
    m_bars[1]->setValue(wait);
}

void ScrollFrame::showLateNight(bool on)
{
    // Emits lateNightToggled if this changes the state.
    m_lateNightCheck->setChecked(on);
}

void ScrollFrame::onBarChanged(size_t index)
{
    m_valueLabels.at(index)->setText(QString::number(m_bars.at(index)->value()));
    Q_EMIT scrollChanged(m_bars[0]->value(), m_bars[1]->value());
}
