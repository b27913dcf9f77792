#pragma once

#include <QImage>
#include <QString>

struct PanelPictureLoad
{
    QImage picture;
    // 0 when read; else the backlight's error code: 53 the file is gone, 75 it cannot be
    // opened, 57 reading it failed, 481 it holds no picture we can read.
    int errorCode = 0;
};

// Reads a user's panel picture (BMP, GIF, JPEG, or anything else Qt reads).
PanelPictureLoad loadPanelPictureFile(const QString &path);
