#pragma once

#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include "Quorvel/Shortcuts/HotKeyAction.h"

#include <QMap>

namespace quorvel { class SwitchToggle; }
class QComboBox;
class QLabel;
namespace quorvel { class CapsuleButton; }
class QSlider;

namespace quorvel {

class HotKeyRecorderField;
class MediaCompressionPreferencesStore;
class PreferencesRow;

// The sections of the Media & Keys tab over their engines (the screenshot
// folder's is with the General tab's sections). None keeps a copy of a
// setting: every control shows its engine's value, writes back at once, and
// redraws from the engine's change signal. Main thread only.

// "Keyboard Shortcuts": one row per shortcut action with its recorder field,
// which shows whether its combination is bound (and, while recording, lets
// every shortcut go), then "Reset All Shortcuts to Defaults", which asks
// first, naming how many shortcuts the user changed.
class KeyboardShortcutsSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit KeyboardShortcutsSection(const PreferencesServices& services, QWidget* parent = nullptr);

    // Asks, then puts every action back to its default; false when the user said no.
    bool resetAll();
    // The shortcuts whose combination is not their default.
    int changedCount() const;

    HotKeyRecorderField* field(HotKeyAction action) const { return m_fields.value(action); }
    PreferencesRow* row(HotKeyAction action) const { return m_rows.value(action); }
    CapsuleButton* resetButton() const { return m_reset; }

private:
    PreferencesServices m_services;
    GlobalShortcutsController& m_shortcuts;
    QMap<HotKeyAction, HotKeyRecorderField*> m_fields;
    QMap<HotKeyAction, PreferencesRow*> m_rows;
    CapsuleButton* m_reset;
};

// "Image Compression": whether each screenshot is re-encoded at once, and
// while it is, into which format (only those this computer can write) at
// which quality. The footer names the smallest saving worth keeping.
class ImageCompressionSection : public PreferencesSection {
    Q_OBJECT
public:
    // `notInstalled`: which package to install, told when no format can be
    // written because the module that writes them is not installed.
    explicit ImageCompressionSection(MediaCompressionPreferencesStore& store, QString notInstalled = {},
                                     QWidget* parent = nullptr);

    // "Quality 82% — …" for `quality`: the percentage truncated toward zero.
    static QString qualityCaption(double quality);
    // The slider's positions: 0.4 to 1.0 in steps of 0.02.
    static int sliderPosition(double quality);
    static double sliderQuality(int position);

    SwitchToggle* compressSwitch() const { return m_compress; }
    QComboBox* formatPicker() const { return m_format; }
    QLabel* formatNote() const { return m_note; }
    QSlider* qualitySlider() const { return m_quality; }
    QLabel* qualityCaptionLabel() const { return m_caption; }
    QWidget* detailRows() const { return m_details; }

private:
    void refresh();

    MediaCompressionPreferencesStore& m_store;
    const QString m_notInstalled;
    SwitchToggle* m_compress;
    QWidget* m_details;
    QComboBox* m_format;
    QLabel* m_note;
    QSlider* m_quality;
    QLabel* m_caption;
};

// "Recordings": the codec new recordings are written with (H.264 alone,
// saying why, where no HEVC encoder is present), whether a finished one is
// re-encoded and how strongly, and whether the originals stay.
class RecordingsSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit RecordingsSection(MediaCompressionPreferencesStore& store, QWidget* parent = nullptr);

    QComboBox* codecPicker() const { return m_codec; }
    QLabel* codecNote() const { return m_codecNote; }
    SwitchToggle* compressSwitch() const { return m_compress; }
    QWidget* presetRow() const { return m_presetRow; }
    QComboBox* presetPicker() const { return m_preset; }
    SwitchToggle* keepOriginalsSwitch() const { return m_keep; }

private:
    void refresh();

    MediaCompressionPreferencesStore& m_store;
    QComboBox* m_codec;
    QLabel* m_codecNote;
    SwitchToggle* m_compress;
    QWidget* m_presetRow;
    QComboBox* m_preset;
    SwitchToggle* m_keep;
};

} // namespace quorvel
