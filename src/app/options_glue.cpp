/*
 * Builds the callbacks the options window uses, and opens the options, speed and history windows
 * modally. MakeOptionsHooks fills an OptionsHooks with lambdas that load flags, card previews and
 * package pictures, start downloads, play sounds and make buttons. ExecOptionsWindow hands those
 * hooks to an OptionsWindow, wires its speed request and the caller's own connections, then runs
 * it with exec(). ShowGifNotice lays a centred label over a window, and WidgetFrameGrabber gives
 * the recorder frames from either the widget's own drawing or the screen.
 */
#include "options_glue.h"

#include "asset_package.h"
#include "attention_window.h"
#include "cursors.h"
#include "background_picture.h"
#include "deck_pictures.h"
#include "history_file.h"
#include "history_window.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "package_download.h"
#include "picture_names.h"
#include "program_folders.h"
#include "resource_loading.h"
#include "sound_player.h"
#include "speed_window.h"
#include "table_layout.h"
#include "window_look_widget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <map>

namespace pelko {

namespace {
// Feedback for downloads started from the options window; it only shows a wait cursor while busy.
class SilentFeedback final : public DownloadFeedback {
public:
    // Qt keeps a stack of override cursors, so each Busy(true) needs one Busy(false) or the wait
    // cursor stays.
    void Busy(bool on) override {
        if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    }
    void PlaySound(const QString&) override {}  // the options window plays its own sounds
};

// Picture settings for a window size, with the card scale and table size taken from that size's
// scale.
PictureSettings PicturesFor(int windowSize) {
    PictureSettings p;
    p.WindowSize = windowSize;
    p.CardScale = ScaleFor(windowSize).Cs;
    p.TableSize = ScaleFor(windowSize).Table;
    return p;
}
}  // namespace

OptionsHooks MakeOptionsHooks(QWidget* mainWindow, bool mainMenuShown) {
    OptionsHooks h;
    // Uses the main window's screen when it has one, else the primary screen; with neither,
    // ScreenSize keeps its default.
    if (QScreen* screen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen())
        h.ScreenSize = screen->size();
    h.ProgramFolder = ProgramFolder();
    h.FamilyFolder = FamilyFolder();
    h.MainMenuShown = mainMenuShown;
    h.LargeFlag = [](int language) { return BuiltinPicture(QString::fromStdString(LargeFlagName(language))); };
    h.SmallFlag = [](int language) {
        const QImage large = BuiltinPicture(QString::fromStdString(LargeFlagName(language)));
        // The small flag is the large one squeezed to 22 x 14 whatever its proportions; a missing
        // large flag gives a null image.
        return large.isNull() ? QImage() : large.scaled(22, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    h.PreviewCard = [](int deckStyle, int card) {
        static std::map<int, DeckPictures> decks;  // one load per deck style
        auto it = decks.find(deckStyle);
        // Only successful loads are stored, so a style that failed is tried again on the next
        // call.
        if (it == decks.end()) {
            PictureSettings p = PicturesFor(1);
            p.CardDeck = deckStyle;
            DeckPictures deck;
            // A load that succeeds but leaves the settings on another deck style than the one
            // asked for also counts as failure, so no card from a different deck is shown.
            if (!LoadDeck(p, deck, ProgramWords(), nullptr) || p.CardDeck != deckStyle) return QImage();
            it = decks.emplace(deckStyle, std::move(deck)).first;
        }
        constexpr int kCards[4] = {21, 26, 31, 36};  // jack of hearts ... ace of spades
        // The card index is clamped to 1..4: 0 shows card 21, 9 shows card 36.
        return it->second.Face(kCards[qBound(1, card, 4) - 1]);
    };
    h.LoadCardFaces = [](int deckStyle) {
        PictureSettings p = PicturesFor(1);
        p.CardDeck = deckStyle;
        DeckPictures deck;
        // Loads the faces into a throwaway deck only to learn whether this style loads as asked;
        // LoadBacks below does the same for back styles.
        return LoadDeck(p, deck, ProgramWords(), nullptr) && p.CardDeck == deckStyle;
    };
    h.LoadBacks = [](int backStyle) {
        PictureSettings p = PicturesFor(1);
        p.BackStyle = backStyle;
        DeckPictures deck;
        return LoadBacks(p, deck, ProgramWords(), nullptr) && p.BackStyle == backStyle;
    };
    h.GraphicsPresent = [] { return PackagePresent(kGraphicsPackage); };
    h.GraphicsPicture = [](const QString& name) {
        QImage image;
        return LoadPngFrom(name, kGraphicsPackage, &image) ? image : QImage();
    };
    h.Download = [](int kind) {
        SilentFeedback feedback;
        return DownloadPackage(kind, &feedback);
    };
    h.PlaySound = [](const QString& name) { PlayResourceSound(name, true); };
    // The report window is built over the main window pointer given to MakeOptionsHooks.
    h.Attention = [mainWindow](const QStringList& lines) { AttentionWindowReporter(mainWindow).Show(lines); };
    // Buttons have white captions that turn yellow under the mouse.
    h.MakeButton = [](const QString& caption, QWidget* parent) -> QPushButton* {
        auto* b = new TKavCardsButton(caption, parent);
        b->SetFontColor(Qt::white);
        b->SetColorMouse(QColor(255, 255, 0));
        return b;
    };
    h.WindowCursor = [](bool own) { return LoadCursorSet(own).Normal; };
    h.StyleButton = [](QPushButton* button, bool newLook) {
        // Buttons of any other type are left as they are.
        if (auto* b = qobject_cast<TKavCardsButton*>(button)) b->SetSmooth(newLook);
    };
    return h;
}

// The speed handler captures settings and window by reference; this holds because exec() does not
// return until the window closes, and the window lives until this function ends.
void ExecOptionsWindow(TSettings& settings, QWidget* mainWindow, bool mainMenuShown,
                       const std::function<void(OptionsWindow&)>& connectEffects) {
    PlayResourceSound(QStringLiteral("WOpenFo"), settings.SoundOn);
    OptionsWindow window(settings, MakeOptionsHooks(mainWindow, mainMenuShown), mainWindow);
    QObject::connect(&window, &OptionsWindow::SpeedRequested, &window, [&] {
        OpenSpeedWindow(settings, &window);
        // After the speed window closes, the options window's speed button is refreshed to show
        // the new setting.
        window.UpdateSpeedButton();
    });
    // Connections are made before exec() so signals sent while the window runs reach the main
    // window; an empty function is skipped.
    if (connectEffects) connectEffects(window);
    window.exec();
}

void OpenSpeedWindow(TSettings& settings, QWidget* parent) {
    // The window takes its look (and the decorated pictures) from the installed source.
    ShowSpeedWindow(settings, parent);
}

void OpenHistoryWindow(const TSettings& settings, QWidget* parent) {
    // Decorated pictures are used only when the setting asks for them and the graphics package is
    // present.
    const bool decorated = settings.DecoratedWindows && PackagePresent(kGraphicsPackage);
    HistoryWindow window(ProgramFile(QStringLiteral("History")), SystemHistoryFormats(), decorated, parent);
    window.exec();
}

void ShowGifNotice(QWidget* window, bool on) {
    if (!window) return;
    static const char* kName = "GifNotice";
    if (!on) {
        // Looks only among direct children by object name; with no notice shown, this deletes a
        // null pointer and nothing happens.
        delete window->findChild<QLabel*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        return;
    }
    // Centred: in a 760 x 500 window the grabbed area and the label both start at x 293 (qRound of
    // 292.5) and y 230.
    QImage notice(175, 40, QImage::Format_ARGB32_Premultiplied);
    notice.fill(Qt::transparent);
    QPainter p(&notice);
    // The table under the notice, then the bar, then the word.
    p.drawImage(QPoint(0, 0), window->grab(QRect(qRound(window->width() / 2.0 - 87.5),
                                                 qRound(window->height() / 2.0 - 20), 175, 40)).toImage());
    // The window is grabbed before the label exists, so the table shows wherever the bar is
    // transparent; without the AdvBar3 picture, a rounded gradient bar is drawn instead.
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
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromLatin1(kName));
    label->setPixmap(QPixmap::fromImage(notice));
    // Placed on the same rectangle that was grabbed, so the backdrop lines up with the table
    // beneath.
    label->setGeometry(qRound(window->width() / 2.0 - 87.5), qRound(window->height() / 2.0 - 20), 175, 40);
    label->show();
    // repaint() paints at once instead of waiting for the event loop.
    label->repaint();
}

QImage WidgetFrameGrabber::GrabFrame(int captureMode) {
    if (!window_) return {};
    // Mode 2 copies the screen's pixels under the frame geometry, title bar and border included;
    // any other mode, or a window with no screen, falls back to the widget's own drawing.
    if (captureMode == 2) {
        if (QScreen* screen = window_->screen()) {
            const QRect frame = window_->frameGeometry();
            return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        }
    }
    return window_->grab().toImage();
}

}  // namespace pelko
