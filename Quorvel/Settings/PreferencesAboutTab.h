#pragma once

#include "Quorvel/Settings/PreferencesServices.h"

#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
namespace quorvel { class CapsuleButton; }

namespace quorvel {

class PreferencesRow;
class PreferencesUpdatesSection;

// The About tab's sections, top to bottom: software updates, support and
// feedback (the questions page and a feedback mail), the privacy promise
// with the debug identifier and the privacy statement, and the name and
// version. The pages it opens go through `push` (the window's navigation).
class PreferencesAboutTab : public QWidget {
    Q_OBJECT
public:
    // Shows `page` under `title` in place of the tab, with a way back.
    using Push = std::function<void(QWidget* page, const QString& title)>;

    // `services` complete (PreferencesServices::completed()); `debugID` the identifier shown and copied.
    PreferencesAboutTab(const PreferencesServices& services, QString debugID, Push push, QWidget* parent = nullptr);

    // How long "Copied" stays after a click; a later click does not make it stay longer.
    static constexpr int copiedForMs = 2000;
    static constexpr int copiedFadeMs = 150;

    QString version() const;
    PreferencesUpdatesSection* updatesSection() const { return m_updates; }
    PreferencesRow* feedbackRow() const { return m_feedback; }
    CapsuleButton* copyAddressButton() const { return m_copyAddress; }
    PreferencesRow* debugIDRow() const { return m_debugRow; }
    QLabel* copiedLabel() const { return m_copied; }

    // The rows' actions, as a click runs them.
    void sendFeedback();
    void copyDebugIdentifier();
    void openFAQ();
    void openPrivacyPolicy();

private:
    void fadeCopied(bool in);
    PreferencesServices m_services;
    QString m_debugID;
    Push m_push;
    PreferencesUpdatesSection* m_updates;
    PreferencesRow* m_feedback = nullptr;
    CapsuleButton* m_copyAddress = nullptr;
    PreferencesRow* m_debugRow = nullptr;
    QLabel* m_copied = nullptr;
    QGraphicsOpacityEffect* m_copiedOpacity = nullptr;
    QPropertyAnimation* m_copiedFade = nullptr;
};

} // namespace quorvel
