// TFStat: the world statistics of the game (read off the window thread) in ten
// rows, and "I like this game!", which asks a player without a passport nick for
// one first and, once the like is counted, saves the like flag and the passport.
#pragma once

#include "window_look_widget.h"
#include "web_endpoints.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace pelko {

class TKavCardsButton;
struct TSettings;

class WorldStatWindow : public QDialog {
    Q_OBJECT
public:
    // `save` writes the settings file (after a counted like).
    WorldStatWindow(TSettings& settings, const WebService& web, std::function<void()> save, QWidget* parent = nullptr);

    std::array<QLabel*, 10> Values{};
    TKavCardsButton* ButtonLike = nullptr;
    TKavCardsButton* ButtonClose = nullptr;
    bool Reading() const { return reading_; }
    bool Posting() const { return posting_; }

    // "I like this game!".
    void Like();
    // The nick question (caption and prompt "Nick"); nothing on Cancel.
    std::function<std::optional<QString>(const QString& current)> AskNick;

signals:
    void Read();
    void LikeAnswered(bool counted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSettings& s_;
    WebService web_;
    std::function<void()> save_;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
    bool reading_ = false;
    bool posting_ = false;
    qint64 likes_ = 0;
    bool read_ = false;
};

}  // namespace pelko
