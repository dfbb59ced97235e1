#pragma once

#include <QWidget>

namespace quorvel {

// A small fact: its label (an English key, looked up) above its value, shown verbatim.
class SystemFactBadge : public QWidget {
    Q_OBJECT
public:
    SystemFactBadge(const char* label, const QString& value, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    const QString& value() const { return m_value; }

private:
    QString m_label;
    QString m_value;
};

} // namespace quorvel
