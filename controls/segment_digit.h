#pragma once

#include "controls/segment_digit_painter.h"
#include "controls/segment_digit_properties.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

class DigitSettingsDialog;

// A row of seven-segment digit positions showing one value right-aligned over the unlit
// segments of every position. A change of a drawing property draws the retained picture;
// painting only copies it.
class M_Degit : public QWidget
{
    Q_OBJECT

public:
    explicit M_Degit(QWidget *parent = nullptr);

    // The resource library's dialog that ShowSetDlg opens; it must outlive the cell. Without
    // one the library is missing: ShowSetDlg changes nothing and gives 0.
    void setSettingsDialog(DigitSettingsDialog *dialog) { m_settingsDialog = dialog; }

    qint32 ShowSetDlg();
    quint32 BaseForeColor() const { return m_properties.BaseForeColor(); }
    void setBaseForeColor(quint32 New_BaseForeColor);
    quint32 DegitForeColor() const { return m_properties.DegitForeColor(); }
    void setDegitForeColor(quint32 New_DegitForeColor);
    // FillZero, ZeroMode and Shift show at the next redraw.
    qint16 FillZero() const { return m_properties.FillZero(); }
    void setFillZero(qint16 New_FillZero);
    qint16 ZeroMode() const { return m_properties.ZeroMode(); }
    void setZeroMode(qint16 New_ZeroMode);
    qint16 Shift() const { return m_properties.Shift(); }
    void setShift(qint16 New_Shift);
    qint16 Keta() const { return m_properties.Keta(); }
    void setKeta(qint16 New_Keta);
    qint16 DegitSize() const { return m_properties.DegitSize(); }
    void setDegitSize(qint16 New_DegitSize);
    qint16 DegitStyle() const { return m_properties.DegitStyle(); }
    void setDegitStyle(qint16 New_DegitStyle);
    // The value as stored, not as shown.
    const QVariant &Value() const { return m_properties.Value(); }
    void setValue(const QVariant &New_Value);
    // True lights every segment, false leaves only the unlit ones; Value keeps that text.
    void ResetDegit(bool nMode);
    bool UserSet() const { return m_properties.UserSet(); }
    void setUserSet(bool New_UserSet);
    // Asking for the handle makes the cell a native window.
    WId hwnd() const { return winId(); }
    quint32 BackColor() const { return m_properties.BackColor(); }
    void setBackColor(quint32 New_BackColor);

    // The holding window's persistence (SegmentDigitPersistence). Reading stores the values
    // without limits and clears the surface to BackColor without drawing.
    void ReadProperties(const QVariantMap &stored);
    QVariantMap WriteProperties() const;
    bool isPropertyChanged(QStringView key) const { return m_properties.isChanged(key); }

    // The retained picture, at the device pixel ratio of the cell's screen.
    const QImage &picture() const { return m_picture; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Taken here, so that a click on a cell never drags the window beneath it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void DrawDigits();
    void clearSurface();
    void renewPicture();
    void resizeToSizeClass();

    SegmentDigitProperties m_properties;
    const DigitDrawingVariant m_variant; // fixed at creation: the bold variant of this system
    DigitSettingsDialog *m_settingsDialog = nullptr;
    QImage m_picture;
    bool m_drawn = false; // whether m_picture shows the value or is only cleared
};
