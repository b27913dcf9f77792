/*
 * Records a simulated ride along a route as a video with sound. run reads the options into a
 * Request, makes the ride and a fare panel at the same stop, and plays the ride through once to
 * collect its events. A second pass goes frame by frame, applies the events that are due and gives
 * the encoder a picture and the sound up to the next frame. Ride times are in milliseconds and
 * video times in microseconds, with the speed between them. The video grows in a temporary file
 * that takes the output's name only when it is finished.
 */
#include "tools/record_command.h"

#include "announce/announcement_entry.h"
#include "announce/romanization.h"
#include "fare/route_number.h"
#include "lcd_display/lcd_settings.h"
#include "platform/termination_signals.h"
#include "recorder/frame_clock.h"
#include "recorder/manual_scroll_clock.h"
#include "recorder/record_layout.h"
#include "recorder/sound_cue_recorder.h"
#include "recorder/sound_mix.h"
#include "recorder/video_encoder.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "ride/ride_route.h"
#include "tools/command_line.h"
#include "tools/panel_run.h"
#include "tools/ride_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace RecordCommand {

namespace {

// Both ends are allowed. VideoEncoder::sizeProblem can still refuse a size between them.
constexpr QSize MinSize{16, 16};
constexpr QSize MaxSize{7680, 4320};
constexpr int MaxFps = 120;
// After the last event, so that what is said there is heard to its end.
constexpr qint64 TailMicroseconds = 3'000'000;

// An option left out keeps the value given here. The help texts in run name some of these
// defaults, so change both together.
struct Request {
    QString fareFolder;
    QString route;
    QString section = u"1"_s;
    std::optional<QString> trip;
    // Ride time for each unit of video time: at 5, ten minutes of the ride take two minutes of
    // video.
    int speed = 1;
    Ride::Passengers passengers;
    std::vector<qint64> stopRequestTimes; // ms of video, in order
    QSize size{1920, 1080};
    int fps = 30;
    RecordLayout::Layout layout = RecordLayout::Layout::Both;
    // Positions count from 1, while the ride's stops count from 0. Without a "to" the recording
    // runs to the end of the ride.
    int from = 1;
    std::optional<int> to;
    QString output;
    VideoEncoder::Format format = VideoEncoder::Format::Mp4;
    QString settingsFile;
    LcdSettings lcd;
};

// Empty for text that is no whole number as well as for a value outside low to high, both ends
// included.
std::optional<int> numberIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

// Empty when the values are fine, else what is wrong.
QString readRequest(const CommandLine &line, Request &request)
{
    request.fareFolder = *line.value(u"fare-folder"_s);
    request.route = *line.value(u"route"_s);
    if (!RouteNumber::isRouteNumber(request.route))
        return QCoreApplication::translate("RecordCommand", "--route \"%1\" is not a route number the console can type").arg(request.route);
    request.section = line.value(u"section"_s).value_or(request.section);
    request.trip = line.value(u"trip"_s);
    if (const std::optional<QString> text = line.value(u"speed"_s)) {
        // The range alone is not enough: 3 lies within it but is not among the clock's speeds.
        const std::optional<int> speed = numberIn(*text, 1, 60);
        if (!speed || std::find(RideClock::Speeds.begin(), RideClock::Speeds.end(), *speed) == RideClock::Speeds.end())
            return QCoreApplication::translate("RecordCommand", "--speed \"%1\" is none of 1, 2, 5, 10, 30, 60").arg(*text);
        request.speed = *speed;
    }
    if (const std::optional<QString> text = line.value(u"stop-requests"_s)) {
        // "0.3,7" is probability 0.3 with seed 7, and "0.3" alone takes seed 1. "0.3," is refused,
        // as its empty seed is no number.
        const QStringList parts = text->split(u',');
        bool ok = parts.size() <= 2;
        const double probability = parts.value(0).toDouble(&ok);
        ok = ok && probability >= 0 && probability <= 1 && parts.size() <= 2;
        bool seedOk = true;
        const uint seed = parts.size() == 2 ? parts[1].toUInt(&seedOk) : 1;
        if (!ok || !seedOk)
            return QCoreApplication::translate("RecordCommand", "--stop-requests needs a probability from 0 to 1 and a seed, not \"%1\"").arg(*text);
        request.passengers = {probability, seed};
    }
    if (const std::optional<QString> text = line.value(u"stop-request-at"_s)) {
        // "1.5,0.25" becomes 1500 and 250 ms. One bad part, even an empty one after a last comma,
        // refuses the whole list.
        for (const QString &part : text->split(u',')) {
            bool ok = false;
            const double seconds = part.toDouble(&ok);
            if (!ok || seconds < 0 || seconds > 86'400)
                return QCoreApplication::translate("RecordCommand", "--stop-request-at needs seconds of the video from 0 to 86400, not \"%1\"").arg(*text);
            request.stopRequestTimes.push_back(qRound64(seconds * 1000));
        }
        // run walks this list with an index that only moves forward, so it has to be in order.
        std::sort(request.stopRequestTimes.begin(), request.stopRequestTimes.end());
    }
    if (const std::optional<QString> text = line.value(u"size"_s)) {
        const QStringList sides = text->split(u'x');
        // value() gives empty text for a side that is not there, which numberIn refuses. The count
        // of sides catches a third one, as in "640x480x2".
        const std::optional<int> width = numberIn(sides.value(0), MinSize.width(), MaxSize.width());
        const std::optional<int> height = numberIn(sides.value(1), MinSize.height(), MaxSize.height());
        if (sides.size() != 2 || !width || !height)
            return QCoreApplication::translate("RecordCommand", "--size needs WIDTHxHEIGHT from %1x%2 to %3x%4, not \"%5\"")
                .arg(MinSize.width())
                .arg(MinSize.height())
                .arg(MaxSize.width())
                .arg(MaxSize.height())
                .arg(*text);
        request.size = QSize(*width, *height);
    }
    if (const QString problem = VideoEncoder::sizeProblem(request.size); !problem.isEmpty())
        return problem;
    if (const std::optional<QString> text = line.value(u"fps"_s)) {
        const std::optional<int> fps = numberIn(*text, 1, MaxFps);
        if (!fps)
            return QCoreApplication::translate("RecordCommand", "--fps needs 1 to %1 frames a second, not \"%2\"").arg(MaxFps).arg(*text);
        request.fps = *fps;
    }
    if (const std::optional<QString> text = line.value(u"layout"_s)) {
        const std::optional<RecordLayout::Layout> layout = RecordLayout::layoutOf(*text);
        if (!layout)
            return QCoreApplication::translate("RecordCommand", "--layout needs panel, lcd or both, not \"%1\"").arg(*text);
        request.layout = *layout;
    }
    // Both options share one check. emplace() makes "to" present first, so that the number can be
    // assigned to either in the same way.
    for (const QString &name : {u"from"_s, u"to"_s}) {
        if (const std::optional<QString> text = line.value(name)) {
            // A first bound only; run compares the position with the ride's real number of stops.
            const std::optional<int> stop = numberIn(*text, 1, 301);
            if (!stop)
                return QCoreApplication::translate("RecordCommand", "--%1 needs a stop position from 1 to 301, not \"%2\"").arg(name, *text);
            (name == u"from" ? request.from : request.to.emplace()) = *stop;
        }
    }
    // Equal positions are refused too: --from 4 needs --to 5 or later.
    if (request.to && *request.to <= request.from)
        return QCoreApplication::translate("RecordCommand", "--to must come after --from");
    request.settingsFile = line.value(u"settings"_s).value_or(QString());
    if (const std::optional<QString> path = line.value(u"lcd-settings"_s)) {
        // load returns settings and no error, so a wrong path has to be caught before it.
        if (!QFileInfo(*path).isFile())
            return QCoreApplication::translate("RecordCommand", "--lcd-settings \"%1\" is not a file").arg(*path);
        request.lcd = LcdSettings::load(*path);
    }
    request.output = *line.value(u"o"_s);
    // The suffix alone chooses the format, which is handed to the encoder separately.
    const std::optional<VideoEncoder::Format> format = VideoEncoder::formatOf(request.output);
    if (!format)
        return QCoreApplication::translate("RecordCommand", "-o \"%1\" needs the suffix .mp4 or .webm").arg(request.output);
    request.format = *format;
    return {};
}

// Whichever step fails leaves its reason in *error. The announcements are copied out because the
// route they come from ends with this function, and the recording needs them later.
std::optional<Ride> makeRide(const Request &request, std::vector<AnnouncementEntry> *announcements, QString *error)
{
    std::optional<RideRoute> route = RideRoute::load(
        request.fareFolder, request.route,
        [](const QString &reading) { return Romanization::stopName(reading, Romanization::LongVowels::Plain); }, error);
    if (!route)
        return std::nullopt;
    Ride::Setup setup;
    if (!route->fillSetup(setup, request.trip, request.route, error))
        return std::nullopt;
    *announcements = route->announcements;
    // Set after fillSetup, so the passengers asked for on the command line are the ones that
    // count.
    setup.passengers = request.passengers;
    return Ride::make(std::move(setup), error);
}

void showProgress(qint64 done, qint64 total, qint64 videoTime, qint64 wallMs)
{
    // Microseconds of video over milliseconds of work: 10,000,000 in 4000 ms gives 2.5. With no
    // time measured yet it shows 0 and does not divide.
    const double speed = wallMs > 0 ? double(videoTime) / 1000 / wallMs : 0;
    const QString line = QCoreApplication::translate("RecordCommand", "record: frame %1 of %2, %3x real time")
                             .arg(done)
                             .arg(total)
                             .arg(speed, 0, 'f', 1);
    // The carriage return writes over the line before, and without a newline the text needs a
    // flush to appear.
    std::fprintf(stderr, "\r%s ", qUtf8Printable(line));
    std::fflush(stderr);
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Command);
    line.addOption({{u"fare-folder"_s}, u"DIR"_s, QCoreApplication::translate("CommandLine", "the folder of the route's files"), true});
    line.addOption({{u"route"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the route's number as the console types it"), true});
    line.addOption({{u"section"_s}, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the section after \"区間\" (1)")});
    line.addOption({{u"trip"_s}, u"ID"_s, QCoreApplication::translate("CommandLine", "the trip of the route's timetable; else its first")});
    line.addOption({{u"speed"_s}, u"X"_s, QCoreApplication::translate("CommandLine", "the ride X times as fast: 1, 2, 5, 10, 30, 60")});
    line.addOption({{u"stop-requests"_s}, u"P[,SEED]"_s, QCoreApplication::translate("CommandLine", "a stop request at each stop with probability P")});
    line.addOption({{u"stop-request-at"_s}, u"S[,S...]"_s, QCoreApplication::translate("CommandLine", "the driver's stop request at these seconds")});
    line.addOption({{u"size"_s}, u"WxH"_s, QCoreApplication::translate("CommandLine", "the frame's size, even numbers (1920x1080)")});
    line.addOption({{u"fps"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "frames a second (30)")});
    line.addOption({{u"layout"_s}, u"panel|lcd|both"_s, QCoreApplication::translate("CommandLine", "the panel, the LCD, or both stacked (both)")});
    line.addOption({{u"from"_s}, u"K"_s, QCoreApplication::translate("CommandLine", "start at the stop at this position, from 1")});
    line.addOption({{u"to"_s}, u"K"_s, QCoreApplication::translate("CommandLine", "end on leaving the stop at this position")});
    line.addOption({{u"settings"_s}, u"FILE.in4"_s, QCoreApplication::translate("CommandLine", "apply a settings file first, as the start-up does")});
    line.addOption({{u"lcd-settings"_s}, u"FILE"_s, QCoreApplication::translate("CommandLine", "the LCD window's look: its lcd_display.ini")});
    line.addOption({{u"o"_s}, u"FILE.mp4|FILE.webm"_s, QCoreApplication::translate("CommandLine", "the video: H.264+AAC or VP9+Opus"), true});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    Request request;
    if (const QString problem = readRequest(line, request); !problem.isEmpty())
        return line.misuse(problem);

    QString error;
    std::vector<AnnouncementEntry> announcements;
    std::optional<Ride> ride = makeRide(request, &announcements, &error);
    if (!ride)
        return ToolResult::failure(error);
    // These limits need the loaded ride, so they are a failure and not a misuse, and are tested
    // before a panel is set up.
    if (request.from > static_cast<int>(ride->stops().size())
        || (request.to && *request.to > static_cast<int>(ride->stops().size())))
        return ToolResult::failure(QCoreApplication::translate("RecordCommand", "the route has %1 stops").arg(ride->stops().size()));

    // The current time of the recording. The cue recorder reads it at each call, so a sound is
    // placed at the time held here at that moment; the recording is given the same variable.
    qint64 now = 0;
    SoundMix mix;
    SoundCueRecorder cues(mix, [&now] { return now; });
    auto stripClock = std::make_unique<ManualScrollClock>();
    // Taken before the clock's ownership moves to the panel run. The recording moves the strip
    // through this reference, which is good as long as run lives.
    ManualScrollClock &strip = *stripClock;
    PanelRun run(&cues, std::move(stripClock));
    PanelRun::Options options;
    options.fareFolder = request.fareFolder;
    options.route = request.route;
    options.section = request.section;
    // The panel steps to the starting stop here, and the ride is taken to the same stop below.
    options.stop = request.from;
    options.settingsFile = request.settingsFile;
    ToolResult result = run.setUp(options);
    if (!result.ok())
        return result;
    // The ride counts stops from 0, so --from 3 is stop 2. For the first stop there is nothing to
    // step over.
    if (request.from > 1)
        ride->stepTo(request.from - 1, ride->startTime());

    // The events to the end, and the end: the departure from --to, else the ride's end.
    const std::vector<qint64> firstArrivals = ride->dueArrivals();
    std::vector<RideVideo::Event> events;
    // Stays at the start if the ride has no events; the video is then only the tail.
    qint64 endTime = ride->startTime();
    // The whole ride is played before the first frame, as the number of frames depends on its end.
    // Stop requests are put in at their own time on the way, before later events are taken.
    for (size_t requested = 0; const std::optional<qint64> next = ride->nextEventTime();) {
        // A request at 2000 ms of video at speed 5 falls 10,000 ms after the ride's start. When
        // none are left, the largest value keeps the comparison below false.
        const qint64 requestTime = requested < request.stopRequestTimes.size()
            ? ride->startTime() + request.stopRequestTimes[requested] * request.speed
            : std::numeric_limits<qint64>::max();
        // A request at the very time of an event waits until that event has been taken.
        if (requestTime < *next) {
            ride->requestStop(requestTime);
            ++requested;
            continue;
        }
        // Several events can come at once. The arrivals are read after all of them, so each event
        // of the batch carries the same ones.
        std::vector<RideEvent> taken = ride->takeEventsUntil(*next);
        const std::vector<qint64> arrivals = ride->dueArrivals();
        bool last = false;
        for (RideEvent &event : taken) {
            endTime = event.time;
            // For --to 5 this is the departure from stop 4, counted from 0. The last event sets
            // the end time but is not added, so the recording does not apply it.
            last = event.kind == RideEvent::Kind::End
                || (request.to && event.kind == RideEvent::Kind::Departure && event.stop == *request.to - 1);
            if (last)
                break;
            events.push_back({std::move(event), arrivals});
        }
        if (last)
            break;
    }
    RideVideo recording({request.fareFolder, request.speed, request.layout, request.size, request.lcd}, *ride, run,
                        strip, mix, cues, now, std::move(announcements));
    // The ride already stands at its end by now, so the arrivals of the start were read before the
    // loop and are passed in.
    recording.begin(firstArrivals);
    if (!recording.voiceWorks())
        result.warnings.append(QCoreApplication::translate("RecordCommand", "no voice: the analyser's dictionary or espeak-ng's Japanese voice is missing"));
    const FrameClock clock(request.fps);
    // 100 s of ride at speed 10 are 10 s of video, or 13 s with the tail.
    const qint64 frames = clock.frameCount(recording.videoTime(endTime) + TailMicroseconds);

    const QFileInfo target(request.output);
    // Made in the output's own folder, because a rename cannot cross file systems. The object
    // removes its file when it goes, so an early return leaves no part of a video behind.
    QTemporaryFile temporary(target.absolutePath() + u"/." + target.fileName() + u".XXXXXX.part");
    if (!temporary.open())
        return ToolResult::failure(
            u"cannot write in " + QDir::toNativeSeparators(target.absolutePath()) + u": " + temporary.errorString());
    // Closed because the encoder opens it by name; the object stays alive to keep the name and the
    // clean-up.
    temporary.close();
    const std::unique_ptr<VideoEncoder> encoder
        = VideoEncoder::open({temporary.fileName(), request.format, request.size, request.fps, SoundMix::Rate}, &error);
    if (!encoder)
        return ToolResult::failure(error);

    bool stopped = false;
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::requested, [&stopped] { stopped = true; });
    QElapsedTimer wall;
    wall.start();
    // Far enough back that the first frame already shows progress: 0 + 1000 is at least 500.
    qint64 shownAt = -1000;
    size_t next = 0;
    for (qint64 frame = 0; frame < frames; ++frame) {
        const qint64 videoTime = clock.frameTime(frame);
        // Events up to this frame's time are applied first, each with the recording moved to the
        // event's own time. At 30 frames a second an event at 20 ms is first seen in the frame at
        // 33 ms, but its sounds are placed at 20 ms.
        for (; next < events.size() && recording.videoTime(events[next].event.time) <= videoTime; ++next) {
            recording.moveTo(recording.videoTime(events[next].event.time));
            recording.apply(events[next]);
        }
        recording.moveTo(videoTime);
        // Video microseconds back to ride milliseconds: 2,000,000 at speed 5 is 10,000 ms after
        // the start.
        const qint64 simulated = ride->startTime() + videoTime * request.speed / 1000;
        const QImage *picture = recording.frame(videoTime, simulated);
        // No picture means that the last one is repeated. The sound is taken up to the start of
        // the next frame, computed from the frame's number and not added up, so rounding does not
        // build up and pull sound and picture apart.
        if (!(picture ? encoder->addFrame(*picture, &error) : encoder->repeatFrame(&error))
            || !encoder->addSound(mix.take(SoundMix::sampleAt(clock.frameTime(frame + 1))), &error)) {
            std::fputc('\n', stderr);
            return ToolResult::failure(QCoreApplication::translate("RecordCommand", "%1: %2; nothing written").arg(request.output, error));
        }
        // The loop does not return to an event loop, so waiting events are handled here. The stop
        // flag is looked at right after, once the current frame is complete.
        QCoreApplication::processEvents();
        if (stopped) {
            std::fputc('\n', stderr);
            return ToolResult::failure(QCoreApplication::translate("RecordCommand", "stopped: %1 not written").arg(request.output));
        }
        // At most about twice a second, and once more on the last frame so that the count ends
        // complete.
        if (wall.elapsed() - shownAt >= 500 || frame + 1 == frames) {
            shownAt = wall.elapsed();
            showProgress(frame + 1, frames, clock.frameTime(frame + 1), shownAt);
        }
    }
    std::fputc('\n', stderr);
    // The encoder has to finish before the rename, so that a failure here leaves an earlier output
    // as it was.
    if (!encoder->finish(&error))
        return ToolResult::failure(QCoreApplication::translate("RecordCommand", "%1: %2; nothing written").arg(request.output, error));
    // Readable as any file written here, not only by its owner as a temporary is.
    QFile::setPermissions(temporary.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The video appears under its own name only here, replacing in one step a file that was there.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(request.output).constData())
        != 0)
        return ToolResult::failure(
            u"cannot write "_s + request.output + u": " + QString::fromLocal8Bit(std::strerror(errno)));
    // Still holds the warning about a missing voice, if there was one.
    return result;
}

} // namespace RecordCommand
