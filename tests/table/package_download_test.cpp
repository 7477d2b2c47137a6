/*
 * Drives DownloadPackage against a local HTTP server with canned answers and checks what lands on
 * disk. TinyHttpServer answers requests by path on its own thread. Feedback records busy calls and
 * sounds. PackageBytes builds real package bytes with WritePackage. The download test expects good
 * files in the parent of the program folder, and nothing else there, after every good and bad
 * case.
 */
#include "asset_package.h"
#include "package_download.h"
#include "package_writer.h"
#include "program_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A one-thread HTTP server on 127.0.0.1 with canned answers by path.
class TinyHttpServer {
public:
    struct Answer {
        int Status;
        QByteArray Body;
        bool CutShort = false;  // announce more than is sent, then close
    };
    // Port 0 in the zeroed address lets the system pick a free port, which getsockname then reads
    // back for Base().
    explicit TinyHttpServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    // Setting stop_ and shutting the socket makes a pending accept fail, so Serve returns and join
    // can finish.
    ~TinyHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    // Serves one connection at a time. It reads until the blank line that ends the headers,
    // replies once and closes.
    void Serve() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // The path is the text between the first and second spaces of the request line, e.g.
            // "GET /a HTTP/1.1" gives /a.
            const auto start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            const auto it = answers_.find(path);
            const Answer answer = it != answers_.end() ? it->second : Answer{404, "not here"};
            // A cut-short answer announces twice the body length and then closes, so the client
            // sees a body that ended early.
            const qsizetype announced = answer.CutShort ? answer.Body.size() * 2 : answer.Body.size();
            const std::string head = "HTTP/1.1 " + std::to_string(answer.Status) + " X\r\nContent-Length: " +
                                     std::to_string(announced) + "\r\nConnection: close\r\n\r\n";
            ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            ::send(client, answer.Body.constData(), static_cast<size_t>(answer.Body.size()), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    std::map<std::string, Answer> answers_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Counts Busy(true) and Busy(false) calls separately and keeps every sound name in order.
struct Feedback final : DownloadFeedback {
    QStringList Sounds;
    int BusyOn = 0, BusyOff = 0;
    void Busy(bool on) override { on ? ++BusyOn : ++BusyOff; }
    void PlaySound(const QString& name) override { Sounds << name; }
};

QByteArray PackageBytes(const QString& folder, const QList<PackageEntry>& entries) {
    const QString path = folder + "/made.zip";
    QString error;
    EXPECT_TRUE(WritePackage(path, entries, &error));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    // The test below lists the root folder and expects only the two downloaded files there, so
    // this file must go.
    QFile::remove(path);
    return bytes;
}

TEST(PackageDownload, AddressesAndTheBuiltInBase) {
    // The fixed download path is appended to the base, with or without a trailing slash, and not
    // added again when the base already ends with it.
    EXPECT_EQ(DownloadAddress("http://h:1", "KavRadio.rad"), "http://h:1/downloads/zirur/cards/KavRadio.rad");
    EXPECT_EQ(DownloadAddress("http://h:1/", "KavBackG03.dll"), "http://h:1/downloads/zirur/cards/KavBackG03.dll");
    EXPECT_EQ(DownloadAddress("http://h/downloads/zirur/cards/", "A.dll"), "http://h/downloads/zirur/cards/A.dll");
    EXPECT_EQ(DefaultDownloadBase().rfind("http", 0), 0u);
}

TEST(PackageDownload, OnlyACheckedFileIsPutInPlace) {
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/Pelko");
    // Downloaded packages are expected one level above this folder, in root itself.
    SetProgramFolder(root.path() + "/Pelko");
    const QByteArray good = PackageBytes(root.path(), {{"JPEG", "Fon05YeB", "\xFF\xD8 jpeg"}});
    const QByteArray cards = PackageBytes(root.path(), {{"RCDATA", "Ch06Med", "\x89PNG"}});
    const QByteArray empty = PackageBytes(root.path(), {{"GIF", "GifA", "GIF89a"}});  // no sounds
    TinyHttpServer server({
        {"/downloads/zirur/cards/KavBackG03.dll", {200, good}},
        {"/downloads/zirur/cards/KavCards06A.dll", {200, cards, true}},   // cut short
        {"/downloads/zirur/cards/KavCards06B.dll", {200, "<html>Not found</html>"}},
        {"/downloads/zirur/cards/KavCards06C.dll", {500, cards}},
        {"/downloads/zirur/cards/KavCVoice3.dll", {200, empty}},
        {"/downloads/zirur/cards/KavRadio.rad", {200, "Radio One\r\nhttp://radio/one\r\n"}},
    });
    struct Case {
        int Kind;
        bool Ok;
    } cases[] = {{3, true}, {1, false}, {2, false}, {8, false}, {7, false}, {5, true}, {6, false}, {42, false}};
    // Only kinds 3 and 5 succeed. Every attempt, good or bad, must play exactly one sound and
    // balance Busy(true) with Busy(false); a failure must also leave an error message.
    for (const Case& c : cases) {
        Feedback feedback;
        QString error;
        EXPECT_EQ(DownloadPackage(c.Kind, &feedback, &error, server.Base(), 20), c.Ok) << c.Kind << " " << error.toStdString();
        EXPECT_EQ(feedback.Sounds, QStringList{c.Ok ? "WToMenK" : "WWrongs"}) << c.Kind;
        EXPECT_EQ(feedback.BusyOn, feedback.BusyOff);
        if (!c.Ok) {
            EXPECT_FALSE(error.isEmpty()) << c.Kind;
        }
    }
    // Into the family folder; nothing half-done is left anywhere.
    EXPECT_TRUE(QFile::exists(root.path() + "/KavBackG03.dll"));
    EXPECT_TRUE(QFile::exists(root.path() + "/KavRadio.rad"));
    EXPECT_TRUE(PackagePresent("KavBackG03.dll"));
    for (const char* absent : {"KavCards06A.dll", "KavCards06B.dll", "KavCards06C.dll", "KavCVoice3.dll", "KavRadio02.dll"})
        EXPECT_FALSE(PackagePresent(absent)) << absent;
    const QStringList left = QDir(root.path()).entryList(QDir::Files);
    EXPECT_EQ(left, (QStringList{"KavBackG03.dll", "KavRadio.rad"}));
    AssetPackage package;
    ASSERT_TRUE(package.Open("KavBackG03.dll"));
    // The entry written as Fon05YeB is found by the lower-case name.
    EXPECT_TRUE(package.Contains(ResourceType::Jpeg, "fon05yeb"));
}

}  // namespace
}  // namespace pelko
