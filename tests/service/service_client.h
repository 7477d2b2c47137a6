// A small HTTP client for the service tests: curl for whole requests (with a
// kept connection when many follow), a raw socket for requests no client would
// send, and the bodies of the requests the tests repeat.
#pragma once

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "jpeg_fixture.h"

namespace pelko::testing {

struct HttpReply {
    long Status = 0;  // 0: no answer
    std::string Body;
};

inline size_t CollectBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// One curl handle: requests on it reuse the connection.
class HttpClient {
public:
    HttpClient() : Handle(curl_easy_init()) {}
    ~HttpClient() { curl_easy_cleanup(Handle); }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A post; `contentType` empty means the text post's plain form type.
    HttpReply Post(const std::string& url, const std::string& body, const std::string& contentType = {},
                   const std::vector<std::string>& headers = {}) {
        curl_slist* list = curl_slist_append(
            nullptr, ("Content-Type: " + (contentType.empty() ? "application/x-www-form-urlencoded" : contentType)).c_str());
        list = curl_slist_append(list, "Expect:");
        for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
        curl_easy_reset(Handle);
        curl_easy_setopt(Handle, CURLOPT_HTTPHEADER, list);
        curl_easy_setopt(Handle, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        HttpReply reply = Perform(url);
        curl_slist_free_all(list);
        return reply;
    }

    HttpReply Get(const std::string& url) {
        curl_easy_reset(Handle);
        return Perform(url);
    }

private:
    HttpReply Perform(const std::string& url) {
        HttpReply reply;
        curl_easy_setopt(Handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, &CollectBody);
        curl_easy_setopt(Handle, CURLOPT_WRITEDATA, &reply.Body);
        curl_easy_setopt(Handle, CURLOPT_TIMEOUT_MS, 30000L);
        curl_easy_setopt(Handle, CURLOPT_NOSIGNAL, 1L);
        if (curl_easy_perform(Handle) == CURLE_OK) curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &reply.Status);
        return reply;
    }

    CURL* Handle;
};

inline HttpReply Post(const std::string& url, const std::string& body, const std::string& contentType = {},
                      const std::vector<std::string>& headers = {}) {
    HttpClient client;
    return client.Post(url, body, contentType, headers);
}

inline int PortOf(const std::string& base) { return std::stoi(base.substr(base.rfind(':') + 1)); }

// A raw connection to 127.0.0.1:port.
class RawConnection {
public:
    explicit RawConnection(int port) : Fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Connected = connect(Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(Fd); }
    bool Ok() const { return Connected; }

    // False once the service has closed the connection.
    bool Send(const std::string& bytes) {
        return send(Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Everything that arrives until the service closes or `ms` pass without a byte.
    std::string Receive(int ms = 5000) {
        std::string all;
        for (;;) {
            pollfd p{Fd, POLLIN, 0};
            if (poll(&p, 1, ms) <= 0) break;
            char chunk[4096];
            const ssize_t n = recv(Fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                ClosedByPeer = true;
                break;
            }
            all.append(chunk, static_cast<size_t>(n));
        }
        return all;
    }
    // At least `bytes` (more when they come together), or less when the service
    // closes or `ms` pass without a byte.
    std::string ReceiveAtLeast(size_t bytes, int ms = 5000) {
        std::string all;
        while (all.size() < bytes) {
            pollfd p{Fd, POLLIN, 0};
            if (poll(&p, 1, ms) <= 0) break;
            char chunk[4096];
            const ssize_t n = recv(Fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                ClosedByPeer = true;
                break;
            }
            all.append(chunk, static_cast<size_t>(n));
        }
        return all;
    }
    bool Closed() const { return ClosedByPeer; }

private:
    int Fd;
    bool Connected = false;
    bool ClosedByPeer = false;
};

inline double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace pelko::testing

namespace pelko::testing {

inline std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

inline std::string RegisterBody(const std::string& nick, const std::string& pw, const std::string& city = "Omsk") {
    return "nick=" + nick + "&pw=" + pw + "&city=" + city +
           "&country1=Russia&country2=1-001&sex=M&email=k@p&dater=1.1.2026&R01=xxx&R02=xxx&R03=xxx";
}

// The game record write of game "crdpelko" with the figures that matter here.
inline std::string RecordBody(const std::string& nick, const std::string& pw, long long kon, long long sessions,
                              long long konl) {
    return "nick=" + nick + "&pw=" + pw + "&crdpelkokon=" + std::to_string(kon) +
           "&crdpelkobest=0&crdpelkorating=0&crdpelkoses=" + std::to_string(sessions) +
           "&crdpelkokonl=" + std::to_string(konl) + "&crdpelkoscore=0&crdpelkor1=0&crdpelkor2=#";
}

// A result for rated world table 302 (the end of a cycle).
inline std::string RatedBody(const std::string& nick, const std::string& pw, long long score) {
    return "gid=302&nick=" + nick + "&pw=" + pw + "&city=Omsk&country=Russia&score=" + std::to_string(score) +
           "&R7=M&R8=5.7f&R9=#&R10=#*";
}

inline std::string ResultBody(int gid, const std::string& nick, long long score) {
    return "gid=" + std::to_string(gid) + "&nick=" + nick + "&city=Omsk&country=1-001&score=" + std::to_string(score) +
           "&R7=M&R8=5.7f&R9=#&R10=#*";
}

}  // namespace pelko::testing
