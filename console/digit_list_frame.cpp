/*
 * Lets the user pick a route and a section digit by digit from two rows of lists. The frame keeps
 * no text of its own: routeText and sectionText read the lists afresh at each call, and showRoute
 * sets them from a text. Choices and the reset button are passed on as signals, for the owner to
 * act on.
 */
#include "console/digit_list_frame.h"

#include "console/console_look.h"
#include "console/digit_list_box.h"
#include "console/digit_lists.h"
#include "console/keypad_entry.h"

#include <QPushButton>

using namespace ConsoleLook;

namespace {

template <size_t Count>
QString chosenText(const std::array<DigitListBox *, Count> &lists)
{
    // Left to right, a list without a choice giving -1, which joinedDigitListText skips: 1, -1, 3
    // gives "13".
    QList<int> chosen;
    for (const DigitListBox *list : lists)
        chosen << list->chosenDigit();
    return joinedDigitListText(chosen);
}

} // namespace

DigitListFrame::DigitListFrame(QWidget *parent)
    : EntryFrame(QStringLiteral("系統設定"), parent)
{
    blackFrame(this);
    whiteLabel(QStringLiteral("系　統"), this, QRect(7, 24, 80, 16));
    whiteLabel(QStringLiteral("区間"), this, QRect(7, 76, 80, 16));
    // Places list i of a row directly beside the one before it: with a width of 23, list 2 starts
    // at x = 4 + 46 = 50.
    auto place = [this](const QString &name, int i, int top, void (DigitListFrame::*chosen)()) {
        auto *list = new DigitListBox(this);
        list->setObjectName(indexedName(name, i));
        list->move(4 + DigitListBox::ListWidth * i, top);
        connect(list, &DigitListBox::chosen, this, chosen);
        return list;
    };
    for (int i = 0; i < 5; ++i)
        m_routeLists[static_cast<size_t>(i)] = place(QStringLiteral("List2"), i, 41, &DigitListFrame::routeDigitChosen);
    for (int i = 0; i < 3; ++i)
        m_sectionLists[static_cast<size_t>(i)] =
            place(QStringLiteral("List3"), i, 93, &DigitListFrame::sectionDigitChosen);

    m_resetButton = placed(button(QStringLiteral("リセット"), this), QStringLiteral("Command1(0)"),
                           QRect(17, 140, 90, 24));
    connect(m_resetButton, &QPushButton::clicked, this, &DigitListFrame::resetClicked);
}

QString DigitListFrame::routeText() const
{
    return chosenText(m_routeLists);
}

QString DigitListFrame::sectionText() const
{
    return chosenText(m_sectionLists);
}

void DigitListFrame::showRoute(const QString &route)
{
    // Cuts the text to its last RouteLimit characters and fills it with zeros on the left: with a
    // limit of 5, "12" becomes "00012". The limit must not be below the number of route lists, or
    // digits.at would run past the end.
    const QString digits = route.right(KeypadEntry::RouteLimit).rightJustified(KeypadEntry::RouteLimit, u'0');
    for (size_t i = 0; i < m_routeLists.size(); ++i)
        m_routeLists[i]->setCurrentRow(digits.at(static_cast<qsizetype>(i)).digitValue());
}
