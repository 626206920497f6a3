#pragma once

#include <QTest>

// Whether condition comes true within five seconds of running the event loop. (Qt's own
// QTRY_ macros report to Qt's test log, which a GoogleTest run never reads.)
template <class Condition> bool eventually(Condition condition) {
    return QTest::qWaitFor(condition, 5000);
}
