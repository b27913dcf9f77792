#pragma once

#include "controls/strip_engine.h"

#include <QWidget>

#include <memory>

class DotPicture;

// The stop-name strip of the fare panel: the view (Picture2) is the visible frame at the top
// left, the name picture (Picture1) the strip that moves inside it, the cell scratch
// (Picture3) the picture one cell is drawn in.
// The work is StripEngine's; this draws it.
class StopNameStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ControlSize{35, 192};

    // Without a clock the scroll runs on a frame timer.
    explicit StopNameStrip(QWidget *parent = nullptr, std::unique_ptr<ScrollClock> clock = nullptr);

    quint32 backColor() const { return m_strip.backColor(); }
    void setBackColor(quint32 value) { m_strip.setBackColor(value); }
    quint32 foreColor() const { return m_strip.foreColor(); }
    void setForeColor(quint32 value) { m_strip.setForeColor(value); }
    void refresh();
    qint16 speed() const { return m_strip.speed(); }
    void setSpeed(qint16 value) { m_strip.setSpeed(value); }
    qint32 scrollStartWait() const { return m_strip.scrollStartWait(); }
    void setScrollStartWait(qint32 value)
    {
        m_strip.setScrollStartWait(value);
    }
    void drawDot16(qint32 x, qint32 y, const QString &text) { m_strip.drawDot16(x, y, text); }
    void showName(const QString &text) { m_strip.showName(text); }
    void holdScroll() { m_strip.holdScroll(); }
    void resumeScroll() { m_strip.resumeScroll(); }
    qint16 mode() const { return m_strip.mode(); }
    void setMode(qint16 value) { m_strip.setMode(value); }
    qint16 appearance() const { return m_strip.appearance(); }
    void setAppearance(qint16 value) { m_strip.setAppearance(value); }
    qint16 fontMode() const { return m_strip.fontMode(); }
    void setFontMode(qint16 value) { m_strip.setFontMode(value); }
    bool fontBold() const { return m_strip.fontBold(); }
    void setFontBold(bool value) { m_strip.setFontBold(value); }

    void readProperties(const QVariantMap &bag) { m_strip.readProperties(bag); }
    void writeProperties(QVariantMap &bag) const { m_strip.writeProperties(bag); }

    const StripEngine &strip() const { return m_strip; }

Q_SIGNALS:
    void propertyChanged(const QString &propertyName);

private:
    void showView();

    StripEngine m_strip;
    QWidget *m_view;
    DotPicture *m_namePicture;
    DotPicture *m_cellScratch;
};
