#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ToolRunner.h"

namespace quorvel {

QString localizedTitle(TweakSection section)
{
    return displayName(section);
}

QString icon(TweakSection section)
{
    switch (section) {
    case TweakSection::finder: return QStringLiteral("folder.fill");
    case TweakSection::dock: return QStringLiteral("dock.rectangle");
    case TweakSection::screenshots: break;
    }
    return QStringLiteral("camera.viewfinder");
}

QString label(ScreenshotFormat format)
{
    return rawValue(format).toUpper();
}

HiddenTweaksEngine::HiddenTweaksEngine(std::shared_ptr<ToolRunner> tools)
    : m_tools(std::move(tools)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.tweaks")))
{
}

HiddenTweaksEngine::~HiddenTweaksEngine() = default;

const QList<TweakDefinition>& HiddenTweaksEngine::allTweaks()
{
    static const QList<TweakDefinition> none;
    return none;
}

QString HiddenTweaksEngine::unavailableReason()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden settings tweaks are not available on this system."));
}

QFuture<bool> HiddenTweaksEngine::isEnabled(const TweakDefinition&)
{
    return m_executor->submit([] { return false; });
}

QFuture<bool> HiddenTweaksEngine::setEnabled(bool, const TweakDefinition&)
{
    // Nothing can be written, so nothing is reported as switched.
    return m_executor->submit([] { return false; });
}

QFuture<ScreenshotFormat> HiddenTweaksEngine::screenshotFormat()
{
    return m_executor->submit([] { return ScreenshotFormat::png; });
}

QFuture<bool> HiddenTweaksEngine::setScreenshotFormat(ScreenshotFormat)
{
    return m_executor->submit([] { return false; });
}

} // namespace quorvel
