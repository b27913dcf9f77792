/*
 * Answers each question about a ticket plug-in by going through load, which decodes the path and
 * has TicketPlugin read and check the file. Nothing is kept between calls, so asking for info,
 * remarks and companies reads the file three times. Only drawTicket passes the error text on; the
 * other queries turn a failure into 0 or an empty result.
 */
#include "resource_library/ticket_plugin_host.h"

#include "resource_library/ticket_painting.h"
#include "resource_library/ticket_plugin.h"
#include "text/cp932_codec.h"

#include <QPainter>
#include <QTextOption>

namespace {

// The preview is the only place a refused ticket can show why: small black text on white.
void paintRefusal(QPainter &painter, const QRect &area, const QString &error)
{
    painter.fillRect(area, Qt::white);
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QTextOption lines(Qt::AlignLeft | Qt::AlignTop);
    lines.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(area.adjusted(2, 2, -2, -2)), error, lines);
}

} // namespace

std::optional<TicketPlugin> TicketPluginHost::load(const QByteArray &path, QString *error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no file given");
        return std::nullopt;
    }
    // Strict decoding refuses a path whose bytes do not fit the code page, rather than looking for
    // whatever file a patched-up name would give.
    const std::optional<QString> decoded = Cp932Codec().decodeStrict(path);
    if (!decoded) {
        *error = QStringLiteral("the path is not code page 932");
        return std::nullopt;
    }
    return TicketPlugin::readFile(*decoded, error);
}

qint32 TicketPluginHost::pluginInfo(const QByteArray &path, PlgInfo &info) const
{
    QString error;
    const std::optional<TicketPlugin> plugin = load(path, &error);
    if (!plugin)
        return 0;
    info = plugin->info;
    return 1;
}

QString TicketPluginHost::remarks(const QByteArray &path) const
{
    QString error;
    const std::optional<TicketPlugin> plugin = load(path, &error);
    return plugin ? plugin->remarks : QString();
}

QStringList TicketPluginHost::companies(const QByteArray &path) const
{
    QString error;
    const std::optional<TicketPlugin> plugin = load(path, &error);
    return plugin ? plugin->companies : QStringList();
}

QString TicketPluginHost::drawTicket(const QByteArray &path, QImage &picture, const QByteArray &stopName,
                                     const QByteArray &dateText, const QByteArray &timeText, qint32 route,
                                     qint16 ticket, qint16 stop, qint16 company) const
{
    QString error;
    const std::optional<TicketPlugin> plugin = load(path, &error);
    if (!plugin)
        return error;
    // QPainter cannot draw on a null image.
    if (picture.isNull())
        return QStringLiteral("no picture to draw into");
    const Cp932Codec codec;
    TicketFields fields;
    fields.stopName = codec.decode(stopName);
    fields.date = codec.decode(dateText);
    fields.time = codec.decode(timeText);
    fields.route = route;
    fields.ticket = ticket;
    fields.stop = stop;
    // front() needs a non-empty list, as it is evaluated even when company is a valid index. With
    // two companies, 1 picks the second, while -1 or 2 falls back to the first.
    if (!plugin->companies.isEmpty())
        fields.company = plugin->companies.value(company, plugin->companies.front());
    QPainter painter(&picture);
    error = paintTicket(painter, *plugin, fields);
    // Fills the whole picture, so nothing paintTicket may have drawn before giving up shows
    // through.
    if (!error.isEmpty())
        paintRefusal(painter, picture.rect(), error);
    return error;
}
