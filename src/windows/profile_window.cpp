/*
 * Lets a logged-in club member edit the profile held in the AccountSession and replace the profile
 * photo. Fourteen line edits are built from the session's stored info in the order given by Order,
 * with "#" standing for an empty field in both directions. A left click on the photo runs
 * ChooseFile; TakePhotoFile accepts the file only if IsClubPhoto passes, shows it and keeps it in
 * chosen_. UpdateInfo and RefreshPhoto disable their button, copy the credentials and data into a
 * job handed to session_.Run, and the closure that job returns updates the widgets, the session
 * and answers_. The session's BusyChanged signal switches the window's cursor.
 */
#include "profile_window.h"

#include "account_requests.h"
#include "account_session.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "settings.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace pelko {

namespace {

constexpr int kWidth = 640;
// Upper bound for a photo file: 204800 bytes.
constexpr int kMaxPhotoBytes = 200 * 1024;
// The maximum length of each edit, in Order's sequence. For example, index 10 (FaceBook) allows 60
// characters and the rest 20 or 50.
const int kLimits[14] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};

LookRequest ProfileLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Acc1");
    r.Caption = TrQ(LangTable("AccountTabs"), 4);
    r.CapWidth = 550;
    r.Header1 = QStringLiteral("MyAccount") + code;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormAcc1") + code;
    r.Icon = QStringLiteral("GIcon48Acc1");
    r.Font = s.FontNames[1];
    return r;
}

// The profile's fields in the order of the window (and of the write request).
std::array<QString TInfo14::*, 14> Order() {
    // Pointers to members let one loop read the fields into the edits in the constructor and write
    // them back in Fields, in the same sequence.
    return {&TInfo14::Name1, &TInfo14::Name2,   &TInfo14::About,    &TInfo14::Telephone, &TInfo14::EMailO,
            &TInfo14::WebSite, &TInfo14::Skype, &TInfo14::OK,       &TInfo14::VK,        &TInfo14::Telegram,
            &TInfo14::FaceBook, &TInfo14::Twitter, &TInfo14::Instagramm, &TInfo14::YouTube};
}

}  // namespace

bool IsClubPhoto(const QByteArray& bytes) {
    // Empty or oversized data is refused before any decoding.
    if (bytes.isEmpty() || bytes.size() > kMaxPhotoBytes) return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // No format is given to the reader, so the format comes from the data itself: a PNG renamed
    // .jpg is refused. The size is read from the header, so 201 x 250 or 250 x 200 are refused as
    // well.
    if (reader.format() != "jpeg") return false;
    return reader.size() == QSize(200, 250) && reader.canRead();
}

ProfileWindow::ProfileWindow(AccountSession& session, TSettings& settings, QWidget* parent)
    : QDialog(parent), session_(session), s_(settings) {
    setObjectName(QStringLiteral("FAcc2"));
    setWindowTitle(TrQ(LangTable("AccountTabs"), 4));
    look_ = WindowLook::Resolve(ProfileLook(s_));
    const bool decorated = look_.Decorated();
    const int top = decorated ? 70 : look_.HeaderHeight() + 8;
    // Fourteen rows of 26 pixels plus 90 for the note and the buttons: with top 70 the window is
    // 524 pixels high.
    setFixedSize(kWidth, top + 14 * 26 + 90);
    if (decorated) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
    }
    const QString colour = QStringLiteral("color: %1").arg(look_.TextColour(QColor(Qt::black)).name());
    // Default message and file-chooser actions. Both are public members, so callers can replace
    // them after construction.
    ShowMessage = [this](const QString& text) {
        QMessageBox box(QMessageBox::Information, TrQ("Attention"), text, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("Message"));
        box.exec();
    };
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    };
    const TLangTable captions = LangTable("Profile");
    // The reply separates the profile's fields by "~" and the records by "$", "*".
    const QRegularExpression safe(QStringLiteral("[^~$*&\\x00-\\x1f]*"));
    const auto order = Order();
    for (int k = 0; k < 14; ++k) {
        auto* c = new QLabel(TrQ(captions, k), this);
        c->setGeometry(10, top + k * 26, 190, 24);
        c->setStyleSheet(colour);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        e->setGeometry(200, top + k * 26, 210, 24);
        e->setMaxLength(kLimits[k]);
        e->setValidator(new QRegularExpressionValidator(safe, e));
        const QString value = session_.User.Info.*order[size_t(k)];
        // A stored "#" is shown as an empty edit; Fields turns the empty edit back into "#".
        e->setText(value == QLatin1String("#") ? QString() : value);
        Edits[size_t(k)] = e;
    }
    ImagePhoto = new QLabel(this);
    ImagePhoto->setObjectName(QStringLiteral("ImagePhoto"));
    ImagePhoto->setGeometry(425, top, 200, 250);
    ImagePhoto->setAlignment(Qt::AlignCenter);
    ImagePhoto->setFrameShape(QFrame::Box);
    ImagePhoto->setCursor(Qt::PointingHandCursor);
    // Clicks on the photo are caught by this window's eventFilter.
    ImagePhoto->installEventFilter(this);
    ShowPhoto(session_.OwnPhoto);
    auto* note = new QLabel(TrQ("This information may be visible to other club members."), this);
    note->setGeometry(10, top + 14 * 26 + 4, 620, 22);
    note->setStyleSheet(colour);
    const int by = top + 14 * 26 + 32;
    const int pixels = qMax(8, 15 * s_.FontScales[0] / 100);
    ButtonUpdate = NewDialogButton(TrQ("Update info"), decorated, s_.FontNames[0], pixels, this);
    ButtonUpdate->setObjectName(QStringLiteral("ButtonUpdate"));
    ButtonUpdate->setGeometry(10, by, 200, 45);
    connect(ButtonUpdate, &QPushButton::clicked, this, &ProfileWindow::UpdateInfo);
    ButtonPhoto = NewDialogButton(TrQ("Refresh photo"), decorated, s_.FontNames[0], pixels, this);
    ButtonPhoto->setObjectName(QStringLiteral("ButtonPhoto"));
    ButtonPhoto->setGeometry(220, by, 200, 45);
    // Stays off until TakePhotoFile accepts a file while logged in.
    ButtonPhoto->setEnabled(false);
    connect(ButtonPhoto, &QPushButton::clicked, this, &ProfileWindow::RefreshPhoto);
    ButtonClose = NewDialogButton(TrQ("Close"), decorated, s_.FontNames[0], pixels, this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(430, by, 200, 45);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    for (TKavCardsButton* b : {ButtonUpdate, ButtonPhoto, ButtonClose}) b->SetHeightSB(THeightSB::D45);
    connect(&session_, &AccountSession::BusyChanged, this, [this](bool busy) {
        if (busy) setCursor(Qt::BusyCursor);
        else unsetCursor();
    });
}

TInfo14 ProfileWindow::Fields() const {
    TInfo14 info;
    const auto order = Order();
    for (int k = 0; k < 14; ++k) {
        const QString text = Edits[size_t(k)]->text();
        // An empty edit becomes "#": a blank Skype edit is sent as "#".
        info.*order[size_t(k)] = text.isEmpty() ? QStringLiteral("#") : text;
    }
    return info;
}

// Shows a JPEG scaled into 200 x 250, with the built-in frame picture drawn over it when that
// picture exists. Empty or undecodable data clears the label.
void ProfileWindow::ShowPhoto(const QByteArray& jpeg) {
    QImage image;
    if (!jpeg.isEmpty() && image.loadFromData(jpeg, "JPEG")) {
        // The photo stands in its frame.
        QImage framed(200, 250, QImage::Format_ARGB32_Premultiplied);
        framed.fill(Qt::transparent);
        QPainter p(&framed);
        p.drawImage(QRect(0, 0, 200, 250), image);
        const QImage frame = BuiltinPicture(QStringLiteral("GAcFrame"));
        if (!frame.isNull()) p.drawImage(QRect(0, 0, 200, 250), frame);
        p.end();
        ImagePhoto->setPixmap(QPixmap::fromImage(framed));
    } else {
        ImagePhoto->setPixmap(QPixmap());
    }
}

bool ProfileWindow::TakePhotoFile(const QString& path) {
    QFile file(path);
    // Reads at most one byte beyond the cap, so a larger file arrives with 204801 bytes and
    // IsClubPhoto refuses it without the whole file being read. A file that cannot be opened gives
    // empty bytes, which are refused as well.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kMaxPhotoBytes + 1) : QByteArray();
    if (!IsClubPhoto(bytes)) {
        ShowMessage(TrQ("The photo must be in jpg format 200x250 pixels in size!"));
        return false;
    }
    chosen_ = bytes;
    ShowPhoto(chosen_);
    // A valid photo enables upload only for a logged-in session.
    ButtonPhoto->setEnabled(session_.LoggedIn());
    return true;
}

bool ProfileWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any left-button release on the photo is consumed, whether or not a file is chosen. A
    // cancelled chooser returns an empty path and changes nothing.
    if (watched == ImagePhoto && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString path = ChooseFile ? ChooseFile() : QString();
        if (!path.isEmpty()) TakePhotoFile(path);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ProfileWindow::UpdateInfo() {
    // Without a login nothing happens, and the button stays enabled.
    if (!session_.LoggedIn()) return;
    const TInfo14 info = Fields();
    // The job gets copies of the service, credentials and fields. Only the closure it returns
    // touches the button, the session and answers_.
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    ButtonUpdate->setEnabled(false);
    session_.Run(
        [web, nick, pw, info, this]() -> std::function<void()> {
            const bool ok = WriteProfile(web, nick, pw, info);
            return [this, ok, info] {
                // The button comes back on success or failure. The session's info is replaced only
                // when the write succeeded.
                ButtonUpdate->setEnabled(true);
                if (ok) session_.User.Info = info;
                ++answers_;
            };
        },
        this);
}

void ProfileWindow::RefreshPhoto() {
    // Needs a login and a photo accepted by TakePhotoFile.
    if (!session_.LoggedIn() || chosen_.isEmpty()) return;
    const WebService web = session_.Web;
    const QString nick = session_.User.Nick, pw = session_.User.Pw;
    const QByteArray jpeg = chosen_;
    ButtonPhoto->setEnabled(false);
    session_.Run(
        [web, nick, pw, jpeg, this]() -> std::function<void()> {
            // The photo is fetched back whether or not the upload succeeded, so the shown photo is
            // whatever the server holds.
            const bool ok = SavePhoto(web, nick, pw, jpeg);
            const std::optional<QByteArray> back = FetchPhoto(web, nick);
            return [this, ok, back] {
                ++answers_;
                // A failed fetch leaves the session's previous photo. ButtonPhoto is not
                // re-enabled here; only a later TakePhotoFile enables it again.
                if (back) session_.OwnPhoto = *back;
                ShowPhoto(session_.OwnPhoto);
                if (!ok) ShowMessage(TrQ("Failed to upload photo to server!"));
            };
        },
        this);
}

void ProfileWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    // The decorated look paints only its background here, with no icon.
    if (!look_.Decorated()) look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
}

}  // namespace pelko
