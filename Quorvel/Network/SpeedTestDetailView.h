#pragma once

#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"

#include <QTimeZone>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quorvel {

class StorageText;

// The "Test Details" sheet of one stored speed-test result: download and
// upload large, the latency with its grade, the connection and server, and
// two ways to pass the result on: "Copy Result" puts the summary on the
// clipboard, "Email…" opens a draft in the user's mail program. It reads the
// record only; nothing is changed or stored. Main thread only.
class SpeedTestDetailView : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedMarkMs = 2000;

    struct Dependencies {
        std::function<void(const QString&)> copyText;
        // Opens a mail draft with this subject and body; false when no mail
        // program could be started.
        std::function<bool(const QString& subject, const QString& body)> emailDraft;
        std::function<void()> done; // closes the sheet
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    SpeedTestDetailView(SpeedTestHistoryRecord record, Dependencies dependencies, QWidget* parent = nullptr);

    const SpeedTestHistoryRecord& record() const { return m_record; }
    void copyResult();
    void emailResult();
    // "Copied", or why the mail draft could not be opened; empty otherwise.
    QString feedback() const;

private:
    void setFeedback(const QString& text);

    SpeedTestHistoryRecord m_record;
    Dependencies m_d;
    StorageText* m_feedback = nullptr;
    // Takes "Copied" away 2 s after the newest copy.
    QTimer m_copiedMark;
};

} // namespace quorvel
