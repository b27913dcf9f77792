#include "resource_library/ticket_painting.h"
#include "resource_library/ticket_plugin.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

// A plug-in that parses is drawn too, with fields at the ends of their ranges, onto a picture
// smaller than most tickets so that drawing past its edge is tried as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<TicketPlugin> plugin = TicketPlugin::parse(json, &error);
    if (plugin.has_value() == !error.isEmpty())
        std::abort();
    if (!plugin)
        return 0;
    if (plugin->size.width() > TicketPlugin::MaxSide || plugin->size.height() > TicketPlugin::MaxSide
        || plugin->items.size() > size_t{TicketPlugin::MaxItems}
        || plugin->companies.size() > TicketPlugin::MaxCompanies)
        std::abort();

    TicketFields fields;
    fields.stopName = QStringLiteral("東森駅前");
    fields.date = QStringLiteral("2024/01/31");
    fields.time = QStringLiteral("23:59");
    fields.route = std::numeric_limits<qint32>::min();
    fields.ticket = std::numeric_limits<qint16>::min();
    fields.stop = std::numeric_limits<qint16>::max();
    fields.company = plugin->companies.value(0);
    QImage picture(96, 64, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintTicket(painter, *plugin, fields);
    return 0;
}
