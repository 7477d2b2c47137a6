// Where the program's web requests go: the built-in (enciphered) addresses,
// replaced by the settings' world-top-ten and statistics addresses, replaced in
// turn by the script paths the service's bootstrap page announces. Filled at
// start-up; the bootstrap read also decides whether the chat and the world top
// ten are available for the run.
#pragma once

#include <QMap>
#include <QString>

#include "service_addresses.h"
#include "web_client.h"

namespace pelko {

class WebEndpoints {
public:
    // The built-in addresses.
    WebEndpoints();
    // Every endpoint at the same path under another base ("http://host:port"),
    // for pelko-tool and tests.
    static WebEndpoints ForBase(const QString& base);

    QString Address(ServiceEndpoint endpoint) const { return Addresses.value(endpoint); }
    void SetAddress(ServiceEndpoint endpoint, const QString& address) { Addresses[endpoint] = address; }

    // The enciphered addresses of settings lines 26 and 31; a value that does not
    // decipher to an address leaves the endpoint as it is.
    void ApplySettings(const QString& topTenEnciphered, const QString& statsEnciphered);

    struct BootstrapPaths {
        QString TopTenEnciphered;   // as announced, for the settings file; empty when absent
        QString StatsEnciphered;
        QString AccountEnciphered;
    };
    // Reads the bootstrap page's markers: the pause markers set the availability
    // flags, and each path marker replaces its endpoint.
    BootstrapPaths ApplyBootstrapPage(const QString& page);
    // Fetches the bootstrap page and applies it. When it cannot be read, nothing is
    // paused and every endpoint keeps its address. Returns whether it was read.
    bool ReadBootstrap(const WebTimeouts& timeouts = {}, BootstrapPaths* paths = nullptr);

    // Both start unavailable; only the bootstrap read sets them.
    bool ChatAvailable = false;
    bool TopTenAvailable = false;

private:
    QMap<ServiceEndpoint, QString> Addresses;
};

// The endpoints and time-outs every typed request takes.
struct WebService {
    WebEndpoints Endpoints;
    WebTimeouts Timeouts;
    QString GamePrefix = QStringLiteral("crdpelko");
    int GameNumber = 2;
};

// The value after `marker` and one separator character, up to the next "#";
// empty when the marker is absent or no "#" follows.
QString MarkerValue(const QString& page, const QString& marker);

}  // namespace pelko
