#include "QuorvelKit/Platform/DesktopEntry.h"

namespace quorvel {

QHash<QString, QString> desktopEntryGroup(QByteArrayView content)
{
    QHash<QString, QString> values;
    bool inGroup = false;
    for (qsizetype start = 0; start < content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QByteArrayView line = content.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.first(eq).trimmed());
        if (!values.contains(key))
            values.insert(key, QString::fromUtf8(line.sliced(eq + 1).trimmed()));
    }
    return values;
}

} // namespace quorvel
