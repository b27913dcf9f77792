#include "console/operation_panel.h"

#include "console/backlight_error_text.h"
#include "console/clipboard.h"
#include "console/digit_list_box.h"
#include "console/digit_lists.h"
#include "console/entry_frame.h"
#include "console/file_exists.h"
#include "console/panel_picture_file.h"
#include "console/picture_box.h"
#include "console/stepping.h"
#include "console/version_text.h"
#include "controls/stop_name_strip.h"
#include "controls/segment_digit.h"
#include "controls/windows_color.h"
#include "main_window/panel_window.h"
#include "main_window/panel_grid.h"
#include "main_window/stop_display.h"
#include "main_window/twips.h"
#include "main_window/window_region.h"
#include "platform/blocking_wait.h"
#include "settings/color_button.h"
#include "settings/options_dialog.h"
#include "sound/sound_player.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTime>
#include <QTimer>

#include <initializer_list>
#include <limits>
#include <utility>

namespace {

const QString ApplicationTitle = QStringLiteral("ユナリオ");
// The twelve keys are clipped to (2, 2)-(28, 25) with 2 x 2 corners.
const QRect KeyRegionRect{2, 2, 26, 23};
// Option3's "ユーザーパネル" button of each backlight state.
constexpr std::array<int, 3> UserPanelOption{6, 2, 5};

QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace

OperationPanel::OperationPanel(PanelWindow &form, OptionsDialog &options, RouteData &route, SoundPlayer &sound,
               ConsoleServices services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_form(form)
    , m_options(options)
    , m_route(route)
    , m_sound(sound)
    , m_services(std::move(services))
{
    if (!m_services.messageBox)
        m_services.messageBox = &m_ownMessageBox;
    if (!m_services.clipboard)
        m_services.clipboard = &m_ownClipboard;
    if (!m_services.messageDialog)
        m_services.messageDialog = &m_ownMessageDialog;
    if (!m_services.lampTestWait)
        m_services.lampTestWait = &BlockingWait::forMilliseconds;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };

    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(ClientSize);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    setFont(font);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    buildEntryFrames();
    buildCommands();
    buildPreviewArea();
    // The keypad starts in front.
    m_Frame1[0]->hide();
    startPanel();
}

void OperationPanel::startPanel()
{
    m_form.setWindowTitle(u"ユナリオ - 型番:" + executableBaseName());
    const QRegion keyRegion = roundedWindowRegion(KeyRegionRect.size()).translated(KeyRegionRect.topLeft());
    for (QPushButton *key : m_CommandButton1) {
        m_keypadRegions.push_back(keyRegion);
        key->setMask(m_keypadRegions.back());
    }
}

void OperationPanel::playOnS1(int soundSlot)
{
    m_sound.playSoundFile(m_options.txtSelectSound(soundSlot)->text(), QStringLiteral("S1"), 0, 0);
}

void OperationPanel::CommandButton1_Click(int index)
{
    playOnS1(1);
    m_keypad.press(index);
    m_Label2[0]->setText(m_keypad.routeText());
    m_Label2[2]->setText(m_keypad.sectionText());
}

void OperationPanel::Frame1_DblClick(int index)
{
    m_entryMode = static_cast<qint16>(index);
    // The frame behind is covered by the other, so it is neither seen nor used.
    m_Frame1.at(static_cast<size_t>(index))->hide();
    m_Frame1.at(static_cast<size_t>(1 - index))->show();
}

void OperationPanel::Command1_Click(int index)
{
    RouteSetRequest request;
    request.fareFolder = m_options.Text2(0)->text();
    request.announcementFolder = m_options.Text2(1)->text();
    if (index == 1) {
        request.routeText = m_Label2[0]->text();
        request.sectionText = m_Label2[2]->text();
    } else {
        auto selections = [](const auto &lists) {
            QList<int> chosen;
            for (const DigitListBox *list : lists)
                chosen << list->chosenDigit();
            return joinedDigitListText(chosen);
        };
        request.routeText = selections(m_List2);
        request.sectionText = selections(m_List3);
    }
    request.previewDate = m_options.Option4(2)->isChecked() ? m_options.Label10()->text() : today();
    RouteSet(m_route, *this).run(request);
}

void OperationPanel::playRouteSetSound()
{
    playOnS1(0);
}

void OperationPanel::loadAnnouncements(const QString &folder, const QString &routeFileName)
{
    if (m_services.loadAnnouncements)
        m_services.loadAnnouncements(folder, routeFileName);
}

void OperationPanel::showOnStrip(const QString &text)
{
    m_form.stopNameStrip()->showName(text);
}

void OperationPanel::lightAllCells()
{
    for (int cell = 1; cell <= PanelGrid::Positions; ++cell)
        m_form.fareCell(cell)->showAllSegments(true);
}

void OperationPanel::pauseForLampTest(int milliseconds)
{
    QCoreApplication::processEvents();
    m_services.lampTestWait(milliseconds);
}

void OperationPanel::zeroAllCells()
{
    for (int cell = 1; cell <= PanelGrid::Positions; ++cell)
        m_form.fareCell(cell)->setValue(0);
}

void OperationPanel::enableStepping()
{
    m_Command2[0]->setEnabled(true);
    m_Command2[1]->setEnabled(true);
    m_Check1->setEnabled(true);
}

void OperationPanel::setPreviewDate(const QString &date)
{
    m_previewDate = date;
}

void OperationPanel::showMessage(const QString &text)
{
    m_services.messageBox->ask(this, text, QMessageBox::Ok, QMessageBox::NoIcon, ApplicationTitle);
}

bool OperationPanel::showStop(int n)
{
    if (n < 1 || n > FareTable::Size)
        return false;
    const StopRecord &stop = m_route.fareTable().at(n);
    InformationDigits digits;
    digits.stopOn = m_options.Check3(0)->isChecked();
    digits.stopCell = m_options.Combo4(0)->currentIndex() + 1;
    digits.stopFromZero = m_options.Check3(4)->isChecked();
    digits.ticketOn = m_options.Check3(1)->isChecked();
    digits.ticketCell = m_options.Combo4(1)->currentIndex() + 1;
    digits.routeOn = m_options.Check3(2)->isChecked();
    digits.routeCell = m_options.Combo4(2)->currentIndex() + 1;
    digits.columnOn = m_options.Check3(3)->isChecked();
    digits.column = m_options.Combo4(4)->currentIndex() + 1;
    digits.columnCell = m_options.Combo4(3)->currentIndex() + 1;
    for (const CellWrite &write : stopDisplayWrites(stop, n, m_route.SectionNumber,
                                                    m_Check2->isChecked(), digits,
                                                    m_route.RouteNumber))
        m_form.fareCell(write.cell)->setValue(write.value);
    const PreviewDateChoice choice = m_options.Option4(0)->isChecked() ? PreviewDateChoice::Today
        : m_options.Option4(1)->isChecked()                            ? PreviewDateChoice::KeptAtRouteSet
                                                                       : PreviewDateChoice::Fixed;
    const QString dateText = previewDateText(choice, QDate::currentDate(), m_previewDate,
                                             m_options.Label10()->text());
    m_picSeirikenPrev->clear();
    if (m_options.chkUseSeiriPrev()->isChecked() && m_services.drawTicket) {
        TicketDrawing ticket;
        ticket.pluginPath = m_options.txtSeiriPlgDir()->text();
        ticket.stopName = stop.StopName;
        ticket.dateText = dateText;
        ticket.timeText = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        ticket.routeNumber = m_route.routeFileName().left(9).toInt();
        ticket.ticketNumber = stop.TicketNumber;
        ticket.stopPosition = static_cast<qint16>(n);
        ticket.companyIndex = static_cast<qint16>(m_Combo1->currentIndex());
        m_services.drawTicket(ticket, m_picSeirikenPrev->image());
        m_picSeirikenPrev->update();
    }
    QCoreApplication::processEvents();
    m_form.stopNameStrip()->showName(stop.StopName);
    return true;
}

void OperationPanel::stepStop(int index)
{
    if (!stepCurrentStop(m_route, index))
        return;
    const StopRecord &stop = m_route.fareTable().at(m_route.CurrentStop + 1);
    const std::optional<int> slot = steppingSoundSlot(m_options.Option2(0)->isChecked(), stop,
                                                      m_options.Combo1()->currentIndex() + 1);
    if (slot) {
        const qint16 sync = m_options.Option6(0)->isChecked() ? -1 : 0;
        m_sound.playSoundFile(m_options.txtSelectSound(*slot)->text(), QStringLiteral("S2"), sync, 0);
    }
    showStop(m_route.CurrentStop + 1);
}

void OperationPanel::Check1_Click()
{
    const std::initializer_list<QWidget *> entryAndStepping{m_Frame1[0], m_Frame1[1], m_Command2[0],
                                                            m_Command2[1], m_Frame6};
    if (m_Check1->isChecked()) {
        m_form.stopNameStrip()->showName(QString());
        for (int cell = 1; cell <= PanelGrid::Positions; ++cell)
            m_form.fareCell(cell)->showAllSegments(false);
        m_form.clockTimer()->stop();
        m_form.clockCell(0)->setValue(QString());
        m_form.clockCell(1)->setValue(QString());
        for (QWidget *control : entryAndStepping)
            control->setEnabled(false);
        m_grpM_Tape->setEnabled(false);
        return;
    }
    for (QWidget *control : entryAndStepping)
        control->setEnabled(true);
    if (!m_form.clockCell(0)->isHidden())
        m_form.clockTimer()->start();
    m_grpM_Tape->setEnabled(m_services.speechAvailable && m_services.speechAvailable());
    showStop(m_route.CurrentStop + 1);
}

void OperationPanel::HScroll1_Change(int index)
{
    const size_t at = static_cast<size_t>(index);
    m_Label1.at(at)->setText(QString::number(m_HScroll1.at(at)->value()));
    StopNameStrip *strip = m_form.stopNameStrip();
    strip->setSpeed(static_cast<qint16>(m_HScroll1[0]->value()));
    strip->setScrollStartWait(m_HScroll1[1]->value());
}

void OperationPanel::Check4_Click()
{
    const bool open = m_Check4->isChecked();
    setFixedSize(open ? PreviewClientWidth : ClientSize.width(), ClientSize.height());
    m_Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_Check4->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                              : QStringLiteral("整理券プレビューを開きます"));
}

void OperationPanel::picSeirikenPrev_MouseDown(Qt::MouseButton button, const QPoint &globalPosition)
{
    if (button == Qt::RightButton)
        m_MnuHide->popup(globalPosition);
}

void OperationPanel::MnuHideCopy_Click()
{
    m_services.clipboard->clear();
    m_services.clipboard->setImage(m_picSeirikenPrev->image());
}

void OperationPanel::Command4_Click()
{
    m_form.setEnabled(false);
    setEnabled(false);
    m_options.exec();
    m_form.setEnabled(true);
    setEnabled(true);
    StopNameStrip *strip = m_form.stopNameStrip();
    strip->showName(QString());
    strip->showName(m_route.fareTable().at(m_route.CurrentStop + 1).StopName);
}

void OperationPanel::Command8_Click()
{
    const QString version = QStringLiteral(UNARIO_VERSION);
    m_form.setEnabled(false);
    m_services.messageDialog->showMessage(this, 1, versionText(executableBaseName(), version));
    m_form.setEnabled(true);
}

void OperationPanel::closeEvent(QCloseEvent *event)
{
    const QMessageBox::StandardButton answer = m_services.messageBox->ask(
        this, QStringLiteral("ユナリオを終了しますか？"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question, QStringLiteral("ユナリオの終了確認"));
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    m_form.stopNameStrip()->showName(QString());
    m_keypadRegions.clear();
    m_sound.closeAllSounds();
    if (m_services.releaseSpeech)
        m_services.releaseSpeech();
    if (m_services.saveSettings)
        m_services.saveSettings();
    m_services.endProgram();
    event->accept();
}

void OperationPanel::applyBacklight(int state)
{
    const size_t at = static_cast<size_t>(state);
    const quint32 colour = m_options.Command5(state)->backColor();
    int errorCode = 0;
    if (m_options.Option3(1)->isChecked() && m_options.Option3(UserPanelOption.at(at))->isChecked()) {
        const QString path = m_options.txtSelectPanel(state)->text();
        if (fileExists(path)) {
            const PanelPictureLoad loaded = loadPanelPictureFile(path);
            errorCode = loaded.errorCode;
            if (errorCode == 0)
                m_form.setPicture(QPixmap::fromImage(loaded.picture));
        }
    } else {
        m_form.setPicture(m_form.builtInPicture(state));
    }
    if (errorCode != 0)
        m_services.messageBox->ask(this, backlightErrorText(errorCode), QMessageBox::Ok,
                                      QMessageBox::Critical, QStringLiteral("エラー"));
    for (int position = 1; position <= PanelGrid::Positions; ++position) {
        QLabel *label = m_form.ticketNumberLabel(position);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, fromWindowsColor(colour));
        label->setPalette(text);
    }
}

int OperationPanel::backlightState() const
{
    for (size_t i = 0; i < m_Option4.size(); ++i) {
        if (m_Option4[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void OperationPanel::getCtrlDataInfo(CtrlDataInfo &info) const
{
    info.PanelLeft = Twips::fromPixels(x());
    info.PanelTop = Twips::fromPixels(y());
    info.ScrollSpeed = m_HScroll1[0]->value();
    info.ScrollWait = m_HScroll1[1]->value();
    info.InputMode = m_entryMode;
    info.PreviewOpen = m_Check4->isChecked() ? 1 : 0;
    info.LateNight = m_Check2->isChecked() ? 1 : 0;
}

int OperationPanel::setCtrlDataInfo(const CtrlDataInfo &info)
{
    constexpr int Overflow = 6;
    constexpr int InvalidPropertyValue = 380;
    constexpr int NoSuchControl = 340;
    move(Twips::toPixels(info.PanelLeft), Twips::toPixels(info.PanelTop));
    for (size_t i = 0; i < m_HScroll1.size(); ++i) {
        const qint32 value = i == 0 ? info.ScrollSpeed : info.ScrollWait;
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
            return Overflow;
        QScrollBar *bar = m_HScroll1[i];
        if (value < bar->minimum() || value > bar->maximum())
            return InvalidPropertyValue;
        bar->setValue(value);
    }
    m_entryMode = info.InputMode;
    for (const auto &[state, box] : {std::pair<qint16, QAbstractButton *>{info.PreviewOpen, m_Check4},
                                     {info.LateNight, m_Check2}}) {
        if (state != 0 && state != 1)
            return InvalidPropertyValue;
        box->setChecked(state == 1);
    }
    if (m_entryMode != 0 && m_entryMode != 1)
        return NoSuchControl;
    Frame1_DblClick(m_entryMode);
    return 0;
}
