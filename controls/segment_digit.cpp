/*
 * Shows a value as seven-segment digits by keeping a ready picture and copying it to the screen on
 * each paint. Setters store into the shared property object, and those that affect the drawing
 * then call drawDigits, which composes the picture through the shared glyph cache. FillZero,
 * ZeroMode and Shift are only stored and announced, so the picture keeps its old text until
 * something else redraws it. The m_drawn flag tells a picture of the value from a blank one, which
 * decides how it is renewed when the size or pixel ratio changes.
 */
#include "controls/segment_digit.h"

#include "controls/digit_settings_dialog.h"
#include "controls/digit_size_class.h"
#include "controls/segment_digit_glyph_cache.h"
#include "controls/segment_digit_persistence.h"
#include "platform/windows_color.h"

#include <QMouseEvent>
#include <QPainter>

SegmentDigit::SegmentDigit(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Sized before clearing, because clearSurface makes the picture from the current size().
    resize(sizeHint());
    // A new cell shows nothing until a drawing property is set or showAllSegments runs.
    clearSurface();
}

qint32 SegmentDigit::chooseSettings()
{
    if (!m_settingsDialog)
        return 0;
    // The dialog writes into this copy, not into the stored properties. The store, redraw and
    // signal below also follow a cancel, so only the returned 0 tells a caller that nothing was
    // chosen.
    SegmentDigitValues values = m_properties.values();
    const qint32 result = m_settingsDialog->chooseDigitSettings(this, values.Keta, values.ZeroMode,
                                                        values.Shift, values.FillZero);
    m_properties.store(values);
    drawDigits();
    Q_EMIT digitSettingsChanged();
    return result;
}

void SegmentDigit::setUnlitColor(quint32 value)
{
    m_properties.setUnlitColor(value);
    drawDigits();
}

void SegmentDigit::setLitColor(quint32 value)
{
    m_properties.setLitColor(value);
    drawDigits();
}

void SegmentDigit::setFillZero(qint16 value)
{
    m_properties.setFillZero(value);
    Q_EMIT digitSettingsChanged();
}

void SegmentDigit::setZeroMode(qint16 value)
{
    m_properties.setZeroMode(value);
    Q_EMIT digitSettingsChanged();
}

void SegmentDigit::setShift(qint16 value)
{
    m_properties.setShift(value);
    Q_EMIT digitSettingsChanged();
}

void SegmentDigit::setDigitCount(qint16 value)
{
    m_properties.setDigitCount(value);
    // The resize comes before drawing because the look takes in size(); drawn first, the digits
    // would be composed for the old cell.
    resizeToSizeClass();
    drawDigits();
}

void SegmentDigit::setSizeClass(qint16 value)
{
    m_properties.setSizeClass(value);
    resizeToSizeClass();
    drawDigits();
}

void SegmentDigit::setFaceStyle(qint16 value)
{
    m_properties.setFaceStyle(value);
    drawDigits();
}

void SegmentDigit::setValue(const QVariant &value)
{
    m_properties.setValue(value);
    drawDigits();
}

// The three settings are zeroed so that they do not alter the test text, for example "8888" for
// four digits. Their setters do not redraw, so putting them back afterwards leaves the full row on
// show.
void SegmentDigit::showAllSegments(bool lit)
{
    const qint16 keptShift = shift();
    const qint16 keptZeroMode = zeroMode();
    const qint16 keptFillZero = fillZero();
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(lit ? QString(qMax<qsizetype>(0, digitCount()), u'8') : QString());
    setShift(keptShift);
    setZeroMode(keptZeroMode);
    setFillZero(keptFillZero);
}

void SegmentDigit::setUserSettable(bool value)
{
    m_properties.setUserSettable(value);
}

void SegmentDigit::setBackColor(quint32 value)
{
    m_properties.setBackColor(value);
    drawDigits();
}

void SegmentDigit::setColors(quint32 back, quint32 unlit, quint32 lit)
{
    setBackColor(back);
    setUnlitColor(unlit);
    setLitColor(lit);
}

void SegmentDigit::readProperties(const QVariantMap &stored)
{
    m_properties.store(SegmentDigitPersistence::read(stored));
    clearSurface();
}

QVariantMap SegmentDigit::writeProperties() const
{
    return SegmentDigitPersistence::write(m_properties.values());
}

// Three positions of size class 1 give 3 × 17 by 26, so 51 × 26 pixels.
QSize SegmentDigit::sizeHint() const
{
    return DigitSizeClass::of(sizeClass()).cellSize(digitCount());
}

void SegmentDigit::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio: the picture is made again, never scaled.
    if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        renewPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void SegmentDigit::resizeEvent(QResizeEvent *)
{
    // A drawing setter may already have made the picture at the new size, and then there is
    // nothing to renew.
    if (m_picture.deviceIndependentSize().toSize() != size())
        renewPicture();
}

void SegmentDigit::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SegmentDigit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // The base handler passes the event on to mousePressEvent, which accepts it, so other
        // buttons stay with the cell too.
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    Q_EMIT doubleClicked();
}

void SegmentDigit::drawDigits()
{
    const SegmentDigitValues &values = m_properties.values();
    const SegmentDigitLook look = SegmentDigitLook::of(values, size(), devicePixelRatioF(), m_variant);
    const QString text = segmentDigitShownText(values);
    // The picture depends on nothing else: a cell given what it already shows keeps it.
    if (m_drawn && look == m_drawnLook && text == m_drawnText)
        return;
    SegmentDigitGlyphCache::shared().draw(m_picture, look, text);
    m_drawnLook = look;
    m_drawnText = text;
    m_drawn = true;
    update();
}

void SegmentDigit::clearSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage(size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(fromWindowsColor(backColor()));
    // Makes the next drawDigits draw even if look and text equal those drawn last.
    m_drawn = false;
    update();
}

void SegmentDigit::renewPicture()
{
    if (m_drawn)
        drawDigits();
    else
        clearSurface();
}

void SegmentDigit::resizeToSizeClass()
{
    resize(sizeHint());
}
