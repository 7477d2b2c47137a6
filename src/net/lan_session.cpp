#include "lan_session.h"

#include "cp1251.h"
#include "lang.h"
#include "messages.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace pelko {
namespace {

QString ToText(const QByteArray& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251.toStdString())); }

QByteArray ToWire(const QString& text) { return QByteArray::fromStdString(Utf8ToCp1251(text.toStdString())); }

}  // namespace

LanSession::LanSession() {
    SeatNames_.fill(QByteArray(LanNameLength, ' '));
}

LanSession::~LanSession() {
    // No socket event may reach a session that is gone.
    if (Server_) Server_->disconnect(&Context_);
    for (auto& c : Connections_) Retire(*c);
    if (ServerLink_) Retire(*ServerLink_);
    delete Server_;
}

QString LanSession::SeatName(int seat) const {
    if (seat < 1 || seat > 3) return {};
    QString name = ToText(SeatNames_[static_cast<std::size_t>(seat)]);
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    return name;
}

NetworkSetup LanSession::Setup() const {
    NetworkSetup setup;
    setup.Role = Role_;
    setup.ThreePersons = ThreePersons();
    return setup;
}

void LanSession::ConfigureEngine(Engine& engine) {
    Engine_ = &engine;
    engine.SetNetwork(Setup());
    engine.SetSeatNames(SeatName(1).toStdString(), SeatName(2).toStdString());
    engine.SetAnnouncer(Front_ ? Front_ : this);
}

quint16 LanSession::ListeningPort() const { return Server_ && Server_->isListening() ? Server_->serverPort() : 0; }

bool LanSession::IsListening() const { return Server_ && Server_->isListening(); }

bool LanSession::IsConnected() const {
    return ServerLink_ && ServerLink_->Socket && ServerLink_->Socket->state() == QAbstractSocket::ConnectedState;
}

// --- opening and closing ---

bool LanSession::Listen(quint16 port, QString* error) {
    Cancel();
    Retired_.clear();
    Role_ = 1;
    SecondClient_ = -1;
    NoGames_ = false;
    Interrupted_ = false;
    SeatNames_.fill(QByteArray(LanNameLength, ' '));
    SeatNames_[3] = OwnName_;
    if (!Server_) {
        Server_ = new QTcpServer;
        QObject::connect(Server_, &QTcpServer::newConnection, &Context_, [this] { AcceptConnections(); });
    }
    if (!Server_->listen(QHostAddress::Any, port)) {
        // Port in use, or one this machine may not open: say which and why.
        if (error) *error = QStringLiteral("Port %1: %2").arg(port).arg(Server_->errorString());
        return false;
    }
    LinkState_ = 1;
    return true;
}

void LanSession::Connect(const QString& address, quint16 port) {
    Cancel();
    Retired_.clear();
    Role_ = 2;
    SecondClient_ = 0;
    NoGames_ = true;  // until the server's reply closes the waiting window
    FirstDealPending_ = true;
    Interrupted_ = false;
    SeatNames_.fill(QByteArray(LanNameLength, ' '));
    SeatNames_[3] = OwnName_;
    LinkState_ = 1;
    Held_.clear();
    ServerLink_ = std::make_unique<Connection>();
    ServerLinkDown_ = false;
    auto* socket = new QTcpSocket;
    ServerLink_->Socket = socket;
    QObject::connect(socket, &QTcpSocket::connected, &Context_, [this] { ClientConnected(); });
    QObject::connect(socket, &QTcpSocket::readyRead, &Context_, [this, socket] {
        if (!ServerLink_ || ServerLink_->Socket != socket) return;
        const QByteArray bytes = socket->readAll();
        BytesReceived_ += static_cast<quint64>(bytes.size());
        ReceiveFromServer(bytes);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, &Context_, [this, socket] {
        if (ServerLink_ && ServerLink_->Socket == socket) ClientLost(false);
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &Context_, [this, socket](QAbstractSocket::SocketError) {
        if (ServerLink_ && ServerLink_->Socket == socket) ClientLost(true);
    });
    socket->connectToHost(address, port);
}

void LanSession::Cancel() {
    if (Server_) Server_->close();
    for (auto& c : Connections_) Retire(*c);
    for (auto& c : Connections_) Retired_.push_back(std::move(c));
    Connections_.clear();
    Joined_ = {};
    Held_.clear();
    if (ServerLink_) {
        Retire(*ServerLink_);
        Retired_.push_back(std::move(ServerLink_));
    }
    LinkState_ = 0;
}

void LanSession::Retire(Connection& c) {
    c.Closed = true;
    c.Buffer.clear();
    if (QTcpSocket* socket = c.Socket) {
        socket->disconnect(&Context_);
        socket->abort();
        socket->deleteLater();  // a socket may be inside one of its own events
    }
    c.Socket = nullptr;
}

void LanSession::Write(QTcpSocket* socket, const QByteArray& bytes, bool now) {
    if (!socket || socket->state() != QAbstractSocket::ConnectedState || bytes.isEmpty()) return;
    BytesSent_ += static_cast<quint64>(socket->write(bytes));
    // Game messages go out now, not at the next turn of the event loop, so the deal
    // flow's pacing between two of them reaches the wire. Chat lines are left to the
    // event loop: they have no end mark, and two flushed back to back may reach the
    // other side in one read.
    if (now) socket->flush();
}

void LanSession::WriteToJoined(int index, const QByteArray& bytes, bool now) {
    if (index < 0 || index > 1 || !Joined_[static_cast<std::size_t>(index)]) return;
    Connection& c = *Joined_[static_cast<std::size_t>(index)];
    if (!c.Closed) Write(c.Socket, bytes, now);
}

// --- the server ---

void LanSession::AcceptConnections() {
    while (QTcpSocket* socket = Server_->nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->Socket = socket;
        Connection* c = connection.get();
        Connections_.push_back(std::move(connection));
        QObject::connect(socket, &QTcpSocket::readyRead, &Context_, [this, c] { ReadConnection(*c); });
        QObject::connect(socket, &QTcpSocket::disconnected, &Context_, [this, c] { ConnectionClosed(*c); });
    }
}

void LanSession::ReadConnection(Connection& c) {
    if (c.Closed || !c.Socket) return;
    const QByteArray bytes = c.Socket->readAll();
    BytesReceived_ += static_cast<quint64>(bytes.size());
    c.Buffer.append(bytes);
    PumpConnection(c);
}

void LanSession::ReceiveFromConnection(int joinIndex, const QByteArray& bytes) {
    if (joinIndex < 0 || joinIndex > 1 || !Joined_[static_cast<std::size_t>(joinIndex)]) return;
    Connection& c = *Joined_[static_cast<std::size_t>(joinIndex)];
    if (c.Closed) return;
    c.Buffer.append(bytes);
    PumpConnection(c);
}

void LanSession::PumpConnection(Connection& c) {
    if (c.Busy) return;  // the outer reading of this buffer takes the new bytes too
    c.Busy = true;
    while (!c.Closed) {
        const std::optional<LanFrame> frame = TakeLanFrame(c.Buffer, LanSide::Server);
        if (!frame) break;
        HandleFromClient(c, *frame);
    }
    c.Busy = false;
}

void LanSession::HandleFromClient(Connection& c, const LanFrame& frame) {
    if (frame.Kind == LanKind::Join) return HandleJoin(c, frame.Bytes);
    if (c.JoinIndex < 0 || Interrupted_) return;  // only seated players talk
    switch (frame.Kind) {
    case LanKind::Chat: {
        // Another client hears the line only when there is one.
        if (frame.Bytes[1] == '2') WriteToJoined(1, frame.Bytes);
        else if (frame.Bytes[1] == '3') WriteToJoined(0, frame.Bytes);
        Sound("WToMenK");
        ShowChat(frame.Bytes);
        break;
    }
    case LanKind::State:
        // Mark "1" is decoded here, mark "3" relayed to the other client, message by
        // message, so a move meant for this machine behind a relayed one is decoded.
        if (Engine_) ToEngine(false, frame.Bytes);
        break;
    default: break;  // "abort" and anything else from a client mean nothing here
    }
}

void LanSession::HandleJoin(Connection& c, const QByteArray& join) {
    if (!IsJoinForThisGame(join) || c.JoinIndex >= 0) return;  // silently ignored
    if (LinkState_ != 1 || SecondClient_ >= 1) {
        // The game runs already or both seats are taken: no reply, and the
        // connection is closed so the caller is not left hanging.
        Retire(c);
        return;
    }
    const int n = ++SecondClient_;
    c.JoinIndex = n;
    Joined_[static_cast<std::size_t>(n)] = &c;
    SeatNames_[2] = LanComputerName();
    SeatNames_[static_cast<std::size_t>(n + 1)] = JoiningName(join);
    SeatNames_[3] = OwnName_;
    const QByteArray names = SeatNames_[3] + SeatNames_[1] + SeatNames_[2];
    WriteToJoined(n, QByteArray("connect2+") + char('0' + n + 2) + names);
    if (n == 1) WriteToJoined(0, QByteArray("connect3+") + names);
    if (OnClientJoined) OnClientJoined(n);
}

void LanSession::ConnectionClosed(Connection& c) {
    if (c.Closed) return;
    const bool seated = c.JoinIndex >= 0;
    Retire(c);
    if (seated && LinkState_ == 1) {
        // A client left before the game began. A client that stays has been told
        // who sits where and cannot be told otherwise: it gets "abort", and the
        // server waits for new players with every seat free, so "Ok" cannot start
        // a game with somebody missing.
        for (Connection* other : Joined_) {
            if (!other || other == &c) continue;
            Write(other->Socket, QByteArrayLiteral("abort"));
            if (other->Socket) other->Socket->flush();
            Retire(*other);
        }
        Joined_ = {};
        SecondClient_ = -1;
        SeatNames_[1] = SeatNames_[2] = QByteArray(LanNameLength, ' ');
        if (OnClientLeft) OnClientLeft(SecondClient_);
        return;
    }
    if (!seated || Interrupted_ || !GameInProgress()) return;
    // Tell a remaining second client before the own error box blocks.
    if (SecondClient_ == 1)
        for (int i = 0; i < 2; ++i) WriteToJoined(i, QByteArrayLiteral("abort"));
    Interrupt();
}

// --- the client ---

void LanSession::ClientConnected() {
    if (LinkState_ != 1 || !ServerLink_) return;
    Write(ServerLink_->Socket, LanJoinRequest(ToText(OwnName_)));
}

void LanSession::ReceiveFromServer(const QByteArray& bytes) {
    if (!ServerLink_ || ServerLink_->Closed) return;
    ServerLink_->Buffer.append(bytes);
    PumpServerLink();
}

void LanSession::PumpServerLink() {
    Connection* c = ServerLink_.get();
    if (c->Busy) return;
    c->Busy = true;
    while (!c->Closed && !Interrupted_) {
        const std::optional<LanFrame> frame = TakeLanFrame(c->Buffer, LanSide::Client);
        if (!frame) break;
        HandleFromServer(*frame);
    }
    c->Busy = false;
}

void LanSession::HandleFromServer(const LanFrame& frame) {
    const QByteArray& t = frame.Bytes;
    switch (frame.Kind) {
    case LanKind::Chat:
        Sound("WToMenK");
        ShowChat(t);
        break;
    case LanKind::Abort:
        Retire(*ServerLink_);
        ServerLinkDown_ = true;
        Interrupt();
        break;
    case LanKind::SeatReply: {
        if (LinkState_ != 1) break;
        const char digit = t[9];
        if (digit != '2' && digit != '3') break;
        LinkState_ = 2;
        NoGames_ = false;
        if (digit == '3') {
            Role_ = 3;
            SeatNames_[1] = t.mid(10, LanNameLength);
            SeatNames_[2] = t.mid(16, LanNameLength);
            SeatNames_[3] = t.mid(22, LanNameLength);
            SecondClient_ = 1;
        } else {
            Role_ = 2;
            SeatNames_[2] = t.mid(10, LanNameLength);
            SeatNames_[3] = t.mid(16, LanNameLength);
            SeatNames_[1] = t.mid(22, LanNameLength);
            SecondClient_ = 0;
        }
        if (OnSeatAssigned) OnSeatAssigned();
        break;
    }
    case LanKind::SecondJoined:
        if (Role_ != 2 || LinkState_ == 0) break;
        SecondClient_ = 1;
        SeatNames_[2] = t.mid(9, LanNameLength);
        SeatNames_[3] = t.mid(15, LanNameLength);
        SeatNames_[1] = t.mid(21, LanNameLength);
        // A game waiting for its first deal learns that it has three humans.
        if (Engine_ && FirstDealPending_) ConfigureEngine(*Engine_);
        if (OnSeatsChanged) OnSeatsChanged();
        break;
    case LanKind::Deal:
        if (LinkState_ < 2) break;
        ToEngine(true, t);
        break;
    case LanKind::State:
        if (LinkState_ < 2) break;
        ToEngine(true, t);
        break;
    default: break;
    }
}

void LanSession::ToEngine(bool fromServer, const QByteArray& frame) {
    if (Engine_ && Held_.empty() && !(EngineBusy && EngineBusy())) {
        PassToEngine(fromServer, frame);
        return;
    }
    // Without an engine only the moment between the seat reply and the game's start
    // is covered; a server that floods it is not followed further. A busy window
    // holds back at most a second of play.
    const std::size_t limit = Engine_ ? 4096 : 64;
    if (Held_.size() < limit) Held_.push_back(HeldFrame{fromServer, frame});
}

void LanSession::PassToEngine(bool fromServer, const QByteArray& t) {
    Engine& engine = *Engine_;
    const RoutedText routed =
        RouteReceivedText(std::string_view(t.constData(), static_cast<std::size_t>(t.size())), engine.AsReceiver());
    if (routed.Deal) engine.ApplyDeal(*routed.Deal);
    for (const ReceivedState& state : routed.States) {
        engine.NoteStateMessage(state.Move ? &*state.Move : nullptr);
        if (state.Move) engine.ApplyRemoteMove(*state.Move);
        // Through the front, like the engine's own messages, so the relayed one
        // keeps its place among them.
        if (state.RelayTo != 0) (Front_ ? Front_ : this)->SendState(state.RelayTo, state.RelayText);
    }
    if (fromServer && t.startsWith('b')) {
        FirstDealPending_ = false;
        if (OnDealReceived) OnDealReceived();
    }
}

void LanSession::DeliverHeld() {
    if (Delivering_) return;  // an engine step that delivers held messages itself
    Delivering_ = true;
    while (!Held_.empty() && Engine_ && !(EngineBusy && EngineBusy())) {
        if (Interrupted_ || LinkState_ < 1) {
            Held_.clear();
            break;
        }
        const HeldFrame held = Held_.front();
        Held_.erase(Held_.begin());
        PassToEngine(held.FromServer, held.Bytes);
    }
    Delivering_ = false;
}

void LanSession::ClientLost(bool error) {
    if (ServerLinkDown_) return;
    ServerLinkDown_ = true;
    if (error) NoGames_ = true;
    const bool interrupt = LinkState_ >= 2 && !Interrupted_ && GameInProgress();
    Retire(*ServerLink_);
    if (interrupt) Interrupt();
}

// --- both ---

QString LanInterruptedMessage() {
    return TrQ("One of player") + QLatin1Char(' ') + TrQ("has interrupted game!") + QStringLiteral("\n\r") +
           TrQ("Press OK for exit to the main menu...");
}

void LanSession::ShowChat(const QByteArray& frame) {
    if (OnChat) OnChat(frame[1] - '0', ToText(frame.mid(2)));
}

bool LanSession::GameInProgress() const {
    if (!Engine_) return false;
    const TTable& t = Engine_->Table();
    return t.TableActive && t.TurnState != 17 && t.TurnState != 20;
}

void LanSession::Interrupt() {
    Interrupted_ = true;
    LinkState_ = 0;
    Sound("WWrongs");
    if (OnInterrupted) OnInterrupted();
}

int LanSession::SendChat(const QString& text) {
    if (text.isEmpty() || Interrupted_) return 0;
    if (Role_ == 1) {
        const QByteArray line = "s1" + ToWire(text);
        if (!Joined_[0]) return 0;
        WriteToJoined(0, line);
        if (ThreePersons()) WriteToJoined(1, line);
        return 1;
    }
    if ((Role_ == 2 || Role_ == 3) && IsConnected()) {
        Write(ServerLink_->Socket, QByteArray("s") + char('0' + Role_) + ToWire(text));
        return Role_;
    }
    return 0;
}

void LanSession::SendState(int toRole, std::string_view message) {
    const QByteArray bytes(message.data(), static_cast<qsizetype>(message.size()));
    if (Role_ == 1) WriteToJoined(toRole - 2, bytes, true);
    else if (ServerLink_ && !ServerLink_->Closed) Write(ServerLink_->Socket, bytes, true);
}

void LanSession::SendDeal(int toRole, std::string_view message) {
    if (Role_ != 1) return;
    WriteToJoined(toRole - 2, QByteArray(message.data(), static_cast<qsizetype>(message.size())), true);
    LinkState_ = 3;
}

}  // namespace pelko
