#include "platform/weblink.h"

#include <QDesktopServices>

namespace telidor::platform {

namespace {

void ImBrowser(const QUrl& adresse) {
    // The result is ignored on purpose: a missing browser is no error here.
    (void)QDesktopServices::openUrl(adresse);
}

WebseitenOeffner& Oeffner() {
    static WebseitenOeffner oeffner = ImBrowser;
    return oeffner;
}

}  // namespace

WebseitenOeffner SetzeWebseitenOeffner(WebseitenOeffner oeffner) {
    WebseitenOeffner alt = Oeffner();
    Oeffner() = oeffner ? std::move(oeffner) : WebseitenOeffner(ImBrowser);
    return alt;
}

void WebseiteOeffnen(const QUrl& adresse) {
    if (!adresse.isValid()) return;
    // The opener is never empty (SetzeWebseitenOeffner puts the browser back
    // in place of an empty one) and the browser's throws nothing.
    Oeffner()(adresse);
}

}  // namespace telidor::platform
