/*
 * Builds three settings sections: one recorder row per global shortcut with a button that resets
 * them together, the compression of screenshots, and the codec and compression of recordings. The
 * two compression sections share one pattern. A control the user moves writes straight to the
 * store, the store's preferencesChanged signal calls refresh(), and refresh() redraws the controls
 * from the store's values. Redrawing must not write back, so refresh() blocks the signals of each
 * switch, picker and slider while it sets them. The shortcut section has no refresh() and leaves
 * the bindings and recorder fields to the shortcuts controller.
 */
#include "Quorvel/Settings/PreferencesMediaKeysSections.h"

#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include "Quorvel/Parts/PowerControls.h"
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// The switch is created without a parent, so the caller must hand it to a row.
SwitchToggle* makeMediaSwitch(const QString& objectName)
{
    auto* box = new SwitchToggle;
    box->setObjectName(objectName);
    return box;
}

// Sets a switch from stored state without emitting toggled, which is connected to the store's
// setters. Unblocked, a redraw would write the value it had just read back to the store. The
// blocker lifts when the function returns.
void showMediaChecked(SwitchToggle* box, bool on)
{
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// Small wrapping text in the palette's placeholder colour, so it follows the theme. Plain text
// keeps a message handed in from outside from being read as markup. The label starts empty, and
// refresh() fills it.
QLabel* mediaNoteLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(QuorvelFont::system(11, QFont::Normal));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A labelled control on a row of its own, the label leading.
QWidget* mediaLabelledRow(const QString& label, QWidget* control, QLabel* note = nullptr)
{
    // The row ends up owning the control and the note: adding `line` to `column`, which is already
    // installed on `row`, reparents the widgets in it. The stretch between label and control
    // pushes the control to the trailing edge. Without a note the row has just the one line.
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(14, 8, 14, 8);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    auto* text = new QLabel(label);
    text->setTextFormat(Qt::PlainText);
    line->addWidget(text);
    line->addStretch(1);
    line->addWidget(control);
    column->addLayout(line);
    if (note)
        column->addWidget(note);
    return row;
}

// Finds the entry by its stored raw value, not by its text, which is for display. When no entry
// carries that value, findData gives -1 and the picker shows no selection.
void selectMediaData(QComboBox* picker, const QString& raw)
{
    const QSignalBlocker quiet(picker);
    picker->setCurrentIndex(picker->findData(raw));
}

// The row keeps the symbol's name as given: these live for the process.
const char* shortcutSymbolName(HotKeyAction action)
{
    // Built once, on the first call, and not changed afterwards, so the pointers into its byte
    // arrays stay valid. Returning constData() of a temporary QByteArray instead would leave the
    // row with a dangling pointer.
    static const QMap<HotKeyAction, QByteArray> names = [] {
        QMap<HotKeyAction, QByteArray> out;
        for (HotKeyAction each : hotkey_actions::all())
            out.insert(each, hotkey_actions::systemImage(each).toLatin1());
        return out;
    }();
    // An action without an entry gets an empty name, not a null pointer.
    const auto found = names.constFind(action);
    return found == names.cend() ? "" : found->constData();
}

} // namespace

// --- Keyboard shortcuts ---

KeyboardShortcutsSection::KeyboardShortcutsSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::shortcuts,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::shortcuts)), Look::plate, parent),
      m_services(services), m_shortcuts(*services.shortcuts)
{
    // One row per action, in the order all() gives. The initialiser list has already dereferenced
    // services.shortcuts, so it must not be null.
    for (HotKeyAction action : hotkey_actions::all()) {
        auto* row = new PreferencesRow(kit::tr(hotkey_actions::title(action)), {},
                                       shortcutSymbolName(action),
                                       PreferencesTint::indigo);
        // The object names of row, field and record button share the action's raw value and differ
        // in prefix, so each can be looked up on its own, whatever the interface language.
        row->setObjectName(QStringLiteral("shortcutRow.") + hotkey_actions::rawValue(action));
        // The controller makes the field for its own binding, so this section neither records a
        // combination nor stores one.
        HotKeyRecorderField* field = m_shortcuts.makeRecorderField(action);
        field->setObjectName(QStringLiteral("shortcut.") + hotkey_actions::rawValue(action));
        field->button()->setObjectName(QStringLiteral("record.") + hotkey_actions::rawValue(action));
        row->setControl(field);
        addRow(row);
        m_rows.insert(action, row);
        m_fields.insert(action, field);
    }
    auto* resetRow = new QWidget;
    auto* resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setContentsMargins(14, 4, 14, 8);
    m_reset = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset All Shortcuts to Defaults")));
    m_reset->setObjectName(QStringLiteral("resetAllShortcuts"));
    m_reset->setFont(QuorvelFont::system(11, QFont::Normal));
    resetLayout->addWidget(m_reset);
    resetLayout->addStretch(1);
    addRow(resetRow);
    // The lambda drops the result of resetAll(), which matters only to a direct caller.
    connect(m_reset, &CapsuleButton::clicked, this, [this] { resetAll(); });
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Global shortcuts work system-wide. Click Record and press your "
                                                   "preferred key combination.")));
}

// Compares the live bindings with the defaults on each call; nothing is cached. A shortcut
// recorded anew with its default combination therefore does not count as changed.
int KeyboardShortcutsSection::changedCount() const
{
    int changed = 0;
    for (HotKeyAction action : hotkey_actions::all())
        if (!(m_shortcuts.combo(action) == hotkey_actions::defaultCombo(action)))
            ++changed;
    return changed;
}

// Asks first and returns false, with nothing altered, when the user declines. True means the reset
// was carried out, even if no shortcut differed from its default.
bool KeyboardShortcutsSection::resetAll()
{
    const int changed = changedCount();
    // With a count of 0 the question is still asked, because the reset binds each shortcut again;
    // only the explanation differs. Otherwise the count picks the plural form, so 3 changed
    // shortcuts are announced as 3.
    const QString detail = changed == 0
        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Every shortcut already uses its default; each is bound again."))
        : kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "The %n shortcuts you changed go back to their defaults."), changed);
    qCDebug(lcSettings) << "reset all shortcuts asked:" << changed << "changed";
    if (!m_services.confirm(window(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset all shortcuts to their defaults?")),
                            detail, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset All")))) {
        qCDebug(lcSettings) << "reset all shortcuts declined";
        return false;
    }
    m_shortcuts.resetAllToDefaults();
    qCDebug(lcSettings) << "reset all shortcuts done";
    return true;
}

// --- Image compression ---

ImageCompressionSection::ImageCompressionSection(MediaCompressionPreferencesStore& store, QString notInstalled,
                                                 QWidget* parent)
    : PreferencesSection(PreferencesSectionID::imageCompression,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::imageCompression)), Look::plate, parent),
      m_store(store), m_notInstalled(std::move(notInstalled))
{
    auto* row = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compress Screenshots Automatically")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Convert each capture to a smaller format the moment it's taken.")),
        "arrow.down.circle.fill", PreferencesTint::green);
    row->setObjectName(QStringLiteral("compressScreenshotsRow"));
    m_compress = makeMediaSwitch(QStringLiteral("compressScreenshots"));
    row->setControl(m_compress);
    addRow(row);
    // Only a user's change gets here, since refresh() sets the switch with its signals blocked.
    connect(m_compress, &SwitchToggle::toggled, this, [this](bool on) { m_store.setCompressScreenshotsAutomatically(on); });

    // Format and quality sit in one container, so refresh() can hide both with a single call while
    // compression is off.
    m_details = new QWidget;
    m_details->setObjectName(QStringLiteral("imageCompressionDetails"));
    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(0);
    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("imageFormat"));
    // Only what an encoder here can write is offered.
    const MediaCodecCapabilities& capabilities = m_store.capabilities();
    // The list is filled once, at construction. Each item shows a display name and carries the raw
    // value, which selectMediaData() searches for and the handler below turns back into a format.
    for (ImageCompressionFormat format : allCases<ImageCompressionFormat>())
        if (capabilities.canWrite(format))
            m_format->addItem(displayName(format), rawValue(format));
    m_note = mediaNoteLabel(QStringLiteral("imageFormatNote"));
    details->addWidget(mediaLabelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Format")), m_format, m_note));
    // activated fires for a choice by the user, not for a change made in code. An item whose data
    // is no known format is ignored.
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        if (const auto format = fromRaw<ImageCompressionFormat>(m_format->itemData(index).toString()))
            m_store.setImageFormat(*format);
    });

    auto* quality = new QWidget;
    auto* qualityColumn = new QVBoxLayout(quality);
    qualityColumn->setContentsMargins(14, 8, 14, 10);
    qualityColumn->setSpacing(4);
    auto* sliderLine = new QHBoxLayout;
    sliderLine->setSpacing(8);
    auto* label = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quality")));
    sliderLine->addWidget(label);
    auto* smaller = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Smaller")));
    smaller->setFont(QuorvelFont::system(10, QFont::Normal));
    sliderLine->addWidget(smaller);
    m_quality = new QSlider(Qt::Horizontal);
    m_quality->setObjectName(QStringLiteral("imageQuality"));
    // The slider counts whole steps of 0.02 from 0.4, so its range is 0 to (1.0 - 0.4) / 0.02 =
    // 30. One page step of 5 moves the quality by 0.10.
    m_quality->setRange(0, sliderPosition(1.0));
    m_quality->setSingleStep(1);
    m_quality->setPageStep(5);
    sliderLine->addWidget(m_quality, 1);
    auto* sharper = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sharper")));
    sharper->setFont(QuorvelFont::system(10, QFont::Normal));
    sliderLine->addWidget(sharper);
    qualityColumn->addLayout(sliderLine);
    m_caption = mediaNoteLabel(QStringLiteral("imageQualityCaption"));
    qualityColumn->addWidget(m_caption);
    details->addWidget(quality);
    addRow(m_details);
    // Connected after the range is set, so building the slider cannot write to the store.
    // valueChanged also fires for changes made in code, which is why refresh() has to block it.
    connect(m_quality, &QSlider::valueChanged, this,
            [this](int position) { m_store.setImageQuality(sliderQuality(position)); });

    // The store is held by reference and must outlive the section. The first refresh() is called
    // by hand, because the signal reports only later changes and the controls are still unset.
    connect(&m_store, &MediaCompressionPreferencesStore::preferencesChanged, this, &ImageCompressionSection::refresh);
    refresh();
}

// Clamps to 0.4–1.0, then rounds to the nearest step: 0.82 gives 0.42 / 0.02 = 21, and 0.2 gives
// 0. Rounding matters because the division can land just below a whole number, and truncating
// would then lose a step.
int ImageCompressionSection::sliderPosition(double quality)
{
    return static_cast<int>(std::lround((std::clamp(quality, 0.4, 1.0) - 0.4) / 0.02));
}

// The inverse of sliderPosition(): 21 gives 0.4 + 0.42 = 0.82. The clamp holds positions outside
// 0–30, and any rounding excess at the top, within the same limits.
double ImageCompressionSection::sliderQuality(int position)
{
    return std::clamp(0.4 + position * 0.02, 0.4, 1.0);
}

QString ImageCompressionSection::qualityCaption(double quality)
{
    // Truncated: 0.58 × 100 is just below 58 in binary floating point, and reads 57.
    const int percent = static_cast<int>(quality * 100);
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quality %@% — 82% is where screen text stays crisp."),
                   {QString::number(percent)});
}

void ImageCompressionSection::refresh()
{
    // One copy of the preferences serves the whole redraw, so the controls agree with each other.
    const MediaCompressionPreferences values = m_store.preferences();
    showMediaChecked(m_compress, values.compressScreenshotsAutomatically);
    m_details->setVisible(values.compressScreenshotsAutomatically);
    // Resolved against the same capabilities that filtered the picker, so the selection and the
    // note describe the resolved format, not simply the stored one.
    const ImageCompressionFormat format = values.resolvedImageFormat(m_store.capabilities());
    selectMediaData(m_format, rawValue(format));
    // An empty picker means no format can be written here. The caller's explanation then takes
    // precedence, and the general sentence stands in when none was given.
    m_note->setText(m_format->count() == 0
                        ? (m_notInstalled.isEmpty()
                               ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No image encoder is installed on this computer."))
                               : m_notInstalled)
                        : compatibilityNote(format));
    {
        // Without the blocker, setValue() would send the rounded position back as a new quality: a
        // value of 0.815 sits at step 21 and would be overwritten with 0.82.
        const QSignalBlocker quiet(m_quality);
        m_quality->setValue(sliderPosition(values.resolvedImageQuality()));
    }
    // Uses the resolved quality, not the slider's step, so the caption can differ slightly from
    // the position when the value lies between two steps.
    m_caption->setText(qualityCaption(values.resolvedImageQuality()));
    // Set on each redraw and not once in the constructor, because the percentage in the text comes
    // from the preferences.
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                        "A PNG screenshot typically drops to a tenth of its size with no visible change. "
                                        "The original file is kept, nothing is ever overwritten, and if compressing "
                                        "wouldn't save at least %@% the capture is left exactly as it was."),
                      {QString::number(values.resolvedMinimumSavingsPercent())}));
}

// --- Recordings ---

RecordingsSection::RecordingsSection(MediaCompressionPreferencesStore& store, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::videoCompression,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::videoCompression)), Look::plate, parent),
      m_store(store)
{
    m_codec = new QComboBox;
    m_codec->setObjectName(QStringLiteral("recordingCodec"));
    // Only HEVC depends on an encoder being present; the other codecs are listed regardless.
    for (RecordingCodec codec : allCases<RecordingCodec>())
        if (codec != RecordingCodec::hevc || m_store.capabilities().supportsHEVCEncode)
            m_codec->addItem(displayName(codec), rawValue(codec));
    // Without an HEVC encoder there is nothing to choose: the picker stays, showing why.
    m_codec->setEnabled(m_codec->count() > 1);
    m_codecNote = mediaNoteLabel(QStringLiteral("recordingCodecNote"));
    addRow(mediaLabelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording Codec")), m_codec, m_codecNote));
    connect(m_codec, &QComboBox::activated, this, [this](int index) {
        if (const auto codec = fromRaw<RecordingCodec>(m_codec->itemData(index).toString()))
            m_store.setRecordingCodec(*codec);
    });

    auto* compressRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compress Recordings After Stopping")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Re-encode the finished recording before the editor opens.")),
        "play.rectangle.fill", PreferencesTint::purple);
    compressRow->setObjectName(QStringLiteral("compressRecordingsRow"));
    m_compress = makeMediaSwitch(QStringLiteral("compressRecordings"));
    compressRow->setControl(m_compress);
    addRow(compressRow);
    connect(m_compress, &SwitchToggle::toggled, this, [this](bool on) { m_store.setCompressRecordingsAutomatically(on); });

    m_preset = new QComboBox;
    m_preset->setObjectName(QStringLiteral("videoPreset"));
    // Presets are listed without a capability check, unlike the codecs, so the stored preset can
    // be selected as it is.
    for (VideoCompressionPreset preset : allCases<VideoCompressionPreset>())
        m_preset->addItem(displayName(preset), rawValue(preset));
    // The whole row is kept, not just the picker, so that hiding it takes its label along.
    m_presetRow = mediaLabelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compression Level")), m_preset);
    addRow(m_presetRow);
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        if (const auto preset = fromRaw<VideoCompressionPreset>(m_preset->itemData(index).toString()))
            m_store.setVideoPreset(*preset);
    });

    auto* keepRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Original Files")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Leave the uncompressed capture on disk beside the smaller one.")),
        "doc.on.doc.fill", PreferencesTint::blue);
    keepRow->setObjectName(QStringLiteral("keepOriginalsRow"));
    m_keep = makeMediaSwitch(QStringLiteral("keepOriginals"));
    keepRow->setControl(m_keep);
    addRow(keepRow);
    // This row stays visible when compression is off, as refresh() updates its switch but hides
    // only the preset row.
    connect(m_keep, &SwitchToggle::toggled, this, [this](bool on) { m_store.setKeepOriginals(on); });

    setFooter(kit::tr(QT_TRANSLATE_NOOP(
        "Quorvel", "Recording straight to HEVC is the better option where it's available — one encoding pass instead "
                   "of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has "
                   "already been made. Either way the result is checked for playability before it replaces anything, "
                   "and a recording that fails that check is discarded with the original left untouched.")));
    connect(&m_store, &MediaCompressionPreferencesStore::preferencesChanged, this, &RecordingsSection::refresh);
    refresh();
}

void RecordingsSection::refresh()
{
    const MediaCompressionPreferences values = m_store.preferences();
    // The picker and the note show the codec that the capabilities allow, which need not be the
    // stored choice.
    const RecordingCodec codec = values.resolvedRecordingCodec(m_store.capabilities());
    selectMediaData(m_codec, rawValue(codec));
    QString note = compatibilityNote(codec);
    // Adds the reason HEVC is missing from the list after the codec's own note.
    if (!m_store.capabilities().supportsHEVCEncode)
        note += QLatin1Char(' ')
            + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "HEVC needs the x265 encoder of FFmpeg, which is not installed here."));
    m_codecNote->setText(note);
    showMediaChecked(m_compress, values.compressRecordingsAutomatically);
    m_presetRow->setVisible(values.compressRecordingsAutomatically);
    selectMediaData(m_preset, rawValue(values.videoPreset));
    showMediaChecked(m_keep, values.keepOriginals);
}

} // namespace quorvel
