// What the radio tests share: a family folder with a program folder inside, a
// small logo package and station list in it, a short WAV, and a loopback web
// server that answers each path with a fixed reply.
#pragma once

#include "file_write.h"
#include "package_writer.h"
#include "program_folders.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace pelko::testing {

// Three stations in Russia, two in the USA.
inline QByteArray SampleStationList() {
    return AnsiBytes(QStringLiteral(
        "# test list\r\n"
        "RUS#AVTORAD#Авторадио Moscow#Russian Federation#http://127.0.0.1:9/avto#RRADIO_LOGO_AVTORADIO#\r\n"
        "RUS#MAYAKFM#Радио Маяк#Russian Federation#http://127.0.0.1:9/mayak#RRADIO_LOGO_MAYAKFM#\r\n"
        "RUS#VESTIFM#Вести FM#Russian Federation#http://127.0.0.1:9/vesti#RRADIO_LOGO_VESTIFM#\r\n"
        "USA#KEXPSEA#KEXP 90.3 Seattle#USA#http://127.0.0.1:9/kexp#RRADIO_LOGO_KEXPSEA#\r\n"
        "USA#GROOVES#SomaFM Groove Salad#USA#http://127.0.0.1:9/groove#RRADIO_LOGO_GROOVES#\r\n"));
}

inline QByteArray TinyPng(QColor colour, int w = 8, int h = 8) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A logo package with the window's pictures, the volume pictures and two logos.
inline bool WriteRadioPackage(const QString& path) {
    QList<PackageEntry> entries;
    auto add = [&entries](const QString& name, QColor c, int w = 8, int h = 8) {
        entries.append({QStringLiteral("RCDATA"), name, TinyPng(c, w, h)});
    };
    add(QStringLiteral("RRADIO_MAING"), Qt::green, 145, 90);
    add(QStringLiteral("RRADIO_MAINR"), Qt::red, 145, 90);
    add(QStringLiteral("RRADIO_RAMKA"), Qt::yellow, 180, 180);
    for (int i = 0; i <= 10; ++i) add(QStringLiteral("RRADIO_VOLUME%1").arg(i, 2, 10, QChar('0')), QColor(i * 20, 0, 0), 78, 30);
    add(QStringLiteral("RRADIO_LOGO_RADIOUN"), Qt::blue);
    add(QStringLiteral("RRADIO_LOGO_AVTORADIO"), Qt::cyan);
    QString error;
    return WritePackage(path, entries, &error);
}

// A family folder (the temporary folder) with the program folder "Pelko" in it.
struct RadioFolders {
    QTemporaryDir Dir;
    RadioFolders() {
        QDir(Dir.path()).mkpath(QStringLiteral("Pelko"));
        SetProgramFolder(Dir.filePath(QStringLiteral("Pelko")));
    }
    QString Family(const QString& name) const { return Dir.filePath(name); }
};

// `seconds` of a quiet 440 Hz tone, 8 kHz mono 16-bit.
inline QByteArray ToneWav(double seconds) {
    const int rate = 8000;
    const int samples = int(seconds * rate);
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(3000 * std::sin(2 * M_PI * 440 * i / rate)), data.data() + 2 * i);
    QByteArray wav("RIFF");
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    u32(36 + quint32(data.size()));
    wav += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav += "data";
    u32(quint32(data.size()));
    return wav + data;
}

// Answers GET requests on 127.0.0.1 from a table of path -> (status, type, body);
// unknown paths get 404.
class LoopbackWeb : public QObject {
public:
    struct Reply {
        int Status = 200;
        QByteArray Type = "text/plain";
        QByteArray Body;
    };
    QHash<QByteArray, Reply> Replies;
    int Requests = 0;

    LoopbackWeb() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void Answer(QTcpSocket* s) {
        QByteArray& buffer = pending_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QByteArray path = buffer.split(' ').value(1);
        pending_.remove(s);
        ++Requests;
        const Reply r = Replies.value(path, Reply{404, "text/plain", "not here"});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.Status) + (r.Status == 200 ? " OK" : " Error") + "\r\n";
        head += "Content-Type: " + r.Type + "\r\nContent-Length: " + QByteArray::number(r.Body.size()) +
                "\r\nConnection: close\r\n\r\n";
        s->write(head + r.Body);
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

}  // namespace pelko::testing
