/*
 * Builds and reads the text messages between machines. A state message is 'h', the sender digit, a
 * state body and a routing mark. A deal message is 'b', then the deck's card codes, rank digits
 * and point digits, then three option bytes. RouteReceivedText splits incoming text into a deal or
 * a run of state moves, and on the server it marks messages for relay. The caption codes map to
 * button words.
 */
#include "messages.h"

#include <bitset>

#include "card.h"

namespace pelko {
namespace {

// Any byte other than OptionOn reads back as off.
constexpr char OptionOn = static_cast<char>(0xC8);   // "И"
constexpr char OptionOff = static_cast<char>(0xCB);  // "Л"

}  // namespace

// The body is 16 characters: enable flags at 0–2, main caption at 3, second caption at 4, '#' and
// a seat code for seats 1–3 at 5–10, card seat at 11, outcome seat at 12, settlement at 13, and
// two turn-state digits at 14–15.
std::string StateBody::Text() const {
    std::string text;
    text.reserve(StateBodyLength);
    text.append(Enable.data(), 3);
    text += MainCaption;
    text += SecondCaption;
    for (int s = 1; s <= 3; ++s) {
        text += '#';
        text += SeatCodes[static_cast<std::size_t>(s)];
    }
    text += CardSeat;
    text += OutcomeSeat;
    text += Settlement;
    text.append(TurnState.data(), 2);
    return text;
}

std::optional<StateBody> ParseStateBody(std::string_view body) {
    // A full 'h' message has its two-character prefix and trailing mark dropped. Shorter text is
    // read as a bare body. The '#' separators are not checked.
    if (body.size() >= StateMessageLength && body[0] == 'h') body = body.substr(2, StateBodyLength);
    if (body.size() < StateBodyLength) return std::nullopt;
    StateBody b;
    b.Enable = {body[0], body[1], body[2]};
    b.MainCaption = body[3];
    b.SecondCaption = body[4];
    // Index 0 is only a placeholder, so seats index SeatCodes from 1.
    b.SeatCodes = {'#', body[6], body[8], body[10]};
    b.CardSeat = body[11];
    b.OutcomeSeat = body[12];
    b.Settlement = body[13];
    b.TurnState = {body[14], body[15]};
    return b;
}

// One prefix character, one sender digit, 16 body characters and the mark make 19, so the mark
// sits at index 18.
std::string StateMessage(int senderRole, const StateBody& body, char mark) {
    std::string message = "h";
    message += static_cast<char>('0' + senderRole);
    message += body.Text();
    message += mark;
    return message;
}

// At a tournament the mark is the addressee's place. For example, place 1 sends '2' to the next
// place and '3' to the previous one, and a place outside 1..3 gives 'i'. Otherwise it follows the
// sender's role, and roles other than 2 and 3 always give '2'.
char RoutingMark(int senderRole, bool toNext, int tournamentPosition) {
    if (tournamentPosition != 0) {
        // The addressee's place at the table.
        static constexpr char ToPrevious[4] = {'i', '3', '1', '2'};
        static constexpr char ToNext[4] = {'i', '2', '3', '1'};
        const int p = tournamentPosition >= 1 && tournamentPosition <= 3 ? tournamentPosition : 0;
        return toNext ? ToNext[p] : ToPrevious[p];
    }
    switch (senderRole) {
    case 2: return toNext ? '3' : '1';
    case 3: return toNext ? '1' : '3';
    default: return '2';
    }
}

std::string DealMessage(const TDeck& deck, const TRuleOptions& options) {
    std::string message = "b";
    message.reserve(DealMessageLength);
    for (int i = 1; i <= CardsInDeck; ++i) message += CardCodeBytes(deck.Cards[static_cast<std::size_t>(i)]);
    // Order values as one digit: the rank index (jack 1 ... ace 9).
    for (int i = 1; i <= CardsInDeck; ++i) message += static_cast<char>('0' + deck.Cards[static_cast<std::size_t>(i)].RankIndex % 10);
    for (int i = 1; i <= CardsInDeck; ++i) {
        // Points are written as two digits. For example, 11 points becomes "11" and 4 points
        // becomes "04".
        const int points = deck.Cards[static_cast<std::size_t>(i)].Points % 100;
        message += static_cast<char>('0' + points / 10);
        message += static_cast<char>('0' + points % 10);
    }
    message += options.FineBurned ? OptionOn : OptionOff;
    message += options.RepeatedPrizes ? OptionOn : OptionOff;
    message += options.ShortGame ? OptionOn : OptionOff;
    return message;
}

// The message is rejected on short length, a wrong lead byte, a card code that reads as 0, or a
// repeated card. Only the card codes are used. The rank and point digits are not read.
bool ParseDealMessage(std::string_view message, TDeck& deck, TRuleOptions& options) {
    if (message.size() < DealMessageLength || message[0] != 'b') return false;
    // Cards are built in a copy, so a rejected message leaves the caller's deck as it was.
    TDeck read = deck;
    std::bitset<CardsInDeck + 1> seen;
    for (int i = 1; i <= CardsInDeck; ++i) {
        const std::size_t at = 1 + 2 * static_cast<std::size_t>(i - 1);
        const int number = CardNumberOf({message[at], message[at + 1]});
        if (number == 0 || seen[static_cast<std::size_t>(number)]) return false;
        seen[static_cast<std::size_t>(number)] = true;
        // Rank index and points come from the card itself; the digits on the wire
        // are the same values, so a corrupt digit cannot make a hand miscount.
        read.Cards[static_cast<std::size_t>(i)] = CardFromNumber(number);
    }
    deck = read;
    // The option offsets 181 to 183 are fixed and follow the 1 + 5 bytes per card written by
    // DealMessage.
    options.FineBurned = message[181] == OptionOn;
    options.RepeatedPrizes = message[182] == OptionOn;
    options.ShortGame = message[183] == OptionOn;
    return true;
}

// Several 19-character state messages may arrive joined together. On the server, mark '3' stands
// for relaying: from sender 2 to seat 3 only in a three-person game, and from sender 3 to seat 2.
// A relay ends the run. Any mark other than '1' or '3' also ends it.
RoutedText RouteReceivedText(std::string_view text, const ReceivingMachine& machine) {
    RoutedText routed;
    if (text.empty()) return routed;
    if (text[0] == 'b') {
        ReceivedDeal deal;
        if (machine.Client && ParseDealMessage(text, deal.Deck, deal.Options)) routed.Deal = deal;
        return routed;
    }
    while (!text.empty() && text[0] == 'h') {
        ReceivedState& state = routed.States.emplace_back();
        if (text.size() < StateMessageLength) break;
        const char mark = text[18];
        if (machine.Server) {
            if (mark == '3') {
                if (text[1] == '2' && machine.ThreePersons) state.RelayTo = 3;
                else if (text[1] == '3') state.RelayTo = 2;
                if (state.RelayTo != 0) state.RelayText = std::string(text);
                break;
            }
            if (mark != '1') break;
            state.Move = ParseStateBody(text.substr(0, StateMessageLength));
        } else if (machine.Tournament || mark == '2' || mark == '3') {
            state.Move = ParseStateBody(text.substr(0, StateMessageLength));
        }
        // The loop moves on only when at least one more character follows the current message.
        if (text.size() < StateMessageLength + 1) break;
        text.remove_prefix(StateMessageLength);
    }
    return routed;
}

// An unknown code gives an empty word, and ApplyRemoteMove then leaves the caption unchanged.
std::string_view MainCaptionWord(char code) {
    switch (code) {
    case '1': return "To Begin of Round";
    case '2': return "I`ll be I";
    case '3': return "Ok";
    case '4': return "Take Card...";
    case '5': return "Open Cards";
    case '6': return "The result of a Round";
    case '7': return "To sum up of game";
    case '8': return "Next Round";
    default: return {};
    }
}

std::string_view SecondCaptionWord(char code) {
    switch (code) {
    case '1': return "I`ll be I, II";
    case '2': return "That`s All";
    case '3': return "Exit to menu";
    default: return {};
    }
}

}  // namespace pelko
