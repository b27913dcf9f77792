/*
 * Writes the fuzz input to disk as a settings file and reads it in two ways. The lenient way has
 * to accept any bytes and reach a form that saves and reads back unchanged; the tool has to accept
 * exactly the files that decode without a flaw. A broken expectation ends in abort, which the
 * fuzzer reports as a crash.
 */
#include "settings_file/settings_file_codec.h"
#include "settings_file/settings_file_store.h"
#include "tools/settings_command.h"
#include "tools/settings_json.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using Unencodable = SettingsFileCodec::Unencodable;

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// Start-up reads whatever is there; saving what it read, then reading that, loses nothing more.
void checkLenientRead(const SettingsFileCodec &codec, const QString &path, const QByteArray &bytes)
{
    const SettingsFileStore::Outcome read = SettingsFileStore::read(path);
    if (read.code != 0 || read.bytes != bytes)
        std::abort();
    const SettingsFileCodec::Decoded decoded = codec.decode(read.bytes);
    // Substitute replaces what the encoding cannot hold, so saving has no reason to fail, whatever
    // the input decoded to.
    const SettingsFileCodec::Encoded saved = codec.encode(decoded.records, Unencodable::Substitute);
    if (!saved.problem.isEmpty())
        std::abort();
    const SettingsFileCodec::Decoded again = codec.decode(saved.bytes);
    if (!again.complete() || again.extraBytes != 0 || !again.undecodableAt.isEmpty())
        std::abort();
    // After one substituting pass the text fits the encoding, so the refusing mode has to give the
    // same bytes.
    if (codec.encode(again.records, Unencodable::Refuse).bytes != saved.bytes)
        std::abort();
}

// The tool takes only a whole, clean file, and what it takes from-json gives back byte for byte.
void checkStrictRead(const SettingsFileCodec &codec, const QTemporaryDir &folder, const QString &path,
                     const QByteArray &bytes)
{
    const ToolResult shown = SettingsCommand::run({QStringLiteral("to-json"), path});
    const SettingsFileCodec::Decoded decoded = codec.decode(bytes);
    const bool clean = decoded.complete() && decoded.extraBytes == 0
        && decoded.undecodableAt.isEmpty() && decoded.recoded.field.isEmpty();
    if (!shown.ok()) {
        // A refusal needs a message, and a file that decodes clean must not be refused; the check
        // after this block covers the other direction.
        if (shown.error.isEmpty() || clean)
            std::abort();
        return;
    }
    if (!clean)
        std::abort();
    const SettingsJson::Parsed parsed = SettingsJson::fromJson(shown.output);
    if (!parsed.error.isEmpty() || parsed.records != decoded.records)
        std::abort();
    const QString json = folder.filePath(QStringLiteral("unario.json"));
    const QString written = folder.filePath(QStringLiteral("written.in4"));
    // The folder is shared by all inputs of the run, so a file from an earlier one could pass for
    // this output.
    QFile::remove(written);
    writeWhole(json, shown.output);
    const ToolResult made = SettingsCommand::run({QStringLiteral("from-json"), json, QStringLiteral("-o"), written});
    QFile file(written);
    if (!made.ok() || !file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        std::abort();
}

} // namespace

// The bytes as a settings file beside the program, read both ways.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const SettingsFileCodec codec;
    static const QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = folder.filePath(QStringLiteral("unario.in4"));
    writeWhole(path, bytes);
    checkLenientRead(codec, path, bytes);
    checkStrictRead(codec, folder, path, bytes);
    return 0;
}
