// How the engine of a network game tells the other machines what happened. The
// engine builds the complete texts (Windows-1251 bytes); the network layer only
// delivers them. On a client every text goes to the server, which relays the
// state messages meant for the other client.
#pragma once

#include <string_view>

namespace pelko {

class Announcer {
public:
    virtual ~Announcer() = default;
    // A 19-byte state message "h..." for the machine of `toRole` (1, 2 or 3; at a
    // tournament table the addressee's place 1..3). Also used by the server to
    // relay a received text unchanged.
    virtual void SendState(int toRole, std::string_view message) = 0;
    // The 184-byte deal message "b..." from the server to the client of `toRole`.
    virtual void SendDeal(int toRole, std::string_view message) = 0;
    // At a tournament table "Next Round" asks the tournament server for the next
    // deal instead of dealing here.
    virtual void RequestNextDeal() {}
};

}  // namespace pelko
