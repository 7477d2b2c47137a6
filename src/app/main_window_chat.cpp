// The club chat in the main window: the news and chat notices of the menu, the
// calendar tick that drives their checks, and the chat window from the siren, the
// popup's "Chat" and a new message during a game.
#include "main_window.h"

#include "attention_window.h"
#include "calendar_widget.h"
#include "chat_window.h"
#include "lang.h"
#include "menu_extras.h"
#include "menu_screen.h"
#include "program_folders.h"

#include <QAction>

namespace pelko {

void MainWindow::SetUpChat() {
    chat_ = new ChatNotices(*menu_, [this] { return web_; }, FamilyFolder());
    chat_->setParent(this);
    connect(chat_, &ChatNotices::ChatRequested, this, &MainWindow::OpenChat);
    connect(chat_, &ChatNotices::Sound, this, [this](const QString& name) { PlaySound(name); });
    connect(MChat, &QAction::triggered, this, &MainWindow::OpenChat);
    connect(extras_->Calendar(), &CalendarWidget::Ticked, this, [this] {
        const Engine* engine = GameEngine();
        chat_->CalendarTick(screen_ == ScreenState::Menu,
                            screen_ == ScreenState::Table && engine && engine->Table().TableActive, chatWindowOpen_);
    });
}

NoticeLayout MainWindow::ChatNoticeLayout() const {
    NoticeLayout layout;
    layout.Cs = scale_.Cs;
    layout.Gif2Left = menu_->RxGIFAn2->x();
    layout.Button6Right = menu_->Button6->x() + menu_->Button6->width();
    layout.Button5Bottom = menu_->ClubRow[4]->y() + menu_->ClubRow[4]->height();
    layout.ClientHeight = scale_.Table.height();
    return layout;
}

void MainWindow::OpenChat() {
    if (chatWindowOpen_ || screen_ == ScreenState::Title) return;
    PlaySound(QStringLiteral("WOpenFo"));
    if (!web_.Endpoints.ChatAvailable) {
        AttentionWindowReporter(this).Show({TrQ("Chat is temporarily unavailable!")});
        return;
    }
    chat_->SaveChatState();
    if (screen_ == ScreenState::Menu) chat_->ShowNotices(chat_->NewsUnseen, false);
    chatWindowOpen_ = true;
    {
        ChatWindow window(*chat_, settings_, [this] { return web_; }, this);
        window.setCursor(cursors_.Normal);
        window.exec();
    }
    chatWindowOpen_ = false;
    chat_->ChatUnseen = false;
}

}  // namespace pelko
