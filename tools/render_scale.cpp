/*
 * Copies a valid --scale of the render subcommand into QT_SCALE_FACTOR, which Qt reads at
 * application start.
 */
#include "tools/render_scale.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

void applyRenderScale(int argc, char *argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "render") != 0)
        return;
    // Stopping one short keeps argv[i + 1] a real argument.
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") != 0)
            continue;
        bool ok = false;
        const double scale = QByteArray(argv[i + 1]).toDouble(&ok);
        // A wrong value is left for the command to refuse.
        if (ok && scale >= 1 && scale <= 4)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        return;
    }
}
