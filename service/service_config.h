// What the operator sets on the command line, as the front and the workers read it.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include "password_hash.h"

namespace pelko::service {

struct ServiceConfig {
    QString DataDir;
    QString PublicUrl;        // how the program reaches us, e.g. http://127.0.0.1:8650
    QString PauseFile;        // optional operator file: lines "pause-chat=1", "pause-top-ten=1"
    bool PauseChat = false;
    bool PauseTopTen = false;
    QList<QHostAddress> TrustedProxies;  // peers whose X-Forwarded-For names the client
    qint64 BodyLimit = 16 * 1024;
    qint64 PhotoBodyLimit = 128 * 1024;  // a base64 photo in a form post
    HashCost Cost = HashCost::Interactive;
    QString DbLocation;        // as Store::Open takes it
    bool SqliteFullSync = true;
    int Workers = 8;           // threads for requests without a password
    int PasswordWorkers = 2;   // threads for requests that check a password
    int MostConnections = 1000;
    int MostListeners = 32;        // connections on the radio stream at once
    int RequestTimeoutMs = 10000;  // from a request's first byte to its last
    int IdleTimeoutMs = 30000;     // a kept-alive connection with nothing to do, or a stalled reader
    qint64 MinGameIntervalS = 30;
    bool CheckGameRecords = true;
    int PostsPerMinute = 5;    // world-table results one address may post in a minute (0: any)
};

}  // namespace pelko::service
