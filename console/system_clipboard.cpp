#include "console/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void SystemClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::SetData(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
