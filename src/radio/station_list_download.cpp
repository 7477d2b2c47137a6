/*
 * Downloads the station list on Start and writes it over the target only after the reply passes
 * every test. Start builds the request and keeps the reply in a guarded pointer. Arrived clears
 * that pointer first, so Running turns false and a new Start is possible again, and then it
 * reports the outcome through Finished.
 */
#include "station_list_download.h"

#include "file_write.h"
#include "package_download.h"
#include "picture_names.h"
#include "radio_stations.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace pelko {

namespace {

// Arrived reads one byte past this bound so that a longer body is noticed and refused.
constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;

}  // namespace

StationListDownload::StationListDownload(const QString& target, const std::string& base, QObject* parent)
    : QObject(parent), target_(target), base_(base) {}

StationListDownload::~StationListDownload() {
    // Disconnecting before the abort keeps the reply's finished signal from reaching Arrived on an
    // object being destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool StationListDownload::Running() const { return !reply_.isNull(); }

void StationListDownload::Start() {
    if (reply_) return;
    if (!network_) network_ = new QNetworkAccessManager(this);
    const std::string base = base_.empty() ? DefaultDownloadBase() : base_;
    QNetworkRequest request(QUrl(QString::fromStdString(DownloadAddress(base, kRadioStationList))));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KavSpecAccess"));
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &StationListDownload::Arrived);
}

void StationListDownload::Arrived() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    if (!reply) return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // On a network error the bytes stay empty, and LooksLikeStationList rejects empty bytes.
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->read(kMaxListBytes + 1) : QByteArray();
    const bool ok = status == 200 && bytes.size() <= kMaxListBytes && LooksLikeStationList(bytes) &&
                    WriteFileReplacing(target_, bytes);
    emit Finished(ok);
}

}  // namespace pelko
