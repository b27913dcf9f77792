/*
 * Both calls go straight to Qt's application-wide clipboard, so a QGuiApplication must exist
 * first.
 */
#include "console/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setImage(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
