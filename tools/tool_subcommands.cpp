/*
 * Holds the table that unario-tool dispatches from and lists in its help, in this order. An entry
 * has either a run function, called in this program, or the file name of the helper that runs it.
 * For a helper's subcommand only the command's constant is used, so this program need not link the
 * code behind it. A new subcommand needs its entry here.
 */
#include "tools/tool_subcommands.h"

#include "tools/announce_command.h"
#include "tools/cells_command.h"
#include "tools/digit_command.h"
#include "tools/gtfs_command.h"
#include "tools/hy3_command.h"
#include "tools/render_command.h"
#include "tools/readings_command.h"
#include "tools/record_command.h"
#include "tools/ride_command.h"
#include "tools/say_command.h"
#include "tools/settings_command.h"
#include "tools/strip_command.h"
#include "tools/ticket_command.h"

namespace {

// The helpers' file names are macros set by the build.
constexpr QByteArrayView Drawing = UNARIO_DRAWING_HELPER;
constexpr QByteArrayView Simulator = UNARIO_SIMULATOR_HELPER;
constexpr QByteArrayView Voice = UNARIO_VOICE_HELPER;
constexpr QByteArrayView Recorder = UNARIO_RECORDER_HELPER;

// Only the commands of the helpers' subcommands are taken from their headers.
constexpr Subcommand Subcommands[] = {
    {u"hy3", Hy3Command::Commands, Hy3Command::run},
    {u"strip", {&StripCommand::Command, 1}, nullptr, Drawing},
    {u"digit", {&DigitCommand::Command, 1}, nullptr, Drawing},
    {u"cells", {&CellsCommand::Command, 1}, nullptr, Simulator},
    {u"render", {&RenderCommand::Command, 1}, nullptr, Simulator},
    {u"announce", AnnounceCommand::Commands, AnnounceCommand::run},
    {u"say", {&SayCommand::Command, 1}, nullptr, Voice},
    {u"readings", {&ReadingsCommand::Command, 1}, ReadingsCommand::run},
    {u"ticket", {&TicketCommand::Command, 1}, nullptr, Drawing},
    {u"settings", SettingsCommand::Commands, SettingsCommand::run},
    {u"gtfs", GtfsCommand::Commands, GtfsCommand::run},
    {u"ride", RideCommand::Commands, RideCommand::run},
    {u"record", {&RecordCommand::Command, 1}, nullptr, Recorder},
};

} // namespace

std::span<const Subcommand> toolSubcommands()
{
    // A view of the constant table, which lives as long as the program, so callers may keep it.
    return Subcommands;
}
