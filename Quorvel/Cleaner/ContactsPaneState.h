#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/ContactDuplicateGroup.h"
#include "QuorvelKit/Platform/ContactStore.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class ContactCleanerEngine;

// What the contacts cleaner calls, each answering a future taken back on the
// main thread.
struct ContactsPaneServices {
    std::function<QFuture<ContactAuthorizationStatus>()> authorizationStatus;
    std::function<QFuture<bool>()> requestAuthorization;
    std::function<QFuture<ContactScanResult>()> scanContacts;
    // Each answers how many cards went; a vCard backup is written first.
    std::function<QFuture<qint64>(const QStringList& ids)> deleteContacts;
    std::function<QFuture<qint64>(const ContactDuplicateGroup& group)> mergeGroup;
    // Where the backups go, named in the questions.
    QString backupFolder;
    QString homeFolder;
    // Which package to install, told in place of the address book while the
    // module that reads it is not installed; empty once it is.
    std::function<QString()> notInstalled;

    // Every call on the engine `engine` answers (made on the first call), which outlives the services.
    static ContactsPaneServices over(std::function<ContactCleanerEngine&()> engine, QString backupFolder, QString homeFolder);
};

// The contacts cleaner's state, as the pane shows it.
struct ContactsPaneData {
    // None until the address book was looked for.
    std::optional<ContactAuthorizationStatus> authStatus;
    bool isScanning = false;
    bool hasScanned = false;
    ContactScanResult scanResult;
    QSet<QString> selectedEmptyIDs;
    // A delete or a merge runs.
    bool isMutating = false;
    std::optional<QString> statusMessage;
    bool statusIsFailure = false;

    bool operator==(const ContactsPaneData&) const = default;

    bool authorized() const { return authStatus == ContactAuthorizationStatus::authorized; }
    bool allEmptySelected() const;
    // Texts in the current language.
    QString summaryTitle() const;
    QString summarySubtitle() const;
    static QString groupDetail(const ContactDuplicateGroup& group);
};

// The contacts cleaner's state and actions, made fresh with its pane.
// Main thread. Every engine answer is taken back with whenFinished on this
// object; of the scans only the newest request's answer is shown. A delete
// and a merge ask first, naming every card and that a backup is written
// first; a failed one keeps the list and the ticks.
class ContactsPaneState : public QObject {
    Q_OBJECT
public:
    ContactsPaneState(ContactsPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QObject* parent = nullptr);

    const ContactsPaneData& data() const { return m_data; }
    const ContactsPaneServices& services() const { return m_services; }

    // Each time the pane is shown: looks for the address book, and scans once it answers.
    void shown();
    // Scans the address book; `then` runs once this scan has ended.
    void runScan(std::function<void()> then = {});
    // Looks for the address book again and scans when it answers.
    void requestAccess();

    void toggleEmpty(const QString& id);
    // Deselects every empty card when all are ticked, else ticks them all.
    void toggleAllEmpty();
    // Asks, naming each ticked card, then deletes them.
    void requestDeleteSelectedEmpty();
    void deleteSelectedEmptyContacts();
    // Asks, naming the group's cards, then merges them into the first.
    void requestMerge(const ContactDuplicateGroup& group);
    void mergeGroup(const ContactDuplicateGroup& group);

    CleanerQuestion deleteQuestion() const;
    CleanerQuestion mergeQuestion(const ContactDuplicateGroup& group) const;

signals:
    void changed();

private:
    void setData(const ContactsPaneData& data);
    void setStatus(ContactsPaneData& data, const QString& message, bool failure);

    ContactsPaneServices m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    ContactsPaneData m_data;
    quint64 m_serial = 0;
    quint64 m_scanRequest = 0, m_statusRequest = 0;
};

} // namespace quorvel
