/*
 * Asks the plug-in host for a plug-in's properties, remarks, preview size and companies, and
 * gathers the answers into one description.
 */
#include "settings/ticket_plugin_description.h"

#include "resource_library/ticket_plugin_host.h"
#include "settings/plugin_property_lines.h"
#include "text/cp932_codec.h"

std::optional<TicketPluginDescription> describeTicketPlugin(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const Cp932Codec::Encoded encoded = Cp932Codec().encode(path);
    const TicketPluginHost host;
    PlgInfo info;
    // The encoding is tested first, so the host is never called with the bytes of a failed one. A
    // result of 0 means info holds nothing to use.
    if (!encoded.ok() || host.pluginInfo(encoded.bytes, info) == 0)
        return std::nullopt;
    TicketPluginDescription description;
    description.propertyLines = pluginPropertyLines(info);
    description.remarks = host.remarks(encoded.bytes);
    description.previewSize = QSize(info.PreviewWidth, info.PreviewHeight);
    if (info.CorpCount > 0)
        description.companies = host.companies(encoded.bytes);
    return description;
}
