/*
 * Opens and decodes in one call; whether the file exists is asked only after opening fails, to
 * choose between 53 and 75.
 */
#include "main_window/panel_picture_file.h"

#include <QFile>
#include <QImageReader>

PanelPictureLoad loadPanelPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.exists() ? 75 : 53};
    QImageReader reader(&file);
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, reader.error() == QImageReader::DeviceError ? 57 : 481};
    return {std::move(picture), 0};
}
