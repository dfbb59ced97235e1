#pragma once

// What the storage windows' tests share: answers the test gives when it
// likes, and the texts and buttons a view shows.
#include <QAbstractButton>
#include <QFuture>
#include <QLabel>
#include <QList>
#include <QPromise>
#include <QWidget>

#include <exception>
#include <memory>

namespace quorvel::test {

// Futures handed out one per call, each answered (or failed) by the test.
template <typename T>
class PendingAnswers {
public:
    QFuture<T> next()
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        m_promises.append(promise);
        return promise->future();
    }
    qsizetype count() const { return m_promises.size(); }

    template <typename V>
    void answer(qsizetype index, const V& value)
    {
        m_promises[index]->addResult(value);
        m_promises[index]->finish();
    }
    void finish(qsizetype index) { m_promises[index]->finish(); }
    template <typename E>
    void fail(qsizetype index, const E& error)
    {
        m_promises[index]->setException(std::make_exception_ptr(error));
        m_promises[index]->finish();
    }

private:
    QList<std::shared_ptr<QPromise<T>>> m_promises;
};

// A future already holding `value` (a list as one result, which
// QtFuture::makeReadyFuture would take as many).
template <typename T>
QFuture<T> readyFuture(const T& value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

// The text of the visible label named `name` below `root`; empty when none shows.
inline QString shownText(const QWidget* root, const QString& name)
{
    for (const QLabel* label : root->findChildren<QLabel*>(name))
        if (label->isVisibleTo(root))
            return label->text();
    return {};
}

// The visible widgets named `name` below `root`, in their order.
template <typename W = QWidget>
QList<W*> shownNamed(const QWidget* root, const QString& name)
{
    QList<W*> shown;
    for (W* w : root->findChildren<W*>(name))
        if (w->isVisibleTo(root))
            shown.append(w);
    return shown;
}

} // namespace quorvel::test
