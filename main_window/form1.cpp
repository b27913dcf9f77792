/*
 * Builds and runs the frameless panel window: a background picture with digit cells, ticket-number
 * labels and a strip control over it as child widgets. The constructor creates the children, which
 * the form owns while the arrays hold plain pointers. Form_Load() then resets the cells, lets the
 * host bring up and place the console and load the settings, and shows the form last. Cells and
 * labels are numbered by PanelGrid position, with a spare at index 0, so an index needs no
 * conversion.
 */
#include "main_window/form1.h"

#include "controls/chimei_ctl_b.h"
#include "controls/segment_digit.h"
#include "controls/segment_digit_persistence.h"
#include "main_window/panel_error_text.h"
#include "main_window/panel_grid.h"
#include "main_window/panel_picture.h"
#include "main_window/start_up_host.h"
#include "main_window/ticket_number_captions.h"
#include "main_window/twips.h"
#include "main_window/window_region.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace {

const QString LabelFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr qreal LabelFontPointSize = 11.25;
const std::array<QRect, 2> ClockCells{QRect(363, 2, 26, 20), QRect(390, 2, 26, 20)};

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
    createDigitCells();
    createTicketNumberLabels();
    m_chimeiCtl = new ChimeiCtl_B(this);
    m_chimeiCtl->setObjectName(QStringLiteral("ChimeiCtl"));
    m_chimeiCtl->ReadProperties(ChimeiStrip::mainWindowProperties());
    m_chimeiCtl->move(32, 59);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    // The constructor does not start the timer, so the clock cells stay unchanged until someone
    // starts it through Timer1().
    connect(m_timer1, &QTimer::timeout, this, &Form1::onClockTick);
}

void Form1::createDigitCells()
{
    for (int index = 0; index <= PanelGrid::Positions; ++index) {
        auto *cell = new M_Degit(this);
        cell->setObjectName(QStringLiteral("Degit(%1)").arg(index));
        cell->ReadProperties(SegmentDigitPersistence::fareCell());
        // The form's own dialog serves until setDigitSettingsDialog() replaces it; the clock cells
        // below get neither.
        cell->setSettingsDialog(&m_ownDigitSettings);
        if (index == 0)
            cell->hide();
        else
            cell->setGeometry(PanelGrid::cellRect(index));
        // The index is captured by value, as the loop variable is gone when the signal arrives.
        connect(cell, &M_Degit::DblClick, this, [this, index] { onCellDoubleClicked(index); });
        m_degit[static_cast<size_t>(index)] = cell;
    }
    for (size_t index = 0; index < m_timeDegit.size(); ++index) {
        auto *cell = new M_Degit(this);
        cell->setObjectName(QStringLiteral("TimeDegit(%1)").arg(index));
        cell->ReadProperties(SegmentDigitPersistence::clockCell());
        cell->setGeometry(ClockCells[index]);
        cell->hide();
        m_timeDegit[index] = cell;
    }
}

void Form1::setDigitSettingsDialog(DigitSettingsDialog *dialog)
{
    for (M_Degit *cell : m_degit)
        cell->setSettingsDialog(dialog);
}

// Opens the settings dialog for one cell and, when it returns 1, gives that cell's shift, zero
// fill and zero mode to all sixty positions, so the panel keeps one look. Cells whose UserSet() is
// false do not react.
void Form1::onCellDoubleClicked(int index)
{
    M_Degit *clicked = Degit(index);
    if (!clicked->UserSet())
        return;
    if (m_operationPanel)
        m_operationPanel->setEnabled(false);
    if (clicked->ShowSetDlg() == 1) {
        // Read before the loop, which also writes to the clicked cell.
        const qint16 zeroMode = clicked->ZeroMode();
        const qint16 shift = clicked->Shift();
        const qint16 fillZero = clicked->FillZero();
        for (int position = 1; position <= PanelGrid::Positions; ++position) {
            M_Degit *cell = Degit(position);
            // The value is taken before the settings change and set again after them, so each cell
            // shows its old number under the new settings.
            const QVariant shown = cell->Value();
            cell->setShift(shift);
            cell->setFillZero(fillZero);
            cell->setZeroMode(zeroMode);
            cell->setValue(shown);
        }
    }
    if (m_operationPanel)
        m_operationPanel->setEnabled(true);
}

void Form1::onClockTick()
{
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    // The fixed format puts the hours at 0 and the minutes at 3: 09:05:30 gives 9 and 5, without
    // leading zeros.
    TimeDegit(0)->setValue(now.left(2).toInt());
    TimeDegit(1)->setValue(now.mid(3, 2).toInt());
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

// Writes the captions and turns exceptions into an error box, so none reaches the caller.
// std::bad_alloc derives from std::exception and must be caught first to get its own code.
void Form1::SeirikenNumSet(int style, bool zeroFill)
{
    // Whatever fails stops the numbering where it is; the captions written so far stay.
    try {
        writeTicketNumberCaptions(style, zeroFill);
    } catch (const std::bad_alloc &) {
        showPanelModuleError(7, QStringLiteral("メモリが不足しています。"));
    } catch (const std::exception &) {
        showPanelModuleError(5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。"));
    }
}

void Form1::showPanelModuleError(int code, const QString &description)
{
    QMessageBox::critical(this, QStringLiteral("エラー！"),
                          panelModuleErrorText(code, description,
                                               QStringLiteral("IniIO-SeirikenNumSet( )")));
}

void Form1::writeTicketNumberCaptions(int style, bool zeroFill)
{
    const TicketNumberCaptions captions = ticketNumberCaptions(style, zeroFill);
    QLabel *first = lblSeiriNum(1);
    QFont firstFont = first->font();
    firstFont.setFamily(LabelFontFamily);
    // Without a first word, label 1 keeps its text unless the numbers below include position 1;
    // its font size is set either way.
    if (captions.firstWord)
        first->setText(*captions.firstWord);
    firstFont.setPointSize(captions.firstFontPointSize);
    first->setFont(firstFont);
    // A position outside 0 to 60 makes lblSeiriNum() throw, which SeirikenNumSet() reports as code
    // 5.
    for (const auto &[position, caption] : captions.numbers)
        lblSeiriNum(position)->setText(caption);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// The grey background is already filled when this runs, and the child widgets paint over the
// picture afterwards.
void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// The order matters: the cells are reset and both windows put in their default corners before
// LoadIni() runs, so what it sets is not overwritten by these steps. show() comes last, so the
// panel does not appear half prepared.
void Form1::Form_Load(StartUpHost *host)
{
    InitDigitCells();
    if (host) {
        // Its first use of the options dialog loads that dialog, which then stays loaded.
        host->InitPanelDefaults();
        host->showOperationPanel();
    }
    moveToScreenTopLeft();
    if (host)
        host->moveOperationPanelToScreenBottomRight();
    setRoundedRegion();
    update();
    if (host)
        host->LoadIni();
    show();
}

void Form1::InitDigitCells()
{
    // Starts at 1, so the spare cell is left as created.
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        Degit(position)->setDegitStyle(1);
        Degit(position)->ResetDegit(false);
    }
}

void Form1::useBuiltInPanelPictures()
{
    // Drawn for the window's pixel ratio at the time of the call; the three states share this one
    // pixmap's data.
    const QPixmap builtIn = QPixmap::fromImage(builtInPanelPicture(devicePixelRatioF()));
    m_imgRes.fill(builtIn);
    setPicture(m_imgRes[0]);
}

void Form1::moveToScreenTopLeft()
{
    // On a second screen the corner need not be 0,0: it may be 1920,0, for example.
    const QScreen *where = screen();
    move(where ? where->geometry().topLeft() : QPoint(0, 0));
}

void Form1::setRoundedRegion()
{
    // The constructor fixes the window's size, so the region needs no renewal on resizing.
    setMask(roundedWindowRegion(size()));
}

void Form1::GetFormInfo(FormInfo &info) const
{
    info.FormLeft = Twips::fromPixels(x());
    // Positions are handed out in twips; SetFormInfo() converts them back to pixels.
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
    // There is no native window until Qt has created one; until then the drag does nothing.
    if (QWindow *window = windowHandle())
        window->startSystemMove();
}
