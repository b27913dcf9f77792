#pragma once

#include "tools/tool_command.h"
#include "tools/tool_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <span>

// One subcommand of a program of the tool: run by that program, or by the helper program it
// names. The subcommands that draw or speak live in helpers, so that the file subcommands load
// no drawing, sound or speech library.
struct Subcommand
{
    QStringView name;
    // Its one command, or one per action ("hy3 to-csv", "hy3 from-csv").
    std::span<const ToolCommand> commands;
    ToolResult (*run)(const QStringList &arguments) = nullptr;
    QByteArrayView helper = {}; // the helper's file name, where run is null
};

// An action of a subcommand and what runs it on the arguments after the action's name.
struct ToolAction
{
    const ToolCommand &command;
    ToolResult (*run)(const QStringList &arguments);
};

// The file name of the helper program that runs the named subcommand; empty when the program
// runs it itself or has no such subcommand.
QByteArray helperProgramOf(QByteArrayView name, std::span<const Subcommand> subcommands);

// Runs the subcommand named by the first argument on the rest. "--help" or "-h" first, or
// "help" alone, lists the subcommands, "--version" gives the version; anything else is a
// misuse.
ToolResult runTool(const QStringList &arguments, std::span<const Subcommand> subcommands);

// Runs the action named by the first of the arguments after a subcommand's name; "--help"
// there lists the actions.
ToolResult runAction(QStringView subcommand, std::span<const ToolAction> actions,
                     const QStringList &arguments);
