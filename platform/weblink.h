// Opening a web page in the user's browser, for the link in the about box.
// Every failure is swallowed: the link is a convenience, never an error.
#pragma once

#include <QUrl>
#include <functional>

namespace telidor::platform {

using WebseitenOeffner = std::function<void(const QUrl&)>;

// Replaces the opener (tests record the address); an empty function restores
// the desktop's browser. Returns the previous opener.
WebseitenOeffner SetzeWebseitenOeffner(WebseitenOeffner oeffner);

void WebseiteOeffnen(const QUrl& adresse);

}  // namespace telidor::platform
