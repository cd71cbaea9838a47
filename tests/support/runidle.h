#pragma once

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace quorl {

// Runs the event loop until it has gone idle once; the window's idle pass runs first, as it was
// connected first.
inline void runIdle() {
    QEventLoop loop;
    bool idled = false;
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                                 idled = true;
                                                 loop.quit();
                                             });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    ASSERT_TRUE(idled);
}

}  // namespace quorl
