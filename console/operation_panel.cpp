/*
 * Runs the console window: it takes the user's input from the frames and passes it to the route
 * session, the ride, the announcer and the main panel. A route goes from an entry frame through
 * setRouteFromEntry to the session, whose stopShown signal redraws the ticket preview. Settings
 * changed here are gathered in m_settings, and settingsChanged sends the whole set out after a
 * change. Services left empty are replaced in the constructor where the console has its own, and
 * otherwise tested before use. Closing asks first and then goes through quit, which may be entered
 * again while it runs.
 */
#include "console/operation_panel.h"

#include "console/announcement_group.h"
#include "console/backlight_frame.h"
#include "console/clipboard.h"
#include "console/digit_list_frame.h"
#include "console/keypad_frame.h"
#include "console/preview_area.h"
#include "console/ride_frame.h"
#include "console/scroll_frame.h"
#include "console/version_text.h"
#include "controls/scroll_hold.h"
#include "controls/stop_name_strip.h"
#include "main_window/backlight_error_text.h"
#include "main_window/backlight_picture.h"
#include "main_window/frame_place.h"
#include "main_window/panel_window.h"
#include "main_window/stop_display.h"
#include "main_window/twips.h"
#include "main_window/window_region.h"
#include "platform/blocking_wait.h"
#include "platform/executable_name.h"
#include "platform/windows_color.h"
#include "resource_library/os_info.h"
#include "resource_library/system_faces.h"
#include "session/stepping.h"
#include "sound/sound_player.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

namespace {

const QString ApplicationTitle = QStringLiteral("ユナリオ");
// The one system the speech control is known not to run on.
const QString WithoutSpeech = QStringLiteral("Windows Vista");
// The twelve keys are clipped to (2, 2)-(28, 25) with 2 x 2 corners.
const QRect KeyRegionRect{2, 2, 26, 23};

} // namespace

OperationPanel::OperationPanel(PanelWindow &panel, ProgramOptions &options, RouteData &route,
                               SoundPlayer &sound, ConsoleServices services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_panel(panel)
    , m_options(options)
    , m_route(route)
    , m_sound(sound)
    , m_services(std::move(services))
    , m_session(panel, options, route, sound, *this, [this](int milliseconds) { m_services.lampTestWait(milliseconds); })
    , m_ride(m_session, route, *this)
    , m_announcer(options, sound)
    , m_preview(options, route)
{
    // From here on the services that have a default are never empty and are used without a test.
    // drawTicket, saveSettings and speechReady get none and are tested where they are called.
    if (!m_services.messageBox)
        m_services.messageBox = &m_ownMessageBox;
    if (!m_services.pickers)
        m_services.pickers = &m_ownPickers;
    if (m_services.recorder.isEmpty())
        m_services.recorder = RideRecording::installedRecorder();
    if (!m_services.clipboard)
        m_services.clipboard = &m_ownClipboard;
    if (!m_services.messageDialog)
        m_services.messageDialog = &m_ownMessageDialog;
    if (!m_services.lampTestWait)
        m_services.lampTestWait = &BlockingWait::forMilliseconds;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };
    if (!m_services.now)
        m_services.now = &QDateTime::currentDateTime;

    // The preview follows the session by itself: whatever makes it show a stop, by button, route
    // or ride, also redraws the ticket.
    connect(&m_session, &RouteSession::stopShown, this, &OperationPanel::drawTicketPreview);

    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(ClientSize);
    QFont font(systemFace(QStringLiteral("ＭＳ Ｐゴシック")));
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
    buildRideFrame();
    bindKeyboard();
    // The keypad starts in front.
    m_digitListFrame->hide();
    // Last, because it masks the keypad's keys and sets up the announcement group, which the build
    // steps have to make first.
    startPanel();
}

void OperationPanel::startPanel()
{
    m_panel.setWindowTitle(u"ユナリオ - 型番:" + executableBaseName());
    // The region is rounded at the origin and then moved to (2, 2) within the key. A key takes 30
    // x 26 pixels and shows 26 x 23 of them; the rest is neither drawn nor clickable, which leaves
    // gaps between the keys.
    const QRegion keyRegion = roundedWindowRegion(KeyRegionRect.size()).translated(KeyRegionRect.topLeft());
    for (QPushButton *key : m_keypadFrame->keys()) {
        m_keypadRegions.push_back(keyRegion);
        key->setMask(m_keypadRegions.back());
    }
    initSpeech();
}

void OperationPanel::initSpeech()
{
    if (operatingSystemName() != WithoutSpeech)
        m_announcer.startSpeech(m_services.createSpeechEngine);
    showSpeechState();
    // Depends on the engine being there, not on its being ready: the title may still say that
    // speech cannot be used while the group is already enabled.
    m_announcementGroup->setEnabled(m_announcer.speechAvailable());
}

void OperationPanel::restartSpeech()
{
    // The old engine goes before the new one is made, so the two never exist side by side. It also
    // leaves none behind when no new one can be made.
    m_announcer.releaseSpeech();
    initSpeech();
}

void OperationPanel::showSpeechState()
{
    // Without a speechReady function an existing engine counts as ready.
    m_announcementGroup->showSpeechAvailable(m_announcer.speechAvailable()
                                             && (!m_services.speechReady || m_services.speechReady()));
}

void OperationPanel::showNoSoundDevice()
{
    m_announcementGroup->showNoSoundDevice();
    showSpeechState();
}

void OperationPanel::playOnKeyChannel(SoundSlot slot)
{
    // Key clicks and the sound of a set route share the alias "S1"; the announcer plays under "S2"
    // and "S3".
    m_sound.playSoundFile(m_options.soundPath(slot), QStringLiteral("S1"), 0, 0);
}

void OperationPanel::onKeypadKey(int index)
{
    playOnKeyChannel(SoundSlot::Key);
    m_keypad.press(index);
    // The press may have cleared a text, added a digit or changed nothing, so both displays are
    // written again from the entry.
    m_keypadFrame->showEntry(m_keypad.routeText(), m_keypad.sectionText());
}

void OperationPanel::enterRoute(const QString &route)
{
    // The route is put into the entry in use and is not set yet; that takes setRouteFromEntry.
    if (m_entryMode == EntryMode::Keypad) {
        m_keypad.enterRoute(route);
        m_keypadFrame->showEntry(m_keypad.routeText(), m_keypad.sectionText());
        return;
    }
    m_digitListFrame->showRoute(route);
}

void OperationPanel::bringEntryToFront(EntryMode mode)
{
    m_entryMode = mode;
    m_settings.entryMode = static_cast<qint16>(mode);
    // Sent even when the mode is the one already in front.
    Q_EMIT settingsChanged(m_settings);
    EntryFrame *keypad = m_keypadFrame;
    EntryFrame *digitLists = m_digitListFrame;
    const bool keypadInFront = mode == EntryMode::Keypad;
    // The frame behind is covered by the other, so it is neither seen nor used.
    (keypadInFront ? digitLists : keypad)->hide();
    (keypadInFront ? keypad : digitLists)->show();
}

void OperationPanel::setRouteFromEntry(EntryMode entry)
{
    const QDate today = m_services.now().date();
    if (entry == EntryMode::Keypad) {
        // Read from the displays, not from m_keypad, so that a route put there by showTypedRoute
        // counts as well.
        m_session.setRoute(m_keypadFrame->routeText(), m_keypadFrame->sectionText(), today);
        return;
    }
    m_session.setRoute(m_digitListFrame->routeText(), m_digitListFrame->sectionText(), today);
}

void OperationPanel::setRoute(const QString &route, const QString &section, bool lateNight)
{
    // The texts must be in the keypad's displays before setRouteFromEntry reads them back. That
    // works with the digit lists in front too, since the hidden frame keeps its texts; m_keypad
    // itself is not changed.
    showTypedRoute(route, section, lateNight);
    setRouteFromEntry(EntryMode::Keypad);
}

void OperationPanel::showTypedRoute(const QString &route, const QString &section, bool lateNight)
{
    m_scrollFrame->showLateNight(lateNight);
    m_keypadFrame->showEntry(route, section);
}

void OperationPanel::playRouteSetSound()
{
    playOnKeyChannel(SoundSlot::RouteSet);
}

void OperationPanel::loadAnnouncements(const QString &folder, const QString &routeFileName)
{
    if (operatingSystemName() == WithoutSpeech)
        return;
    // Loaded before the engine is asked for, so the list is there for a ride's sounds even when
    // nothing can speak.
    if (!m_announcer.load(folder, routeFileName)) {
        m_announcementGroup->setEnabled(false);
        return;
    }
    if (!m_announcer.speechAvailable())
        return;
    // Both calls are needed: the group and its buttons were disabled separately when they were
    // made.
    m_announcementGroup->setEnabled(true);
    m_announcementGroup->enableButtons();
}

void OperationPanel::onAnnounceNext()
{
    m_announcer.announceNext();
    // Asked after the move, so the flag is that of the announcement just reached. A flag of 1
    // takes the stop along with it.
    if (m_announcer.cursorAdvancesStop())
        stepStop(Step::Forward);
}

void OperationPanel::onAnnouncePrevious()
{
    m_announcer.announcePrevious();
    if (m_announcer.cursorAdvancesStop())
        stepStop(Step::Back);
}

void OperationPanel::showSpeechSettings()
{
    m_announcer.showSpeechSettings(&m_panel);
    activateWindow();
}

void OperationPanel::enableStepping()
{
    prepareRide();
    m_stepButtons[0]->setEnabled(true);
    m_stepButtons[1]->setEnabled(true);
    m_blankingButton->setEnabled(true);
}

void OperationPanel::showMessage(const QString &text)
{
    m_services.messageBox->ask(this, text, QMessageBox::Ok, QMessageBox::NoIcon, ApplicationTitle);
}

bool OperationPanel::showStop(int n)
{
    return m_session.showStop(n);
}

void OperationPanel::drawTicketPreview()
{
    // Fetched ahead of the checks, so clearedTicket also runs for a stop that gets no ticket.
    QImage &ticket = m_previewArea->clearedTicket();
    const int stop = m_session.shownStop();
    if (!m_preview.drawsTicketFor(stop) || !m_services.drawTicket)
        return;
    m_services.drawTicket(m_preview.ticket(stop, m_session.previewDate(), m_services.now(), m_previewArea->companyIndex()),
                          ticket);
    m_previewArea->showTicket();
}

void OperationPanel::stepStop(Step step)
{
    // The session has to step first, so that the ride follows from the stop now shown.
    m_session.step(step);
    m_ride.followManualStep();
}

void OperationPanel::onBlankingToggled()
{
    // Both entry frames are listed, the hidden one included, so neither can be used while the
    // panel is blanked. The blanking button is left out because it has to end the blanking again.
    const std::initializer_list<QWidget *> entryAndStepping{m_digitListFrame, m_keypadFrame, m_stepButtons[0],
                                                            m_stepButtons[1], m_scrollFrame};
    if (m_blankingButton->isChecked()) {
        m_session.setBlanked(true);
        for (QWidget *control : entryAndStepping)
            control->setEnabled(false);
        m_announcementGroup->setEnabled(false);
        return;
    }
    for (QWidget *control : entryAndStepping)
        control->setEnabled(true);
    // Lifted before showCurrentStop below, which brings the current stop back once the session is
    // no longer blanked.
    m_session.setBlanked(false);
    // The group comes back as the route's announcements left it: a route without them has none
    // to offer.
    m_announcementGroup->setEnabled(m_announcer.speechAvailable() && m_announcer.announcements().count() > 0);
    m_session.showCurrentStop();
}

void OperationPanel::onScrollChanged(int speed, int wait)
{
    StopNameStrip *strip = m_panel.stopNameStrip();
    // The strip takes the speed as qint16, so it has to stay within 32767; the settings keep the
    // full int.
    strip->setSpeed(static_cast<qint16>(speed));
    strip->setScrollStartWait(wait);
    m_settings.scrollSpeed = speed;
    m_settings.scrollWait = wait;
    Q_EMIT settingsChanged(m_settings);
}

void OperationPanel::showTicketPlugin()
{
    // The ticket is drawn once, when the list and the picture are both ready. The first company
    // is chosen, as the plug-in prints the first while none is.
    m_previewArea->showCompanies(m_options.ticketCompanies());
    const QSize size = m_options.ticketPreviewSize();
    // An invalid size, one with a negative side, leaves the preview at the size it has.
    if (size.isValid())
        m_previewArea->resizeTicket(size);
    drawTicketPreview();
}

void OperationPanel::onPreviewToggled()
{
    const bool open = m_previewButton->isChecked();
    // The window's size is fixed, so opening the preview means fixing a new width; the height
    // comes from clientHeight either way.
    setFixedSize(open ? PreviewClientWidth : ClientSize.width(), clientHeight());
    m_previewButton->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_previewButton->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                              : QStringLiteral("整理券プレビューを開きます"));
    m_settings.previewOpen = open;
    Q_EMIT settingsChanged(m_settings);
}

void OperationPanel::onLateNightToggled(bool on)
{
    m_session.setLateNight(on);
    m_settings.lateNight = on;
    Q_EMIT settingsChanged(m_settings);
}

void OperationPanel::copyPreview()
{
    m_services.clipboard->clear();
    m_services.clipboard->setImage(m_previewArea->ticket());
}

void OperationPanel::openOptions()
{
    // The strip's look is noted before the dialog and compared after it, to tell whether the name
    // must be drawn anew.
    StopNameStrip *strip = m_panel.stopNameStrip();
    const auto stripLook = [strip] {
        return std::tuple(strip->backColor(), strip->foreColor(), strip->fontMode(), strip->fontBold());
    };
    const auto lookBefore = stripLook();
    // Both windows are shut off while the options are open, so no stop or route can be changed
    // from them underneath the dialog.
    m_panel.setEnabled(false);
    setEnabled(false);
    {
        // The hold lasts to the end of this block, so the strip is released before the windows are
        // enabled again.
        const ScrollHold hold(*strip);
        m_options.edit();
    }
    m_panel.setEnabled(true);
    setEnabled(true);
    // The window manager hands the keyboard to the main window when a dialog closes; the
    // console's keys must work again at once.
    activateWindow();
    drawTicketPreview();
    // The name goes on where it was held unless it is to be drawn in another look.
    if (stripLook() == lookBefore)
        return;
    // Cleared first in either case; while blanked it stays empty. Otherwise the name is that of
    // the entry after CurrentStop: with CurrentStop at 3, entry 4.
    strip->showName(QString());
    if (!m_blankingButton->isChecked())
        strip->showName(m_route.fareTable().at(m_route.CurrentStop + 1).StopName);
}

void OperationPanel::showVersion()
{
    const QString version = QStringLiteral(UNARIO_VERSION);
    m_panel.setEnabled(false);
    {
        const ScrollHold hold(*m_panel.stopNameStrip());
        m_services.messageDialog->showMessage(this, 1, versionText(executableBaseName(), version));
    }
    m_panel.setEnabled(true);
    activateWindow();
}

void OperationPanel::closeEvent(QCloseEvent *event)
{
    // A close held by a wait arrives while the stop after it is being shown; the question is
    // asked over that stop's name.
    m_session.showPendingStripName();
    const QMessageBox::StandardButton answer = m_services.messageBox->ask(
        this, QStringLiteral("ユナリオを終了しますか？"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question, QStringLiteral("ユナリオの終了確認"));
    // Anything but a clear "Yes" keeps the program running, and ignoring the event keeps the
    // window open.
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    quit();
    event->accept();
}

void OperationPanel::quit()
{
    // A termination signal may arrive while the quit runs (its settings message waiting for
    // "OK"): it ends the program then, and the settings are written once.
    if (m_quitting) {
        m_services.endProgram();
        return;
    }
    m_quitting = true;
    m_panel.stopNameStrip()->showName(QString());
    m_keypadRegions.clear();
    m_sound.closeAllSounds();
    m_announcer.releaseSpeech();
    if (m_services.saveSettings)
        m_services.saveSettings();
    // Comes last, after the sounds and the speech have ended and the settings are written. The
    // default, QCoreApplication::exit, merely tells the event loop to finish and returns, so
    // closeEvent still gets to accept its event.
    m_services.endProgram();
}

void OperationPanel::applyBacklight(int state)
{
    const PanelPictureSource source = m_options.panelPictureSource(state);
    // The path is handed over when the options name a user's picture; otherwise nullopt stands for
    // none. A non-zero result is reported below, and the ticket number's colour is set even then.
    const int errorCode = showBacklightPicture(m_panel, state, source.userPicture ? std::optional(source.path) : std::nullopt);
    if (errorCode != 0)
        m_services.messageBox->ask(this, backlightErrorText(errorCode), QMessageBox::Ok,
                                   QMessageBox::Critical, QStringLiteral("エラー"));
    m_panel.setTicketNumberColor(fromWindowsColor(m_options.ticketNumberColor(state)));
}

void OperationPanel::applyPanelLook()
{
    const int state = backlightState();
    m_panel.applyLook(m_options.panelLook(state));
    // With no state chosen (-1) the backlight of state 2, ON2, is applied, while panelLook is
    // given the state as it is.
    applyBacklight(state >= 0 ? state : 2);
}

void OperationPanel::reapplyBacklight()
{
    // Renews the picture and the ticket number's colour with the same fallback to 2 as
    // applyPanelLook, but leaves the rest of the panel's look alone.
    const int state = backlightState();
    applyBacklight(state >= 0 ? state : 2);
}

int OperationPanel::backlightState() const
{
    return m_backlightFrame->state();
}

QPoint OperationPanel::placeInTwips() const
{
    return {Twips::fromPixels(x()), Twips::fromPixels(y())};
}

void OperationPanel::showSettings(const ProgramSettings::Console &settings)
{
    // Taken over whole before the window is moved or a control is set: moveEvent sends m_settings
    // out, and it should carry the loaded values by then.
    m_settings = settings;
    moveFrameTo(*this, QPoint(Twips::toPixels(settings.place.x()), Twips::toPixels(settings.place.y())));
    m_scrollFrame->showScroll(settings.scrollSpeed, settings.scrollWait);
    m_entryMode = static_cast<EntryMode>(settings.entryMode);
    m_previewButton->setChecked(settings.previewOpen);
    m_scrollFrame->showLateNight(settings.lateNight);
    // A number that is neither mode, such as 5, leaves the frames as they are and stays in
    // m_settings unchanged. bringEntryToFront would write the mode back and send it out.
    if (m_entryMode == EntryMode::Keypad || m_entryMode == EntryMode::DigitLists)
        bringEntryToFront(m_entryMode);
    // The place the window really got, which may differ from the one asked for, replaces the
    // loaded one.
    m_settings.place = placeInTwips();
    Q_EMIT settingsChanged(m_settings);
}

void OperationPanel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Runs for moves by the user and by the program alike, so the stored place keeps up with the
    // window.
    m_settings.place = placeInTwips();
    Q_EMIT settingsChanged(m_settings);
}
