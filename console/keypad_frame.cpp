/*
 * Draws the keypad with its route and section displays and turns clicks into key numbers. Nothing
 * is entered here: keyClicked goes out, and the owner writes the resulting texts back with
 * showEntry. The displays are also the source for routeText and sectionText, so whatever was shown
 * last is what a reader gets.
 */
#include "console/keypad_frame.h"

#include "console/console_look.h"
#include "platform/windows_color.h"

#include <QLabel>
#include <QPushButton>

using namespace ConsoleLook;

namespace {

constexpr quint32 DigitKeyColour = 0x00E0E0E0;
constexpr quint32 DisplayColour = 0x000080FF;
constexpr QSize KeySize{30, 26};

} // namespace

KeypadFrame::KeypadFrame(QWidget *parent)
    : EntryFrame(QString(), parent)
{
    blackFrame(this);
    // Route, dash and section from left to right. The dash in the middle is never rewritten, so
    // the texts use the indexes 0 and 2.
    const std::array<QRect, 3> displays{QRect(14, 10, 50, 20), QRect(64, 10, 12, 20),
                                        QRect(76, 10, 34, 20)};
    for (int i = 0; i < 3; ++i) {
        auto *label = placed(new QLabel(i == 1 ? QStringLiteral("-") : QString(), this),
                            indexedName(u"Label2", i), displays.at(static_cast<size_t>(i)));
        label->setFont(face(u"ＭＳ ゴシック", 14.25));
        label->setAlignment((i == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        // Needed for the black Window colour below to be painted behind the digits.
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, fromWindowsColor(DisplayColour));
        label->setPalette(colours);
        m_displays[static_cast<size_t>(i)] = label;
    }

    // Rows "7 8 9", "4 5 6", "1 2 3", "0 系統 区間".
    constexpr std::array<int, 12> KeyAtPlace{7, 8, 9, 4, 5, 6, 1, 2, 3, 0, 10, 11};
    for (int place = 0; place < 12; ++place) {
        const int k = KeyAtPlace.at(static_cast<size_t>(place));
        const bool digit = k <= 9;
        const QString caption = digit ? QString::number(k)
                                      : (k == 10 ? QStringLiteral("系統") : QStringLiteral("区間"));
        // Three keys to a row: place 10 holds key 10, "系統", in column 1 of row 3, at x = 17 + 30 =
        // 47 and y = 32 + 78 = 110.
        const QPoint at(17 + KeySize.width() * (place % 3), 32 + KeySize.height() * (place / 3));
        auto *made = placed(button(caption, this), indexedName(u"CommandButton1", k), QRect(at, KeySize));
        made->setFont(digit ? face(u"ＭＳ Ｐゴシック", 15.75, true) : face(u"ＭＳ Ｐゴシック", 8.25));
        colourButton(made, digit ? DigitKeyColour : Yellow);
        connect(made, &QPushButton::clicked, this, [this, k] { Q_EMIT keyClicked(k); });
        // Stored under the key's number, not its place, so key(7) finds the "7" although it sits
        // at place 0.
        m_keys[static_cast<size_t>(k)] = made;
    }

    m_resetButton = placed(button(QStringLiteral("リセット"), this), QStringLiteral("Command1(1)"),
                           QRect(17, 140, 90, 24));
    connect(m_resetButton, &QPushButton::clicked, this, &KeypadFrame::resetClicked);
}

QString KeypadFrame::routeText() const
{
    return m_displays[0]->text();
}

QString KeypadFrame::sectionText() const
{
    return m_displays[2]->text();
}

void KeypadFrame::showEntry(const QString &route, const QString &section)
{
    m_displays[0]->setText(route);
    m_displays[2]->setText(section);
}
