#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvel::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The stores run their work on executors, which need Qt's application object.
inline void startApplication(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
}

// Where targets that go through files keep them: memory when the machine has
// /dev/shm, so a store's syncs cost nothing.
inline QString scratchFolderTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
    return base + QStringLiteral("/quorvel-fuzz-XXXXXX");
}

// A decoder broke one of its promises: abort, so libFuzzer keeps the input.
[[noreturn]] inline void broken(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

} // namespace quorvel::fuzz

#define QUORVEL_FUZZ_CHECK(condition)                                                                    \
    do {                                                                                                 \
        if (!(condition))                                                                                \
            ::quorvel::fuzz::broken(#condition, __FILE__, __LINE__);                                     \
    } while (false)
