// The salute: a short burst of sparks over a button that opens or closes a window,
// or over the player's cards after a won deal. The sparks fly on a timer in a
// transparent layer of the main window, so nothing waits for them and a dialog
// that closes at once still leaves its salute behind on the window under it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace pelko {

class FireworkWidget final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrames = 26;
    static constexpr int kInterval = 30;  // milliseconds per frame

    // Sparks over `area` (in host coordinates); the layer deletes itself at the end.
    FireworkWidget(QWidget* host, const QRect& area, quint32 seed, const QString& name = QStringLiteral("Firework"));

    int Frame() const { return frame_; }
    int SparkCount() const { return int(sparks_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Spark {
        QPointF Pos, Last, Velocity;
        QColor Colour;
        int Born = 0;
    };
    void Burst(QPointF centre, int born);
    void Step();

    QTimer timer_;
    std::vector<Spark> sparks_;
    std::vector<QPointF> burstCentres_;
    quint32 seed_;
    int frame_ = 0;
};

// Whether the two salutes run: the options' "Buttons" and "Cards" boxes, which count
// only while the interface graphics package is there (the options clear them without it).
void SetSalute(bool buttons, bool cards);
bool SaluteButtonsOn();
bool SaluteCardsOn();

// The salute over a button (it lands on the main window: the top-level window
// under a dialog), or over a card hand. Nothing happens when the salute is off.
// Returns the layer, or nullptr.
FireworkWidget* SaluteButton(const QWidget* button);
FireworkWidget* SaluteCards(QWidget* hand);

}  // namespace pelko
