#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace quorvel {

class StealthSecurityShieldEngine;

// The shield's settings: Auto-Guard and how often it looks at the network,
// the trusted Wi-Fi names and the shield's log. Every value is the engine's;
// the sheet keeps only the name being typed. Main thread only.
class StealthSecurityShieldSheet : public QWidget {
    Q_OBJECT
public:
    // A Wi-Fi network name is at most 32 bytes.
    static constexpr qsizetype ssidByteLimit = 32;

    StealthSecurityShieldSheet(StealthSecurityShieldEngine& engine, std::function<void()> done = {},
                               QWidget* parent = nullptr);

    // The name "Add" would trust: the typed text without surrounding spaces;
    // none when that is empty or longer than a Wi-Fi name can be.
    static std::optional<QString> nameToAdd(const QString& typed);
    // Trusted names in code point order (upper case before lower case).
    static QStringList sortedNames(const QSet<QString>& names);

    QLineEdit* nameField() const { return m_field; }
    QPushButton* addButton() const { return m_add; }
    void add();

private:
    void refresh();

    StealthSecurityShieldEngine& m_engine;
    std::function<void()> m_done;
    QLineEdit* m_field = nullptr;
    QPushButton* m_add = nullptr;
    QHBoxLayout* m_header = nullptr;
    QVBoxLayout* m_body = nullptr;
};

} // namespace quorvel
