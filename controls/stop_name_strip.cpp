/*
 * Puts the engine's pictures on screen and passes its signals on to the child widgets. The view
 * clips the name picture, so moving that child up or down is what shows as scrolling.
 */
#include "controls/stop_name_strip.h"

#include "controls/dot_picture.h"
#include "controls/frame_timer_clock.h"

// The engine is declared before the child widgets, so its pictures exist when they are handed over
// here.
StopNameStrip::StopNameStrip(QWidget *parent, std::unique_ptr<ScrollClock> clock)
    : QWidget(parent)
    , m_strip(clock ? std::move(clock) : std::make_unique<FrameTimerClock>())
    , m_view(new QWidget(this))
    , m_namePicture(new DotPicture(m_strip.namePicture(), m_view))
    , m_cellScratch(new DotPicture(m_strip.cellScratch(), this))
{
    setFixedSize(ControlSize);
    m_view->setObjectName(QStringLiteral("Picture2"));
    // Without this the view would not paint the Window colour that showView sets.
    m_view->setAutoFillBackground(true);
    m_namePicture->setObjectName(QStringLiteral("Picture1"));
    m_cellScratch->setObjectName(QStringLiteral("Picture3"));
    // Scratch only: it sits outside the visible area.
    m_cellScratch->move(ControlSize.width(), 0);
    m_cellScratch->hide();
    // The signals are connected only below, so the first colour and size are applied by hand.
    showView();

    connect(&m_strip, &StripEngine::namePictureChanged, m_namePicture, &DotPicture::imageChanged);
    connect(&m_strip, &StripEngine::namePictureMoved, m_namePicture, [this](int top) {
        m_namePicture->move(0, top);
    });
    connect(&m_strip, &StripEngine::viewChanged, this, &StopNameStrip::showView);
    connect(&m_strip, &StripEngine::propertyChanged, this, &StopNameStrip::propertyChanged);
}

void StopNameStrip::refresh()
{
    // repaint() draws at once, without waiting for the event loop.
    m_namePicture->repaint();
}

void StopNameStrip::showView()
{
    QPalette background = m_view->palette();
    background.setColor(QPalette::Window, QColor(m_strip.backRgb()));
    m_view->setPalette(background);
    m_view->setGeometry(QRect(QPoint(0, 0), m_strip.viewSize()));
}
