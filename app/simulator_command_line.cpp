/*
 * Sorts the program's arguments into one of three outcomes: run with an optional feed, print a
 * text, or report a misuse. The constructor does all the work and leaves the result in m_action,
 * m_text and m_feed for the caller to read; it prints nothing and does not exit. Qt's options are
 * declared to the parser only so that they and their values are not mistaken for unknown options
 * or feeds.
 */
#include "app/simulator_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString Usage = u"unario [Qt options] [FEED]"_s;

// What QGuiApplication and QApplication take for themselves, and the X11 forms of the xcb
// platform.
const QStringList QtOptionsWithValue{u"platform"_s,        u"platformpluginpath"_s, u"platformtheme"_s,
                                     u"plugin"_s,          u"qmljsdebugger"_s,      u"qwindowgeometry"_s,
                                     u"qwindowicon"_s,     u"qwindowtitle"_s,       u"session"_s,
                                     u"style"_s,           u"stylesheet"_s,         u"display"_s,
                                     u"geometry"_s,        u"title"_s,              u"icon"_s};
// An option must stand in the right list: were "reverse" listed with a value, "-reverse feed.zip"
// would swallow the feed.
const QStringList QtFlags{u"reverse"_s, u"widgetcount"_s};

} // namespace

SimulatorCommandLine::SimulatorCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" as Qt reads it, never as "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because help() brings its own text.
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption version(u"version"_s, {});
    parser.addOption(help);
    parser.addOption(version);
    for (const QString &name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, {}, u"VALUE"_s));
    for (const QString &name : QtFlags)
        parser.addOption(QCommandLineOption(name, {}));
    // parse() only reports, while process() would print and end the program itself. The checks
    // from here on run in order and the first that applies wins, so "--help a b" prints the help
    // and does not complain of two feeds.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString &name = unknown.front();
            // The dashes follow from the length of the name, not from what was typed: "x" is shown
            // as "-x", "colour" as "--colour".
            misuse(QCoreApplication::translate("SimulatorCommandLine", "unknown option \"%1\"").arg((name.size() == 1 ? u"-"_s : u"--"_s) + name));
        } else {
            // Other errors, such as a missing value, come as a Qt sentence; it loses its full stop
            // and its capital to fit behind "error: ".
            QString problem = parser.errorText();
            problem.chop(problem.endsWith(u'.') ? 1 : 0);
            misuse(problem.left(1).toLower() + problem.sliced(1));
        }
        return;
    }
    if (parser.isSet(help)) {
        m_action = Action::Print;
        // The class name is needed because the local option called help hides the function.
        m_text = SimulatorCommandLine::help();
        return;
    }
    if (parser.isSet(version)) {
        m_action = Action::Print;
        m_text = u"unario " UNARIO_VERSION "\n"_s;
        return;
    }
    const QStringList feeds = parser.positionalArguments();
    if (feeds.size() > 1) {
        misuse(QCoreApplication::translate("SimulatorCommandLine", "unario takes one FEED"));
        return;
    }
    // value(0) gives an empty string when there is no feed.
    m_feed = feeds.value(0);
}

void SimulatorCommandLine::misuse(const QString &problem)
{
    m_action = Action::Misuse;
    // Both texts go into one arg() call, which fills them in a single pass, so a "%2" typed by the
    // user inside problem is not replaced by the usage.
    m_text = u"error: " + QCoreApplication::translate("SimulatorCommandLine", "%1; usage: %2 (unario --help describes them)").arg(problem, Usage) + u'\n';
}

QString SimulatorCommandLine::help()
{
    return QCoreApplication::translate("SimulatorCommandLine", "usage: %1\n"
              "       unario --version\n"
              "\n"
              "Simulates the fare display of a Japanese route bus and its driver's console.\n"
              "\n"
              "arguments:\n"
              "  FEED          a GTFS-JP feed (.zip or folder) to import at the start\n"
              "\n"
              "options:\n"
              "  -h, --help    print this help\n"
              "  --version     print the version\n"
              "\n"
              "Qt's options, such as -platform NAME and -style NAME, are taken as every Qt program\n"
              "takes them; QT_SCALE_FACTOR=2 shows every window at twice its size. The manual page\n"
              "is unario(1).\n")
        .arg(Usage);
}
