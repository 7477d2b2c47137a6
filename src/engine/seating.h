// Seat numbering and acting order: which seat acts first in a round, the order
// of the seats, the successor of a turn state, and how the seats of one machine
// map to the roles (machines) of a network game.
#pragma once

#include <array>
#include <cstdint>

namespace pelko {

// The first seat of round `roundNo` on a machine of network `role` (0 and 1 use
// the reference numbering), or at tournament table position 1..3 when
// `tournamentPosition` is not 0.
int FirstSeatOf(int roundNo, int role, int tournamentPosition = 0);

// The seats in acting order: Order[1] = first, then cyclically. Order[0] is unused.
std::array<std::uint8_t, 4> OrderFrom(int firstSeat);

// The successor of a turn state (1..3 bidding, 11..13 drawing) in acting order;
// 4 and 14 after the last seat. Other states are returned unchanged.
int NextSeatState(int turnState, int firstSeat);

// Tie-break priority of a seat: 3 for the first seat, 2 for the second, 1 for the last.
int ActingPriority(int seat, int firstSeat);

// Which pair of deck positions (1: positions 1-2, 2: 3-4, 3: 5-6) a seat of this
// machine receives in the opening deal.
int OpeningPairOf(int seat, int role, int tournamentPosition = 0);

// The ring of roles 1 -> 2 -> 3 -> 1.
inline int NextRole(int role) { return role % 3 + 1; }
inline int PreviousRole(int role) { return (role + 1) % 3 + 1; }

// A machine of `role` calls its own human seat 3, the next role seat 1 and the
// previous role seat 2. Role 0 (a game against the computer) counts as role 1.
int RoleOfSeat(int seat, int role);
int SeatOfRole(int otherRole, int role);

// The ring role a tournament table position plays in the messages and the card
// placement: position 3 places like the server, 1 like role 2, 2 like role 3.
int RingRoleOfPosition(int tournamentPosition);

}  // namespace pelko
