#include "resource_library/ticket_plugin.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<TicketPlugin> plugin = TicketPlugin::parse(json, &error);
    if (plugin.has_value() == !error.isEmpty())
        std::abort();
    if (plugin
        && (plugin->size.width() > TicketPlugin::MaxSide
            || plugin->size.height() > TicketPlugin::MaxSide
            || plugin->items.size() > size_t{TicketPlugin::MaxItems}
            || plugin->companies.size() > TicketPlugin::MaxCompanies))
        std::abort();
    return 0;
}
