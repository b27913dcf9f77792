#include "sound/command_interpreter.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

// Remembers which aliases are open; every sound ends at once.
class SilentBackend : public AudioBackend
{
public:
    bool open(const QString &alias, const QString &path) override
    {
        if (path.contains(u'"'))
            std::abort();
        m_open.insert(alias);
        return true;
    }
    bool play(const QString &alias) override { return m_open.contains(alias); }
    void stop(const QString &) override {}
    void close(const QString &alias) override { m_open.remove(alias); }
    bool isOpen(const QString &alias) const override { return m_open.contains(alias); }
    bool isPlaying(const QString &) const override { return false; }

private:
    QSet<QString> m_open;
};

} // namespace

// Each line of the input is one command string, sent in order to the same interpreter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SilentBackend backend;
    CommandInterpreter interpreter(backend, [](const std::function<bool()> &done) {
        if (!done())
            std::abort();
    });
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                           static_cast<qsizetype>(size));
    for (const QString &command : text.split(u'\n'))
        (void)interpreter.sendCommand(command);
    return 0;
}
