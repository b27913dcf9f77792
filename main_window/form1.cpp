#include "main_window/form1.h"

#include "main_window/panel_grid.h"
#include "main_window/panel_picture.h"
#include "main_window/ticket_number_captions.h"
#include "main_window/twips.h"
#include "main_window/window_region.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

const QString LabelFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr qreal LabelFontPointSize = 11.25;

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(ClientSize);
    // A picture smaller than the window leaves the rest grey.
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(surface);
    createTicketNumberLabels();
}

void Form1::createTicketNumberLabels()
{
    QFont font(LabelFontFamily);
    font.setPointSizeF(LabelFontPointSize);
    font.setBold(true);
    for (int index = 0; index <= PanelGrid::Positions; ++index) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum(%1)").arg(index));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(text);
        if (index == 0)
            label->hide();
        else
            label->setGeometry(PanelGrid::labelRect(index));
        m_lblSeiriNum[static_cast<size_t>(index)] = label;
    }
}

void Form1::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void Form1::SeirikenNumSet(int style, bool zeroFill)
{
    const TicketNumberCaptions captions = ticketNumberCaptions(style, zeroFill);
    QLabel *first = lblSeiriNum(1);
    QFont firstFont = first->font();
    firstFont.setFamily(LabelFontFamily);
    if (captions.firstWord)
        first->setText(*captions.firstWord);
    firstFont.setPointSize(captions.firstFontPointSize);
    first->setFont(firstFont);
    for (const auto &[position, caption] : captions.numbers)
        lblSeiriNum(position)->setText(caption);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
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

// The label options and SetProp arrive with the options dialog.
void Form1::InitPanelDefaults()
{
    const QPixmap builtIn = QPixmap::fromImage(builtInPanelPicture(devicePixelRatioF()));
    m_imgRes.fill(builtIn);
    setPicture(m_imgRes[0]);
}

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
