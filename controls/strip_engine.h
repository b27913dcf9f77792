#pragma once

#include "controls/glyph_cache.h"
#include "controls/glyph_rasterizer.h"
#include "controls/scroll_clock.h"
#include "controls/strip_scroll.h"
#include "text/cp932_codec.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// What StopNameStrip holds and does, without a window: the retained name picture (the control
// Picture1) and its place in the view (Picture2), the scratch picture of one cell (Picture3),
// the properties, showName, drawDot16 and the scroll. Colours are 0x00BBGGRR.
//
// A scroll runs on the clock's ticks, so showName returns at
// once. Every showName ends the scroll in progress, the empty text too: the host clears the
// strip with it, and an empty strip should not keep moving.
class StripEngine : public QObject
{
    Q_OBJECT

public:
    static constexpr int NamePictureWidth = 37;
    static constexpr int StripHeight = 192;
    static constexpr QSize ViewDesignSize{36, 192};

    explicit StripEngine(std::unique_ptr<ScrollClock> clock, QObject *parent = nullptr);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 value);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 value);
    qint16 speed() const { return m_speed; }
    void setSpeed(qint16 value);
    qint32 scrollStartWait() const { return m_scrollStartWait; }
    void setScrollStartWait(qint32 value);
    void drawDot16(qint32 x, qint32 y, const QString &text);
    void showName(const QString &text);
    qint16 mode() const { return m_mode; }
    void setMode(qint16 value);
    qint16 appearance() const { return m_appearance; }
    void setAppearance(qint16 value);
    qint16 fontMode() const { return m_fontMode; }
    void setFontMode(qint16 value);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool value);

    // The property bag of the containing window: keys and defaults of the stored form. A value
    // equal to its default is not written; loading takes the values as they are and draws
    // nothing.
    void readProperties(const QVariantMap &bag);
    void writeProperties(QVariantMap &bag) const;
    // What the main window stores for its strip.
    static QVariantMap mainWindowProperties();

    const QImage &namePicture() const { return m_namePicture; }
    // BackColor and ForeColor as the pixels of the name picture hold them.
    QRgb backRgb() const;
    QRgb dotRgb() const;
    int namePictureTop() const { return m_namePictureTop; }
    QSize viewSize() const { return m_viewSize; }
    int viewHeight() const { return m_viewSize.height(); }
    const QImage &cellScratch() const { return m_cellScratch.image(); }
    bool isScrolling() const { return m_scroll.has_value(); }
    // A modal dialog holds the scroll where it is; it goes on from there once every hold has
    // been resumed. A name set meanwhile waits at its start.
    void holdScroll();
    void resumeScroll();

Q_SIGNALS:
    // The name picture's drawing, size or colour changed.
    void namePictureChanged();
    void namePictureMoved(int top);
    // The view's colour or size changed.
    void viewChanged();
    // A setter ran, so the containing window has properties to save.
    void propertyChanged(const QString &propertyName);

private:
    friend class StripScroll;

    void eraseNamePicture(int height);
    void moveNamePicture(int top);
    void stopScroll();
    void startClock();
    void storeSpeed(qint16 value);
    void catchUpScroll();

    std::unique_ptr<ScrollClock> m_clock;
    Cp932Codec m_codec;
    quint32 m_backColor = 4210752;
    quint32 m_foreColor = 8438015;
    qint16 m_speed = 5;
    qint32 m_scrollStartWait = 1500;
    qint16 m_mode = 2;
    qint16 m_appearance = 1;
    qint16 m_fontMode = 0;
    bool m_fontBold = false;
    QImage m_namePicture;
    int m_namePictureTop = 0;
    QSize m_viewSize = ViewDesignSize;
    GlyphRasterizer m_cellScratch;
    GlyphCache m_drawnCells;
    std::optional<StripScroll> m_scroll;
    int m_holds = 0;
};
