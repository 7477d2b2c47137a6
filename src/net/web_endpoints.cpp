/*
 * Keeps the address of each ServiceEndpoint, starting from the built-in ones. Settings values and
 * bootstrap-page markers replace an address only when they decipher to an http or https URL with a
 * host. ReadBootstrap fetches the page and passes it to ApplyBootstrapPage, which also sets the
 * two availability flags from the page.
 */
#include "web_endpoints.h"

#include <QUrl>

#include "string_cipher.h"

namespace pelko {

namespace {

// The constructor and ForBase walk this list. An endpoint left out gets no entry, and Address then
// returns an empty string for it.
const ServiceEndpoint AllEndpoints[] = {
    ServiceEndpoint::Bootstrap,  ServiceEndpoint::Account,       ServiceEndpoint::TopTen,
    ServiceEndpoint::Stats,      ServiceEndpoint::Tournament,    ServiceEndpoint::PublicAddress,
    ServiceEndpoint::PhotoFolder, ServiceEndpoint::News,         ServiceEndpoint::Playlist,
    ServiceEndpoint::Downloads,
};

// Returns empty when the text does not decipher or is not an http/https URL with a host. Callers
// read empty as "keep the current address".
QString Deciphered(const QString& enciphered) {
    const auto plain = DecipherString(enciphered.trimmed().toStdString());
    if (!plain) return {};
    const QString address = QString::fromStdString(*plain);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return address;
}

}  // namespace

WebEndpoints::WebEndpoints() {
    for (ServiceEndpoint e : AllEndpoints) Addresses[e] = QString::fromStdString(BuiltInAddress(e));
}

WebEndpoints WebEndpoints::ForBase(const QString& base) {
    WebEndpoints out;
    QString root = base;
    while (root.endsWith(QLatin1Char('/'))) root.chop(1);
    for (ServiceEndpoint e : AllEndpoints) {
        const QUrl builtIn(QString::fromStdString(BuiltInAddress(e)));
        out.Addresses[e] = root + builtIn.path();
    }
    return out;
}

void WebEndpoints::ApplySettings(const QString& topTenEnciphered, const QString& statsEnciphered) {
    if (const QString a = Deciphered(topTenEnciphered); !a.isEmpty()) Addresses[ServiceEndpoint::TopTen] = a;
    if (const QString a = Deciphered(statsEnciphered); !a.isEmpty()) Addresses[ServiceEndpoint::Stats] = a;
}

QString MarkerValue(const QString& page, const QString& marker) {
    const qsizetype at = page.indexOf(marker);
    if (at < 0) return {};
    // For "StatPath=abc#" and marker "StatPath", start skips the "=" and the value is "abc". start
    // can pass the end when the marker closes the page.
    const qsizetype start = at + marker.size() + 1;  // one separator character
    const qsizetype end = page.indexOf(QLatin1Char('#'), start);
    if (start > page.size() || end < 0) return {};
    return page.mid(start, end - start);
}

WebEndpoints::BootstrapPaths WebEndpoints::ApplyBootstrapPage(const QString& page) {
    // Each flag is false only when its pause marker appears anywhere in the page.
    ChatAvailable = !page.contains(QLatin1String("RIReredUreri"));
    TopTenAvailable = !page.contains(QLatin1String("RIDezozPause"));
    BootstrapPaths paths;
    auto take = [&](const char* marker, ServiceEndpoint endpoint, QString* kept) {
        const QString value = MarkerValue(page, QString::fromLatin1(marker));
        if (const QString a = Deciphered(value); !a.isEmpty()) {
            Addresses[endpoint] = a;
            *kept = value.trimmed();
        }
    };
    take("RIDezozPatt", ServiceEndpoint::TopTen, &paths.TopTenEnciphered);
    take("StatPath", ServiceEndpoint::Stats, &paths.StatsEnciphered);
    take("AccPath", ServiceEndpoint::Account, &paths.AccountEnciphered);
    return paths;
}

bool WebEndpoints::ReadBootstrap(const WebTimeouts& timeouts, BootstrapPaths* paths) {
    const WebReply reply = HttpGet(Address(ServiceEndpoint::Bootstrap), timeouts);
    if (!reply.Ok) {
        // An unreadable page leaves every address and the caller's paths unchanged.
        ChatAvailable = true;
        TopTenAvailable = true;
        return false;
    }
    // The page is decoded as UTF-8 whatever charset the reply declares.
    const BootstrapPaths found = ApplyBootstrapPage(QString::fromUtf8(reply.Body));
    if (paths) *paths = found;
    return true;
}

}  // namespace pelko
