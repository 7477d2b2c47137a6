// Shared helpers of the engine tests: a recording view, a scripted random
// source, stacked decks from card codes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "card.h"
#include "cp1251.h"
#include "engine.h"
#include "messages.h"

namespace pelko::test {

// Records what the engine asks of the window, in order.
class RecordingView final : public TableView {
public:
    void RepaintHand(int seat, const TSeat&, bool faceUp) override { Events.push_back("hand " + std::to_string(seat) + (faceUp ? " up" : " down")); }
    void RepaintCaption(int seat, const SpeechCaption& caption) override {
        Events.push_back("say " + std::to_string(seat) + " " + caption.Colour + " " + caption.Text);
    }
    void RepaintPlate(int, const PlateFigures& plate) override {
        if (plate.Place >= 1 && plate.Place <= 3) ++PlatesWithPlace;  // the first settlement shows places
    }
    void RepaintDealPanel(const DealPanel&) override {}
    void RepaintButtons(const ActionButton&, const ActionButton&, const ActionButton&) override {}
    void SetComputerTick(bool running) override { Tick = running; }
    void ClearTable() override { Events.push_back("clear table"); }
    void ShowScoreInfo(const TCount& count) override { ScoreInfo = count; ++ScoreInfoShown; }
    void PlaySound(std::string_view name, bool wait) override {
        Sounds.push_back(std::string(name) + (wait ? "" : " (no wait)"));
        Events.push_back("sound " + Sounds.back());
    }
    void Pause(int milliseconds) override {
        Pauses.push_back(milliseconds);
        Events.push_back("pause " + std::to_string(milliseconds));
    }

    // The events since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Events);
        Sounds.clear();
        Pauses.clear();
        return out;
    }

    std::vector<std::string> Events;
    std::vector<std::string> Sounds;
    std::vector<int> Pauses;
    bool Tick = false;
    TCount ScoreInfo;
    int ScoreInfoShown = 0;
    int PlatesWithPlace = 0;
};

// Coin flips (Uniform(2)) and choices among three (Uniform(3)) take the given
// values in turn (value % n), repeating the last; anything larger (the shuffle)
// comes from a seeded generator.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values = {0}) : Values_(values.begin(), values.end()) {}
    int Uniform(int n) override {
        if (n > 3) return Shuffle_.Uniform(n);
        int v = Values_.front();
        if (Values_.size() > 1) Values_.pop_front();
        return n > 0 ? v % n : 0;
    }

private:
    std::deque<int> Values_;
    SeededRandom Shuffle_{1};
};

// The card number of a UTF-8 card code such as "Тп" or "1ч".
inline int CardNo(const std::string& code) {
    const std::string bytes = Utf8ToCp1251(code);
    EXPECT_EQ(bytes.size(), 2u) << code;
    const int number = bytes.size() == 2 ? CardNumberOf({bytes[0], bytes[1]}) : 0;
    EXPECT_NE(number, 0) << code;
    return number;
}

// A whole deck whose first positions are the given cards; the rest of the 36 cards
// follow in number order.
inline std::vector<int> DeckStartingWith(const std::vector<std::string>& codes) {
    std::vector<int> deck;
    std::vector<bool> used(37, false);
    for (const std::string& code : codes) {
        const int n = CardNo(code);
        deck.push_back(n);
        used[static_cast<std::size_t>(n)] = true;
    }
    for (int n = 1; n <= 36; ++n)
        if (!used[static_cast<std::size_t>(n)]) deck.push_back(n);
    return deck;
}

// A received text handed over the way the LAN session does it: read once by the
// router, its parts given to the engine in order, and what the server passes on
// sent through `relay`.
inline void ReceiveText(Engine& engine, Announcer* relay, std::string_view text) {
    const RoutedText routed = RouteReceivedText(text, engine.AsReceiver());
    if (routed.Deal) engine.ApplyDeal(*routed.Deal);
    for (const ReceivedState& state : routed.States) {
        engine.NoteStateMessage(state.Move ? &*state.Move : nullptr);
        if (state.Move) engine.ApplyRemoteMove(*state.Move);
        if (state.RelayTo != 0 && relay) relay->SendState(state.RelayTo, state.RelayText);
    }
}

inline TCardSlot Card(const std::string& code) { return CardFromNumber(CardNo(code)); }

// A seat holding the given cards, with Total counted and the outcome as a deal
// and the draws would leave it.
inline TSeat SeatWith(const std::vector<std::string>& codes) {
    TSeat seat;
    for (const std::string& code : codes) {
        ++seat.Count;
        seat.Cards[seat.Count] = Card(code);
        seat.Total = static_cast<std::uint8_t>(seat.Total + seat.Cards[seat.Count].Points);
    }
    seat.NextSlot = static_cast<std::uint8_t>(seat.Count + 1);
    return seat;
}

}  // namespace pelko::test
