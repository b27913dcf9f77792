#pragma once

#include "controls/segment_digit_look.h"
#include "controls/segment_digit_painter.h"
#include "controls/segment_digit_properties.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

class DigitSettingsDialog;

// A row of seven-segment digit positions showing one value right-aligned over the unlit
// segments of every position. A change of a drawing property draws the retained picture, put
// together from pieces the cells share; painting only copies it.
class SegmentDigit : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentDigit(QWidget *parent = nullptr);

    // The resource library's dialog that chooseSettings opens; it must outlive the cell. Without
    // one the library is missing: chooseSettings changes nothing and gives 0.
    void setSettingsDialog(DigitSettingsDialog *dialog) { m_settingsDialog = dialog; }

    qint32 chooseSettings();
    quint32 unlitColor() const { return m_properties.unlitColor(); }
    void setUnlitColor(quint32 value);
    quint32 litColor() const { return m_properties.litColor(); }
    void setLitColor(quint32 value);
    // FillZero, ZeroMode and Shift show at the next redraw.
    qint16 fillZero() const { return m_properties.fillZero(); }
    void setFillZero(qint16 value);
    qint16 zeroMode() const { return m_properties.zeroMode(); }
    void setZeroMode(qint16 value);
    qint16 shift() const { return m_properties.shift(); }
    void setShift(qint16 value);
    qint16 digitCount() const { return m_properties.digitCount(); }
    void setDigitCount(qint16 value);
    qint16 sizeClass() const { return m_properties.sizeClass(); }
    void setSizeClass(qint16 value);
    qint16 faceStyle() const { return m_properties.faceStyle(); }
    void setFaceStyle(qint16 value);
    // The value as stored, not as shown.
    const QVariant &value() const { return m_properties.value(); }
    void setValue(const QVariant &value);
    // True lights every segment, false leaves only the unlit ones; Value keeps that text.
    void showAllSegments(bool lit);
    bool userSettable() const { return m_properties.userSettable(); }
    void setUserSettable(bool value);
    quint32 backColor() const { return m_properties.backColor(); }
    void setBackColor(quint32 value);
    // Background, unlit and lit segments at once, in that order.
    void setColors(quint32 back, quint32 unlit, quint32 lit);

    // The holding window's persistence (SegmentDigitPersistence). Reading stores the values
    // without limits and clears the surface to BackColor without drawing.
    void readProperties(const QVariantMap &stored);
    QVariantMap writeProperties() const;
    bool isPropertyChanged(QStringView key) const { return m_properties.isChanged(key); }

    // The retained picture, at the device pixel ratio of the cell's screen.
    const QImage &picture() const { return m_picture; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void doubleClicked();
    // FillZero, ZeroMode or Shift was set, or the settings dialog closed.
    void digitSettingsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Taken here, so that a click on a cell never drags the window beneath it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void drawDigits();
    void clearSurface();
    void renewPicture();
    void resizeToSizeClass();

    SegmentDigitProperties m_properties;
    const DigitDrawingVariant m_variant; // fixed at creation: the bold variant of this system
    DigitSettingsDialog *m_settingsDialog = nullptr;
    QImage m_picture;
    bool m_drawn = false; // whether m_picture shows the value or is only cleared
    SegmentDigitLook m_drawnLook;
    QString m_drawnText;
};
