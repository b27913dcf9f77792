#pragma once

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
    QStringView usage;
    ToolResult (*run)(const QStringList &arguments) = nullptr;
    QByteArrayView helper = {}; // the helper's file name, where run is null
};

// The file name of the helper program that runs the named subcommand; empty when the program
// runs it itself or has no such subcommand.
QByteArray helperProgramOf(QByteArrayView name, std::span<const Subcommand> subcommands);

// Runs the subcommand named by the first argument on the rest; any other name gets the usage
// of every subcommand.
ToolResult runTool(const QStringList &arguments, std::span<const Subcommand> subcommands);
