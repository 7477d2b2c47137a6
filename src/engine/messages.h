// The texts of a LAN game on the wire (Windows-1251 bytes): the 19-byte state
// message "h" and the 184-byte deal message "b".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"

namespace pelko {

inline constexpr std::size_t StateMessageLength = 19;
inline constexpr std::size_t StateBodyLength = 16;
inline constexpr std::size_t DealMessageLength = 184;

// Positions 2..17 of a state message, as characters ('i' leaves a field alone).
struct StateBody {
    std::array<char, 3> Enable{'i', 'i', 'i'};  // Button7, Button8, Button12: 'e', 'd', 'i'
    char MainCaption = 'i';     // '1'..'8'
    char SecondCaption = 'i';   // '1'..'3'
    std::array<char, 4> SeatCodes{'#', 'i', 'i', 'i'};  // seats 1..3: i d n 1 2 3 a o
    char CardSeat = 'i';        // '1'..'3'
    char OutcomeSeat = 'i';     // '1'..'3'
    char Settlement = 'i';      // '1', '2'
    std::array<char, 2> TurnState{'i', 'i'};  // two digits or "ii"

    std::string Text() const;  // the 16 characters
    bool operator==(const StateBody&) const = default;
};

// Reads positions 2..17 of a 19-byte message (or a bare 16-byte body).
std::optional<StateBody> ParseStateBody(std::string_view body);

// "h" + sender role digit + body + routing mark.
std::string StateMessage(int senderRole, const StateBody& body, char mark);

// The routing mark a sender writes for the previous or the next neighbour: by
// LAN role, or by table place when `tournamentPosition` is not 0.
char RoutingMark(int senderRole, bool toNext, int tournamentPosition = 0);

// The deal message of a shuffled deck and the server's rule options.
std::string DealMessage(const TDeck& deck, const TRuleOptions& options);

// Reads a deal message into the deck positions 1..36 and the rule options. A text
// that is too short or does not hold 36 distinct cards changes nothing.
bool ParseDealMessage(std::string_view message, TDeck& deck, TRuleOptions& options);

// The machine a received text arrives at; what the text means depends on it.
struct ReceivingMachine {
    bool Server = false;       // LAN role 1
    bool Client = false;       // LAN role 2 or 3
    bool Tournament = false;   // a place at an online tournament table
    bool ThreePersons = true;  // a human sits at role 3, so the server relays to it
};

// A deal message a client takes, already read.
struct ReceivedDeal {
    TDeck Deck;
    TRuleOptions Options;
};

// One "h" met in a received text. Each one puts the round under way (phase 2),
// even one that is relayed, not meant for this machine or cut short.
struct ReceivedState {
    std::optional<StateBody> Move;  // decoded here
    int RelayTo = 0;                // the server passes RelayText on to this role (0: to nobody)
    std::string RelayText;          // the relayed message and everything behind it, unchanged
};

// What to do with a received text, in order: a deal, or the state messages.
struct RoutedText {
    std::optional<ReceivedDeal> Deal;
    std::vector<ReceivedState> States;
};

// Splits and routes one text as the connection delivered it. A deal counts only
// on a client. State messages come one after another; a short tail is dropped.
// The server decodes mark '1' and relays mark '3' to the other client, which ends
// the text for it (the relayed text carries the rest); any other mark ends it too.
// A client decodes marks '2' and '3' and skips the others; a tournament place
// decodes every mark.
RoutedText RouteReceivedText(std::string_view text, const ReceivingMachine& machine);

// Caption words of the buttons by message code.
std::string_view MainCaptionWord(char code);    // '1'..'8', empty for others
std::string_view SecondCaptionWord(char code);  // '1'..'3', empty for others

}  // namespace pelko
