#pragma once

#include "console/announcer.h"
#include "console/console_services.h"
#include "console/entry_mode.h"
#include "console/keypad_entry.h"
#include "console/qt_message_box.h"
#include "console/ride_recording.h"
#include "session/ride_session.h"
#include "session/route_session.h"
#include "console/system_clipboard.h"
#include "console/ticket_preview.h"
#include "resource_library/modal_message_dialog.h"
#include "resource_library/qt_pickers.h"
#include "settings/program_options.h"
#include "settings/program_settings.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class AnnouncementGroup;
class BacklightFrame;
class DigitListFrame;
class KeypadFrame;
class ScrollFrame;
class PanelWindow;
class PreviewArea;
class QAction;
class RideFrame;
class QPushButton;
class SoundPlayer;

// The operation panel "集中操作盤": route entry, the commands that drive the display once a
// route is set, the backlight, and the only way out of the program. The route, the
// announcements and the preview's ticket are its plain parts; it holds their controls.
class OperationPanel : public QWidget, private RouteSessionHost, private RideSessionHost
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{353, 173};
    // The outer width of 9000 twips the preview widens the window to, less its border.
    static constexpr int PreviewClientWidth = 594;

    // Everything given must outlive the panel. The panel start runs here: the main window's
    // caption and the keys' regions.
    OperationPanel(PanelWindow &panel, ProgramOptions &options, RouteData &route, SoundPlayer &sound,
           ConsoleServices services = {}, QWidget *parent = nullptr);

    // Shows stop position n (1..301) on the whole display; false when n lies outside.
    bool showStop(int n);
    // The loaded plug-in's companies in the company list, the first chosen, and its preview
    // size; the shown stop's ticket is drawn again.
    void showTicketPlugin();
    // One stop back or forward with its sound, then the stop shown; nothing at the ends.
    void stepStop(Step step);
    // Sets a route as typing it on the keypad and pressing "リセット" does, with the late-night
    // fares on or off.
    void setRoute(const QString &route, const QString &section, bool lateNight);
    // The keypad's displays as typing route and section leaves them, and the late-night fares
    // on or off, without "リセット": for a route its route session sets.
    void showTypedRoute(const QString &route, const QString &section, bool lateNight);
    // Puts the route number into the entry in front, as "系統" and its digits would, without
    // their sound; "区間" and "リセット" then set it.
    void enterRoute(const QString &route);
    // The set route, its stepping and the stop display, which the console's controls drive.
    RouteSession &routeSession() { return m_session; }
    // The ride of the set route, which the frame "自動運行" drives.
    RideSession &rideSession() { return m_ride; }
    // The frame "自動運行" below the console, shown or hidden as its key A does.
    void showRideFrame(bool shown);
    bool rideFrameShown() const;
    // Ends the program as the quit box's "Yes" does: strip cleared, sounds closed, speech
    // released, settings saved. Asked again while that runs, it ends the program at once.
    void quit();

    // The loaded announcements and where "送り" and "戻し" stand in them.
    const AnnouncementList &announcements() const { return m_announcer.announcements(); }
    bool speechAvailable() const { return m_announcer.speechAvailable(); }
    // Says on the announcements' frame that the machine has no sound device, so nothing is heard.
    void showNoSoundDevice();
    // Makes the speech engine anew and shows whether there is speech.
    void restartSpeech();
    // "音合使用可" only while the voice can speak: again once one set up beside it is ready.
    void showSpeechState();
    // The panel picture and the ticket-number colour of backlight state 0..2.
    void applyBacklight(int state);
    // The options' look on the panel, then the chosen backlight (ON2 when none is chosen).
    void applyPanelLook();
    // The chosen backlight once more, so that restored panel pictures show.
    void reapplyBacklight();
    // The chosen backlight button, -1 when none is.
    int backlightState() const;

    // The console's settings as its controls and its place have them now.
    const ProgramSettings::Console &settings() const { return m_settings; }
    // Takes the window to the settings' place and shows the rest in the controls; an entry
    // mode that has no frame is kept and leaves the frames as they are.
    void showSettings(const ProgramSettings::Console &settings);

    EntryMode entryMode() const { return m_entryMode; }
    qint16 keypadTarget() const { return m_keypad.keypadTarget(); }
    // The date the ticket preview keeps from the last route set.
    const QString &previewDate() const { return m_session.previewDate(); }
    // The twelve keys' regions, from the panel start until the quit deletes them.
    const std::vector<QRegion> &keypadRegions() const { return m_keypadRegions; }

Q_SIGNALS:
    // The key L or the menu entry asked for the LCD window "液晶運賃表示".
    void lcdDisplayRequested();
    // A control of the console's settings changed, or the window moved.
    void settingsChanged(const ProgramSettings::Console &settings);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildEntryFrames();
    void buildCommands();
    void buildPreviewArea();
    void buildRideFrame();
    // The console's height with the ride frame or without it.
    int clientHeight() const;
    // The set route's trips in the ride frame, the next to leave chosen.
    void prepareRide();
    void startRide();
    void showRideState();
    // "録画...": the ride shown, from the stop shown, into a file the user picks.
    void recordRide();
    void announce(const RideEvent &event, const QString &english) override;
    void playStopRequestChime() override;
    // The keys that click the console's controls while it has the focus.
    void bindKeyboard();
    void startPanel();

    void playOnKeyChannel(SoundSlot slot);
    void initSpeech();
    void onAnnounceNext();
    void onAnnouncePrevious();
    void showSpeechSettings();
    void onKeypadKey(int index);
    void bringEntryToFront(EntryMode mode);
    void setRouteFromEntry(EntryMode entry);
    void onBlankingToggled();
    void onScrollChanged(int speed, int wait);
    void onPreviewToggled();
    void onLateNightToggled(bool on);
    // The window's place as the settings keep it, in twips.
    QPoint placeInTwips() const;
    // The ticket of the stop shown last, or the white picture before any stop was shown.
    void drawTicketPreview();
    void copyPreview();
    void openOptions();
    void showVersion();

    void playRouteSetSound() override;
    void loadAnnouncements(const QString &folder, const QString &routeFileName) override;
    void enableStepping() override;
    void showMessage(const QString &text) override;

    PanelWindow &m_panel;
    ProgramOptions &m_options;
    RouteData &m_route;
    SoundPlayer &m_sound;
    ConsoleServices m_services;
    QtMessageBox m_ownMessageBox;
    SystemClipboard m_ownClipboard;
    ModalMessageDialog m_ownMessageDialog;
    QtPickers m_ownPickers;

    RouteSession m_session;
    RideSession m_ride;
    QTimer m_rideTimeTimer;
    QString m_rideProblem; // why the set route cannot be ridden, empty when it can
    Announcer m_announcer;
    TicketPreview m_preview;
    KeypadEntry m_keypad;
    EntryMode m_entryMode = EntryMode::Keypad;
    ProgramSettings::Console m_settings;
    bool m_quitting = false;
    std::vector<QRegion> m_keypadRegions;

    DigitListFrame *m_digitListFrame = nullptr;
    KeypadFrame *m_keypadFrame = nullptr;
    QPushButton *m_blankingButton = nullptr;
    std::array<QPushButton *, 2> m_stepButtons{};
    AnnouncementGroup *m_announcementGroup = nullptr;
    BacklightFrame *m_backlightFrame = nullptr;
    ScrollFrame *m_scrollFrame = nullptr;
    QPushButton *m_optionsButton = nullptr;
    QPushButton *m_versionButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    PreviewArea *m_previewArea = nullptr;
    QAction *m_lcdDisplayAction = nullptr;
    RideFrame *m_rideFrame = nullptr;
    QAction *m_rideFrameAction = nullptr;
    QAction *m_recordAction = nullptr;
    RideRecording m_recording;
};
