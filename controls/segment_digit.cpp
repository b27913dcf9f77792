#include "controls/segment_digit.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_persistence.h"
#include "controls/windows_color.h"
#include "resource_library/digit_settings_dialog.h"

#include <QMouseEvent>
#include <QPainter>

M_Degit::M_Degit(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    // A new cell shows nothing until a drawing property is set or ResetDegit runs.
    clearSurface();
}

qint32 M_Degit::ShowSetDlg()
{
    if (!m_settingsDialog)
        return 0;
    SegmentDigitValues values = m_properties.values();
    const qint32 result = m_settingsDialog->Call_dlg100(this, values.Keta, values.ZeroMode,
                                                        values.Shift, values.FillZero);
    m_properties.store(values);
    DrawDigits();
    return result;
}

void M_Degit::setBaseForeColor(quint32 New_BaseForeColor)
{
    m_properties.setBaseForeColor(New_BaseForeColor);
    DrawDigits();
}

void M_Degit::setDegitForeColor(quint32 New_DegitForeColor)
{
    m_properties.setDegitForeColor(New_DegitForeColor);
    DrawDigits();
}

void M_Degit::setFillZero(qint16 New_FillZero)
{
    m_properties.setFillZero(New_FillZero);
}

void M_Degit::setZeroMode(qint16 New_ZeroMode)
{
    m_properties.setZeroMode(New_ZeroMode);
}

void M_Degit::setShift(qint16 New_Shift)
{
    m_properties.setShift(New_Shift);
}

void M_Degit::setKeta(qint16 New_Keta)
{
    m_properties.setKeta(New_Keta);
    resizeToSizeClass();
    DrawDigits();
}

void M_Degit::setDegitSize(qint16 New_DegitSize)
{
    m_properties.setDegitSize(New_DegitSize);
    resizeToSizeClass();
    DrawDigits();
}

void M_Degit::setDegitStyle(qint16 New_DegitStyle)
{
    m_properties.setDegitStyle(New_DegitStyle);
    DrawDigits();
}

void M_Degit::setValue(const QVariant &New_Value)
{
    m_properties.setValue(New_Value);
    DrawDigits();
}

void M_Degit::ResetDegit(bool nMode)
{
    const qint16 shift = Shift();
    const qint16 zeroMode = ZeroMode();
    const qint16 fillZero = FillZero();
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(qMax<qsizetype>(0, Keta()), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void M_Degit::setUserSet(bool New_UserSet)
{
    m_properties.setUserSet(New_UserSet);
}

void M_Degit::setBackColor(quint32 New_BackColor)
{
    m_properties.setBackColor(New_BackColor);
    DrawDigits();
}

void M_Degit::ReadProperties(const QVariantMap &stored)
{
    m_properties.store(SegmentDigitPersistence::read(stored));
    clearSurface();
}

QVariantMap M_Degit::WriteProperties() const
{
    return SegmentDigitPersistence::write(m_properties.values());
}

QSize M_Degit::sizeHint() const
{
    return DigitSizeClass::of(DegitSize()).cellSize(Keta());
}

void M_Degit::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio: the picture is made again, never scaled.
    if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        renewPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void M_Degit::resizeEvent(QResizeEvent *)
{
    if (m_picture.deviceIndependentSize().toSize() != size())
        renewPicture();
}

void M_Degit::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void M_Degit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    Q_EMIT DblClick();
}

void M_Degit::DrawDigits()
{
    m_picture = paintSegmentDigit(m_properties.values(), size(), devicePixelRatioF(), m_variant);
    m_drawn = true;
    update();
}

void M_Degit::clearSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage(size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(fromWindowsColor(BackColor()));
    m_drawn = false;
    update();
}

void M_Degit::renewPicture()
{
    if (m_drawn)
        DrawDigits();
    else
        clearSurface();
}

void M_Degit::resizeToSizeClass()
{
    resize(sizeHint());
}
