#include "App/Desktop/X11EventPump.hpp"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace orv {

X11EventPump::X11EventPump(X11Connection& connection)
    : connection_(connection), readable_(connection.fileDescriptor(), QSocketNotifier::Read) {
    QObject::connect(&readable_, &QSocketNotifier::activated, &context_, [this] { connection_.dispatchPending(); });
    QObject::connect(QAbstractEventDispatcher::instance(QThread::currentThread()),
                     &QAbstractEventDispatcher::aboutToBlock, &context_, [this] { connection_.dispatchPending(); });
}

}  // namespace orv
