#include "tools/render_command.h"

#include "app/simulator.h"
#include "console/operation_panel.h"
#include "settings/options_dialog.h"
#include "tools/lcd_render.h"
#include "tools/panel_run.h"
#include "tools/picture_file.h"

#include <QPixmap>

#include <optional>

namespace RenderCommand {

namespace {

enum class Window { Panel, Console, Options };

struct Subject
{
    Window window = Window::Panel;
    int optionsPage = 0;
};

// Takes "--window" and "--options-page" with their values out of the arguments, leaving the
// route's. Empty when they are fine, else what is wrong.
QString takeSubject(QStringList &arguments, Subject &subject)
{
    std::optional<QString> window;
    std::optional<QString> page;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool ours = argument == u"--window" || argument == u"--options-page";
        if (!ours) {
            rest << argument;
            // A value is the option's, whatever it looks like.
            if (PanelRun::takesValue(argument, true) && i + 1 < arguments.size())
                rest << arguments.at(++i);
            continue;
        }
        if (i + 1 == arguments.size())
            return argument + u" needs a value";
        (argument == u"--window" ? window : page) = arguments.at(++i);
    }
    if (window && page)
        return QStringLiteral("--window and --options-page cannot be given together");
    if (window) {
        if (*window == u"panel")
            subject.window = Window::Panel;
        else if (*window == u"console")
            subject.window = Window::Console;
        else
            return u"--window needs panel or console, not \"" + *window + u'"';
    }
    if (page) {
        bool ok = false;
        subject.optionsPage = page->toInt(&ok);
        if (!ok || subject.optionsPage < 0 || subject.optionsPage >= OptionsDialog::PageCount)
            return QStringLiteral("--options-page needs a page from 0 to %1, not \"%2\"")
                .arg(OptionsDialog::PageCount - 1)
                .arg(*page);
        subject.window = Window::Options;
    }
    arguments = rest;
    return {};
}

QPixmap grab(Simulator &simulator, const Subject &subject)
{
    if (subject.window == Window::Console)
        return simulator.operationPanel().grab();
    if (subject.window == Window::Options) {
        OptionsDialog &options = simulator.options();
        options.showPage(subject.optionsPage);
        return options.grab();
    }
    return simulator.mainWindow().grab();
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    QStringList routeArguments = arguments;
    Subject subject;
    LcdRender::Request lcd;
    QString problem = LcdRender::take(routeArguments, lcd, [](QStringView argument) {
        return PanelRun::takesValue(argument, true) || argument == u"--window" || argument == u"--options-page";
    });
    if (problem.isEmpty())
        problem = takeSubject(routeArguments, subject);
    if (problem.isEmpty() && lcd.lcd && subject.window != Window::Panel)
        problem = QStringLiteral("--display lcd cannot be given with --window or --options-page");
    if (!problem.isEmpty())
        return ToolResult::failure(problem + u"; usage: " + Usage);
    PanelRun run;
    // The LCD shows what the console's session shows, as the window follows it.
    const PanelRun::RouteEntry entry = subject.window == Window::Console || lcd.lcd ? PanelRun::RouteEntry::Console
                                                                                    : PanelRun::RouteEntry::Panel;
    ToolResult result = run.setUp(routeArguments, true, Usage, entry);
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    QImage picture;
    if (lcd.lcd) {
        QString failure;
        const std::optional<QImage> screens = LcdRender::draw(run.simulator(), lcd, options.scale, &failure);
        if (!screens)
            return ToolResult::failure(failure);
        picture = *screens;
    } else {
        picture = grab(run.simulator(), subject).toImage();
    }
    if (const QString failure = writePicture(options.output, picture); !failure.isEmpty())
        return ToolResult::failure(failure);
    return result;
}

} // namespace RenderCommand
