/*
 * Joins the mute engine, the global shortcut, the badge and the preferences window. The controller
 * holds the mute state; this class asks it each time and keeps only the shortcut and whether the
 * badge is suppressed. A toggle flows to the controller and then to the badge, while changes made
 * elsewhere arrive through the controller's changed() signal. The controller and the settings must
 * be present; the hot-key manager may be null.
 */
#include "Quorvel/Shortcuts/MicMuteFeature.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/MicMutePreferencesWindow.h"

#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QLoggingCategory>

// The QtInfoMsg threshold keeps the qCDebug() lines silent unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcMicMute, "quorvel.app.micmute", QtInfoMsg)

namespace quorvel {

MicMuteFeature::MicMuteFeature(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_combo = loadSavedCombo().value_or(defaultCombo);
    if (m_deps.hotKeys) {
        // The hot-key manager holds the callback, so a key press that comes after this object is
        // gone finds a null pointer and does nothing.
        QPointer<MicMuteFeature> self(this);
        m_deps.hotKeys->registerHotKey(hotKeyID, m_combo, [self] {
            if (self)
                self->toggle();
        });
    }
    refreshBadge();
    // Mutes made anywhere reach the badge, after the work that made them returned.
    connect(m_deps.controller, &MicMuteController::changed, this, [this] {
        refreshBadge();
        emit changed();
    }, Qt::QueuedConnection);
}

MicMuteFeature::~MicMuteFeature()
{
    delete m_preferencesWindow.data();
}

void MicMuteFeature::showPreferences()
{
    if (!m_preferencesWindow) {
        // The field maker is read here, so useShortcutField() has to come before the first
        // opening, or the window is made without a recorder field.
        m_preferencesWindow = new MicMutePreferencesWindow(m_shortcutField);
        remakeOnLanguageChange(
            *m_preferencesWindow, [this] { return new MicMutePreferencesWindow(m_shortcutField); },
            [this](QWidget* fresh) { m_preferencesWindow = fresh; });
        qCDebug(lcMicMute) << "mic preferences made";
    }
    static_cast<MicMutePreferencesWindow*>(m_preferencesWindow.data())->present();
}

void MicMuteFeature::toggle()
{
    m_deps.controller->setMuted(!m_deps.controller->isMuted(), false);
    qCDebug(lcMicMute) << "microphone" << (m_deps.controller->isMuted() ? "muted" : "unmuted");
    if (m_deps.controller->isMuted() && !unmutableDeviceNames().isEmpty())
        qCDebug(lcMicMute).noquote() << "inputs left live:" << unmutableDeviceNames().join(QStringLiteral(", "));
    // Updates the badge at once instead of waiting for the queued signal; the second refresh that
    // the signal brings changes nothing.
    refreshBadge();
}

void MicMuteFeature::setBadgeSuppressed(bool suppressed)
{
    m_badgeSuppressed = suppressed;
    refreshBadge();
}

void MicMuteFeature::refreshBadge()
{
    if (m_deps.controller->isMuted() && !m_badgeSuppressed)
        m_badge.show();
    else
        m_badge.hide();
}

std::optional<QString> MicMuteFeature::applyCombo(const KeyCombo& combo)
{
    // Registration comes first: when it is refused, the method returns before m_combo, the saved
    // value or any listener is touched. Without a hot-key manager the combination is simply
    // adopted and saved.
    if (m_deps.hotKeys) {
        QPointer<MicMuteFeature> self(this);
        const auto registration = m_deps.hotKeys->registerHotKey(hotKeyID, combo, [self] {
            if (self)
                self->toggle();
        });
        if (const std::optional<QString> problem = registrationProblem(registration, *m_deps.hotKeys))
            return problem;
    }
    m_combo = combo;
    saveCombo();
    emit changed();
    return std::nullopt;
}

void MicMuteFeature::saveCombo()
{
    m_deps.settings->setValue(QLatin1String(comboKey), m_combo.toData());
}

std::optional<KeyCombo> MicMuteFeature::loadSavedCombo() const
{
    // None when nothing is stored or fromData() yields nothing; the constructor then takes
    // defaultCombo.
    const std::optional<QByteArray> data = m_deps.settings->data(QLatin1String(comboKey));
    return data ? KeyCombo::fromData(*data) : std::nullopt;
}

bool MicMuteFeature::isMuted() const
{
    return m_deps.controller->isMuted();
}

std::optional<QString> MicMuteFeature::unavailableReason() const
{
    // The check itself may be unset, which counts as no problem. Only whether it reports one
    // matters; its text is replaced by the short message.
    if (m_deps.soundServerProblem && m_deps.soundServerProblem())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No sound server"));
    return std::nullopt;
}

QStringList MicMuteFeature::unmutableDeviceNames() const
{
    return m_deps.controller->unmutableDeviceNames();
}

} // namespace quorvel
