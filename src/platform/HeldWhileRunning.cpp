/*
 * Locks the weak pointer on entry; the destructor moves that share into an empty queued call,
 * whose disposal releases it later.
 */
#include "HeldWhileRunning.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

HeldWhileRunning::HeldWhileRunning(const std::weak_ptr<const void> &object)
    : held(object.lock()) {}

HeldWhileRunning::~HeldWhileRunning() {
    QCoreApplication *application = QCoreApplication::instance();
    if (!held || !application)
        return;
    QMetaObject::invokeMethod(
        application, [object = std::move(held)] {}, Qt::QueuedConnection);
}
