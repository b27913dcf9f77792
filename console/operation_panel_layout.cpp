/*
 * Creates the console's controls at fixed places and joins their signals to the panel's handlers
 * or to short lambdas that call them. What a press does to the route, the sound or the display is
 * decided in those handlers, not here. The widgets are children of the panel and are kept in its
 * members. bindKeyboard() dereferences the entry frames, buttons and groups made here, so the
 * entry frames and commands must be built before it runs.
 */
#include "console/operation_panel.h"

#include "console/announcement_group.h"
#include "console/backlight_frame.h"
#include "console/console_look.h"
#include "console/digit_list_frame.h"
#include "console/keypad_frame.h"
#include "console/preview_area.h"
#include "console/scroll_frame.h"

#include <QPushButton>

using namespace ConsoleLook;

// Both entry frames get the same rectangle, so one covers the other. Qt stacks a later child above
// an earlier one, so the keypad, made second, starts in front, which agrees with m_entryMode
// starting as Keypad.
void OperationPanel::buildEntryFrames()
{
    const QRect entryPlace(2, 1, 124, 170);
    m_digitListFrame = placed(new DigitListFrame(this), indexedName(u"Frame1", 0), entryPlace);
    // Choosing a digit in the lists plays a sound here and sets nothing; the route is taken when
    // the reset button is clicked. A section digit has a different sound from a route digit.
    connect(m_digitListFrame, &DigitListFrame::routeDigitChosen, this, [this] { playOnKeyChannel(SoundSlot::Key); });
    connect(m_digitListFrame, &DigitListFrame::sectionDigitChosen, this,
            [this] { playOnKeyChannel(SoundSlot::RouteSet); });
    connect(m_digitListFrame, &DigitListFrame::resetClicked, this,
            [this] { setRouteFromEntry(EntryMode::DigitLists); });
    m_keypadFrame = placed(new KeypadFrame(this), indexedName(u"Frame1", 1), entryPlace);
    connect(m_keypadFrame, &KeypadFrame::keyClicked, this, &OperationPanel::onKeypadKey);
    connect(m_keypadFrame, &KeypadFrame::resetClicked, this, [this] { setRouteFromEntry(EntryMode::Keypad); });
    // A double click on the frame in front brings the other to the front.
    connect(m_digitListFrame, &EntryFrame::doubleClicked, this, [this] { bringEntryToFront(EntryMode::Keypad); });
    connect(m_keypadFrame, &EntryFrame::doubleClicked, this, [this] { bringEntryToFront(EntryMode::DigitLists); });
}

void OperationPanel::buildCommands()
{
    const std::array<QString, 2> steps{QStringLiteral("データ戻し"), QStringLiteral("データ送り")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is back and index 1 is forward; bindKeyboard() gives PageUp and PageDown by the
        // same order. The left edges are 130 + 74 * 0 = 130 and 130 + 74 * 1 = 204, which leaves 2
        // pixels between buttons 72 wide.
        auto *step = placed(button(steps.at(static_cast<size_t>(i)), this), indexedName(u"Command2", i),
                           QRect(130 + 74 * i, 3, 72, 26));
        colourButton(step, Yellow);
        // While the button is disabled its PageUp or PageDown shortcut is dead too, since the
        // shortcut belongs to the button.
        step->setEnabled(false);
        connect(step, &QPushButton::clicked, this, [this, i] { stepStop(i == 0 ? Step::Back : Step::Forward); });
        m_stepButtons[static_cast<size_t>(i)] = step;
    }
    m_blankingButton = placed(button(QStringLiteral("表示消去"), this), QStringLiteral("Check1"),
                     QRect(278, 3, 73, 26));
    m_blankingButton->setCheckable(true);
    m_blankingButton->setEnabled(false);
    // toggled, unlike clicked, also fires when code changes the checked state, so the handler
    // follows both.
    connect(m_blankingButton, &QPushButton::toggled, this, &OperationPanel::onBlankingToggled);

    m_announcementGroup = placed(new AnnouncementGroup(this), QStringLiteral("grpM_Tape"), QRect(130, 31, 221, 42));
    connect(m_announcementGroup, &AnnouncementGroup::previousClicked, this, &OperationPanel::onAnnouncePrevious);
    connect(m_announcementGroup, &AnnouncementGroup::nextClicked, this, &OperationPanel::onAnnounceNext);
    connect(m_announcementGroup, &AnnouncementGroup::stopClicked, this, [this] { m_announcer.stopSpeech(); });
    connect(m_announcementGroup, &AnnouncementGroup::settingsClicked, this, &OperationPanel::showSpeechSettings);
    m_backlightFrame = placed(new BacklightFrame(this), QStringLiteral("Frame2"), QRect(130, 74, 104, 41));
    connect(m_backlightFrame, &BacklightFrame::stateChosen, this, &OperationPanel::applyBacklight);

    m_optionsButton = placed(button(QStringLiteral("設定..."), this), QStringLiteral("Command4"),
                       QRect(238, 83, 45, 26));
    connect(m_optionsButton, &QPushButton::clicked, this, &OperationPanel::openOptions);
    m_versionButton = placed(button(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), this), QStringLiteral("Command8"),
                       QRect(284, 83, 45, 26));
    connect(m_versionButton, &QPushButton::clicked, this, &OperationPanel::showVersion);
    m_previewButton = placed(button(QStringLiteral(">>"), this), QStringLiteral("Check4"),
                     QRect(330, 83, 21, 26));
    m_previewButton->setCheckable(true);
    m_previewButton->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    connect(m_previewButton, &QPushButton::toggled, this, &OperationPanel::onPreviewToggled);

    m_scrollFrame = placed(new ScrollFrame(this), QStringLiteral("Frame6"), QRect(130, 117, 221, 54));
    connect(m_scrollFrame, &ScrollFrame::scrollChanged, this, &OperationPanel::onScrollChanged);
    connect(m_scrollFrame, &ScrollFrame::lateNightToggled, this, &OperationPanel::onLateNightToggled);
}

void OperationPanel::buildPreviewArea()
{
    // From the preview's left edge to the widened window's corner, so a larger ticket is cut
    // only by the window.
    const int left = 357;
    // The area starts at x 357, beyond the console's normal width of 353, so it stays out of sight
    // without being hidden until the window is widened. Its width is 594 - 357 = 237.
    m_previewArea = new PreviewArea(this);
    m_previewArea->setGeometry(left, 0, PreviewClientWidth - left, ClientSize.height());
    connect(m_previewArea, &PreviewArea::companyChanged, this, &OperationPanel::drawTicketPreview);
    connect(m_previewArea, &PreviewArea::copyRequested, this, &OperationPanel::copyPreview);
}
