#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace quorvel {

class AppGroupContainer;

// The right to change files of the shared container. Only one program writes
// them (the application); the widget program only reads. The application's
// composition root creates the one writer and hands it to the components that
// record; anything built without one cannot write a shared file.
class AppGroupWriter {
public:
    explicit AppGroupWriter(const AppGroupContainer& container) : m_container(&container) {}

    const AppGroupContainer& container() const { return *m_container; }

    // Replaces the file with the compact JSON of `value` (an object or array),
    // atomically, mode 0600. Returns false, leaving the old file, when the value
    // holds a non-finite number or the write fails.
    bool writeJson(const QString& fileName, const QJsonValue& value) const;
    bool writeBytes(const QString& fileName, const QByteArray& bytes) const;

    // Removes the file; true when it is gone afterwards.
    bool remove(const QString& fileName) const;

private:
    const AppGroupContainer* m_container;
};

} // namespace quorvel
