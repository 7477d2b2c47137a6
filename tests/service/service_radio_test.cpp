// The music player's folder and the demo radio station: the playlist and a track
// served whole, the station as a chunked reply without a length that goes round
// the file again and again, and the cap on listeners.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A few kilobytes that begin like an MP3 frame of 128 kbit/s, 44.1 kHz.
std::string StationBytes() {
    std::string bytes = "\xFF\xFB\x90\x00";
    for (int i = 0; bytes.size() < 5000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

// The body of a chunked reply, as far as it has come; false when the framing is wrong.
bool Unchunk(const std::string& body, std::string& out) {
    size_t at = 0;
    while (at < body.size()) {
        const size_t line = body.find("\r\n", at);
        if (line == std::string::npos) return true;  // a size line still on its way
        const size_t size = std::stoul(body.substr(at, line - at), nullptr, 16);
        if (size == 0) return false;  // a station never ends
        if (line + 2 + size + 2 > body.size()) {
            out += body.substr(line + 2, size);  // the last piece, partly here
            return true;
        }
        if (body.compare(line + 2 + size, 2, "\r\n") != 0) return false;
        out += body.substr(line + 2, size);
        at = line + 2 + size + 2;
    }
    return true;
}

}  // namespace

TEST(ServiceRadio, PlaylistAndTracksAreServedWhole) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const QDir data(QString::fromStdString(service.DataDir()));
    const std::string playlist = "Traditional~Korobeiniki.mp3\nTraditional~Greensleeves.mp3\n";
    const std::string track = StationBytes();
    WriteFile(data.filePath(QStringLiteral("musik/_playlist.html")), playlist);
    WriteFile(data.filePath(QStringLiteral("musik/Traditional~Korobeiniki.mp3")), track);
    const std::string base = service.BaseUrl().toStdString();
    struct Case {
        const char* Path;
        long Status;
        std::string Body;
    } cases[] = {
        {"/musik/_playlist.html", 200, playlist},
        {"/musik/Traditional~Korobeiniki.mp3", 200, track},
        {"/musik/Traditional~Greensleeves.mp3", 404, "no"},
        {"/radio/missing.mp3", 404, "no"},
        {"/radio/..%2Fmusik%2F_playlist.html", 404, "no"},
    };
    for (const Case& c : cases) {
        const HttpReply r = HttpClient().Get(base + c.Path);
        EXPECT_EQ(r.Status, c.Status) << c.Path;
        EXPECT_TRUE(r.Body == c.Body) << c.Path << ": " << r.Body.size() << " bytes";
    }
}

TEST(ServiceRadio, TheStationIsChunkedWithoutLengthAndGoesRoundTheFile) {
    ServiceInstance service(Backend::Sqlite, {"--max-listeners", "2"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string station = StationBytes();
    WriteFile(QDir(QString::fromStdString(service.DataDir())).filePath(QStringLiteral("radio/demo.mp3")), station);
    const int port = PortOf(service.BaseUrl().toStdString());
    const std::string request = "GET /radio/demo.mp3 HTTP/1.1\r\nHost: x\r\n\r\n";

    RawConnection first(port), third(port);
    auto second = std::make_unique<RawConnection>(port);
    ASSERT_TRUE(first.Send(request));
    // Three times round the file: the first burst of the station is more than that.
    const std::string reply = first.ReceiveAtLeast(3 * station.size() + 1024);
    const size_t end = reply.find("\r\n\r\n");
    ASSERT_NE(end, std::string::npos);
    const std::string head = reply.substr(0, end + 2);
    EXPECT_EQ(head.substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_NE(head.find("Content-Type: audio/mpeg\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("Transfer-Encoding: chunked\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Content-Length"), std::string::npos) << head;
    std::string body;
    ASSERT_TRUE(Unchunk(reply.substr(end + 4), body));
    ASSERT_GT(body.size(), 3 * station.size());
    for (size_t at = 0; at < body.size(); at += station.size())
        ASSERT_TRUE(body.compare(at, station.size(), station, 0, std::min(station.size(), body.size() - at)) == 0)
            << "round " << at / station.size();
    EXPECT_FALSE(first.Closed());

    // Listeners beyond the cap are refused; others still get their files.
    ASSERT_TRUE(second->Send(request));
    EXPECT_EQ(second->ReceiveAtLeast(15).substr(0, 15), "HTTP/1.1 200 OK");
    ASSERT_TRUE(third.Send(request));
    EXPECT_EQ(third.ReceiveAtLeast(12).substr(0, 12), "HTTP/1.1 503");
    EXPECT_EQ(HttpClient().Get(service.BaseUrl().toStdString() + "/pelko/bootstrap.html").Status, 200);
    // A listener that goes frees its place.
    second.reset();
    std::string status;
    for (int i = 0; i < 50 && status != "HTTP/1.1 200"; ++i) {
        RawConnection next(port);
        if (next.Send(request)) status = next.ReceiveAtLeast(12).substr(0, 12);
        if (status != "HTTP/1.1 200") usleep(100000);
    }
    EXPECT_EQ(status, "HTTP/1.1 200");
    EXPECT_TRUE(service.Alive());
}
