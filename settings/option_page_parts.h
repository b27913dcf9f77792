#pragma once

#include "platform/object_names.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QString>
#include <QStringView>

#include <initializer_list>

// Small builders that the options dialog's pages share.
namespace OptionPageParts {

// The "..." button beside a text box that opens a picker for it.
inline QPushButton *browseButton(const QString &name, QWidget *parent)
{
    auto *button = named(new QPushButton(QStringLiteral("..."), parent), name);
    button->setAutoDefault(false);
    button->setFixedWidth(26);
    return button;
}

inline QLabel *label(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *caption = new QLabel(text, parent);
    if (!name.isEmpty())
        caption->setObjectName(name);
    return caption;
}

// A note of several lines.
inline QLabel *note(const QString &text, QWidget *parent, const QString &name = {})
{
    QLabel *caption = label(text, parent, name);
    caption->setWordWrap(true);
    return caption;
}

// The layout of a page's frame: every page keeps the same margins.
inline QVBoxLayout *pageLayout(QWidget *page, int spacing)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(spacing);
    return layout;
}

inline QHBoxLayout *row(int spacing = 4)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A colour button's caption and first-run colour (0x00BBGGRR).
struct CaptionedColor
{
    const char16_t *caption;
    quint32 initial;
};

// A caption right-aligned before its field on a row of a grid; its shortcut leads to the field.
inline void addCaptionedRow(QGridLayout *grid, int row, QLabel *caption, QWidget *field)
{
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0, Qt::AlignRight);
    grid->addWidget(field, row, 1);
}

// A control that keeps its place in the layout while hidden, so the page does not jump when it
// comes back.
inline void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// A path box filling its row, with the buttons that fill it or clear it after it.
inline QHBoxLayout *pathRow(QLineEdit *path, std::initializer_list<QPushButton *> buttons,
                            int spacing = 2)
{
    QHBoxLayout *line = row(spacing);
    line->addWidget(path, 1);
    for (QPushButton *button : buttons)
        line->addWidget(button);
    return line;
}

// One group of option buttons. Qt's automatic exclusivity would reach into the frames nested
// inside the buttons' frame, so every group is named.
inline QButtonGroup *optionGroup(QObject *owner, std::initializer_list<QAbstractButton *> buttons)
{
    auto *group = new QButtonGroup(owner);
    for (QAbstractButton *button : buttons)
        group->addButton(button);
    return group;
}

// A file picker's filter: each description and pattern ended by a NUL, the list by one more.
inline QString pickerFilter(std::initializer_list<QStringView> texts)
{
    QString filter;
    for (const QStringView text : texts)
        filter += text + QChar(u'\0');
    return filter + QChar(u'\0');
}

} // namespace OptionPageParts
