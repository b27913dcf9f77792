#include "main_window/form1.h"

#include "main_window/twips.h"
#include "main_window/window_region.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(ClientSize);
    // Drawn from a persistent bitmap, so the panel is black where no picture covers it.
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, Qt::black);
    setPalette(surface);
}

void Form1::Form_Load()
{
    InitDigitCells();
    InitPanelDefaults();
    loadOptionsDialog();
    showOperationPanel();
    moveToScreenTopLeft();
    moveOperationPanelToScreenBottomRight();
    setRoundedRegion();
    update();
    LoadIni();
    show();
}

// The fare cells arrive with the digit cells.
void Form1::InitDigitCells() {}

// The labels, their colours and the panel picture arrive with the options dialog.
void Form1::InitPanelDefaults() {}

// The options dialog is loaded by its first use in InitPanelDefaults and stays loaded.
void Form1::loadOptionsDialog() {}

// The operation panel arrives with the console.
void Form1::showOperationPanel() {}

void Form1::moveToScreenTopLeft()
{
    const QScreen *where = screen();
    move(where ? where->geometry().topLeft() : QPoint(0, 0));
}

// The operation panel arrives with the console.
void Form1::moveOperationPanelToScreenBottomRight() {}

void Form1::setRoundedRegion()
{
    setMask(roundedWindowRegion(size()));
}

// The settings file arrives with its own reader.
void Form1::LoadIni() {}

void Form1::GetFormInfo(FormInfo &info) const
{
    info.FormLeft = Twips::fromPixels(x());
    info.FormTop = Twips::fromPixels(y());
}

void Form1::SetFormInfo(const FormInfo &info)
{
    move(Twips::toPixels(info.FormLeft), Twips::toPixels(info.FormTop));
}

void Form1::DeleteRgn() {}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Cells, labels and the strip take their own presses; only the bare panel drags.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        beginWindowMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form1::beginWindowMove()
{
    if (QWindow *window = windowHandle())
        window->startSystemMove();
}
