/*
 * Runs the wizard from its first page to its end: it builds the frame once, makes the page for
 * each step afresh and slides or fades between pages on a spring. go() handles each step change:
 * it swaps the page and restarts the spring, whose signal drives placePages() until
 * endTransition() drops the old page. The preset and the launch switch's value are held here, so
 * they outlast the pages, and take effect only through finish() or skip() and then end(). After
 * that m_ended blocks further steps. followPermissions() ties the permission probe to the step and
 * to visibility.
 */
#include "Quorvel/Onboarding/OnboardingWizardView.h"

#include "Quorvel/Parts/LanguageFollower.h"
#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelBrand.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Onboarding/OnboardingParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

// The category is defined here once; the window controller only declares it and logs to the same
// one.
Q_LOGGING_CATEGORY(lcOnboarding, "quorvel.app.onboarding")

namespace quorvel {

namespace {

constexpr int edge = 24;
constexpr int topBarTop = 34;
constexpr int topBarRow = 18;
// 34 + 18 = 52, the height placeFrame() gives the top bar.
constexpr int topBarHeight = topBarTop + topBarRow;
constexpr int stepAreaGap = 18;
constexpr int footerPadding = 18;
constexpr int footerHeight = footerPadding + OnboardingPrimaryButton::capsuleHeight + footerPadding;

const Spring& stepSpring()
{
    return OnboardingMotion::of(OnboardingMotion::Kind::step).spring;
}

// Sets a widget's opacity through a graphics effect, or takes the effect off when no opacity is
// given. The effect is made on first use and then reused, so a running fade only changes its
// value; Qt deletes it when it is replaced by null. The clamp keeps a spring value beyond 0 to 1
// from giving an opacity out of range.
void setFade(QWidget* widget, std::optional<double> opacity)
{
    if (!widget)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!opacity) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(std::clamp(*opacity, 0.0, 1.0));
}

} // namespace

// Without applyLaunchAtLogin the launch choice stays empty, and with it the whole switch row is
// left out. The slide starts at 1, its resting value, so the first page stands in place without a
// transition.
OnboardingWizardView::OnboardingWizardView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent)
    , m_deps(std::move(dependencies))
    , m_motion(*m_deps.motion)
    , m_launchAtLogin(m_deps.applyLaunchAtLogin ? m_deps.launchAtLogin : std::nullopt)
    , m_monitor(new PermissionMonitor(m_deps.permissions, this))
    , m_slide(stepSpring(), 1)
{
    Q_ASSERT(m_deps.visibility && m_deps.motion && m_deps.notifications);
    setObjectName(QStringLiteral("onboardingWizard"));
    setFixedSize(fixedSize);
    // Lets the wizard itself take the keyboard focus, which keyPressEvent() needs to see Return
    // and Enter.
    setFocusPolicy(Qt::StrongFocus);

    // Back to front: the backdrop, then the frame's three parts.
    m_backdrop = new QuorvelBrand::Backdrop(this);
    m_topBar = new QWidget(this);
    m_progress = new ProgressCapsules(m_motion, m_topBar);
    m_skip = new OnboardingTextButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Skip")), m_topBar);
    m_skip->setObjectName(QStringLiteral("skip"));
    m_stepArea = new QWidget(this);
    m_stepArea->setObjectName(QStringLiteral("stepArea"));
    m_footer = new QWidget(this);
    m_back = new OnboardingBackButton(m_motion, m_footer);
    m_back->setObjectName(QStringLiteral("back"));
    m_primary = new OnboardingPrimaryButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Continue")), m_motion, m_footer);
    m_primary->setObjectName(QStringLiteral("primary"));
    if (m_launchAtLogin) {
        // Beside the primary button, where the back button stands on the later steps.
        m_login = new QWidget(m_footer);
        m_login->setObjectName(QStringLiteral("launchAtLoginRow"));
        auto* row = new QHBoxLayout(m_login);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto* toggle = new SwitchToggle(m_login);
        toggle->setObjectName(QStringLiteral("launchAtLogin"));
        toggle->setChecked(*m_launchAtLogin);
        const QString title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Launch at Login"));
        toggle->setAccessibleName(title);
        toggle->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Quorvel automatically in the tray when you log in.")));
        auto* label = onboarding::label(title, onboarding::subheadline(QFont::DemiBold), onboarding::white(0.85), false, m_login);
        label->setBuddy(toggle);
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        row->addWidget(label, 0, Qt::AlignVCenter);
        // Connected after setChecked(), so setting the initial value does not count as a choice.
        // The switch only records the wish; end() applies it.
        connect(toggle, &QAbstractButton::toggled, this, [this](bool on) {
            m_launchAtLogin = on;
            qCDebug(lcOnboarding) << "onboarding launch at login:" << on;
        });
        m_loginSwitch = toggle;
    }

    // A new language: the page in view made again on the same step, the rest
    // of the texts set again.
    new LanguageFollower(*this, [this] { retranslate(); });

    connect(m_skip, &QAbstractButton::clicked, this, &OnboardingWizardView::skip);
    connect(m_back, &QAbstractButton::clicked, this, [this] { go(m_step - 1); });
    connect(m_primary, &QAbstractButton::clicked, this, &OnboardingWizardView::primaryAction);
    // Values that arrive while m_sliding is false are ignored. go() resets the spring before it
    // sets the flag, so the reset cannot be taken for a finished slide and drop the old page at
    // once.
    connect(&m_slide, &SpringAnimator::valueChanged, this, [this] {
        if (!m_sliding)
            return;
        placePages();
        if (!m_slide.isRunning())
            endTransition();
    });
    m_revealWait.setSingleShot(true);
    connect(&m_revealWait, &QTimer::timeout, this, &OnboardingWizardView::revealPage);

    // The step area has no final size yet; placeFrame(), which updateChrome() also calls, resizes
    // this page once the geometry is known.
    m_page = makePage(0);
    updateChrome(false);
    placeFrame();
}

OnboardingWizardView::~OnboardingWizardView()
{
    // The monitor is a child, deleted only in the base class destructor, after this object's
    // members are gone; it is stopped while they still exist.
    m_monitor->stop();
}

QAbstractButton* OnboardingWizardView::skipButton() const
{
    return m_skip;
}

// Makes the page for a step, with every step other than 0 and 1 giving the workspace page. The
// page takes its state from here: the preset chosen earlier, the present answer of phonePaired and
// m_revealed, which go() therefore clears before the call.
OnboardingPage* OnboardingWizardView::makePage(int step)
{
    OnboardingPage* page = nullptr;
    if (step == 0) {
        page = new OnboardingWelcomePage(m_motion, m_deps.hasBattery, m_stepArea);
    } else if (step == 1) {
        auto* permissions = new OnboardingPermissionsPage(*m_monitor, m_deps.hasPane, m_motion, m_stepArea);
        connect(permissions, &OnboardingPermissionsPage::openPane, this, &OnboardingWizardView::openPane);
        page = permissions;
    } else {
        auto* workspace =
            new OnboardingWorkspacePage(m_preset, m_deps.phonePaired && m_deps.phonePaired(), m_motion, m_stepArea);
        connect(workspace, &OnboardingWorkspacePage::presetChosen, this, &OnboardingWizardView::selectPreset);
        page = workspace;
    }
    page->setGeometry(QRect(QPoint(), m_stepArea->size()));
    page->setRevealed(m_revealed);
    page->show();
    return page;
}

void OnboardingWizardView::go(int step)
{
    // Clamping makes a step back from 0 ask for 0 again, which the next test turns into no change.
    step = std::clamp(step, 0, lastStep);
    if (step == m_step || m_ended)
        return;
    // A slide still under way is cut short first. Otherwise m_leaving would be overwritten below
    // and the page it held would stay in the step area.
    endTransition();
    m_movingForward = m_step < step;
    // The new page's blocks wait hidden until the page has come in a little.
    m_revealed = false;
    m_revealWait.stop();
    m_step = step;
    m_leaving = m_page;
    // The page going keeps its blocks in place while it fades as one.
    m_leaving->settle();
    m_page = makePage(step);
    // The old page stays on top, so it is seen fading out over the new one.
    m_page->stackUnder(m_leaving);
    // The new page comes in from the start of the slide (or fade).
    m_slide.reset(0);
    m_sliding = true;
    placePages();
    m_slide.setTarget(1);
    m_revealWait.start(OnboardingMotion::of(OnboardingMotion::Kind::revealStart).delayMs);
    // With reduced motion there is no wait: revealPage() also stops the timer just started.
    if (m_motion.reduceMotion())
        revealPage();
    updateChrome(true);
    followPermissions();
    qCDebug(lcOnboarding) << "onboarding step:" << step;
    emit stepChanged(step);
}

// Places both pages for the spring's value v, which runs from 0 to 1. Going forward in an area 512
// wide, v = 0.25 puts the new page at 384 and the old one at -128, so they stay edge to edge;
// going back mirrors the signs. With reduced motion both stay at 0 and only their opacity changes.
void OnboardingWizardView::placePages()
{
    const double v = m_slide.value();
    const int width = m_stepArea->width();
    const int direction = m_movingForward ? 1 : -1;
    const bool slides = !m_motion.reduceMotion();
    if (m_page) {
        m_page->move(slides ? int(std::lround(direction * width * (1 - v))) : 0, 0);
        // Sliding, the new page's blocks fade in by themselves (an effect
        // around theirs would not draw); standing still, the page fades.
        setFade(m_page, m_leaving && !slides ? std::optional(v) : std::nullopt);
    }
    if (m_leaving) {
        m_leaving->move(slides ? int(std::lround(-direction * width * v)) : 0, 0);
        setFade(m_leaving, 1 - v);
    }
}

// Brings the pages to their resting state, and does no harm when no transition is running. The old
// page is hidden now but deleted later, from the event loop, as this can run inside a signal
// handler. The spring itself is not stopped; clearing m_sliding makes its further values count for
// nothing.
void OnboardingWizardView::endTransition()
{
    m_sliding = false;
    if (m_leaving) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (m_page) {
        m_page->move(0, 0);
        setFade(m_page, std::nullopt);
    }
}

void OnboardingWizardView::retranslate()
{
    if (m_ended)
        return;
    endTransition();
    delete m_page;
    m_page = makePage(m_step);
    placePages();
    revealPage();
    m_skip->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Skip")));
    if (m_loginSwitch) {
        const QString title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Launch at Login"));
        m_loginSwitch->setAccessibleName(title);
        m_loginSwitch->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Quorvel automatically in the tray when you log in.")));
        // The label is not kept as a member, so it is looked up under its row.
        if (auto* label = m_login->findChild<QLabel*>())
            label->setText(title);
    }
    updateChrome(false);
    followPermissions();
    qCDebug(lcOnboarding) << "onboarding retranslated on step" << m_step;
}

// Shows the page's blocks, whether the wait ran out or was cut short. Stopping the timer keeps a
// pending wait from revealing a second time, and m_revealed is kept for pages made later.
void OnboardingWizardView::revealPage()
{
    m_revealWait.stop();
    m_revealed = true;
    if (m_page)
        m_page->setRevealed(true);
}

void OnboardingWizardView::updateChrome(bool animated)
{
    m_progress->setStep(m_step);
    m_skip->setVisible(m_step == 0);
    if (m_login)
        m_login->setVisible(m_step == 0);
    m_back->setPresent(m_step > 0);
    m_primary->setText(m_step < lastStep ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Continue"))
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Using Quorvel")));
    // Without animation the capsules and the back button jump to the state just set, as for the
    // first page or a new language.
    if (!animated) {
        m_progress->settle();
        m_back->settle();
    }
    // The button texts decide their widths, so "Start Using Quorvel" in place of "Continue" calls
    // for a new layout.
    placeFrame();
}

void OnboardingWizardView::followPermissions()
{
    // The probe runs only while the permissions page is on screen.
    if (m_step == 1 && isVisible() && !m_ended)
        m_monitor->start();
    else
        m_monitor->stop();
}

void OnboardingWizardView::selectPreset(OnboardingModulePreset preset)
{
    // Choosing the same preset again emits no presetChanged.
    if (preset == m_preset)
        return;
    m_preset = preset;
    // The cast gives null on the other pages; the preset is kept all the same and handed to the
    // workspace page when that is made.
    if (auto* workspace = qobject_cast<OnboardingWorkspacePage*>(m_page.data()))
        workspace->setSelected(preset);
    qCDebug(lcOnboarding).noquote() << "onboarding preset:" << rawValue(preset);
    emit presetChanged(preset);
}

void OnboardingWizardView::primaryAction()
{
    if (m_ended)
        return;
    if (m_step < lastStep)
        go(m_step + 1);
    else
        finish();
}

// Leaves the preset unapplied, yet still passes through end(), so the launch switch takes effect
// here too.
void OnboardingWizardView::skip()
{
    if (m_ended)
        return;
    // Completed, with every module switch as it was.
    m_deps.visibility->setHasCompletedOnboarding(true);
    qCDebug(lcOnboarding) << "onboarding skipped";
    end();
}

void OnboardingWizardView::finish()
{
    if (m_ended)
        return;
    // The module switches first and the flag last: an end in between leaves
    // onboarding to be done again rather than marked done with half a preset.
    if (m_preset == OnboardingModulePreset::all)
        m_deps.visibility->enableAllModules();
    else
        m_deps.visibility->applyCorePreset();
    m_deps.visibility->setHasCompletedOnboarding(true);
    qCDebug(lcOnboarding).noquote() << "onboarding finished:" << rawValue(m_preset);
    end();
}

// The common last part of skip() and finish(). m_ended is set before any outside code runs, so a
// listener that calls back into the wizard finds its actions closed. onFinish comes last because
// the controller closes the wizard's window in it.
void OnboardingWizardView::end()
{
    m_ended = true;
    m_monitor->stop();
    if (m_launchAtLogin && m_deps.applyLaunchAtLogin)
        m_deps.applyLaunchAtLogin(*m_launchAtLogin);
    emit ended();
    if (m_deps.onFinish)
        m_deps.onFinish();
}

void OnboardingWizardView::openPane(OnboardingSettingsPane pane)
{
    // The window steps aside first, so the desktop's settings open beside it.
    m_deps.notifications->post(QString::fromLatin1(opensSystemSettings));
    // A missing openPane counts as a failed start, which shows only in the log.
    const bool opened = m_deps.openPane && m_deps.openPane(pane);
    qCDebug(lcOnboarding).noquote() << "onboarding opens settings:" << OnboardingPermissionRows::paneName(pane)
                                    << (opened ? "started" : "could not be started");
}

// Brings everything that moves to its final state at once. m_sliding is cleared before finish(),
// so the spring's last value does not run the slide handler; endTransition() is called directly
// instead.
void OnboardingWizardView::settleAnimations()
{
    // A shown wizard's page is revealed once its short wait is over.
    if (m_shownOnce)
        revealPage();
    m_sliding = false;
    m_slide.finish();
    endTransition();
    m_progress->settle();
    m_back->settle();
    if (m_page)
        m_page->settle();
}

// Lays out the frame from the constants and the buttons' present size hints, so it has to run
// again whenever a text changes. At a width of 560 the step area starts at y = 52 + 18 = 70 and is
// 560 - 48 = 512 wide.
void OnboardingWizardView::placeFrame()
{
    const int w = width();
    const int h = height();
    m_backdrop->setGeometry(rect());
    m_topBar->setGeometry(0, 0, w, topBarHeight);
    m_progress->move(edge, topBarTop + (topBarRow - m_progress->height()) / 2);
    const QSize skip = m_skip->sizeHint();
    m_skip->setGeometry(w - edge - skip.width(), topBarTop + (topBarRow - skip.height()) / 2, skip.width(), skip.height());
    const int areaTop = topBarHeight + stepAreaGap;
    m_stepArea->setGeometry(edge, areaTop, w - 2 * edge, h - footerHeight - areaTop);
    m_footer->setGeometry(0, h - footerHeight, w, footerHeight);
    m_back->move(edge, footerPadding);
    const QSize primary = m_primary->sizeHint();
    // The button's box is shifted right by glowSide and up by glowTop, so that its capsule, not
    // the box, meets the side margin and the footer padding.
    m_primary->setGeometry(w - edge - primary.width() + OnboardingPrimaryButton::glowSide,
                           footerPadding - OnboardingPrimaryButton::glowTop, primary.width(), primary.height());
    if (m_login) {
        const QSize login = m_login->sizeHint();
        // The row is centred on the capsule's middle, in footer coordinates. Its width is capped
        // to stay 8 short of the button's box: with the button at x = 400 it gets at most 400 - 24
        // - 8 = 368.
        const int buttonMiddle = m_primary->y() + static_cast<int>(std::lround(m_primary->capsule().center().y()));
        m_login->setGeometry(edge, buttonMiddle - login.height() / 2, std::min(login.width(), m_primary->x() - edge - 8), login.height());
    }
    // The page going out is resized too, so both match the step area during a transition.
    for (QWidget* page : {static_cast<QWidget*>(m_page.data()), static_cast<QWidget*>(m_leaving.data())})
        if (page)
            page->resize(m_stepArea->size());
}

void OnboardingWizardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFrame();
}

void OnboardingWizardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show starts the wait for the page's blocks, so time spent hidden does not use
    // it up; showing the window again does not replay it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_motion.reduceMotion())
            revealPage();
        else
            m_revealWait.start(OnboardingMotion::of(OnboardingMotion::Kind::revealStart).delayMs);
    }
    followPermissions();
}

void OnboardingWizardView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followPermissions();
}

void OnboardingWizardView::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter go through click(), so they take the same path as the mouse:
    // the next step, or the finish on the last one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_primary->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvel
