// Starts the real pelko-service (and, when asked, the FTP store and a private
// PostgreSQL cluster) for tests: loopback only, ephemeral ports, temporary files.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <pwd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pelko::testing {

// A child process whose first line of output names the address it listens on.
class ChildProcess {
public:
    ~ChildProcess() { Stop(); }

    // Runs `argv` and waits (up to 20 s) for a line holding `marker`; returns the text after it.
    // `errorFile`, when given, receives the child's error output.
    std::optional<std::string> Start(const std::vector<std::string>& argv, const std::string& marker,
                                     const std::string& errorFile = {}) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
        Pid = fork();
        if (Pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            if (!errorFile.empty()) {
                const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (err >= 0) dup2(err, STDERR_FILENO);
            }
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fds[1]);
        Out = fds[0];
        std::string buffer;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{Out, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char chunk[512];
            const ssize_t n = read(Out, chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<size_t>(n));
            const size_t at = buffer.find(marker);
            const size_t end = at == std::string::npos ? at : buffer.find('\n', at);
            if (end != std::string::npos) return buffer.substr(at + marker.size(), end - at - marker.size());
        }
        Stop();
        return std::nullopt;
    }

    bool Alive() const {
        if (Pid <= 0) return false;
        int status = 0;
        return waitpid(Pid, &status, WNOHANG) == 0;
    }

    void Stop() {
        if (Pid > 0) {
            kill(Pid, SIGTERM);
            int status = 0;
            waitpid(Pid, &status, 0);
            Pid = -1;
        }
        if (Out >= 0) {
            close(Out);
            Out = -1;
        }
    }

private:
    pid_t Pid = -1;
    int Out = -1;
};

inline std::string SourceDir() {
    const char* dir = std::getenv("PELKO_SOURCE_DIR");
    return dir ? dir : PELKO_SOURCE_DIR_FALLBACK;
}

// A private PostgreSQL cluster for the test run, listening on a socket in a
// temporary folder only. Root cannot run the server, so it runs as "postgres".
class PrivateCluster {
public:
    static PrivateCluster& Get() {
        static PrivateCluster cluster;
        return cluster;
    }
    bool Ready() const { return Started; }
    const std::string& Why() const { return Failure; }

    // A fresh, empty database; its address for --db.
    std::optional<std::string> NewDatabase() {
        if (!Started) return std::nullopt;
        const std::string name = "pelko_" + std::to_string(++Counter) + "_" + std::to_string(getpid());
        if (Run({Bin + "/createdb", "-h", Dir, "-p", std::to_string(Port), "-U", "postgres", name}) != 0)
            return std::nullopt;
        return "postgresql://postgres@localhost:" + std::to_string(Port) + "/" + name + "?host=" + Dir;
    }

    ~PrivateCluster() {
        if (Started) Stop();
        if (!Dir.empty()) std::system(("rm -rf '" + Dir + "'").c_str());
    }

    // Stops the server (as a crash would) and starts it again on the same port.
    bool Stop() { return Run({Bin + "/pg_ctl", "-D", Dir + "/data", "-m", "immediate", "-w", "stop"}) == 0; }
    bool Start() {
        const std::string options = "-k " + Dir + " -p " + std::to_string(Port) +
                                    " -c listen_addresses= -c fsync=off -c full_page_writes=off";
        return Run({Bin + "/pg_ctl", "-D", Dir + "/data", "-o", options, "-l", Dir + "/log", "-w", "-t", "30", "start"}) == 0;
    }

private:
    PrivateCluster() {
        Bin = "/usr/lib/postgresql/15/bin";
        if (access((Bin + "/initdb").c_str(), X_OK) != 0) {
            Failure = "PostgreSQL 15 is not installed (" + Bin + "/initdb missing)";
            return;
        }
        char pattern[] = "/tmp/pelko-pg-XXXXXX";
        if (!mkdtemp(pattern)) {
            Failure = "no temporary folder";
            return;
        }
        Dir = pattern;
        AsPostgres = geteuid() == 0;
        if (AsPostgres) {
            const passwd* pw = getpwnam("postgres");
            if (!pw) {
                Failure = "no postgres user to run the server as";
                return;
            }
            if (chown(Dir.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
                Failure = "cannot hand the cluster folder to postgres";
                return;
            }
        }
        std::mt19937 random(static_cast<unsigned>(getpid()) ^
                            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        Port = 20000 + static_cast<int>(random() % 30000);
        if (Run({Bin + "/initdb", "-D", Dir + "/data", "-A", "trust", "-U", "postgres", "--no-sync", "-E", "UTF8"}) != 0) {
            Failure = "initdb failed";
            return;
        }
        if (!Start()) {
            Failure = "the server did not start (see " + Dir + "/log)";
            return;
        }
        Started = true;
    }

    int Run(std::vector<std::string> argv) {
        if (AsPostgres) argv.insert(argv.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            if (chdir("/tmp") != 0) _exit(126);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Bin;
    std::string Dir;
    std::string Failure;
    int Port = 0;
    int Counter = 0;
    bool AsPostgres = false;
    bool Started = false;
};

enum class Backend { Sqlite, Postgres };

inline const char* BackendName(Backend b) { return b == Backend::Sqlite ? "Sqlite" : "Postgres"; }

// One pelko-service on 127.0.0.1 with an ephemeral port, a temporary data folder
// and a fresh database (or, with "--db" among the extra arguments, that one).
// Game records are taken as written unless the extra arguments say
// "--game-record-checks on": tests of requests seed records in one write. Results
// are not limited per minute unless they say "--posts-per-minute N".
class ServiceInstance {
public:
    // Empty `Failure()` and a base address on success.
    explicit ServiceInstance(Backend backend, std::vector<std::string> extra = {}) {
        if (!Data.isValid()) {
            Error = "no temporary folder";
            return;
        }
        std::string db = "sqlite:" + Data.filePath(QStringLiteral("pelko.sqlite")).toStdString();
        if (backend == Backend::Postgres) {
            PrivateCluster& cluster = PrivateCluster::Get();
            if (!cluster.Ready()) {
                Error = "PostgreSQL cannot start: " + cluster.Why();
                Skipped = true;
                return;
            }
            const auto address = cluster.NewDatabase();
            if (!address) {
                Error = "cannot create a database in the private cluster";
                return;
            }
            db = *address;
        }
        Db = db;
        std::vector<std::string> argv{PELKO_SERVICE_BINARY, "--listen", "127.0.0.1:0", "--db", db, "--data",
                                      DataDir(), "--hash-cost", "min", "--game-record-checks", "off",
                                      "--posts-per-minute", "0"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        for (size_t i = 0; i + 1 < extra.size(); ++i)
            if (extra[i] == "--db") Db = extra[i + 1];  // the last value given counts
        const auto base = Process.Start(argv, "listening on ", ErrorFile());
        if (!base) {
            Error = "pelko-service did not start";
            return;
        }
        Base = QString::fromStdString(*base).trimmed();
    }

    bool Ok() const { return Error.empty(); }
    bool SkippedForLackOfPostgres() const { return Skipped; }
    const std::string& Failure() const { return Error; }
    QString BaseUrl() const { return Base; }
    std::string DataDir() const { return Data.path().toStdString(); }
    const std::string& Database() const { return Db; }
    bool Alive() const { return Process.Alive(); }
    // The service's error output (its log lines) so far.
    std::string ErrorOutput() const {
        QFile f(QString::fromStdString(ErrorFile()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    std::string ErrorFile() const { return Data.filePath(QStringLiteral("service.err")).toStdString(); }

private:
    QTemporaryDir Data;
    ChildProcess Process;
    QString Base;
    std::string Db;
    std::string Error;
    bool Skipped = false;
};

// The FTP store writing into `folder`, on an ephemeral loopback port.
class FtpInstance {
public:
    FtpInstance(const std::string& folder, const std::string& user, const std::string& password) {
        const QString config = Dir.filePath(QStringLiteral("ftp.conf"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(("listen=127.0.0.1:0\nuser=" + user + "\npassword=" + password + "\nfolder=" + folder + "\nauth_failed_delay=0.1\n").c_str());
        f.close();
        const auto address = Process.Start(
            {"/usr/bin/python3", SourceDir() + "/service/pelko-ftp.py", "--config", config.toStdString()}, "listening on ");
        if (address) Address = QString::fromStdString(*address).trimmed();
    }
    bool Ok() const { return !Address.isEmpty(); }
    QString Url() const { return Address; }

private:
    QTemporaryDir Dir;
    ChildProcess Process;
    QString Address;
};

}  // namespace pelko::testing
