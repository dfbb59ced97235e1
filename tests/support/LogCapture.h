#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <QtGlobal>

namespace quorvel::test {

// The messages of the categories starting with a prefix ("quorvel.cloud"),
// from any thread, while the guard lives. Messages of other categories go on
// to the handler that was installed before.
class LogCapture {
public:
    explicit LogCapture(QString categoryPrefix);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Message {
        QtMsgType type;
        QString category;
        QString text;
    };
    QList<Message> messages() const;
    // The texts of the messages of one type that contain every one of `parts`.
    QStringList matching(QtMsgType type, const QStringList& parts) const;
    // Every captured message, one a line, for failure output.
    std::string dump() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline QMutex s_mutex;
    static inline LogCapture* s_active = nullptr;
    QString m_prefix;
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace quorvel::test
