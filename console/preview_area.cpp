/*
 * Lays out the ticket's picture and the company list at fixed places and passes their events on as
 * signals. A press on the picture arrives at onTicketPressed, which opens the menu, and the menu's
 * action becomes copyRequested. To redraw, take the image from clearedTicket, draw into it, then
 * call showTicket.
 */
#include "console/preview_area.h"

#include "console/console_look.h"
#include "console/picture_box.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

using namespace ConsoleLook;

PreviewArea::PreviewArea(QWidget *parent)
    : QWidget(parent)
{
    placed(new QLabel(QStringLiteral("整理券プレビュー"), this), QStringLiteral("Label4"), QRect(0, 4, 233, 14));
    m_ticket = placed(new PictureBox(this), QStringLiteral("picSeirikenPrev"), QRect(0, 20, 233, 122));
    connect(m_ticket, &PictureBox::pressed, this, &PreviewArea::onTicketPressed);
    m_companyList = placed(new QComboBox(this), QStringLiteral("Combo1"), QRect(0, 147, 233, 22));
    connect(m_companyList, &QComboBox::currentIndexChanged, this, &PreviewArea::companyChanged);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuHide"));
    QAction *copy = m_menu->addAction(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(copy, &QAction::triggered, this, &PreviewArea::copyRequested);
    // The picture's right button opens its own menu, never the console's too.
    m_ticket->setContextMenuPolicy(Qt::PreventContextMenu);
}

void PreviewArea::showCompanies(const QStringList &companies)
{
    // Refilling moves the current index, which would emit companyChanged midway. The blocker holds
    // that back until the method returns, so a caller that wants a redraw must start it.
    const QSignalBlocker quiet(m_companyList);
    m_companyList->clear();
    m_companyList->addItems(companies);
}

int PreviewArea::companyIndex() const
{
    // This is -1 while the list is empty.
    return m_companyList->currentIndex();
}

void PreviewArea::resizeTicket(const QSize &size)
{
    m_ticket->resize(size);
}

const QImage &PreviewArea::ticket() const
{
    return m_ticket->image();
}

QImage &PreviewArea::clearedTicket()
{
    m_ticket->clear();
    return m_ticket->image();
}

void PreviewArea::showTicket()
{
    // update() only queues a repaint, so the drawing appears once events run.
    m_ticket->update();
}

void PreviewArea::onTicketPressed(Qt::MouseButton button, const QPoint &globalPosition)
{
    if (button == Qt::RightButton)
        m_menu->popup(globalPosition);
}
