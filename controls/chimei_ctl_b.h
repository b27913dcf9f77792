#pragma once

#include "controls/chimei_strip.h"

#include <QWidget>

#include <memory>

class DotPicture;

// The stop-name strip of the fare panel: Picture2 is the visible frame at the top left,
// Picture1 the name strip that moves inside it, Picture3 the scratch picture of one cell.
// The work is ChimeiStrip's; this draws it.
class ChimeiCtl_B : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ControlSize{35, 192};

    // Without a clock the scroll runs on a frame timer.
    explicit ChimeiCtl_B(QWidget *parent = nullptr, std::unique_ptr<ScrollClock> clock = nullptr);

    quint32 BackColor() const { return m_strip.BackColor(); }
    void setBackColor(quint32 New_BackColor) { m_strip.setBackColor(New_BackColor); }
    quint32 ForeColor() const { return m_strip.ForeColor(); }
    void setForeColor(quint32 New_ForeColor) { m_strip.setForeColor(New_ForeColor); }
    void Refresh();
    qint16 Speed() const { return m_strip.Speed(); }
    void setSpeed(qint16 New_Speed) { m_strip.setSpeed(New_Speed); }
    qint32 ScrollStartWait() const { return m_strip.ScrollStartWait(); }
    void setScrollStartWait(qint32 New_ScrollStartWait)
    {
        m_strip.setScrollStartWait(New_ScrollStartWait);
    }
    void DrawDot16(qint32 X, qint32 Y, const QString &strText) { m_strip.DrawDot16(X, Y, strText); }
    void SetChimei(const QString &strText) { m_strip.SetChimei(strText); }
    qint16 Mode() const { return m_strip.Mode(); }
    void setMode(qint16 New_Mode) { m_strip.setMode(New_Mode); }
    qint16 Appearance() const { return m_strip.Appearance(); }
    void setAppearance(qint16 New_Appearance) { m_strip.setAppearance(New_Appearance); }
    qint16 FontMode() const { return m_strip.FontMode(); }
    void setFontMode(qint16 New_FontMode) { m_strip.setFontMode(New_FontMode); }
    bool FontBold() const { return m_strip.FontBold(); }
    void setFontBold(bool New_FontBold) { m_strip.setFontBold(New_FontBold); }

    void ReadProperties(const QVariantMap &PropBag) { m_strip.ReadProperties(PropBag); }
    void WriteProperties(QVariantMap &PropBag) const { m_strip.WriteProperties(PropBag); }

    const ChimeiStrip &strip() const { return m_strip; }

Q_SIGNALS:
    void PropertyChanged(const QString &propertyName);

private:
    void showPicture2();

    ChimeiStrip m_strip;
    QWidget *m_picture2;
    DotPicture *m_picture1;
    DotPicture *m_picture3;
};
