#pragma once

#include "StandinAccountService.h"

#include <QString>

// The demo's one account: login "demo", e-mail "demo@example.com", an address, and the given password.
inline const QString demoAccountLogin = QStringLiteral("demo");
StandinAccountService::Account demoAccount(const QString &password);

// A password made at random for one run: 16 letters and digits from the system's random source.
QString randomDemoPassword();
