/*
 * Drives a GameRecorder for the main window. Start records a laid-out deal, and while recording is
 * allowed it swaps the table to the plain GIFBackGr picture. Save writes the GIF and latches
 * `failed_` on a write error, so every later Start goes to Stop instead. Stop ends recording and
 * puts back the table background the caller passes. The recorder reports writing through OnNotice,
 * which shows or removes a centred label.
 */
#include "deal_recording.h"

#include "lang.h"
#include "program_folders.h"
#include "resource_loading.h"
#include "table_pictures.h"
#include "table_widget.h"

#include <QDateTime>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

namespace pelko {

DealRecording::DealRecording(QWidget& window, TableWidget& table) : window_(window), table_(table) {
    recorder_ = new GameRecorder(&grabber_, &window_);
    recorder_->setObjectName(QStringLiteral("Recorder"));
    recorder_->OnNotice = [this](bool on) { ShowNotice(on); };
}

void DealRecording::Start(const TSettings& settings, QSize tableSize, const QImage& tableBackground, QRgb tableColour) {
    // Once a save has failed, every later deal takes this path, so the table keeps its own
    // background for the rest of the run.
    if (!RecordingAllowed(settings) || failed_) {
        Stop(tableBackground, tableColour);
        return;
    }
    // A plain background keeps the frames small.
    if (!plainBackground_) {
        QImage plain;
        // When the picture cannot be loaded, `plainBackground_` stays false and recording goes on
        // over the normal table.
        if (LoadPngFrom(QStringLiteral("GIFBackGr"), QString(), &plain) && !plain.isNull()) {
            if (plain.size() != tableSize) plain = plain.scaled(tableSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            table_.SetBackground(plain.convertToFormat(QImage::Format_RGB32), tableColour);
            plainBackground_ = true;
        }
    }
    // Recording starts even when the plain background was not found.
    recorder_->StartRecording(settings.GifSource, settings.GifDelay);
}

void DealRecording::Save() {
    // Nothing is recording, for example after Stop or when it was never allowed, so there is
    // nothing to write.
    if (!recorder_->Recording()) return;
    QString error;
    const QString path = recorder_->SaveRecording(ProgramFolder(), QDateTime::currentDateTime(), &error);
    // An empty path with no error text counts as nothing written and is not treated as a failure.
    if (path.isEmpty() && !error.isEmpty()) {
        // Writing failed (a full disk, a read-only folder): say so once and stop recording
        // for the rest of the run rather than fail again at every deal.
        failed_ = true;
        QMessageBox::warning(&window_, QString::fromUtf8(GameName().data(), qsizetype(GameName().size())), error);
    }
    table_.update();
}

void DealRecording::Stop(const QImage& tableBackground, QRgb tableColour) {
    recorder_->StopRecording();
    // The table's background is replaced only if Start put the plain one on, so a repeated Stop
    // leaves it alone.
    if (!plainBackground_) return;
    plainBackground_ = false;
    table_.SetBackground(tableBackground, tableColour);
    table_.update();
}

void DealRecording::ShowNotice(bool on) {
    static const char* kName = "GifNotice";
    if (!on) {
        // Finds the notice by its object name among the window's direct children; deleting a null
        // pointer is harmless when no notice is up.
        delete window_.findChild<QLabel*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        return;
    }
    // Centres the 175 x 40 notice; in a 640 x 480 window this gives x = qRound(232.5) = 233 and y
    // = 220.
    const QRect place(qRound(window_.width() / 2.0 - 87.5), qRound(window_.height() / 2.0 - 20), 175, 40);
    QImage notice(place.size(), QImage::Format_ARGB32_Premultiplied);
    notice.fill(Qt::transparent);
    QPainter p(&notice);
    // The table under the notice, then the bar, then the word.
    p.drawImage(QPoint(0, 0), window_.grab(place).toImage());
    const QImage bar = BuiltinPicture(QStringLiteral("AdvBar3"));
    if (!bar.isNull()) {
        p.drawImage(QRect(0, 0, 175, 40), bar);
    } else {
        QLinearGradient g(0, 0, 0, 40);
        g.setColorAt(0, QColor(255, 250, 215));
        g.setColorAt(1, QColor(235, 205, 120));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(g);
        p.setPen(QPen(QColor(150, 100, 20), 2));
        p.drawRoundedRect(QRectF(1, 1, 173, 38), 8, 8);
    }
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(QRect(0, 10, 175, 28), Qt::AlignHCenter | Qt::AlignTop, TrQ("Creating a GIF..."));
    p.end();
    auto* label = new QLabel(&window_);
    label->setObjectName(QString::fromLatin1(kName));
    label->setPixmap(QPixmap::fromImage(notice));
    label->setGeometry(place);
    label->show();
    // Painted at once: the writing that follows keeps the window thread busy.
    label->repaint();
}

QImage DealRecording::WindowGrabber::GrabFrame(int captureMode) {
    // Mode 2 needs a screen; without one it falls back to the widget grab used by every other
    // mode.
    if (captureMode == 2) {
        if (QScreen* screen = window_.screen()) {
            const QRect frame = window_.frameGeometry();
            return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        }
    }
    return window_.grab().toImage();
}

}  // namespace pelko
