// Photos reach the photo folder only through the account script with the
// member's password; the FTP store cannot touch them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;

namespace {

// The picture travels as base64 inside a urlencoded body, and base64 text can hold '+', '/' and
// '=', which mean something in such a body; so the text goes through Escape before it joins the
// form.
std::string PhotoBody(const std::string& nick, const std::string& pw, const std::string& jpeg) {
    const std::string base64 = QByteArray::fromStdString(jpeg).toBase64().toStdString();
    return "nick=" + nick + "&pw=" + pw + "&labelphotosave=0&photo=" + Escape(base64);
}

// An FTP command through curl: an upload of `bytes` as `name`, or commands alone.
CURLcode Ftp(const std::string& url, const std::string& name, const std::string& bytes,
             const std::vector<std::string>& commands = {}) {
    // Each call makes its own easy handle and frees it and the quote list before returning, so
    // calls share no state.
    CURL* curl = curl_easy_init();
    curl_slist* quote = nullptr;
    // With no commands the list stays nullptr and CURLOPT_QUOTE is left unset below; otherwise
    // curl sends each command in order before the transfer.
    for (const std::string& c : commands) quote = curl_slist_append(quote, c.c_str());
    // Points to the caller's bytes and counts how many were handed to curl; it lives in this
    // frame, which outlasts curl_easy_perform.
    struct Source {
        const std::string* Bytes;
        size_t At = 0;
    } source{&bytes};
    // The name is appended as it is, so the FTP URL must end in a slash; an empty name leaves the
    // folder URL alone.
    curl_easy_setopt(curl, CURLOPT_URL, (url + name).c_str());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "pelko:photo-pass");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
    // Keeps curl from using signals for its timeout, which matters because tests run curl beside
    // other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (quote) curl_easy_setopt(curl, CURLOPT_QUOTE, quote);
    if (!name.empty()) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        // The unary plus turns the captureless lambda into a plain function pointer, the type
        // curl's variadic setopt needs. Each call copies what fits from the current offset; a
        // 5000-byte upload gives 5000, then 0, and the 0 ends the upload.
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, +[](char* out, size_t size, size_t count, void* data) -> size_t {
            auto* s = static_cast<Source*>(data);
            const size_t n = std::min(size * count, s->Bytes->size() - s->At);
            std::memcpy(out, s->Bytes->data() + s->At, n);
            s->At += n;
            return n;
        });
    } else {
        // Without a name only the quote commands run and no file moves, so the returned code shows
        // whether the server accepted them.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(quote);
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace

// The nick is sent in lower case, yet the photo must be found under the registered spelling
// "Mr.X".
TEST(ServicePhoto, OnlyTheOwnerStoresAPhotoOfThePhotoSize) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string base = service.BaseUrl().toStdString();
    ASSERT_EQ(Post(base + "/pelko/account.php", RegisterBody("Mr.X", "secret1")).Body, "ok");
    const std::string photo = MakeJpeg(200, 250);
    struct Case {
        const char* Name;
        std::string Pw;
        std::string Bytes;
    } refused[] = {
        {"wrong password", "wrong12", photo},
        {"other size", "secret1", MakeJpeg(201, 250)},
        {"not a picture", "secret1", "<html><script>alert(1)</script></html>"},
        {"cut short", "secret1", photo.substr(0, photo.size() / 2)},
    };
    // Every case must be answered "no"; the 404 just after shows that none of them left a file
    // behind.
    for (const Case& c : refused)
        EXPECT_EQ(Post(base + "/pelko/photo.php", PhotoBody("mr.x", c.Pw, c.Bytes), "application/x-www-form-urlencoded; charset=UTF-8").Body,
                  "no")
            << c.Name;
    EXPECT_EQ(HttpClient().Get(base + "/pelko/photo/Mr.X.jpg").Status, 404);
    EXPECT_EQ(Post(base + "/pelko/photo.php", PhotoBody("mr.x", "secret1", photo), "application/x-www-form-urlencoded; charset=UTF-8").Body,
              "ok");
    const HttpReply back = HttpClient().Get(base + "/pelko/photo/Mr.X.jpg");  // under the nick as registered
    EXPECT_EQ(back.Status, 200);
    // Byte-for-byte equal: the photo is stored as it was sent.
    EXPECT_EQ(back.Body, photo);
}

TEST(ServicePhoto, TheFtpStoreCannotOverwriteOrDeleteAPhoto) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string base = service.BaseUrl().toStdString();
    ASSERT_EQ(Post(base + "/pelko/account.php", RegisterBody("Victim", "secret1")).Body, "ok");
    const std::string photo = MakeJpeg(200, 250);
    ASSERT_EQ(Post(base + "/pelko/photo.php", PhotoBody("Victim", "secret1", photo)).Body, "ok");
    // Configured as an operator would: the service's photo folder.
    FtpInstance ftp(service.DataDir() + "/photo", "pelko", "photo-pass");
    ASSERT_TRUE(ftp.Ok());
    const std::string url = ftp.Url().toStdString();
    const std::string page = "<html><body>not a photo</body></html>";
    // Its result is not checked, since either outcome is allowed; the check that the photo is
    // unchanged covers both.
    Ftp(url, "Victim.jpg", page);  // taken into the staging folder, or refused
    // Deleting, a unique store, renaming and changing permissions must all fail.
    EXPECT_NE(Ftp(url, "", "", {"DELE Victim.jpg"}), CURLE_OK);
    EXPECT_NE(Ftp(url, "", "", {"STOU"}), CURLE_OK);
    EXPECT_NE(Ftp(url, "", "", {"RNFR Victim.jpg"}), CURLE_OK);
    EXPECT_NE(Ftp(url, "", "", {"SITE CHMOD 777 Victim.jpg"}), CURLE_OK);
    // Too large: cut off while it arrives and removed.
    EXPECT_NE(Ftp(url, "Big.jpg", std::string(2 * 1024 * 1024, 'x')), CURLE_OK);
    // The oversized upload must be gone from the staging folder while the folder itself stays.
    const QString staging = QString::fromStdString(service.DataDir()) + QStringLiteral("/photo-staging");
    EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("/Big.jpg")));
    EXPECT_TRUE(QDir(staging).exists());

    const HttpReply back = HttpClient().Get(base + "/pelko/photo/Victim.jpg");
    // After every FTP attempt the served photo is still the one the owner posted.
    EXPECT_EQ(back.Body, photo);
    EXPECT_EQ(HttpClient().Get(base + "/pelko/photo/Big.jpg").Status, 404);

    // A few connections per address, not all of them.
    std::vector<std::unique_ptr<RawConnection>> held;
    // The URL ends in a slash, which PortOf is not given.
    const int port = PortOf(url.substr(0, url.size() - 1));
    std::string last;
    // All six connections stay open at once, so the server sees six from one address.
    for (int i = 0; i < 6; ++i) {
        held.push_back(std::make_unique<RawConnection>(port));
        last = held.back()->Receive(1000);
    }
    // Only the last greeting is checked: some earlier connections may be let in, but the sixth
    // must get 421.
    EXPECT_EQ(last.substr(0, 3), "421") << last;
}
