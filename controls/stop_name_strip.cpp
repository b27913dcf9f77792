#include "controls/stop_name_strip.h"

#include "controls/dot_picture.h"
#include "controls/frame_timer_clock.h"

StopNameStrip::StopNameStrip(QWidget *parent, std::unique_ptr<ScrollClock> clock)
    : QWidget(parent)
    , m_strip(clock ? std::move(clock) : std::make_unique<FrameTimerClock>())
    , m_picture2(new QWidget(this))
    , m_picture1(new DotPicture(m_strip.picture1(), m_picture2))
    , m_picture3(new DotPicture(m_strip.picture3(), this))
{
    setFixedSize(ControlSize);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAutoFillBackground(true);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    // Scratch only: it sits outside the visible area.
    m_picture3->move(ControlSize.width(), 0);
    m_picture3->hide();
    showPicture2();

    connect(&m_strip, &StripEngine::picture1Changed, m_picture1, &DotPicture::imageChanged);
    connect(&m_strip, &StripEngine::picture1Moved, m_picture1, [this](int top) {
        m_picture1->move(0, top);
    });
    connect(&m_strip, &StripEngine::picture2Changed, this, &StopNameStrip::showPicture2);
    connect(&m_strip, &StripEngine::propertyChanged, this, &StopNameStrip::propertyChanged);
}

void StopNameStrip::refresh()
{
    m_picture1->repaint();
}

void StopNameStrip::showPicture2()
{
    QPalette background = m_picture2->palette();
    background.setColor(QPalette::Window, QColor(m_strip.backRgb()));
    m_picture2->setPalette(background);
    m_picture2->setGeometry(QRect(QPoint(0, 0), m_strip.picture2Size()));
}
