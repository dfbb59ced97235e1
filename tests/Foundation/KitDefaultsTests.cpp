/*
 * Checks the kit's defaults on live objects: the telemetry queue's label and priority as its own
 * thread reports them, and the members a new CardPreferences starts with.
 */
#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <gtest/gtest.h>

using namespace quorvel;

TEST(KitDefaults, TelemetryQueueRunsBelowNormalPriorityUnderItsLabel)
{
    SerialExecutor queue(QString::fromLatin1(kitdefaults::telemetryEngine::queueLabel),
                         kitdefaults::telemetryEngine::queuePriority);
    // The lambda has to run on the queue, because currentThread() describes whichever thread calls
    // it. The result() call waits for the pair to come back.
    const auto [name, priority] = queue
                                      .submit([] {
                                          return std::make_pair(QThread::currentThread()->objectName(),
                                                                QThread::currentThread()->priority());
                                      })
                                      .result();
    EXPECT_EQ(name, QStringLiteral("com.quorvel.telemetry"));
    EXPECT_EQ(priority, QThread::LowPriority);
}

TEST(KitDefaults, NewCardPreferencesStartWithoutStyleCeilingOrFilter)
{
    const CardPreferences fresh;
    EXPECT_EQ(fresh.graphStyle, std::nullopt);
    EXPECT_EQ(fresh.threshold, std::nullopt);
    EXPECT_EQ(fresh.interfaceFilter, std::nullopt);
    // The other members start as a network-less card's defaults.
    CardPreferences cpu = CardPreferences::defaults(MetricKind::cpu);
    // Clearing the style removes the one member that is allowed to differ, so the comparison
    // covers the rest.
    cpu.graphStyle.reset();
    EXPECT_EQ(fresh, cpu);
}
