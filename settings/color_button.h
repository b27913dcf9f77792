#pragma once

#include <QPushButton>

// A graphical button whose back colour is the setting it stands for. The colour is 0x00BBGGRR.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent = nullptr);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 value);

    QSize sizeHint() const override;

Q_SIGNALS:
    // Whoever changed it, so what shows the colour follows code and user alike.
    void backColorChanged(quint32 backColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_backColor = 0;
};
