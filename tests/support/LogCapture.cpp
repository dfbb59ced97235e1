/*
 * Diverts Qt's process-wide log messages into a list while a capture object lives. Qt calls the
 * static handle(), which finds the object through s_active; one static mutex guards that pointer
 * and the list.
 */
#include "tests/support/LogCapture.h"

#include <QMutexLocker>

namespace quorvel::test {

LogCapture::LogCapture(QString categoryPrefix) : m_prefix(std::move(categoryPrefix))
{
    QMutexLocker lock(&s_mutex);
    s_active = this;
    // Installed under the mutex, so a message from another thread waits in handle() until
    // m_previous is stored.
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&s_mutex);
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s_mutex);
        if (!s_active)
            return;
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        if (category.startsWith(s_active->m_prefix)) {
            s_active->m_messages.append({type, category, text});
            return;
        }
        previous = s_active->m_previous;
    }
    // Called after the mutex is released, so a slow handler does not hold up other threads'
    // messages.
    if (previous)
        previous(type, context, text);
}

QList<LogCapture::Message> LogCapture::messages() const
{
    QMutexLocker lock(&s_mutex);
    return m_messages;
}

QStringList LogCapture::matching(QtMsgType type, const QStringList& parts) const
{
    QStringList out;
    // messages() returns a copy, so the loop runs unlocked. With empty parts, every message of the
    // type matches.
    for (const Message& m : messages()) {
        if (m.type != type)
            continue;
        bool all = true;
        for (const QString& part : parts)
            all = all && m.text.contains(part);
        if (all)
            out.append(m.text);
    }
    return out;
}

std::string LogCapture::dump() const
{
    std::string out;
    for (const Message& m : messages())
        out += m.category.toStdString() + ": " + m.text.toStdString() + '\n';
    return out;
}

} // namespace quorvel::test
