// Fetching the radio's station list from the maker's download area, in the
// background (Qt's asynchronous network API): the reply must come with HTTP 200 and
// read as a station list; only then it replaces the file (temporary file, renamed
// when complete). A failed or damaged download leaves the file as it was.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace pelko {

class StationListDownload : public QObject {
    Q_OBJECT
public:
    // `target`: the file to replace; `base`: the download area (empty: the built-in one).
    StationListDownload(const QString& target, const std::string& base, QObject* parent = nullptr);
    ~StationListDownload() override;

    // Starts the transfer (nothing while one runs).
    void Start();
    bool Running() const;

signals:
    void Finished(bool ok);

private:
    void Arrived();

    QString target_;
    std::string base_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
};

}  // namespace pelko
