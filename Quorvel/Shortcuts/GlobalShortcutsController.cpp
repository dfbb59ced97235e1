/*
 * Ties each HotKeyAction to a key combination: it loads the stored or default one, registers it
 * with the GlobalHotKeyManager and runs the action when the manager calls back. m_combos holds the
 * wanted combinations and m_problems the reasons some are not working, so a shortcut refused at
 * registration keeps its combination and can show why. The constructor fills m_combos before
 * registerAll() reads it. Later changes come through setCombo(), resetAllToDefaults() or the
 * manager's lost() signal, and changed() makes the recorder fields refresh.
 */
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "Quorvel/Shortcuts/HotKeyRecorderField.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QLoggingCategory>
#include <QPointer>

#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcGlobalHotKeys)

namespace quorvel {

using Outcome = GlobalHotKeyManager::Registration::Outcome;

// Turns a registration's outcome into text for the user, none when it is bound. registerAll()
// stores the text in m_problems, while setCombo() hands it straight back to its caller.
std::optional<QString> registrationProblem(const GlobalHotKeyManager::Registration& registration,
                                           const GlobalHotKeyManager& manager)
{
    switch (registration.outcome) {
    case Outcome::bound:
        return std::nullopt;
    case Outcome::inUseElsewhere:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "In use by another application"));
    case Outcome::heldByOther: {
        const std::optional<HotKeyAction> other = hotkey_actions::fromHotKeyID(registration.holder);
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Already used by “%@”"),
                       {other ? kit::tr(hotkey_actions::title(*other)) : QString::number(registration.holder)});
    }
    case Outcome::unavailable:
        return manager.unavailableReason().value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on this computer")));
    case Outcome::failed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This shortcut could not be set up"));
    }
    return std::nullopt;
}

GlobalShortcutsController::GlobalShortcutsController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.settings || !m_deps.hotKeys)
        throw std::logic_error("GlobalShortcutsController: settings and hot keys are required");
    // Mic mute may lack a handler when the feature is given, because perform() then calls the
    // feature. Checking the rest here lets perform() call a handler without testing it; calling an
    // empty std::function would throw.
    for (HotKeyAction action : hotkey_actions::all())
        if (!(action == HotKeyAction::micMute && m_deps.micMute) && !m_deps.handlers.value(action))
            throw std::logic_error("GlobalShortcutsController: no handler for " + hotkey_actions::rawValue(action).toStdString());
    for (HotKeyAction action : hotkey_actions::all())
        m_combos.insert(action, loadStoredCombo(action).value_or(hotkey_actions::defaultCombo(action)));
    connect(m_deps.hotKeys, &GlobalHotKeyManager::lost, this, &GlobalShortcutsController::bindingLost);
    registerAll();
}

GlobalShortcutsController::~GlobalShortcutsController() = default;

GlobalShortcutsController& GlobalShortcutsController::shared()
{
    return SharedInstance<GlobalShortcutsController>::get("GlobalShortcutsController::shared()");
}

KeyCombo GlobalShortcutsController::combo(HotKeyAction action) const
{
    return m_combos.value(action, hotkey_actions::defaultCombo(action));
}

std::optional<KeyCombo> GlobalShortcutsController::loadStoredCombo(HotKeyAction action) const
{
    Settings& settings = *m_deps.settings;
    // Mic mute looks at the feature's own key first; when that is absent or unreadable it falls
    // through to the action's key. Unreadable data there gives none, and the constructor takes the
    // default.
    if (action == HotKeyAction::micMute)
        if (const std::optional<QByteArray> data = settings.data(QLatin1String(MicMuteFeature::comboKey)))
            if (const std::optional<KeyCombo> combo = KeyCombo::fromData(*data))
                return combo;
    if (const std::optional<QByteArray> data = settings.data(hotkey_actions::settingsKey(action)))
        return KeyCombo::fromData(*data);
    return std::nullopt;
}

void GlobalShortcutsController::saveCombo(const KeyCombo& combo, HotKeyAction action)
{
    const QByteArray data = combo.toData();
    m_deps.settings->setValue(hotkey_actions::settingsKey(action), data);
    // Both keys get the same bytes, since loadStoredCombo() prefers this one and would otherwise
    // bring back an older combination.
    if (action == HotKeyAction::micMute)
        m_deps.settings->setValue(QLatin1String(MicMuteFeature::comboKey), data);
}

GlobalHotKeyManager::Handler GlobalShortcutsController::performHandler(HotKeyAction action)
{
    // The manager may keep this handler after the controller is gone, as the destructor
    // unregisters nothing; the QPointer then makes the press do nothing.
    QPointer<GlobalShortcutsController> self(this);
    return [self, action] {
        if (self)
            self->perform(action);
    };
}

void GlobalShortcutsController::registerAll()
{
    QList<GlobalHotKeyManager::Request> requests;
    for (HotKeyAction action : hotkey_actions::all())
        requests.append({hotkey_actions::hotKeyID(action), combo(action), performHandler(action)});
    const QList<GlobalHotKeyManager::Registration> answers = m_deps.hotKeys->registerHotKeys(requests);
    bool problemsChanged = false;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const HotKeyAction action = hotkey_actions::all()[i];
        const QString problem = registrationProblem(answers[i], *m_deps.hotKeys).value_or(QString());
        // An empty string stands for no problem: an action without an entry that is now bound
        // compares equal and causes no signal.
        if (m_problems.value(action) != problem) {
            problemsChanged = true;
            if (problem.isEmpty())
                m_problems.remove(action);
            else
                m_problems.insert(action, problem);
        }
    }
    if (problemsChanged)
        emit changed();
}

std::optional<QString> GlobalShortcutsController::setCombo(const KeyCombo& newCombo, HotKeyAction action)
{
    const quint32 id = hotkey_actions::hotKeyID(action);
    // Bound first: a refused combination changes nothing.
    const auto registration = m_deps.hotKeys->registerHotKey(id, newCombo, performHandler(action));
    if (const std::optional<QString> problem = registrationProblem(registration, *m_deps.hotKeys))
        return problem;
    // Worked out before the maps are updated. A cleared problem counts too: choosing the same
    // combination again after it was lost leaves the combination equal, but the fields must still
    // refresh.
    const bool differs = combo(action) != newCombo || m_problems.contains(action);
    m_combos.insert(action, newCombo);
    m_problems.remove(action);
    saveCombo(newCombo, action);
    if (action == HotKeyAction::micMute && m_deps.micMute) {
        // The feature adopts it too; identifier 1 then runs the action again.
        m_deps.micMute->applyCombo(newCombo);
        m_deps.hotKeys->registerHotKey(id, newCombo, performHandler(action));
    }
    if (differs)
        emit changed();
    return std::nullopt;
}

void GlobalShortcutsController::resetAllToDefaults()
{
    // Everything is let go first, so defaults the actions now swap between are all free.
    for (HotKeyAction action : hotkey_actions::all())
        m_deps.hotKeys->unregister(hotkey_actions::hotKeyID(action));
    for (HotKeyAction action : hotkey_actions::all()) {
        m_combos.insert(action, hotkey_actions::defaultCombo(action));
        saveCombo(hotkey_actions::defaultCombo(action), action);
    }
    if (m_deps.micMute)
        m_deps.micMute->applyCombo(hotkey_actions::defaultCombo(HotKeyAction::micMute));
    // Runs after applyCombo(), so that the handler registered last for mic mute is this
    // controller's.
    registerAll();
    // registerAll() signals just when a problem changed, but the combinations may have changed
    // without that; listeners can therefore get changed() twice.
    emit changed();
}

std::optional<QString> GlobalShortcutsController::problem(HotKeyAction action) const
{
    const auto it = m_problems.constFind(action);
    return it == m_problems.cend() ? std::nullopt : std::optional<QString>(*it);
}

void GlobalShortcutsController::bindingLost(quint32 id)
{
    const std::optional<HotKeyAction> action = hotkey_actions::fromHotKeyID(id);
    if (!action)
        return;
    // m_combos and the stored setting stay as they are, so the next registerAll() tries the
    // combination again and clears the problem if it is bound.
    m_problems.insert(*action, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "In use by another application")));
    emit changed();
}

void GlobalShortcutsController::perform(HotKeyAction action)
{
    qCDebug(lcGlobalHotKeys).noquote() << "shortcut action:" << hotkey_actions::rawValue(action);
    if (action == HotKeyAction::micMute && m_deps.micMute) {
        m_deps.micMute->toggle();
        return;
    }
    // The capture flows close the popover themselves (the tray and the quick
    // toggles run the same flows); the others leave it as it is.
    m_deps.handlers.value(action)();
}

HotKeyRecorderField* GlobalShortcutsController::makeRecorderField(HotKeyAction action, QWidget* parent)
{
    QPointer<GlobalShortcutsController> self(this);
    HotKeyRecorderField::Binding binding;
    binding.read = [self, action] { return self ? self->combo(action) : hotkey_actions::defaultCombo(action); };
    binding.write = [self, action](const KeyCombo& combo) -> std::optional<QString> {
        return self ? self->setCombo(combo, action) : std::nullopt;
    };
    binding.problem = [self, action] { return self ? self->problem(action) : std::nullopt; };
    QPointer<GlobalHotKeyManager> hotKeys(m_deps.hotKeys);
    // Holds the manager, not the controller: pauses are counted, so a recording that began before
    // the controller went away must still be matched by a resume(), or the grabs would stay
    // released.
    binding.recordingChanged = [hotKeys](bool recording) {
        if (!hotKeys)
            return;
        if (recording)
            hotKeys->pause();
        else
            hotKeys->resume();
    };
    auto* field = new HotKeyRecorderField(std::move(binding), parent);
    // The field is the connection's context object, so Qt drops the connection when the field is
    // destroyed and the captured pointer is not used afterwards. A field that is recording is left
    // as it is.
    connect(this, &GlobalShortcutsController::changed, field, [field] {
        if (!field->isRecording())
            field->refresh();
    });
    return field;
}

} // namespace quorvel
