/*
 * Turns command-line options into one saved picture of a window or of the LCD's screens. The run
 * checks the options first, so a misuse ends it before any PanelRun is set up. After that the
 * set-up PanelRun supplies either the window to grab or the display state the LCD is drawn from,
 * and the picture goes to the output path. Wrong options come back as misuse, while trouble in
 * drawing or writing comes back as a failure.
 */
#include "tools/render_command.h"

#include "settings/options_dialog.h"
#include "tools/command_line.h"
#include "tools/console_picture.h"
#include "tools/lcd_render.h"
#include "tools/panel_run.h"
#include "tools/picture_file.h"

#include <QPixmap>

#include <optional>

using namespace Qt::StringLiterals;

namespace RenderCommand {

namespace {

enum class Window { Panel, Console, Options };

struct Subject
{
    Window window = Window::Panel;
    // Read by grab just when window is Options; readSubject has checked its range by then.
    int optionsPage = 0;
};

// Empty when the window asked for is fine, else what is wrong.
QString readSubject(const CommandLine &line, Subject &subject)
{
    const std::optional<QString> window = line.value(u"window"_s);
    const std::optional<QString> page = line.value(u"options-page"_s);
    // Refused even for "--window panel", since the test is on both options being given and not on
    // their values.
    if (window && page)
        return QCoreApplication::translate("RenderCommand", "--window and --options-page cannot be given together");
    if (window) {
        if (*window == u"panel")
            subject.window = Window::Panel;
        else if (*window == u"console")
            subject.window = Window::Console;
        else
            return QCoreApplication::translate("RenderCommand", "--window needs panel or console, not \"%1\"").arg(*window);
    }
    if (page) {
        bool ok = false;
        subject.optionsPage = page->toInt(&ok);
        // Pages count from 0, so with a PageCount of 4 the pages 0 to 3 pass and 4 is refused.
        // Text that is no number fails by ok, as toInt then gives 0, which would pass as a page.
        if (!ok || subject.optionsPage < 0 || subject.optionsPage >= OptionsDialog::PageCount)
            return QCoreApplication::translate("RenderCommand", "--options-page needs a page from 0 to %1, not \"%2\"")
                .arg(OptionsDialog::PageCount - 1)
                .arg(*page);
        subject.window = Window::Options;
    }
    return {};
}

QPixmap grab(PanelRun &run, const Subject &subject)
{
    // Relies on the set-up having been given a console maker, which run does for this same
    // subject.
    if (subject.window == Window::Console)
        return run.console()->window().grab();
    if (subject.window == Window::Options) {
        OptionsDialog &options = run.optionsDialog();
        options.showPage(subject.optionsPage);
        return options.grab();
    }
    return run.panel().grab();
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Command);
    PanelRun::addOptions(line, true);
    line.addOption({{u"window"_s}, u"panel|console"_s, QCoreApplication::translate("CommandLine", "the window to save (panel unless given)")});
    line.addOption({{u"options-page"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "save the options at this page instead")});
    LcdRender::addOptions(line);
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    Subject subject;
    LcdRender::Request lcd;
    QString problem = readSubject(line, subject);
    if (problem.isEmpty())
        problem = LcdRender::read(line, lcd);
    // An explicit "--window panel" passes here with the LCD, because it leaves the subject at its
    // default.
    if (problem.isEmpty() && lcd.lcd && subject.window != Window::Panel)
        problem = QCoreApplication::translate("RenderCommand", "--display lcd cannot be given with --window or --options-page");
    if (!problem.isEmpty())
        return line.misuse(problem);
    PanelRun run;
    // The console maker is handed over just for a console picture; the other subjects pass an
    // empty one.
    ToolResult result = run.setUp(line, true,
                                  subject.window == Window::Console ? &ConsolePicture::makeConsole
                                                                    : PanelRun::ConsoleMaker());
    if (!result.ok())
        return result;
    const PanelRun::Options &options = run.options();

    QImage picture;
    if (lcd.lcd) {
        QString failure;
        const std::optional<QImage> screens = LcdRender::draw(run.displayState(), run.settings(), lcd, options.scale, &failure);
        if (!screens)
            return ToolResult::failure(failure);
        picture = *screens;
    } else {
        picture = grab(run, subject).toImage();
    }
    if (const QString failure = writePicture(options.output, picture); !failure.isEmpty())
        return ToolResult::failure(failure);
    return result;
}

} // namespace RenderCommand
