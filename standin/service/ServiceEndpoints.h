#pragma once

#include "AccountStore.h"

#include <QByteArray>

struct ServiceAnswer {
    int status = 404;
    QByteArray body;
};

// The stand-in's five endpoints under "/GrilloraAPI/RestServiceImpl.svc/". The target is the request
// target as sent; its path segments are percent-decoded here. Anything unknown, and a known endpoint with
// the wrong number of segments, is a 404 with a JSON error body.
ServiceAnswer answerRequest(AccountStore &store, const QByteArray &target);

ServiceAnswer notFoundAnswer();
// The answer to a request that cannot be read at all.
ServiceAnswer badRequestAnswer();
