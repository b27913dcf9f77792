/*
 * Builds the fare panel's window and carries out what the route session, the options and the
 * start-up ask of it. The constructor makes the child widgets once, and later calls only change
 * them; fare cells and ticket labels sit in arrays with a spare at index 0, so that index and
 * position agree. The picture is painted on the window itself and the children lie on top of it.
 * Values come in through calls such as showStopCells and blank, colours and captions through
 * applyLook, digit settings through a cell's dialog or restoreCellSettings. Changes of place and
 * of digit settings go out as signals.
 */
#include "main_window/panel_window.h"

#include "controls/scroll_hold.h"
#include "controls/segment_digit.h"
#include "controls/segment_digit_persistence.h"
#include "controls/segment_digit_text.h"
#include "controls/stop_name_strip.h"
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
#include <QMoveEvent>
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

PanelWindow::PanelWindow(QWidget *parent, std::unique_ptr<ScrollClock> stripClock)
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
    m_stopNameStrip = new StopNameStrip(this, std::move(stripClock));
    m_stopNameStrip->setObjectName(QStringLiteral("ChimeiCtl"));
    m_stopNameStrip->readProperties(StripEngine::mainWindowProperties());
    m_stopNameStrip->move(32, 59);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &PanelWindow::onClockTick);
    // The pixel ratio is read here on the window thread and handed over as a value, so the drawing
    // never touches the widget. useBuiltInPanelPictures collects the result and checks that the
    // ratio still holds.
    m_builtInPictureDrawing = std::async(std::launch::async, &builtInPanelPicture, devicePixelRatioF());
}

void PanelWindow::createDigitCells()
{
    // Runs from 0 to 60 inclusive, 61 cells, so that cell k stands at position k without an
    // offset.
    for (int index = 0; index <= PanelGrid::Positions; ++index) {
        auto *cell = new SegmentDigit(this);
        cell->setObjectName(QStringLiteral("Degit(%1)").arg(index));
        cell->readProperties(SegmentDigitPersistence::fareCell());
        cell->setSettingsDialog(&m_ownDigitSettings);
        if (index == 0)
            cell->hide();
        else
            cell->setGeometry(PanelGrid::cellRect(index));
        connect(cell, &SegmentDigit::doubleClicked, this, [this, index] { onCellDoubleClicked(index); });
        // The spare is left out because cellSettings reports positions 1 to 60 only. While
        // restoreCellSettings runs, the flag silences the single cells; otherwise each would send
        // out an array that is only partly restored.
        if (index > 0) {
            connect(cell, &SegmentDigit::digitSettingsChanged, this, [this] {
                if (!m_restoringCellSettings)
                    Q_EMIT cellSettingsChanged(cellSettings());
            });
        }
        m_fareCells[static_cast<size_t>(index)] = cell;
    }
    for (size_t index = 0; index < m_clockCells.size(); ++index) {
        auto *cell = new SegmentDigit(this);
        cell->setObjectName(QStringLiteral("TimeDegit(%1)").arg(index));
        cell->readProperties(SegmentDigitPersistence::clockCell());
        cell->setGeometry(ClockCells[index]);
        cell->hide();
        m_clockCells[index] = cell;
    }
}

void PanelWindow::setDigitSettingsDialog(DigitSettingsDialog *dialog)
{
    // The dialog is not owned here: the cells get the bare pointer, so it must live as long as
    // they may open it.
    for (SegmentDigit *cell : m_fareCells)
        cell->setSettingsDialog(dialog);
}

void PanelWindow::onCellDoubleClicked(int index)
{
    SegmentDigit *clicked = fareCell(index);
    if (!clicked->userSettable())
        return;
    // Both the console and the strip's scroll are held off while the dialog is open. Each path
    // that gets past the check above also reaches the enabling at the end, whatever the answer.
    if (m_operationPanel)
        m_operationPanel->setEnabled(false);
    qint32 answer = 0;
    {
        // The inner block ends the hold as soon as the dialog returns, before the other cells are
        // rewritten.
        const ScrollHold hold(*m_stopNameStrip);
        answer = clicked->chooseSettings();
    }
    // Only the answer 1 spreads the settings of the clicked cell to all 60; after any other answer
    // the cells are left alone.
    if (answer == 1) {
        // Copied before the loop, because the clicked cell is itself among the cells the loop
        // writes.
        const qint16 zeroMode = clicked->zeroMode();
        const qint16 shift = clicked->shift();
        const qint16 fillZero = clicked->fillZero();
        for (int position = 1; position <= PanelGrid::Positions; ++position) {
            SegmentDigit *cell = fareCell(position);
            // The value is taken before the setters and written back after them, so the cell ends
            // up with the value it had, now under the new settings.
            const QVariant shown = cell->value();
            cell->setShift(shift);
            cell->setFillZero(fillZero);
            cell->setZeroMode(zeroMode);
            cell->setValue(shown);
        }
    }
    if (m_operationPanel)
        m_operationPanel->setEnabled(true);
}

void PanelWindow::onClockTick()
{
    // Hours and minutes are cut from one reading of the time, so they cannot straddle a change of
    // hour. "08:05:30" gives 8 from the first two characters and 5 from the two starting at index
    // 3.
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    clockCell(0)->setValue(now.left(2).toInt());
    clockCell(1)->setValue(now.mid(3, 2).toInt());
}

void PanelWindow::createTicketNumberLabels()
{
    QFont font(LabelFontFamily);
    font.setPointSizeF(LabelFontPointSize);
    font.setBold(true);
    for (int index = 0; index <= PanelGrid::Positions; ++index) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum(%1)").arg(index));
        // The text hangs from its first row, which the grid gives each row of captions.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(text);
        if (index == 0)
            label->hide();
        else {
            const QRect place = PanelGrid::labelRect(index);
            label->setGeometry(place);
            // The grid gives the text row in panel pixels, but a margin counts from the label's
            // own top, hence the difference. A label at row 40 with its text at row 43 gets a
            // margin of 3.
            label->setContentsMargins(0, PanelGrid::captionTextTop(index) - place.top(), 0, 0);
        }
        m_ticketNumberLabels[static_cast<size_t>(index)] = label;
    }
}

void PanelWindow::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // Only schedules the repaint; paintEvent draws whatever picture is set by then.
    update();
}

void PanelWindow::numberTicketLabels(int style, bool zeroFill)
{
    // Whatever fails stops the numbering where it is; the captions written so far stay.
    try {
        // Errors end here in a message box and do not reach the caller, so applyLook goes on with
        // the colours afterwards. bad_alloc has to be caught first: it derives from
        // std::exception, and the other handler would take it and report 5 instead of 7.
        writeTicketNumberCaptions(style, zeroFill);
    } catch (const std::bad_alloc &) {
        showPanelModuleError(7, QStringLiteral("メモリが不足しています。"));
    } catch (const std::exception &) {
        showPanelModuleError(5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。"));
    }
}

void PanelWindow::setTicketNumberColor(const QColor &color)
{
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        QLabel *label = ticketNumberLabel(position);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, color);
        label->setPalette(text);
    }
}

void PanelWindow::showPanelModuleError(int code, const QString &description)
{
    QMessageBox::critical(this, QStringLiteral("エラー！"),
                          panelModuleErrorText(code, description,
                                               QStringLiteral("IniIO-SeirikenNumSet( )")));
}

void PanelWindow::writeTicketNumberCaptions(int style, bool zeroFill)
{
    // All captions are worked out before the first label changes, so an exception thrown there
    // leaves the old captions whole.
    const TicketNumberCaptions captions = ticketNumberCaptions(style, zeroFill);
    QLabel *first = ticketNumberLabel(1);
    QFont firstFont = first->font();
    firstFont.setFamily(LabelFontFamily);
    if (captions.firstWord)
        first->setText(*captions.firstWord);
    // Set for every style, with or without a word, so that position 1 gets its size back when a
    // style with another size is left. The size is a whole number, so the 11.25 points from the
    // label's creation last only until the first numbering.
    firstFont.setPointSize(captions.firstFontPointSize);
    first->setFont(firstFont);
    for (const auto &[position, caption] : captions.numbers)
        ticketNumberLabel(position)->setText(caption);
}

void PanelWindow::closeEvent(QCloseEvent *event)
{
    // An ignored close event tells Qt to keep the window open.
    event->ignore();
}

void PanelWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// The order matters: the default corner comes before loadSettings, so a place the settings give
// through setFormInfo is not overwritten by it. Showing comes last, so the earlier steps are not
// seen one by one.
void PanelWindow::start(StartUpHost *host)
{
    blankFareCells();
    if (host) {
        // Its first use of the options dialog loads that dialog, which then stays loaded.
        host->initPanelDefaults();
        host->showOperationPanel();
    }
    moveToScreenTopLeft();
    if (host)
        host->moveOperationPanelToScreenBottomRight();
    setRoundedRegion();
    update();
    if (host)
        host->loadSettings();
    show();
}

void PanelWindow::blankFareCells()
{
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        fareCell(position)->setFaceStyle(1);
        fareCell(position)->showAllSegments(false);
    }
}

void PanelWindow::useBuiltInPanelPictures()
{
    // A future gives its result once and is no longer valid afterwards, so a second call draws the
    // picture anew. get() waits if the drawing has not finished. A picture drawn for ratio 1.0 is
    // also redrawn here when the window has since come to 1.5.
    QImage picture = m_builtInPictureDrawing.valid() ? m_builtInPictureDrawing.get() : QImage();
    if (picture.isNull() || picture.devicePixelRatio() != devicePixelRatioF())
        picture = builtInPanelPicture(devicePixelRatioF());
    const QPixmap builtIn = QPixmap::fromImage(picture);
    m_builtInPictures.fill(builtIn);
    setPicture(m_builtInPictures[0]);
}

void PanelWindow::moveToScreenTopLeft()
{
    const QScreen *where = screen();
    // Uses the screen's full geometry, not the part left free by task bars; without a screen the
    // origin serves.
    move(where ? where->geometry().topLeft() : QPoint(0, 0));
}

void PanelWindow::setRoundedRegion()
{
    setMask(roundedWindowRegion(size()));
}

void PanelWindow::getFormInfo(FormInfo &info) const
{
    info.FormLeft = Twips::fromPixels(x());
    info.FormTop = Twips::fromPixels(y());
}

void PanelWindow::setFormInfo(const FormInfo &info)
{
    // Twips are rounded to whole pixels, so the place sent out can differ from the one given: 1510
    // twips become pixel 101, which is told as 1515.
    move(Twips::toPixels(info.FormLeft), Twips::toPixels(info.FormTop));
    // Told even when the window stood there already: the place is kept as the window has it.
    FormInfo place;
    getFormInfo(place);
    Q_EMIT placeChanged(place);
}

void PanelWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    FormInfo place;
    getFormInfo(place);
    Q_EMIT placeChanged(place);
}

void PanelWindow::mousePressEvent(QMouseEvent *event)
{
    // Cells, labels and the strip take their own presses; only the bare panel drags.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        beginWindowMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PanelWindow::beginWindowMove()
{
    // There is no window handle until the native window exists; until then a press moves nothing.
    if (QWindow *window = windowHandle())
        window->startSystemMove();
}

void PanelWindow::showStopCells(const std::vector<CellWrite> &writes)
{
    // Written in list order, so the last write to a cell wins. A cell number outside 0 to 60
    // throws std::out_of_range from the array's at().
    for (const CellWrite &write : writes)
        fareCell(write.cell)->setValue(write.value);
}

void PanelWindow::showStopName(const QString &name)
{
    m_stopNameStrip->showName(name);
}

void PanelWindow::blank()
{
    m_stopNameStrip->showName(QString());
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        fareCell(position)->showAllSegments(false);
    // Without this the next tick would write the time back into the emptied clock cells.
    m_clockTimer->stop();
    clockCell(0)->setValue(QString());
    clockCell(1)->setValue(QString());
}

void PanelWindow::unblank()
{
    // isHidden tells whether the clock cell itself was hidden, even while the whole window is not
    // on screen. createDigitCells hides the clock, so the timer stays stopped unless the cell has
    // been shown since.
    if (!clockCell(0)->isHidden())
        m_clockTimer->start();
}

void PanelWindow::lightAllCells()
{
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        fareCell(position)->showAllSegments(true);
}

void PanelWindow::zeroAllCells()
{
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        fareCell(position)->setValue(0);
}

QStringList PanelWindow::litCellTexts() const
{
    QStringList texts;
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        const SegmentDigit &cell = *fareCell(position);
        // Worked out again from the cell's value and settings, not read from what is painted.
        texts += SegmentDigitText::litView(SegmentDigitText::format(cell.value(), cell.zeroMode(), cell.fillZero(),
                                                                    cell.shift(), cell.digitCount()),
                                           cell.digitCount());
    }
    return texts;
}

QStringList PanelWindow::ticketNumberTexts() const
{
    QStringList texts;
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        texts += ticketNumberLabel(position)->text();
    return texts;
}

void PanelWindow::applyLook(const PanelLook &look)
{
    setTicketNumbersShown(look.ticketNumbersShown);
    // The captions are written even when the labels are hidden, so they are up to date once shown.
    numberTicketLabels(look.numberingStyle, look.zeroFill);
    setTicketNumberColor(look.ticketNumberColor);
    setCellColors(look.cellColors);
    if (look.stripBack != m_stopNameStrip->backColor())
        m_stopNameStrip->setBackColor(look.stripBack);
    m_stopNameStrip->setForeColor(look.stripFore);
    m_stopNameStrip->setFontMode(look.stripFontMode);
    m_stopNameStrip->setFontBold(look.stripBold);
}

void PanelWindow::setTicketNumbersShown(bool shown)
{
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        ticketNumberLabel(position)->setVisible(shown);
}

void PanelWindow::setCellColors(const CellColors &colors)
{
    for (int position = 1; position <= PanelGrid::Positions; ++position)
        fareCell(position)->setColors(colors.back, colors.unlit, colors.lit);
    for (SegmentDigit *cell : m_clockCells)
        cell->setColors(colors.back, colors.unlit, colors.lit);
}

std::array<DigitCellSetting, 60> PanelWindow::cellSettings() const
{
    std::array<DigitCellSetting, 60> settings{};
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        const SegmentDigit &cell = *fareCell(position);
        // Position 1 goes to element 0 and position 60 to element 59; restoreCellSettings reads
        // with the same offset.
        settings.at(static_cast<size_t>(position - 1)) = {cell.shift(), cell.zeroMode(), cell.fillZero()};
    }
    return settings;
}

void PanelWindow::restoreCellSettings(const std::array<DigitCellSetting, 60> &settings)
{
    m_restoringCellSettings = true;
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        SegmentDigit &cell = *fareCell(position);
        const DigitCellSetting &setting = settings.at(static_cast<size_t>(position - 1));
        cell.setZeroMode(setting.ZeroMode);
        cell.setShift(setting.Shift);
        cell.setFillZero(setting.FillZero);
        // The blank is written after the three settings, so no earlier value stays in the cell
        // under them.
        cell.setValue(QStringLiteral(" "));
    }
    m_restoringCellSettings = false;
    // Sent once the flag is down and without comparing, so listeners hear of a restore even if it
    // changed nothing.
    Q_EMIT cellSettingsChanged(cellSettings());
}
