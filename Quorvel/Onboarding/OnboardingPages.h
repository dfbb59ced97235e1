#pragma once

#include "Quorvel/Onboarding/OnboardingPermissionRows.h"

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class OnboardingCapsuleButton;
class IconTile;
class MotionPreference;
class OnboardingCard;
class RevealBlock;
class SpringAnimator;
class StatusCapsule;

// The workspace presets of the wizard's last page, and what finishing with each switches on.
enum class OnboardingModulePreset { core, all };

template <>
struct EnumTraits<OnboardingModulePreset> {
    // The raw values are the cards' titles.
    static constexpr std::array<EnumCase<OnboardingModulePreset>, 2> cases{{
        {OnboardingModulePreset::core, "Core Monitor", QT_TRANSLATE_NOOP("Quorvel", "Core Monitor")},
        {OnboardingModulePreset::all, "All Tools", QT_TRANSLATE_NOOP("Quorvel", "All Tools")},
    }};
};

// One page of the first-run wizard: a column of blocks that reveal one after
// another (or all at once with reduced motion).
class OnboardingPage : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingPage(const MotionPreference& motion, QWidget* parent = nullptr);

    const QList<RevealBlock*>& blocks() const { return m_blocks; }
    // Shows or hides every block; with reduced motion they are shown whatever is asked.
    void setRevealed(bool revealed);
    bool isRevealed() const { return m_revealed; }
    // Ends every block's movement.
    void settle();
    bool isMoving() const;

protected:
    // Wraps `content` in the page's next block, revealed `index` steps after the first.
    RevealBlock* block(QWidget* content, int index);
    // A scrolling area without indicators holding `content`, see-through.
    static QScrollArea* scrollArea(QWidget* content, QWidget* parent);

    const MotionPreference& m_motion;

private:
    QList<RevealBlock*> m_blocks;
    bool m_revealed = false;
};

// Step 0: the logo, the welcome title and three feature rows, centred when
// they fit and scrolling when they do not.
//
// The telemetry row names battery health only on a computer with a battery.
class OnboardingWelcomePage final : public OnboardingPage {
    Q_OBJECT
public:
    OnboardingWelcomePage(const MotionPreference& motion, bool hasBattery, QWidget* parent = nullptr);

    // The telemetry row's detail, as the page words it for such a computer.
    static const char* telemetryDetail(bool hasBattery);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* m_scroll;
    QWidget* m_column;
};

// One row of the permissions page: the tile, the title with its status and
// button, what it enables and what skipping it means. Granted rows turn green.
class OnboardingPermissionRow final : public QWidget {
    Q_OBJECT
public:
    OnboardingPermissionRow(const OnboardingPermissionRows::Row& row, const MotionPreference& motion,
                            QWidget* parent = nullptr);

    void setState(const OnboardingPermissionRows::State& state);
    const OnboardingPermissionRows::State& state() const { return m_state; }
    OnboardingPermission permission() const { return m_permission; }
    // The button that opens the desktop's page; hidden when there is none.
    OnboardingCapsuleButton* button() const { return m_button; }
    StatusCapsule* status() const { return m_status; }
    IconTile* tile() const { return m_tile; }
    OnboardingCard* card() const { return m_card; }
    void settle();

signals:
    void openPane(OnboardingSettingsPane pane);

private:
    void paintTint();

    OnboardingPermission m_permission;
    QColor m_accent;
    const MotionPreference& m_motion;
    OnboardingPermissionRows::State m_state;
    OnboardingCard* m_card;
    IconTile* m_tile;
    StatusCapsule* m_status;
    OnboardingCapsuleButton* m_button;
    // 0 in the row's accent, 1 green (granted).
    SpringAnimator* m_granted;
};

// Step 1: the header and the four permission rows, kept up to date from the
// wizard's permission monitor while the page is shown.
class OnboardingPermissionsPage final : public OnboardingPage {
    Q_OBJECT
public:
    OnboardingPermissionsPage(PermissionMonitor& monitor, std::function<bool(OnboardingSettingsPane)> hasPane,
                              const MotionPreference& motion, QWidget* parent = nullptr);

    const QList<OnboardingPermissionRow*>& rows() const { return m_rows; }
    OnboardingPermissionRow* row(OnboardingPermission permission) const;

signals:
    void openPane(OnboardingSettingsPane pane);

private:
    void refresh();

    PermissionMonitor& m_monitor;
    std::function<bool(OnboardingSettingsPane)> m_hasPane;
    QList<OnboardingPermissionRow*> m_rows;
};

// A selectable preset card: its symbol, the selection mark and its title;
// the chosen one in teal with a mint outline.
class OnboardingPresetCard final : public QAbstractButton {
    Q_OBJECT
public:
    OnboardingPresetCard(OnboardingModulePreset preset, const MotionPreference& motion, QWidget* parent = nullptr);

    OnboardingModulePreset preset() const { return m_preset; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void settle();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingModulePreset m_preset;
    const MotionPreference& m_motion;
    bool m_selected = false;
    SpringAnimator* m_selection;
};

// Step 2: the header, the two preset cards, what the chosen preset holds
// and, when the LAN channel is paired with a phone, a hint about it.
class OnboardingWorkspacePage final : public OnboardingPage {
    Q_OBJECT
public:
    OnboardingWorkspacePage(OnboardingModulePreset selected, bool phonePaired, const MotionPreference& motion,
                            QWidget* parent = nullptr);

    void setSelected(OnboardingModulePreset preset);
    OnboardingPresetCard* card(OnboardingModulePreset preset) const;
    // The feature lines shown now, in order.
    QStringList featureLines() const;
    bool showsPhoneHint() const { return m_phoneHint != nullptr; }

    // The feature lines of a preset, as the page lists them.
    struct Feature {
        const char* text;
        const char* symbol;
        bool dimmed; // the whole line in white at 55 %, else the symbol in mint
    };
    static QList<Feature> features(OnboardingModulePreset preset);

signals:
    void presetChosen(OnboardingModulePreset preset);

private:
    void fillFeatures();

    OnboardingModulePreset m_selected;
    QList<OnboardingPresetCard*> m_cards;
    QVBoxLayout* m_features;
    QWidget* m_phoneHint = nullptr;
};

} // namespace quorvel
