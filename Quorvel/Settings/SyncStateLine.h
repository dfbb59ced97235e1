#pragma once

#include <QWidget>

class QLabel;

namespace quorvel {

class PreferencesRow;
class SyncStatus;

// Sync's state under the sync folder's row of the settings: the row gets a
// status at its trailing end ("Working" in green, "Partly working" in orange,
// "Off" in red), and this line below it says why while sync does not work
// fully (hidden while it does). Follows the status as it changes. Main thread.
class SyncStateLine : public QWidget {
    Q_OBJECT
public:
    SyncStateLine(const SyncStatus& status, PreferencesRow& row, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* reason() const { return m_reason; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    const SyncStatus& m_status;
    QLabel* m_title;
    QLabel* m_reason;
};

} // namespace quorvel
