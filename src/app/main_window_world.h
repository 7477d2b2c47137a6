// The main window's world side: the world top-ten viewer (the decorated look's
// "Top Ten", the popup's item and a click on the world figure), the statistics
// window (the popup's item), the offer to post a finished cycle after the award
// window, and the menu clocks under the decorative pictures, refreshed by the
// menu timer.
#pragma once

#include <QObject>
#include <QSize>

#include <cstdint>

class QAction;

namespace pelko {

class MainWindow;
class MenuClocks;

class WorldSide : public QObject {
    Q_OBJECT
public:
    explicit WorldSide(MainWindow& window);

    // The viewer; `localMode` opens the decorated look on the local club table
    // (the network one in network mode), as the menu's "Top Ten" does.
    void OpenViewer(bool localMode);
    void OpenStatistics();
    // After the award window of a cycle against the computer: the posting window,
    // left open over the menu.
    void OfferPost(std::int32_t totalAfter);

    MenuClocks* Clocks() const { return clocks_; }
    QAction* MWorld = nullptr;
    QAction* MStat = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Relabel();

    MainWindow& w_;
    MenuClocks* clocks_ = nullptr;
    bool menuShown_ = false;
    QSize shownSize_;
};

}  // namespace pelko
