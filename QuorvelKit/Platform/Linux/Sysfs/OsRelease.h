#pragma once

#include <QByteArrayView>
#include <QString>

namespace quorvel::osrelease {

// The system's name as os-release gives it ("Debian GNU/Linux"): NAME from
// /etc/os-release, else from /usr/lib/os-release, below a root folder;
// "Linux" when neither names it.
QString systemName(const QString& root = QStringLiteral("/"));

// The name with its version as os-release gives it for display ("Debian
// GNU/Linux 12 (bookworm)"): PRETTY_NAME, else systemName().
QString prettyName(const QString& root = QStringLiteral("/"));

// The value of `key` in os-release text, its quotes and escapes undone;
// empty when the key is missing.
QString value(QByteArrayView text, QByteArrayView key);

} // namespace quorvel::osrelease
