// A table view that shows nothing, plays nothing and pauses 0 ms.
#pragma once

#include "table_view.h"

namespace pelko::sim {

class QuietView final : public TableView {
public:
    void RepaintHand(int, const TSeat&, bool) override {}
    void RepaintCaption(int, const SpeechCaption&) override {}
    void RepaintPlate(int, const PlateFigures&) override {}
    void RepaintDealPanel(const DealPanel&) override {}
    void RepaintButtons(const ActionButton&, const ActionButton&, const ActionButton&) override {}
    void SetComputerTick(bool) override {}
    void PlaySound(std::string_view, bool) override {}
    void Pause(int) override {}
};

}  // namespace pelko::sim
