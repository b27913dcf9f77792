/*
 * Checks the control around a vertical name strip: the layout of its child widgets, what it passes
 * on to them and to its listeners, and how it renders. The strip runs on a fake clock, so it
 * scrolls only when a test advances the time. Tests look at the child widgets directly to see what
 * a call on the control did.
 */
#include "fake_scroll_clock.h"

#include "controls/stop_name_strip.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class StopNameStripTest : public ::testing::Test
{
protected:
    StopNameStripTest()
    {
        auto clock = std::make_unique<FakeScrollClock>();
        // The plain pointer has to be taken before the move below. The control owns the clock from
        // then on, so m_clock is valid only as long as m_control lives.
        m_clock = clock.get();
        m_control = std::make_unique<StopNameStrip>(nullptr, std::move(clock));
        // findChild() gives null when no child has the name. The first test asserts this; the
        // others use the pointers unchecked.
        m_namePicture = m_control->findChild<QWidget *>(u"Picture1"_s);
        m_view = m_control->findChild<QWidget *>(u"Picture2"_s);
        m_cellScratch = m_control->findChild<QWidget *>(u"Picture3"_s);
    }

    FakeScrollClock *m_clock;
    std::unique_ptr<StopNameStrip> m_control;
    QWidget *m_namePicture;
    QWidget *m_view;
    QWidget *m_cellScratch;
};

TEST_F(StopNameStripTest, HoldsItsThreePicturesAsDesigned)
{
    ASSERT_NE(m_namePicture, nullptr);
    ASSERT_NE(m_view, nullptr);
    ASSERT_NE(m_cellScratch, nullptr);
    EXPECT_EQ(m_control->size(), QSize(35, 192));
    EXPECT_EQ(m_view->geometry(), QRect(0, 0, 36, 192));
    EXPECT_EQ(m_namePicture->parentWidget(), m_view);
    EXPECT_EQ(m_namePicture->geometry(), QRect(0, 0, 37, 192));
    EXPECT_EQ(m_cellScratch->size(), QSize(16, 16));
    EXPECT_TRUE(m_cellScratch->isHidden());
    EXPECT_EQ(m_view->palette().color(QPalette::Window), QColor(64, 64, 64));
}

TEST_F(StopNameStripTest, NamePictureFollowsTheStripAsItScrolls)
{
    m_control->showName(u"東西南北中央駅"_s);
    // Seven characters of 32 pixels make 224, more than the 192 of the view, so the name scrolls
    // and starts just below the visible area.
    EXPECT_EQ(m_namePicture->geometry(), QRect(0, 192, 37, 224));
    m_clock->advance(2500ms);
    // In 2.5 seconds the strip has risen 192 - 142 = 50 pixels.
    EXPECT_EQ(m_namePicture->y(), 142);
    m_control->showName(u"駅"_s);
    // One character fits, so the picture rests at the top and is as high as the view.
    EXPECT_EQ(m_namePicture->geometry(), QRect(0, 0, 37, 192));
}

TEST_F(StopNameStripTest, AppearanceAndBackColorReachTheFrame)
{
    m_control->setAppearance(0);
    EXPECT_EQ(m_view->geometry(), QRect(0, 0, 35, 185));
    m_control->setAppearance(1);
    EXPECT_EQ(m_view->geometry(), QRect(0, 0, 37, 195));
    // Red is the low byte, so 0x804020 reads as red 0x20, green 0x40 and blue 0x80.
    m_control->setBackColor(0x804020);
    EXPECT_EQ(m_view->palette().color(QPalette::Window), QColor(0x20, 0x40, 0x80));
}

TEST_F(StopNameStripTest, PassesOnThatAPropertyChanged)
{
    QSignalSpy changed(m_control.get(), &StopNameStrip::propertyChanged);
    m_control->setSpeed(9);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toString(), u"Speed"_s);
}

TEST_F(StopNameStripTest, DotsStayCrispAtTwiceTheDevicePixels)
{
    m_control->showName(u"駅前"_s);
    const QImage &strip = m_control->strip().namePicture();
    // At a ratio of 2 these 70 x 384 device pixels cover the control's 35 x 192.
    QImage screen(70, 384, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    m_control->render(&screen);

    int dots = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 35; ++x) {
            const QRgb expected = strip.pixel(x, y);
            // Counted because a strip without dots would also pass the pixel comparison.
            dots += expected == m_control->strip().dotRgb() ? 1 : 0;
            // One strip pixel must fill its whole block of 2 x 2 device pixels; smooth scaling
            // would blend colours at the edges of the dots.
            for (const QPoint device : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y),
                                        QPoint(2 * x, 2 * y + 1), QPoint(2 * x + 1, 2 * y + 1)})
                ASSERT_EQ(screen.pixel(device), expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(dots, 50);
}

} // namespace
