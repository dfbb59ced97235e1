/*
 * Shows a finished recording for playing, trimming and exporting. The constructor builds the
 * widgets and reads the file on a worker thread; applyLoad takes the result on the main thread,
 * sets the length and trim range, unlocks the exports and starts the preview player. Slider moves,
 * player reports and the buttons all change a small shared state (trim handles, position, playing
 * and exporting flags), and refreshTrim and refreshPlayback then redraw the controls from it with
 * slider signals blocked, so drawing never feeds back into the state. Exports and the move to the
 * Trash run on worker threads that hold copies of what they need and answer with a string, where
 * an empty one means success.
 */
#include "Quorvel/Capture/ScreenRecordingEditorView.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Capture/RecordingPreviewSurface.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcRecordingEditor, "quorvel.app.recorder.editor")

namespace quorvel {
namespace {

// QSlider holds integers, so the trim handles move in steps of a thousandth of a second: 12.345 s
// is slider value 12345.
constexpr int sliderSteps = 1000; // per second
constexpr int volumeSteps = 100;
// An end handle this near the movie's end stands on its last picture.
constexpr double endSlackSeconds = 0.001;
// The trim handles are held at least this many seconds apart; trimBounds relaxes it only where the
// movie is too short to allow it.
constexpr double editorMinimumRange = 0.2;

QIcon editorIcon(const char* symbol, const QColor& colour)
{
    return QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 14, colour));
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(QuorvelFont::system(11, QFont::DemiBold));
    return label;
}

} // namespace

// Writes minutes, seconds and tenths, cut off rather than rounded: 75.38 gives 01:15.3. There is
// no hour field, so the minutes run on past 59: 3725 gives 62:05.0.
QString ScreenRecordingEditorView::formatTime(double seconds)
{
    // NaN and infinity become 0 and negative times are raised to 0. The upper limit lies below
    // 2^53, where a double still holds whole seconds exactly and the conversion to qint64 cannot
    // overflow.
    const double value = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 9.0e15) : 0.0;
    const qint64 whole = qint64(value);
    const qint64 tenth = qint64((value - double(whole)) * 10.0);
    return QString::asprintf("%02lld:%02lld.%lld", whole / 60, whole % 60, tenth);
}

// The span each handle may take, given where the other one stands. For a 10 s movie trimmed to 3–6
// s the start may go from 0 to 5.8 and the end from 3.2 to 10.
ScreenRecordingEditorView::Bounds ScreenRecordingEditorView::trimBounds(double trimStart, double trimEnd,
                                                                        double totalDuration)
{
    // The floors and caps keep each minimum at or below its maximum, which std::clamp requires of
    // its callers. With a 0.25 s movie and untouched handles the start's maximum would be 0.05 and
    // is raised to 0.1, and the end's minimum would be 0.2, still within the 0.25 s total.
    return {0.0, std::max(trimEnd - editorMinimumRange, 0.1), std::min(trimStart + editorMinimumRange, totalDuration),
            std::max(totalDuration, editorMinimumRange)};
}

ScreenRecordingEditorView::ScreenRecordingEditorView(Dependencies dependencies, QString file,
                                                     std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_file(std::move(file)), m_onClose(std::move(onClose))
{
    // Both writers must be supplied; the other dependencies may be empty and are tested where they
    // are used.
    Q_ASSERT(m_deps.exportMP4 && m_deps.exportGIF);
    setObjectName(QStringLiteral("recordingEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The preview: what the file holds (or why it cannot be shown) until the
    // player shows its first picture.
    m_previewArea = new QWidget(this);
    m_previewArea->setObjectName(QStringLiteral("recordingPreviewArea"));
    // One page at a time: the label carries text until the first picture arrives, then the frame
    // handler in startPlayer switches to the surface. playerFailed switches back.
    m_previewPages = new QStackedLayout(m_previewArea);
    m_preview = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Loading Recording Preview…")), m_previewArea);
    m_preview->setObjectName(QStringLiteral("recordingPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    m_preview->setMargin(24);
    m_preview->setAutoFillBackground(true);
    m_preview->setStyleSheet(QStringLiteral("QLabel#recordingPreview { background: black; color: white; }"));
    m_preview->setFont(QuorvelFont::system(14, QFont::DemiBold));
    m_surface = new RecordingPreviewSurface(m_previewArea);
    m_previewPages->addWidget(m_preview);
    m_previewPages->addWidget(m_surface);
    column->addWidget(m_previewArea, 1);

    auto* controls = new QWidget(this);
    auto* rows = new QVBoxLayout(controls);
    rows->setContentsMargins(14, 14, 14, 14);
    rows->setSpacing(14);
    column->addWidget(controls);

    m_trimRow = new QWidget(controls);
    auto* trim = new QHBoxLayout(m_trimRow);
    trim->setContentsMargins(0, 0, 0, 0);
    trim->setSpacing(12);
    trim->addWidget(captionLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trim:")), m_trimRow));
    // The handles get no range here. It depends on the movie's length and on the other handle, so
    // refreshTrim sets it once the file is loaded.
    const auto slider = [&](const char* name) {
        auto* s = new QSlider(Qt::Horizontal, m_trimRow);
        s->setObjectName(QLatin1String(name));
        s->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: #ff9500; }"));
        return s;
    };
    // Digits of equal width and a minimum width keep the sliders beside the label from changing
    // size while the time runs.
    const auto timeLabel = [&] {
        auto* label = new QLabel(m_trimRow);
        label->setFont(QuorvelFont::system(11, QFont::Normal, QuorvelFont::Design::monospaced));
        label->setMinimumWidth(92);
        return label;
    };
    m_startSlider = slider("trimStart");
    m_startLabel = timeLabel();
    m_endSlider = slider("trimEnd");
    m_endLabel = timeLabel();
    trim->addWidget(m_startSlider, 1);
    trim->addWidget(m_startLabel);
    trim->addWidget(m_endSlider, 1);
    trim->addWidget(m_endLabel);
    // A slider only proposes a time. The setter clamps it, writes the clamped value back to the
    // slider with signals blocked, and moves the preview there.
    connect(m_startSlider, &QSlider::valueChanged, this, [this](int value) { setTrimStart(double(value) / sliderSteps); });
    connect(m_endSlider, &QSlider::valueChanged, this, [this](int value) { setTrimEnd(double(value) / sliderSteps); });
    rows->addWidget(m_trimRow);
    // Stays hidden until applyLoad knows the length, and for good when the movie is too short to
    // trim.
    m_trimRow->hide();

    rows->addLayout(makePlaybackRow(controls));
    // The space bar plays and pauses wherever the focus is in the editor.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // Qt tries shortcuts before the focused widget sees the key, so Space on a focused button
    // plays or pauses instead of clicking that button.
    space->setContext(Qt::WidgetWithChildrenShortcut);
    connect(space, &QShortcut::activated, this, &ScreenRecordingEditorView::togglePlayback);
    // Needs the widgets made by makePlaybackRow just before. There is no player yet, so this hides
    // the play button and the position and disables the volume group.
    refreshPlayback();

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    const auto button = [&](const QString& text, const char* name, const char* symbol) {
        auto* b = new CardButton(text, controls);
        b->setObjectName(QLatin1String(name));
        if (symbol)
            b->setIcon(editorIcon(symbol, palette().color(QPalette::ButtonText)));
        return b;
    };
    CardButton* deleteButton = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete…")), "editorDelete", "trash");
    deleteButton->setKind(CardButton::Kind::destructive);
    m_delete = deleteButton;
    connect(m_delete, &QPushButton::clicked, this, &ScreenRecordingEditorView::deleteAfterAsking);
    actions->addWidget(m_delete);
    auto* close = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), "editorClose", nullptr);
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    actions->addWidget(close);
    actions->addStretch(1);
    auto* reveal = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in Folder")), "editorReveal", "folder");
    reveal->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show the recording in the file manager")));
    connect(reveal, &QPushButton::clicked, this, &ScreenRecordingEditorView::revealRecording);
    actions->addWidget(reveal);
    auto* copy = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy")), "editorCopy", "doc.on.doc");
    connect(copy, &QPushButton::clicked, this, &ScreenRecordingEditorView::copyToClipboard);
    actions->addWidget(copy);
    m_gif = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export as GIF")), "editorGIF", nullptr);
    // Both export buttons start disabled and are only switched by enableExports, which waits for a
    // movie of known length.
    m_gif->setEnabled(false);
    connect(m_gif, &QPushButton::clicked, this, &ScreenRecordingEditorView::exportGIF);
    actions->addWidget(m_gif);
    m_save = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save Video (MP4)…")), "editorSave", "arrow.down.circle.fill");
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, &ScreenRecordingEditorView::saveVideo);
    actions->addWidget(m_save);

    // While an export runs its progress covers the preview, with Cancel.
    m_exportCover = new QWidget(m_previewArea);
    m_exportCover->setObjectName(QStringLiteral("exportCover"));
    m_exportCover->setStyleSheet(QStringLiteral("QWidget#exportCover { background: black; }"));
    auto* cover = new QVBoxLayout(m_exportCover);
    cover->addStretch(1);
    m_exportLabel = new QLabel(m_exportCover);
    m_exportLabel->setAlignment(Qt::AlignCenter);
    m_exportLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_exportLabel->setFont(QuorvelFont::system(14, QFont::DemiBold));
    cover->addWidget(m_exportLabel);
    auto* cancel = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), m_exportCover);
    cancel->setObjectName(QStringLiteral("exportCancel"));
    connect(cancel, &QPushButton::clicked, this, &ScreenRecordingEditorView::cancelExport);
    cover->addWidget(cancel, 0, Qt::AlignHCenter);
    cover->addStretch(1);
    m_exportCover->hide();
    rows->addLayout(actions);

    // Loading reads the file off the main thread; the answer comes back here.
    auto* watcher = new QFutureWatcher<RecordingLoad>(this);
    // Connected before the future is set, so that a very quick load cannot finish unnoticed. The
    // watcher belongs to this view: if the view goes first, the answer is simply not delivered.
    connect(watcher, &QFutureWatcher<RecordingLoad>::finished, this, [this, watcher] {
        applyLoad(watcher->result());
        watcher->deleteLater();
    });
    // The worker gets its own copies of the reader and the path, so it never reaches into this
    // view, which may be gone before the reading ends.
    auto load = m_deps.load;
    const QString path = m_file;
    watcher->setFuture(QtConcurrent::run([load, path] {
        if (!load)
            return RecordingLoad{std::nullopt, false, QStringLiteral("no reader")};
        // A thrown Error is turned into the failure text here, so applyLoad has one way to learn
        // of trouble, whatever its source.
        try {
            return load(path);
        } catch (const Error& failure) {
            return RecordingLoad{std::nullopt, false, failure.description()};
        }
    }));
}

// Play or pause, where playback stands, the preview's volume, whether the
// movie has sound, and the last file action's outcome.
QLayout* ScreenRecordingEditorView::makePlaybackRow(QWidget* controls)
{
    // Creates the widgets that refreshPlayback writes to, so it must run before the first call of
    // that method.
    auto* playback = new QHBoxLayout;
    playback->setSpacing(16);
    m_play = new CardButton(controls);
    m_play->setObjectName(QStringLiteral("editorPlay"));
    connect(m_play, &QPushButton::clicked, this, &ScreenRecordingEditorView::togglePlayback);
    playback->addWidget(m_play);
    m_positionLabel = new QLabel(controls);
    m_positionLabel->setObjectName(QStringLiteral("editorPosition"));
    m_positionLabel->setFont(QuorvelFont::system(11, QFont::Normal, QuorvelFont::Design::monospaced));
    playback->addWidget(m_positionLabel);
    m_volumeGroup = new QWidget(controls);
    auto* volume = new QHBoxLayout(m_volumeGroup);
    volume->setContentsMargins(0, 0, 0, 0);
    volume->setSpacing(6);
    m_speaker = new QToolButton(m_volumeGroup);
    m_speaker->setObjectName(QStringLiteral("editorMute"));
    m_speaker->setAutoRaise(true);
    m_speaker->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute or unmute the preview")));
    connect(m_speaker, &QToolButton::clicked, this, [this] { setMuted(!m_muted); });
    volume->addWidget(m_speaker);
    auto* volumeLabel = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Volume:")), m_volumeGroup);
    volumeLabel->setFont(QuorvelFont::system(11, QFont::Normal));
    volume->addWidget(volumeLabel);
    m_volumeSlider = new QSlider(Qt::Horizontal, m_volumeGroup);
    m_volumeSlider->setObjectName(QStringLiteral("editorVolume"));
    m_volumeSlider->setRange(0, volumeSteps);
    // Set before the signal is connected, so it does not reach setAudioVolume. From then on
    // refreshPlayback places the slider from m_volume.
    m_volumeSlider->setValue(volumeSteps);
    m_volumeSlider->setFixedWidth(100);
    m_volumeSlider->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: #32ade6; }"));
    connect(m_volumeSlider, &QSlider::valueChanged, this,
            [this](int value) { setAudioVolume(double(value) / volumeSteps); });
    volume->addWidget(m_volumeSlider);
    playback->addWidget(m_volumeGroup);
    m_audioBadge = new QWidget(controls);
    m_audioBadge->setObjectName(QStringLiteral("audioBadge"));
    m_audioBadge->setAttribute(Qt::WA_StyledBackground);
    m_audioBadge->setStyleSheet(
        QStringLiteral("QWidget#audioBadge { background: rgba(128, 128, 128, 40); border-radius: 9px; }"));
    m_audioBadge->setToolTip(kit::tr(QT_TRANSLATE_NOOP(
        "Quorvel",
        "System audio and microphone were recorded with original studio dynamics without any ducking or suppression.")));
    auto* badge = new QHBoxLayout(m_audioBadge);
    badge->setContentsMargins(8, 3, 8, 3);
    badge->setSpacing(4);
    auto* wave = new QLabel(m_audioBadge);
    wave->setPixmap(SymbolIcons::pixmap(u"waveform.path.ecg", 11, QColor(0x34, 0xc7, 0x59)));
    badge->addWidget(wave);
    auto* badgeText = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Studio Audio (100% Native)")), m_audioBadge);
    badgeText->setFont(QuorvelFont::system(10, QFont::Medium));
    badge->addWidget(badgeText);
    m_audioBadge->hide();
    playback->addWidget(m_audioBadge);
    playback->addStretch(1);
    m_feedback = new QLabel(controls);
    m_feedback->setObjectName(QStringLiteral("editorFeedback"));
    m_feedback->setFont(QuorvelFont::system(11, QFont::DemiBold));
    playback->addWidget(m_feedback);
    return playback;
}

// Takes the reader's answer in one of three ways: a failure or a missing probe shows the reason, a
// movie without length or video track shows a fixed message, and a usable one sets the total and
// puts the handles at its two ends. In the first two cases enableExports is not called, so the
// export buttons stay disabled.
void ScreenRecordingEditorView::applyLoad(const RecordingLoad& load)
{
    m_loaded = true;
    if (!load.failure.isEmpty() || !load.probe) {
        const QString why = load.failure.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the file cannot be read"))
                                                   : load.failure;
        m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not load video: %@"), {why}));
    } else if (!(load.probe->durationSeconds > 0) || load.probe->videoTrackCount == 0) {
        m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording file is too short or contains no video frames.")));
    } else {
        // The total and both handles must be set before enableExports, refreshTrim and startPlayer
        // below, which all read them.
        m_total = load.probe->durationSeconds;
        m_trimStart = 0;
        m_trimEnd = m_total;
        // A missing size becomes an empty one, and the dimensions are then left out of the text.
        const QSizeF size = load.probe->naturalSize.value_or(QSizeF());
        QStringList facts;
        if (!size.isEmpty())
            facts.append(QStringLiteral("%1 × %2").arg(qRound(size.width())).arg(qRound(size.height())));
        facts.append(formatTime(m_total));
        if (load.probe->audioTrackCount > 0)
            facts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "with sound")));
        m_preview->setText(QFileInfo(m_file).fileName() + QStringLiteral("\n") + facts.join(QStringLiteral(" · ")));
        // With a minimum range of 0.2 s, a movie of 0.3 s or less would leave the handles hardly
        // any room. It can still be exported as a whole.
        m_trimRow->setVisible(m_total > 0.3);
        enableExports();
        refreshTrim();
        m_audioBadge->setVisible(load.probe->audioTrackCount > 0);
        // A movie that cannot be decoded for the preview only loses its player. The exports were
        // enabled above and remain so.
        if (!load.playable)
            m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not load video: %@"),
                                       {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "its pictures cannot be decoded on this computer"))}));
        else
            startPlayer();
    }
    qCDebug(lcRecordingEditor) << "recording editor loaded:" << m_preview->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Where the export buttons are in the window once laid out, for a driver
    // of the real program (the debug log only).
    QTimer::singleShot(0, this, [self = QPointer<ScreenRecordingEditorView>(this)] {
        if (!self || !self->window())
            return;
        QStringList where;
        for (const QPushButton* button : {self->m_gif, self->m_save}) {
            const QPoint centre = button->mapTo(self->window(), button->rect().center());
            where.append(QStringLiteral("%1@%2,%3").arg(button->objectName()).arg(centre.x()).arg(centre.y()));
        }
        qCDebug(lcRecordingEditor).noquote() << "recording editor buttons:" << where.join(QLatin1Char(' '));
    });
    // Sent for failed loads as well; it tells that the answer has been applied, not that the movie
    // is usable.
    emit loaded();
}

void ScreenRecordingEditorView::setTrimStart(double seconds)
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    m_trimStart = std::clamp(seconds, bounds.startMin, bounds.startMax);
    refreshTrim();
    seekPreview(m_trimStart);
}

// The mirror of setTrimStart: with the start at 3 s, a request for 3.1 gives 3.2. The preview goes
// to the end handle, so the user sees the picture on which the range stops.
void ScreenRecordingEditorView::setTrimEnd(double seconds)
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    m_trimEnd = std::clamp(seconds, bounds.endMin, bounds.endMax);
    refreshTrim();
    seekPreview(m_trimEnd);
}

// Makes the player, wires its reports to this view and begins playing. The controls stay hidden if
// there is no player factory; a factory that throws is handled like a player that fails later.
void ScreenRecordingEditorView::startPlayer()
{
    if (!m_deps.players)
        return;
    MoviePreviewPlayer::Events events;
    // The player goes before this view does, and reports nothing after.
    events.frame = [this](const QImage& picture) {
        m_surface->setPicture(picture);
        if (m_shownPicture)
            return;
        // Only the first picture switches the page; later ones just replace the picture.
        // playerFailed clears this flag again.
        m_shownPicture = true;
        m_previewPages->setCurrentWidget(m_surface);
        if (m_exporting)
            m_exportCover->raise();
        qCDebug(lcRecordingEditor) << "recording preview shows a picture of" << picture.size();
        emit pictureShown();
    };
    events.position = [this](double seconds) { playerMoved(seconds); };
    events.ended = [this] {
        // At the movie's end: Play starts again at the start handle.
        m_playing = false;
        // The last position reported may fall short of the movie's length. Raising it to the total
        // puts it at or past the end handle, which is what makes togglePlayback seek back to the
        // start handle.
        m_position = std::max(m_position, m_total);
        refreshPlayback();
    };
    events.failed = [this](const QString& reason) { playerFailed(reason); };
    try {
        m_player = m_deps.players->makePlayer(std::move(events));
    } catch (const Error& failure) {
        playerFailed(failure.description());
        return;
    }
    // The volume and the mute are handed over before playing starts, so choices made while no
    // player existed hold from the first sound.
    m_player->open(m_file);
    m_player->setVolume(m_volume);
    m_player->setMuted(m_muted);
    m_player->play();
    m_playing = true;
    // No seek is needed: applyLoad has just put the start handle at 0, where a newly opened movie
    // begins.
    m_position = m_trimStart;
    refreshPlayback();
}

// Lets go of the player and with it the movie. refreshPlayback comes last, since it hides the play
// button and position by finding m_player empty.
void ScreenRecordingEditorView::stopPlayer()
{
    if (!m_player)
        return;
    m_player->pause();
    m_player.reset();
    m_playing = false;
    refreshPlayback();
}

// Falls back to the text page with the reason. It is reached both from the player's own report and
// from startPlayer when no player could be made; in the second case there is nothing to release.
void ScreenRecordingEditorView::playerFailed(const QString& reason)
{
    qCDebug(lcRecordingEditor) << "recording preview cannot play:" << reason;
    // The file stays what it is: its range can still be saved, copied, shown or deleted.
    // The player, which may be reporting this from inside one of its own
    // handlers, goes once that handler has returned (or with this view).
    if (m_player)
        QTimer::singleShot(0, this, [gone = std::shared_ptr<MoviePreviewPlayer>(std::move(m_player))] {});
    m_playing = false;
    m_shownPicture = false;
    m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not load video: %@"), {reason}));
    m_previewPages->setCurrentWidget(m_preview);
    if (m_exporting)
        m_exportCover->raise();
    refreshPlayback();
}

// Follows the player's position and ends playback at the end handle, which the player itself knows
// nothing about. Reports that are not finite are dropped, as they could not be compared with the
// handles.
void ScreenRecordingEditorView::playerMoved(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    // With a range of 2–5 s and the preview standing at 5, Play seeks to 2, yet a report of 5.0
    // may still be on its way. Taken at face value it would stop playback at once, so reports at
    // or past the end handle are skipped until one from before it arrives.
    if (m_seekPending) {
        // Reported before the seek to the start handle took effect.
        if (seconds >= m_trimEnd)
            return;
        m_seekPending = false;
    }
    m_position = seconds;
    if (m_playing && seconds >= m_trimEnd) {
        // The range is played: stop on the end handle's picture (at the
        // movie's end that is the last picture, where the player stands).
        m_player->pause();
        // Cleared together with the pause, so further reports past the end handle do not pause and
        // seek again.
        m_playing = false;
        // Reports come at intervals, so playback may have run a little past the handle, say to
        // 5.03 for an end at 5; the seek brings back the picture at 5.
        if (m_trimEnd < m_total - endSlackSeconds)
            m_player->seek(m_trimEnd);
        m_position = m_trimEnd;
    }
    refreshPlayback();
}

void ScreenRecordingEditorView::seekPreview(double seconds)
{
    if (!m_player)
        return;
    // A handle moved: the preview pauses on the picture under it.
    if (m_playing) {
        m_player->pause();
        m_playing = false;
    }
    // The handle's own seek replaces the one from Play, so there is no longer an older seek to
    // wait for.
    m_seekPending = false;
    // The movie's very end holds no picture: its last one is shown.
    m_player->seek(m_total > endSlackSeconds ? std::min(seconds, m_total - endSlackSeconds) : seconds);
    // The label shows the handle's time, not the slightly earlier one used for the seek: with a 10
    // s movie and the handle at its end, the player goes to 9.999 while the position reads 10.
    m_position = seconds;
    refreshPlayback();
}

// Pauses where it stands, and resumes from there while that is inside the trimmed range. Standing
// exactly on the end handle counts as outside, so Play after a finished range starts it over.
void ScreenRecordingEditorView::togglePlayback()
{
    if (!m_player)
        return;
    if (m_playing) {
        m_player->pause();
        m_playing = false;
    } else {
        // Played from the start handle when the preview stands outside the range.
        if (m_position >= m_trimEnd || m_position < m_trimStart) {
            m_player->seek(m_trimStart);
            m_position = m_trimStart;
            // Tells playerMoved to ignore reports that still carry the position from before this
            // seek.
            m_seekPending = true;
        }
        m_player->play();
        m_playing = true;
    }
    refreshPlayback();
}

void ScreenRecordingEditorView::setAudioVolume(double volume)
{
    // std::clamp would pass NaN through, so values that are not finite become silence first. The
    // result is kept even without a player, and startPlayer hands it on.
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (m_player)
        m_player->setVolume(m_volume);
    refreshPlayback();
}

// Leaves m_volume alone, so unmuting brings back the earlier volume and the slider does not move.
void ScreenRecordingEditorView::setMuted(bool muted)
{
    m_muted = muted;
    if (m_player)
        m_player->setMuted(m_muted);
    refreshPlayback();
}

// Draws the play button, position, speaker and volume slider from the current state. It changes
// none of that state, so each method that alters it can end with this call.
void ScreenRecordingEditorView::refreshPlayback()
{
    const bool playable = m_player && m_total > 0;
    m_play->setVisible(playable);
    m_positionLabel->setVisible(playable);
    m_volumeGroup->setEnabled(bool(m_player));
    m_play->setText(m_playing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pause")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Play")));
    m_play->setIcon(editorIcon(m_playing ? "pause.fill" : "play.fill", palette().color(QPalette::ButtonText)));
    m_positionLabel->setText(formatTime(m_position));
    // A volume of 0 shows the crossed-out speaker even when the mute is off.
    const bool silent = m_muted || m_volume <= 0;
    m_speaker->setIcon(editorIcon(silent ? "speaker.slash.fill" : "speaker.wave.2.fill", QColor(0x32, 0xad, 0xe6)));
    // Keeps the name of the icon on show, which can be read from the button where the picture
    // itself cannot tell it.
    m_speaker->setProperty("symbol", silent ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"));
    // Without the block, setValue would call setAudioVolume, which comes back here, and the volume
    // would be rounded to slider steps: 0.333 would turn into 0.33.
    const QSignalBlocker quiet(m_volumeSlider);
    m_volumeSlider->setValue(int(std::lround(m_volume * volumeSteps)));
}

// Qt calls a hide spontaneous when the window system caused it. Hiding this widget or one of its
// parents from the program is not, and that is the case which releases the player.
void ScreenRecordingEditorView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closed or replaced (not minimised): the preview stops and lets go of the movie.
    if (!event->spontaneous())
        stopPlayer();
}

// Gives each slider the range the other handle leaves it, then its value. A thumb's place on its
// track therefore depends on both handles: moving the end from 10 s to 6 s shrinks the start
// slider's range from 0–9800 to 0–5800.
void ScreenRecordingEditorView::refreshTrim()
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    const auto steps = [](double seconds) { return int(std::lround(seconds * sliderSteps)); };
    // Both sliders are silenced for the whole method. A changed range can push a slider's value
    // along, and its signal would call the setters again and seek the preview.
    const QSignalBlocker a(m_startSlider);
    const QSignalBlocker b(m_endSlider);
    // The range comes before the value, because QSlider forces a value into the range it has at
    // that moment.
    m_startSlider->setRange(steps(bounds.startMin), steps(bounds.startMax));
    m_startSlider->setValue(steps(m_trimStart));
    m_endSlider->setRange(steps(bounds.endMin), steps(bounds.endMax));
    m_endSlider->setValue(steps(m_trimEnd));
    m_startLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start: %@"), {formatTime(m_trimStart)}));
    m_endLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "End: %@"), {formatTime(m_trimEnd)}));
}

QString ScreenRecordingEditorView::previewText() const
{
    return m_preview->text();
}

QString ScreenRecordingEditorView::feedback() const
{
    return m_feedback->text();
}

void ScreenRecordingEditorView::showFeedback(const QString& text, bool failure)
{
    m_feedback->setStyleSheet(failure ? QStringLiteral("color: #d70015;") : QStringLiteral("color: #248a3d;"));
    m_feedback->setText(text);
}

// Puts the recording's file on the clipboard as a local URL, whatever the trim handles say; only
// the exports apply the range.
void ScreenRecordingEditorView::copyToClipboard()
{
    if (!m_deps.clipboard)
        return;
    ClipboardWrite write;
    write.urls = {QUrl::fromLocalFile(m_file)};
    write.copiesFiles = true;
    m_deps.clipboard->write(write);
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied to Clipboard! 📋")), false);
}

void ScreenRecordingEditorView::revealRecording()
{
    if (m_deps.reveal)
        m_deps.reveal(m_file);
}

// Asks first, through the supplied question or the built-in sheet, then moves the file on a worker
// thread. The editor closes only after the move has succeeded; a failure leaves it open with the
// reason shown.
void ScreenRecordingEditorView::deleteAfterAsking()
{
    const QString name = QFileInfo(m_file).fileName();
    const auto ask = m_deps.confirmDelete ? m_deps.confirmDelete : [](QWidget* parent, const QString& fileName) {
        ConfirmationSheet box(parent);
        box.setTone(ConfirmationSheet::Tone::warning);
        box.setWindowTitle(QStringLiteral("Quorvel"));
        box.setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move “%@” to the Trash?"), {fileName}));
        box.setObjectName(QStringLiteral("recordingDeleteAsk"));
        box.setDetail(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "You can put it back from the Trash.")));
        box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
        QPushButton* move = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")), ConfirmationSheet::Role::destructive);
        // Return therefore confirms the move, while the sheet's result counts as a yes only if
        // this very button was clicked.
        box.setDefaultButton(move);
        qCDebug(lcRecordingEditor) << "recording editor asks to delete" << fileName;
        box.exec();
        return box.clickedButton() == move;
    };
    if (!ask(this, name))
        return;
    // Keeps a second request from starting while the first is running; the finished handler
    // enables the button again on success and on failure.
    m_delete->setEnabled(false);
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, name] {
        const QString failure = watcher->result();
        watcher->deleteLater();
        m_delete->setEnabled(true);
        if (!failure.isEmpty()) {
            showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be moved to the Trash: %@"), {name, failure}),
                         true);
            return;
        }
        qCDebug(lcRecordingEditor) << "recording moved to the Trash:" << m_file;
        if (m_onClose)
            m_onClose();
    });
    auto trash = m_deps.trash;
    const QString path = m_file;
    watcher->setFuture(QtConcurrent::run([trash, path]() -> QString {
        if (!trash)
            return QStringLiteral("no Trash");
        try {
            trash(path);
            return {};
        } catch (const Error& failure) {
            return failure.description();
        }
    }));
}

// The C locale keeps digits and layout the same in every user language, and the time is written
// with dots, so 14:07:09 becomes 14.07.09 in the name.
QString ScreenRecordingEditorView::exportName(const QDateTime& when, const QString& suffix)
{
    return QStringLiteral("Quorvel_Recording_") + QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd_HH.mm.ss"))
        + QStringLiteral(".") + suffix;
}

// Reads m_exporting and m_total, so it has to be called after either has changed, not before.
void ScreenRecordingEditorView::enableExports()
{
    const bool ready = m_loaded && m_total > 0 && !m_exporting;
    m_save->setEnabled(ready);
    m_gif->setEnabled(ready);
}

void ScreenRecordingEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_exportCover)
        m_exportCover->setGeometry(m_previewArea->rect());
}

// The progress text while an export runs, and empty otherwise, although the hidden label keeps its
// last text.
QString ScreenRecordingEditorView::exportText() const
{
    return m_exporting ? m_exportLabel->text() : QString();
}

// Only raises a flag that the worker looks at. The export ends in the usual way through its
// finished handler, so m_exporting and the cover stay until then.
void ScreenRecordingEditorView::cancelExport()
{
    if (m_cancelExport)
        m_cancelExport->store(true);
}

void ScreenRecordingEditorView::saveVideo()
{
    startExport(ExportKind::movie);
}

void ScreenRecordingEditorView::exportGIF()
{
    startExport(ExportKind::gif);
}

// Asks for a destination, writes to a hidden file beside it and renames that into place. For
// clip.mp4 this is a name like .clip.1a2b3c4d.part.mp4; being in the same folder, the rename stays
// within one file system, and the random part keeps two exports from sharing a file.
void ScreenRecordingEditorView::startExport(ExportKind kind)
{
    const bool gif = kind == ExportKind::gif;
    const Dependencies::Export write = gif ? m_deps.exportGIF : m_deps.exportMP4;
    // One export at a time, and none without a writer or before a movie has loaded.
    if (m_exporting || !write || m_total <= 0)
        return;
    const QString suffix = gif ? QStringLiteral("gif") : QStringLiteral("mp4");
    const auto choose = m_deps.chooseDestination ? m_deps.chooseDestination
                                                 : [gif, suffix](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        QFileDialog dialog(parent,
                           gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export as Animated GIF"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save Screen Recording")),
                           QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(suggested),
                           gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Animated GIF (*.gif)"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)")));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.setLabelText(QFileDialog::Accept, gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export"))
                                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save")));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    // No answer means the user backed out, and nothing has been changed up to this point.
    const std::optional<QString> destination = choose(this, exportName(QDateTime::currentDateTime(), suffix));
    if (!destination)
        return;
    // The final rename would otherwise replace the very recording that is being read and edited
    // here.
    if (QFileInfo(*destination).absoluteFilePath() == QFileInfo(m_file).absoluteFilePath()) {
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose another name: that is the recording itself.")), true);
        return;
    }
    // Written beside the destination, which is replaced only by a complete file.
    const QString partial = QFileInfo(*destination).absolutePath() + QStringLiteral("/.")
        + QFileInfo(*destination).completeBaseName() + QStringLiteral(".")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) + QStringLiteral(".part.") + suffix;
    m_exporting = true;
    m_feedback->clear();
    // A new flag for each export, so an earlier cancel cannot stop this one. It is shared because
    // the worker may still ask it after this view is gone.
    m_cancelExport = std::make_shared<std::atomic_bool>(false);
    m_exportLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Exporting Recording… %@%"), {QStringLiteral("0")}));
    m_exportCover->setGeometry(m_previewArea->rect());
    m_exportCover->show();
    m_exportCover->raise();
    enableExports();
    qCDebug(lcRecordingEditor) << "recording export started:" << *destination;

    QPointer<ScreenRecordingEditorView> self(this);
    auto cancelled = m_cancelExport;
    // The range is fixed here. The trim sliders are not covered during an export, and moving them
    // no longer affects what is being written.
    const QString source = m_file;
    const double from = m_trimStart;
    // An MP4 export counts as whole when both handles are within 0.05 s of the ends: of a 10 s
    // movie, 0.04 to 9.96 is copied, while 0.04 to 9.9 is written anew. A GIF is always written.
    const double to = m_trimEnd;
    // The whole recording, untouched, is saved as it is: a copy keeps every byte.
    const bool whole = !gif && from <= 0.05 && to >= m_total - 0.05;
    auto* watcher = new QFutureWatcher<QString>(this);
    // Runs on the main thread once the worker is done. A cancel arrives here as a failure text
    // too, so both clear the partial file the same way.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, destination = *destination, partial] {
        const QString failure = watcher->result();
        watcher->deleteLater();
        // Must be cleared before enableExports, which would otherwise keep the buttons disabled.
        // It also makes progress messages still in the queue harmless.
        m_exporting = false;
        m_exportCover->hide();
        enableExports();
        if (!failure.isEmpty()) {
            QFile::remove(partial);
            qCDebug(lcRecordingEditor) << "recording export failed:" << failure;
            showFeedback(failure, true);
            emit exportFinished(false);
            return;
        }
        qCDebug(lcRecordingEditor) << "recording exported:" << destination;
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved %@ & revealed it in its folder! 📂"),
                             {QFileInfo(destination).fileName()}),
                     false);
        if (m_deps.reveal)
            m_deps.reveal(destination);
        emit exportFinished(true);
        // The editor closes a moment later; a recording opened meanwhile
        // replaces this view, and its timer goes with it.
        QTimer::singleShot(m_deps.closeAfterExportMs, this, [this] {
            if (m_onClose)
                m_onClose();
        });
    });
    watcher->setFuture(QtConcurrent::run([self, write, cancelled, source, partial, destination = *destination, from, to,
                                          whole, gif]() -> QString {
        const QString couldNot = gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not export the GIF"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not export the trimmed range"));
        // A copy that fails leaves the range to be written instead.
        if (!whole || !QFile::copy(source, partial)) {
            // Clears away whatever a failed copy has left, so the writer starts with no file at
            // that path. When no copy was tried there is nothing to remove.
            QFile::remove(partial);
            try {
                // Blocks this worker until the writer is done. The first callback takes the
                // progress as a fraction, the second is how the writer learns of a cancel.
                const bool written = write(
                    source, partial, from, to,
                    [self](double fraction) {
                        // Widgets may only be touched on the main thread, so the progress is
                        // queued to it instead of being set from here.
                        QMetaObject::invokeMethod(
                            self, [self, fraction] {
                                // A queued message can arrive late, so it is dropped if the view
                                // is gone or the export has ended. The percentage is cut off, not
                                // rounded: 0.427 shows as 42.
                                if (self && self->m_exporting)
                                    self->m_exportLabel->setText(
                                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Exporting Recording… %@%"),
                                                {QString::number(int(fraction * 100))}));
                            },
                            Qt::QueuedConnection);
                    },
                    [cancelled] { return cancelled->load(); });
                // A writer that returns false was stopped by the cancel callback, whereas real
                // trouble comes as an Error and gets its own text.
                if (!written)
                    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The export was cancelled."));
            } catch (const Error& failure) {
                return couldNot + QStringLiteral(": ") + failure.description();
            }
        }
        // The save dialog has asked before an existing file is replaced.
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0)
            return couldNot + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        // Only reached once the finished file stands under its final name; the empty string is
        // what the finished handler takes for success.
        return {};
    }));
}

} // namespace quorvel
