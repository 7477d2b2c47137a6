/*
 * Implements the options dialog, which edits a settings object it holds by reference. The
 * constructor places the flag and animated picture over the header, resolves the look, builds nine
 * tab pages and the OK button, then fills the controls from the settings under the loading_ flag,
 * relabels them and trims the size list to the screen. The look decides header height, window
 * height, palette and tab style, and paintEvent draws it. Changing window size or back style
 * rechecks that the chosen pictures load and falls back to style 0 if they don't. Download buttons
 * and salute boxes refresh when a tab carrying them is shown or a download ends.
 */
#include "options_window.h"

#include "firework_widget.h"

#include "asset_package.h"
#include "attention_window.h"
#include "builtin_cards.h"
#include "cursors_widget.h"
#include "deck_pictures.h"
#include "image_codecs.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "lang_word.h"
#include "options_flags_widget.h"
#include "options_rules.h"
#include "package_download.h"
#include "picture_names.h"
#include "program_folders.h"
#include "resource_loading.h"
#include "sound_player.h"
#include "station_list_download.h"
#include "table_layout.h"
#include "table_pictures.h"
#include "window_look_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <map>

namespace pelko {

namespace {
// Fixed dialog width. setFixedSize, the right-edge positions of the flag and GIF labels, and the
// tab room in FitTabWords all use it.
constexpr int kClientWidth = 500;
// Header height and window height of each look: style 1, 2, 3, decorated.
struct LookSize {
    int Header, Height;
};
// Decorated windows win over HeaderStyle, and any style other than 1 or 3 takes the default. For
// example, style 3 undecorated gives a 90-pixel header in a 410-high window, so ApplyLook sets a
// top margin of 92.
LookSize LookOf(const TSettings& s) {
    if (s.DecoratedWindows) return {64, 400};
    switch (s.HeaderStyle) {
        case 1: return {48, 360};
        case 3: return {90, 410};
        default: return {64, 375};
    }
}

// The language code from LangCodes is appended to both header picture names, so each language
// picks its own heading picture. The font is the second entry of FontNames.
LookRequest OptionsLook(const TSettings& s) {
    const QString code = QString::fromUtf8(LangCodes(s.Language).data(), int(LangCodes(s.Language).size()));
    LookRequest r;
    r.Window = QStringLiteral("Opt");
    r.Caption = TrQ("Options");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("Options") + code;
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormOpt") + code;
    r.Icon = QStringLiteral("GIcon48Opt");
    r.Font = s.FontNames[1];
    return r;
}

// Translated rows of one language table group; callers index them by position.
QStringList Rows(const char* group) { return TrQList(LangTable(group)); }

// The downloader's busy cursor; the window plays its own sounds.
class DownloadCursor final : public DownloadFeedback {
public:
    // Qt override cursors stack, so each Busy(true) must be matched by a Busy(false) or the wait
    // cursor stays.
    void Busy(bool on) override {
        if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    }
    // Left empty because Download plays its own success or failure sound after the call returns.
    void PlaySound(const QString&) override {}
};

// The pictures the options check at the small size (where the preview is drawn).
PictureSettings SmallPictures() {
    // Always window size 1 with that size's card scale and table. The preview and both load checks
    // test pictures under these settings, whatever window size is chosen.
    PictureSettings p;
    p.WindowSize = 1;
    p.CardScale = ScaleFor(1).Cs;
    p.TableSize = ScaleFor(1).Table;
    return p;
}

// Card 1..4 of the preview (jack of hearts ... ace of spades) of a deck; null when
// the deck cannot be loaded. Each deck is read once per run; the program's own deck
// is drawn for the preview's size and screen in the corner letters of `language`.
QImage PreviewFace(int deckStyle, int card, qreal dpr, int language) {
    // Deck style 0 is the built-in deck, drawn by code at 71x96 for the given pixel ratio and
    // language; it is not cached here. The card number is clamped to 1..4 to pick one of four
    // codes.
    if (deckStyle == 0) {
        static const char* const kCodes[4] = {"Ch2J", "Bu3Q", "Kr4K", "Pi5A"};
        return BuiltinCardFace(QLatin1String(kCodes[qBound(1, card, 4) - 1]), {71, 96}, dpr, language);
    }
    // Cache keyed by deck style for the whole run. A failed load is not stored, so the same style
    // is tried again on the next call.
    static std::map<int, DeckPictures> decks;
    auto it = decks.find(deckStyle);
    if (it == decks.end()) {
        PictureSettings p = SmallPictures();
        p.CardDeck = deckStyle;
        DeckPictures deck;
        // The loader can change p.CardDeck. A result for any style other than the one asked for
        // counts as a failure, giving a null image and the plain drawn card.
        if (!LoadDeck(p, deck, ProgramWords(), nullptr) || p.CardDeck != deckStyle) return QImage();
        it = decks.emplace(deckStyle, std::move(deck)).first;
    }
    // Face indices for preview cards 1..4; an out-of-range card is clamped, so card 7 shows the
    // same face as card 4.
    constexpr int kCards[4] = {21, 26, 31, 36};
    return it->second.Face(kCards[qBound(1, card, 4) - 1]);
}

}  // namespace

// Loads the whole deck on each call without the preview cache. It is true only when loading
// succeeds and the loader kept the requested style; SizeChanged resets the deck to 0 otherwise.
bool CardFacesLoad(int deckStyle) {
    PictureSettings p = SmallPictures();
    p.CardDeck = deckStyle;
    DeckPictures deck;
    return LoadDeck(p, deck, ProgramWords(), nullptr) && p.CardDeck == deckStyle;
}

// Same check as CardFacesLoad, but for card backs through LoadBacks and BackStyle.
bool BacksLoad(int backStyle) {
    PictureSettings p = SmallPictures();
    p.BackStyle = backStyle;
    DeckPictures deck;
    return LoadBacks(p, deck, ProgramWords(), nullptr) && p.BackStyle == backStyle;
}

// The large flag is returned as is, even when null. The small one is squeezed to 22x14 without
// keeping its aspect, and a null flag is returned unscaled.
QImage LanguageFlag(int language, bool large) {
    const QImage flag = BuiltinPicture(QString::fromStdString(LargeFlagName(language)));
    if (large || flag.isNull()) return flag;
    return flag.scaled(22, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// Only renames items that already exist, and never adds or removes any. Extra rows or extra items
// are left alone. Signals are blocked so handlers connected to the box don't run while texts
// change.
void SetItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    for (int i = 0; i < box->count() && i < items.size(); ++i) box->setItemText(i, items[i]);
}

}  // namespace

// For example, flight speed 5 gives the translated word followed by "=5".
QString SpeedButtonCaption(int flightSpeed) { return TrQ("Speed") + "=" + QString::number(flightSpeed); }

// With no screen size given, the parent's screen is used, then the primary screen, then 1920x1080.
// That size decides how many window-size items TrimSizes keeps.
OptionsWindow::OptionsWindow(TSettings& settings, bool mainMenuShown, QWidget* parent, QSize screenSize)
    : QDialog(parent), s_(settings), mainMenuShown_(mainMenuShown), screenSize_(screenSize) {
    if (screenSize_.isEmpty()) {
        QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        screenSize_ = screen ? screen->size() : QSize(1920, 1080);
    }
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(TrQ("Options"));
    auto* root = new QVBoxLayout(this);
    root_ = root;
    root->setSpacing(6);
    // The flag and GIF labels sit over the header by absolute geometry, outside the layout;
    // ApplyLook later centres them vertically in the header.
    ImFlag = new QLabel(this);
    ImFlag->setObjectName("ImFlag");
    ImFlag->setGeometry(kClientWidth - 60, 14, 48, 32);
    RxGIFAn1 = new QLabel(this);
    RxGIFAn1->setObjectName("RxGIFAn1");
    RxGIFAn1->setGeometry(kClientWidth - 100, 14, 32, 32);
    // ApplyLook runs before the tab pages exist. StyleTabs returns early and the ComboBoxD3 check
    // is skipped, which is why StyleTabs is called again once the tabs are built.
    LoadGif();
    ApplyLook();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Tab order fixes the indices that TabShown (1, 2, 5, 7, 8) and Relabel (6 and 7) rely on.
    // Texts stay empty until Relabel.
    PageControl1->addTab(BuildGeneral(), {});
    PageControl1->addTab(BuildCards(), {});
    PageControl1->addTab(BuildDecks(), {});
    PageControl1->addTab(BuildGame(), {});
    PageControl1->addTab(BuildFonts(), {});
    PageControl1->addTab(BuildBackgrounds(), {});
    PageControl1->addTab(BuildSaveGames(), {});
    PageControl1->addTab(BuildDll(), {});
    PageControl1->addTab(BuildDesign(), {});
    PageControl1->setUsesScrollButtons(false);
    QFont tabFont = PageControl1->tabBar()->font();
    tabFont.setPixelSize(11);
    PageControl1->tabBar()->setFont(tabFont);
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    // Nine tabs fit the 500-pixel window only with narrow padding.
    StyleTabs();
    root->addWidget(PageControl1, 1);

    // MakeButton reads look_, so the button has to come after ApplyLook.
    Button1 = MakeButton(QString(), this);
    Button1->setObjectName("Button1");
    Button1->setFixedWidth(200);
    // The salute is connected first, so it starts before the window goes.
    connect(Button1, &QPushButton::clicked, this, [this] { SaluteButton(Button1); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    root->addWidget(Button1, 0, Qt::AlignHCenter);

    // showEvent also calls TabShown directly, because restoring a tab that is already current
    // emits no currentChanged.
    connect(PageControl1, &QTabWidget::currentChanged, this, &OptionsWindow::TabShown);

    // loading_ stays set through the value fill, relabelling, size trimming and the first
    // SizeChanged.
    loading_ = true;
    LoadValues();
    Relabel();
    TrimSizes();
    // With applyToMain false, SizeChanged only sets the tooltip and the GIF-saving box's enabled
    // state, and leaves the settings alone.
    SizeChanged(ComboBoxWSize->currentIndex(), false);
    loading_ = false;
    UpdateSpeedButton();
}

// The tab open at close is stored, and showEvent reopens it next time.
OptionsWindow::~OptionsWindow() { SetLastOptionsTab(PageControl1->currentIndex()); }

// Missing or undecodable GIF data leaves no frames, so AnimateGif returns at once. Each delay is
// raised to at least 20 ms.
void OptionsWindow::LoadGif() {
    if (const auto bytes = BuiltinResource(ResourceType::Gif, QStringLiteral("GOpt"))) {
        if (const auto gif = DecodeGif(*bytes)) {
            for (const pelko::GifFrame& f : gif->Frames) {
                gifFrames_ << f.Image;
                gifDelays_ << qMax(20, f.DelayMs);
            }
        }
    }
    gifTimer_ = new QTimer(this);
    // Single-shot, restarted on each tick with the next frame's own delay, so frames can differ in
    // length; 100 ms is used if a delay is missing.
    gifTimer_->setSingleShot(true);
    connect(gifTimer_, &QTimer::timeout, this, [this] {
        // Wraps after the last frame; with 40 frames, frame 39 is followed by 0. The timer only
        // runs with more than one frame, so the modulo never divides by zero.
        ShowGifFrame((gifFrame_ + 1) % int(gifFrames_.size()));
        gifTimer_->start(gifDelays_.value(gifFrame_, 100));
    });
    AnimateGif(s_.GifAnimation);
}

void OptionsWindow::AnimateGif(bool on) {
    gifTimer_->stop();
    if (gifFrames_.isEmpty()) return;
    // When off, a still frame is shown: frame 35, or the last frame if there are fewer, so 10
    // frames show frame 9.
    ShowGifFrame(on ? 0 : qMin(35, int(gifFrames_.size()) - 1));
    if (on && gifFrames_.size() > 1) gifTimer_->start(gifDelays_.value(0, 100));
}

// No bounds check; callers pass an index within gifFrames_.
void OptionsWindow::ShowGifFrame(int frame) {
    gifFrame_ = frame;
    RxGIFAn1->setPixmap(QPixmap::fromImage(gifFrames_[frame]));
}

// False before LoadGif has made the timer.
bool OptionsWindow::GifRunning() const { return gifTimer_ && gifTimer_->isActive(); }

// Uses the look resolved by ApplyLook and the first font name, so it must not be called before
// ApplyLook.
QPushButton* OptionsWindow::MakeButton(const QString& caption, QWidget* parent, int pixels) {
    auto* b = NewDialogButton(caption, look_.Decorated(), s_.FontNames[0], pixels, parent);
    // The capsule is drawn for its own heights; a stretched one looks swollen.
    b->setFixedHeight(30);
    return b;
}

void OptionsWindow::StyleTabs() {
    if (!PageControl1) return;
    // Nine tabs fit the 500-pixel window only with narrow padding; the decorated look
    // gives them violet with yellow words and a gold edge.
    const QString shape = QStringLiteral(
        "QTabBar::tab { padding: 4px 5px; margin-right: 1px; border-bottom: none;"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; ");
    // The decorated look uses fixed colours, and the plain look takes its tab colours from the
    // palette.
    if (look_.Decorated())
        PageControl1->tabBar()->setStyleSheet(
            shape + QStringLiteral("border: 1px solid #c89630; background: #3c0a5a; color: #ffff00; }"
                                   "QTabBar::tab:selected { background: #7a22b0; font-weight: bold; }"
                                   "QTabBar::tab:hover { color: #ffffff; }"));
    else
        PageControl1->tabBar()->setStyleSheet(
            shape + QStringLiteral("border: 1px solid palette(mid); background: palette(button); color: palette(button-text); }"
                                   "QTabBar::tab:selected { background: palette(base); font-weight: bold; }"));
}

void OptionsWindow::FitTabWords() {
    // All nine tabs stay in view: in languages with long words the tab font gets
    // smaller (down to 8 pixels) until the row fits the window. Each tab takes its
    // word in bold (the selected one), the 5-pixel paddings, the edges and the gap.
    QTabBar* bar = PageControl1->tabBar();
    // 476 pixels of room. Each tab counts its bold text plus 13: two 5-pixel paddings, two 1-pixel
    // edges and a 1-pixel gap.
    const int room = kClientWidth - 24;
    QFont font = bar->font();
    for (int pixels = 11; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        QFont bold = font;
        bold.setBold(true);
        const QFontMetrics fm(bold);
        int total = 0;
        for (int i = 0; i < bar->count(); ++i) total += fm.horizontalAdvance(bar->tabText(i)) + 13;
        // The first size that fits ends the loop. If even 8 pixels is too wide, the loop ends with
        // 8 and the row is left overflowing.
        if (total <= room) break;
    }
    // Text is measured bold, since the selected tab is bold, but the font set on the bar is the
    // regular one.
    bar->setFont(font);
}

// Adds a message reporter parented to this window when the source has none. const_cast is needed
// because the method is const.
GraphicsSource OptionsWindow::LookSource() const {
    GraphicsSource source = WindowLookSource();
    if (!source.Attention) {
        QWidget* self = const_cast<OptionsWindow*>(this);
        source.Attention = [self](const QStringList& lines) { AttentionWindowReporter(self).Show(lines); };
    }
    return source;
}

void OptionsWindow::ApplyDesignNeed(int designList, int item) {
    // List 2 needs graphics only for item 1; any other list asks AuxDesignNeedsGraphics.
    const bool needs = designList == 2 ? item == 1 : AuxDesignNeedsGraphics(item);
    if (!needs) return;
    // The designs of the package stand or fall with its options icon.
    const GraphicsSource source = LookSource();
    const bool present =
        PackagePresent(kGraphicsPackage) && (!source.Png || !source.Png(QStringLiteral("GIcon48Opt")).isNull());
    if (present) return;
    ResetDesignWithoutGraphics(s_);
    {
        // Blocked so resetting the three lists to 0 doesn't rerun their change handlers or this
        // check.
        const QSignalBlocker b1(ComboBoxD1), b2(ComboBoxD2), b3(ComboBoxD3);
        ComboBoxD1->setCurrentIndex(0);
        ComboBoxD2->setCurrentIndex(0);
        ComboBoxD3->setCurrentIndex(0);
    }
    source.Attention({TrQ("Can`t find the file") + " " + kGraphicsPackage});
}

// Settings and list items differ in base: WindowSize and BackgroundPicture are 1-based, so
// BackgroundPicture 3 selects item 2.
void OptionsWindow::LoadValues() {
    ComboBoxLan->setCurrentIndex(s_.Language);
    ComboBoxWSize->setCurrentIndex(s_.WindowSize - 1);
    CheckBoxNet->setChecked(s_.NetGame);
    CheckBox1->setChecked(s_.SoundOn);
    CheckBox2->setChecked(s_.MusicOn);
    CheckBox3->setChecked(s_.GifAnimation);
    CheckBox4->setChecked(s_.FlyCards);
    CheckBoxCur->setChecked(s_.OwnCursor);
    CheckBoxBut->setChecked(s_.NewButtons);
    ComboBox1->setCurrentIndex(s_.CardDeck);
    ComboBox2->setCurrentIndex(s_.BackStyle);
    const BackModeState mode = BackModeOnShow(s_.BackStyle, s_.BackAlwaysOne);
    // BackModeOnShow decides which of the three back-mode radios may be used and which is checked.
    for (int i = 0; i < 3; ++i) BackModes[static_cast<size_t>(i)]->setEnabled(mode.Enabled[static_cast<size_t>(i)]);
    BackModes[static_cast<size_t>(mode.Item)]->setChecked(true);
    CheckBox5->setChecked(s_.FineBurned);
    CheckBox6->setChecked(s_.RepeatedPrizes);
    CheckBox7->setChecked(s_.ShortGame);
    // The font page always opens on the first font kind.
    ComboBoxFont->setCurrentIndex(0);
    ShowFont(0);
    ComboBoxBG1->setCurrentIndex(s_.BackgroundPicture - 1);
    ComboBoxBG2->setCurrentIndex(s_.BackgroundColour);
    ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
    // The colour list is usable only when a background picture is chosen (not 0).
    ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
    const bool saveGif = s_.SaveGif;
    CheckBoxSG1->setChecked(!saveGif);  // run the toggled handler whatever the value
    CheckBoxSG1->setChecked(saveGif);
    // GifSource 2 selects item 1; any other value selects item 0.
    ComboBoxSG1->setCurrentIndex(s_.GifSource == 2 ? 1 : 0);
    SpinEditSG1->setValue(s_.GifDelay);
    ComboBoxD1->setCurrentIndex(s_.MenuDesign);
    ComboBoxD2->setCurrentIndex(s_.TableDesign);
    ComboBoxD3->setCurrentIndex(AuxDesignItem(s_));
    CheckBoxD1->setChecked(s_.SaluteButtons);
    CheckBoxD2->setChecked(s_.SaluteCards);
    // Server-first checks the first radio, otherwise the second.
    RadioSources[s_.RadioListServerFirst ? 0 : 1]->setChecked(true);
    ApplyCursorAndButtons();
    DrawPreview();
}

void OptionsWindow::ApplyCursorAndButtons() {
    // Also replaces the window's wait cursor after a download.
    setCursor(LoadCursorSet(s_.OwnCursor).Normal);
    // Only TKavCardsButton children change; other push buttons keep their drawing.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (auto* b = qobject_cast<TKavCardsButton*>(button)) b->SetSmooth(s_.NewButtons);
}

// Items past the count that fits the screen are removed from the end. A stored size that is too
// large falls to the last item left: WindowSize 4 with three items kept selects item 2.
void OptionsWindow::TrimSizes() {
    const int keep = WindowSizeItemCount(screenSize_.width(), screenSize_.height());
    const QSignalBlocker block(ComboBoxWSize);
    while (ComboBoxWSize->count() > keep) ComboBoxWSize->removeItem(ComboBoxWSize->count() - 1);
    ComboBoxWSize->setCurrentIndex(qMin(s_.WindowSize - 1, ComboBoxWSize->count() - 1));
}

// Item index becomes size item+1. Only with applyToMain are the settings changed and the deck and
// backs rechecked, each reset to style 0 if its pictures don't load.
void OptionsWindow::SizeChanged(int item, bool applyToMain) {
    // -1 arrives when the list has no selection.
    if (item < 0) return;
    const int size = item + 1;
    ComboBoxWSize->setToolTip(WindowSizeHint(size));
    if (!applyToMain) {
        CheckBoxSG1->setEnabled(s_.WindowSize == 1);
        return;
    }
    ApplyWindowSize(s_, size);
    if (!CardFacesLoad(s_.CardDeck)) {
        s_.CardDeck = 0;
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    if (!BacksLoad(s_.BackStyle)) {
        s_.BackStyle = 0;
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
    DrawPreview();
    {
        // ApplyWindowSize can change SaveGif, so the box is resynced without running its handler.
        const QSignalBlocker block(CheckBoxSG1);
        CheckBoxSG1->setChecked(s_.SaveGif);
    }
    // Saving games as GIFs is offered only at window size 1, and its source, label and delay
    // controls follow SaveGif.
    CheckBoxSG1->setEnabled(s_.WindowSize == 1);
    ComboBoxSG1->setEnabled(s_.SaveGif);
    LabelSG1->setEnabled(s_.SaveGif);
    SpinEditSG1->setEnabled(s_.SaveGif);
    emit WindowSizeChanged(size);
}

void OptionsWindow::BackChanged(int backStyle) {
    s_.BackStyle = static_cast<uint8_t>(backStyle);
    BackModeState current;
    // The current mode is read from whichever radio is checked, then BackModeOnChange decides the
    // enabled radios and the new choice, which is stored in BackAlwaysOne.
    for (int i = 0; i < 3; ++i)
        if (BackModes[static_cast<size_t>(i)]->isChecked()) current.Item = i;
    const BackModeState next = BackModeOnChange(backStyle, current);
    for (int i = 0; i < 3; ++i) BackModes[static_cast<size_t>(i)]->setEnabled(next.Enabled[static_cast<size_t>(i)]);
    BackModes[static_cast<size_t>(next.Item)]->setChecked(true);
    s_.BackAlwaysOne = BackAlwaysOneFromItem(next.Item);
    if (!BacksLoad(backStyle)) {
        s_.BackStyle = 0;
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
    // Emitted even when the style fell back to 0.
    emit BacksChanged();
}

void OptionsWindow::ShowFont(int font) {
    // Four font kinds, 0..3, matching the four items Relabel gives the font list.
    if (font < 0 || font > 3) return;
    const bool wasLoading = loading_;
    // Set so the font and scale controls count this as loading. The previous value is restored, so
    // a call during construction leaves it set.
    loading_ = true;
    FontComboBox1->setCurrentFont(QFont(s_.FontNames[static_cast<size_t>(font)]));
    SpinEdit1->setValue(s_.FontScales[static_cast<size_t>(font)]);
    loading_ = wasLoading;
}

void OptionsWindow::DrawPreview() {
    const qreal dpr = Image1->devicePixelRatioF();
    // Drawn at the label's size times the pixel ratio to stay sharp on high-density screens.
    QImage preview(Image1->size() * dpr, QImage::Format_ARGB32);
    preview.setDevicePixelRatio(dpr);
    preview.fill(Qt::transparent);
    QPainter p(&preview);
    p.setRenderHint(QPainter::Antialiasing);
    const char* ranks[] = {"J", "Q", "K", "A"};
    const char* suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    for (int card = 1; card <= 4; ++card) {
        // Cards sit 63 pixels apart, so each 71-wide card overlaps the next by 8; card 4 starts at
        // 189 and ends at 260.
        const int x = 63 * (card - 1);
        const QImage face = PreviewFace(s_.CardDeck, card, dpr, s_.Language);
        if (!face.isNull()) {
            // Drawn at 71x96 logical pixels whatever the face's own pixel size.
            p.drawImage(QRectF(x, 0, 71, 96), face);
            continue;
        }
        // No picture: a plain card with its rank and suit.
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(x + 0.5, 0.5, 70, 95), 5, 5);
        // The first two cards, hearts and diamonds, are drawn red.
        p.setPen(card <= 2 ? QColor(200, 0, 0) : Qt::black);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(16);
        p.setFont(f);
        p.drawText(QRect(x + 4, 3, 20, 40), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromLatin1(ranks[card - 1]) + "\n" + QString::fromUtf8(suits[card - 1]));
        f.setPixelSize(34);
        p.setFont(f);
        p.drawText(QRect(x + 12, 20, 58, 70), Qt::AlignCenter, QString::fromUtf8(suits[card - 1]));
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(preview));
}

void OptionsWindow::DrawLargeFlag() {
    const int lang = s_.Language;
    const QImage large = LanguageFlag(lang, true);
    // A large flag passes through RedTransparent; with none, a 48x32 flag is drawn.
    ImFlag->setPixmap(QPixmap::fromImage(large.isNull() ? DrawnFlag(lang, {48, 32}) : RedTransparent(large)));
}

void OptionsWindow::Relabel() {
    setWindowTitle(TrQ("Options"));
    // The heading is the word (or the title picture) of the language now chosen.
    look_ = WindowLook::Resolve(OptionsLook(s_), &s_, LookSource(), s_.Language);
    const QStringList tabs = Rows("OptionsTabs");
    for (int i = 0; i < PageControl1->count() && i < tabs.size(); ++i)
        PageControl1->setTabText(i, i == 7 ? QStringLiteral("DLL") : tabs[i]);
    // Runs after the texts are set, since it measures them.
    FitTabWords();
    Button1->setText(TrQ("Ok"));
    SetItems(ComboBoxWSize, Rows("WindowSizes"));
    CheckBoxNet->setText(TrQ("Multiplayer"));
    GroupBox1->setTitle(TrQIn("Options", "Multimedia"));
    CheckBox1->setText(TrQIn("Options", "Sound"));
    CheckBox2->setText(TrQIn("Options", "Music"));
    CheckBox3->setText(TrQIn("Options", "Gif-animation"));
    CheckBox4->setText(TrQIn("Options", "\"Fly\" cards"));
    CheckBoxCur->setText(TrQIn("Options", "Red mouse cursor"));
    CheckBoxBut->setText(TrQIn("Options", "New buttons"));
    UpdateSpeedButton();
    Button4->setText(TrQ("Passport"));
    SetItems(ComboBox1, Rows("CardFaces"));
    SetItems(ComboBox2, Rows("Backs"));
    RadioGroup2->setTitle(TrQIn("Options", "Modification"));
    const QStringList modes = Rows("BackModes");
    for (int i = 0; i < 3 && i < modes.size(); ++i) BackModes[static_cast<size_t>(i)]->setText(modes[i]);
    GroupBox2->setTitle(TrQ("Minor"));
    const QStringList rules = Rows("RuleOptions");
    const std::array<QCheckBox*, 3> ruleBoxes{CheckBox5, CheckBox6, CheckBox7};
    for (int i = 0; i < 3 && i < rules.size(); ++i) ruleBoxes[static_cast<size_t>(i)]->setText(rules[i]);
    const QStringList kinds = Rows("FontKinds");
    if (kinds.size() >= 3)
        SetItems(ComboBoxFont, {kinds[0], kinds[1], kinds[2] + " 1", kinds[2] + " 2"});
    Label2->setText(TrQIn("Options", "Scale, %"));
    Button2->setText(TrQIn("Options", "Default"));
    Label1->setText(TrQIn("Options", "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!")
                        .replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    GroupBoxBG->setTitle(TrQIn("Options", "Background"));
    SetItems(ComboBoxBG1, Rows("Backgrounds"));
    SetItems(ComboBoxBG2, Rows("BackgroundColours"));
    // The save-games group reuses the text of tab 6; value gives an empty title when the table is
    // shorter.
    GroupBoxSG->setTitle(tabs.value(6));
    CheckBoxSG1->setText(TrQIn("Options", "Save games as GIFs"));
    SetItems(ComboBoxSG1, Rows("GifSources"));
    LabelSG1->setText(TrQIn("Options", "Delay between frames, msec."));
    RGRadio->setTitle(TrQIn("Options", "Reading the list of radio stations"));
    const QStringList sources = Rows("RadioListSources");
    for (int i = 0; i < 2 && i < sources.size(); ++i) RadioSources[static_cast<size_t>(i)]->setText(sources[i]);
    GroupBoxD[0]->setTitle(TrQIn("Options", "Main Menu Design"));
    GroupBoxD[1]->setTitle(TrQIn("Options", "Game Table Design"));
    GroupBoxD[2]->setTitle(TrQIn("Options", "Auxiliary Window Design"));
    GroupBoxD[3]->setTitle(TrQIn("Options", "Salute"));
    SetItems(ComboBoxD1, Rows("TableDesigns"));
    SetItems(ComboBoxD2, Rows("TableDesigns"));
    SetItems(ComboBoxD3, Rows("AuxDesigns"));
    CheckBoxD1->setText(TrQIn("Options", "Buttons"));
    CheckBoxD2->setText(TrQ("Cards"));
    for (QPushButton* b : DownloadButtons) {
        // The button shows the package; the balloon says "Download" and the file name.
        const QFileInfo file(b->property("packageFile").toString());
        // A .dll file shows its base name and any other file its full name, so "x.dll" becomes "↓
        // x" and "x.zip" becomes "↓ x.zip".
        b->setText(QString::fromUtf8("\u2193 ") + (file.suffix() == QLatin1String("dll") ? file.completeBaseName() : file.fileName()));
        b->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(TrQIn("Options", "Download"), b->property("packageFile").toString()));
    }
    DrawLargeFlag();
    // The built-in deck's corner letters follow the language.
    if (Image1) DrawPreview();
    update();
}

void OptionsWindow::UpdateSpeedButton() { Button3->setText(SpeedButtonCaption(s_.FlightSpeed)); }

void OptionsWindow::RefreshDownloadButtons() {
    for (QPushButton* b : DownloadButtons)
        b->setEnabled(DownloadButtonEnabled(ProgramFolder(), FamilyFolder(), b->property("packageFile").toString()));
    const bool graphics = PackagePresent(kGraphicsPackage);
    // Salute settings follow whether the graphics package is present. The boxes are resynced
    // without their handlers and disabled when it is missing.
    ApplySaluteAvailability(s_, graphics);
    const QSignalBlocker b1(CheckBoxD1), b2(CheckBoxD2);
    CheckBoxD1->setChecked(s_.SaluteButtons);
    CheckBoxD2->setChecked(s_.SaluteCards);
    CheckBoxD1->setEnabled(graphics);
    CheckBoxD2->setEnabled(graphics);
}

void OptionsWindow::TabShown(int index) {
    // "Cards", "Decks", "BG", "DLL" and "Design" carry download buttons.
    if (index == 1 || index == 2 || index == 5 || index == 7 || index == 8) RefreshDownloadButtons();
    // Rechecked when the page opens, since the window size may have changed on another tab.
    if (index == 6) CheckBoxSG1->setEnabled(s_.WindowSize == 1);
}

void OptionsWindow::Download(int kind) {
    // The station list goes through its own download that runs on while the window stays in use.
    if (DownloadFileName(kind) == kRadioStationList) return DownloadStationList();
    setCursor(Qt::WaitCursor);
    DownloadCursor feedback;
    // Runs until it returns, with the window's wait cursor and the downloader's override cursor
    // set meanwhile.
    const bool ok = DownloadPackage(kind, &feedback);
    PlayResourceSound(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"), s_.SoundOn);
    ApplyCursorAndButtons();
    RefreshDownloadButtons();
}

void OptionsWindow::DownloadStationList() {
    // A request made while the list is still downloading is ignored. The downloader is made once
    // and reused, and its Finished handler plays the result sound and restores the cursor and
    // buttons.
    if (stationList_ && stationList_->Running()) return;
    if (!stationList_) {
        stationList_ = new StationListDownload(FamilyFile(kRadioStationList), {}, this);
        connect(stationList_, &StationListDownload::Finished, this, [this](bool ok) {
            PlayResourceSound(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"), s_.SoundOn);
            ApplyCursorAndButtons();
            RefreshDownloadButtons();
        });
    }
    // The window's own wait cursor: it goes with the window if closed meanwhile.
    setCursor(Qt::WaitCursor);
    stationList_->Start();
}

void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show restores the tab; later shows keep whatever tab is current.
    if (!firstShow_) return;
    firstShow_ = false;
    // Clamped to 0..count-1 in case the stored tab is out of range.
    PageControl1->setCurrentIndex(qBound(0, LastOptionsTab(), PageControl1->count() - 1));
    TabShown(PageControl1->currentIndex());
}

void OptionsWindow::ApplyLook() {
    // Resolve is given the settings and can change them, so the auxiliary design list is resynced
    // below.
    look_ = WindowLook::Resolve(OptionsLook(s_), &s_, LookSource(), s_.Language);
    if (ComboBoxD3 && ComboBoxD3->currentIndex() != AuxDesignItem(s_)) {
        // A missing picture has turned the design back to style 2.
        const QSignalBlocker block(ComboBoxD3);
        ComboBoxD3->setCurrentIndex(AuxDesignItem(s_));
    }
    const LookSize look = LookOf(s_);
    setFixedSize(kClientWidth, look.Height);
    // Leaves room for the painted header: two pixels below its height.
    root_->setContentsMargins(8, look.Header + 2, 8, 8);
    QPalette pal = QApplication::palette(this);
    if (s_.DecoratedWindows) {
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        pal.setColor(QPalette::Text, QColor(255, 255, 0));
        pal.setColor(QPalette::Base, QColor(30, 0, 45));
        pal.setColor(QPalette::Button, QColor(60, 0, 90));
        pal.setColor(QPalette::ButtonText, QColor(255, 255, 0));
    }
    setPalette(pal);
    // A restyle reaches the tab pages and their controls too (they were made under
    // the old palette).
    for (QWidget* child : findChildren<QWidget*>()) child->setPalette(pal);
    for (TKavCardsButton* b : findChildren<TKavCardsButton*>()) StyleDialogButton(b, look_.Decorated());
    // Centres the 32-pixel labels in the header, at least 4 pixels down: a 48 header gives 8, 64
    // gives 16 and 90 gives 29.
    ImFlag->move(kClientWidth - 60, qMax(4, (look.Header - 32) / 2));
    RxGIFAn1->move(kClientWidth - 100, qMax(4, (look.Header - 32) / 2));
    // Rebuilt on each restyle, and present only in the decorated look.
    delete Icon;
    Icon = look_.Decorated() ? new IconAnimation(this, QRect(14, 8, 48, 48)) : nullptr;
    StyleTabs();
    update();
}

void OptionsWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background is drawn first. The decorated look then adds the animated icon (frame 1 with
    // no animation), and the plain look draws the header at 10 pixels, offset by 2 unless the
    // header is taller than 64.
    look_.PaintBackground(p, rect(), palette().color(QPalette::Window));
    if (look_.Decorated()) look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    else look_.PaintHeader(p, 10, look_.HeaderHeight() > 64 ? 0 : 2);
}

}  // namespace pelko
