/*
 * Answers requests for a folder, file, colour or date from values a test has set, without asking a
 * user. Each call first notes its arguments in a list and then gives the answer. Answers stay in
 * place until the test changes them, and the lists grow in the order of the calls.
 */
#pragma once

#include "resource_library/pickers.h"

#include <QList>

#include <functional>

// Answers the pickers as a test tells it and remembers how it was asked.
class FakePickers final : public Pickers
{
public:
    struct FileCall
    {
        QWidget *owner;
        int flags;
        QString filter;
        QString initialName;
        QString title;
    };

    QString pickFolder(QWidget *owner, const QString &title) override
    {
        folderTitles << title;
        folderOwners << owner;
        return folderAnswer;
    }

    QString pickFile(QWidget *owner, int flags, const QString &filter,
                       const QString &initialName, const QString &title) override
    {
        fileCalls << FileCall{owner, flags, filter, initialName, title};
        return fileAnswer;
    }

    QString pickNewFile(QWidget *owner, const QString &filter, const QString &initialName,
                        const QString &title) override
    {
        // This request has no flags, so 0 is noted in their place.
        newFileCalls << FileCall{owner, 0, filter, initialName, title};
        return newFileAnswer;
    }

    qint32 pickColor(QWidget *owner, quint32 &colour, CustomColors &block) override
    {
        colorOwners << owner;
        // Must come before the next line, which overwrites the colour that was passed in.
        colorsAsked << colour;
        // Set even when the result is 0, unlike the date below, so a caller has to look at the
        // result before it uses the colour.
        colour = colorAnswer;
        // Lets a test change the custom colours as a user might; calling an empty std::function
        // would throw.
        if (onChooseColor)
            onChooseColor(block);
        return colorResult;
    }

    qint32 pickDate(QWidget *owner, SystemTime &date) override
    {
        dateOwners << owner;
        datesAsked << date;
        // With a result of 0 the caller's date stays untouched.
        if (dateResult != 0)
            date = dateAnswer;
        return dateResult;
    }

    QString folderAnswer;
    QStringList folderTitles;
    QList<QWidget *> folderOwners;

    QString fileAnswer;
    QList<FileCall> fileCalls;

    QString newFileAnswer;
    QList<FileCall> newFileCalls;

    quint32 colorAnswer = 0;
    qint32 colorResult = 0;
    std::function<void(CustomColors &)> onChooseColor;
    QList<QWidget *> colorOwners;
    QList<quint32> colorsAsked;

    SystemTime dateAnswer;
    qint32 dateResult = 0;
    QList<QWidget *> dateOwners;
    QList<SystemTime> datesAsked;
};
