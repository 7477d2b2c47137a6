#include "seating.h"

namespace pelko {

int FirstSeatOf(int roundNo, int role, int tournamentPosition) {
    // Columns by m = RoundNo mod 3 (index 0, 1, 2).
    static constexpr int Reference[3] = {3, 1, 2};
    static constexpr int Second[3] = {2, 3, 1};
    static constexpr int Third[3] = {1, 2, 3};
    const int m = ((roundNo % 3) + 3) % 3;
    int column = role;
    if (tournamentPosition != 0) column = tournamentPosition;  // position 1 like the server
    if (column == 2) return Second[m];
    if (column == 3) return Third[m];
    return Reference[m];
}

std::array<std::uint8_t, 4> OrderFrom(int firstSeat) {
    std::array<std::uint8_t, 4> order{0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) order[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>((firstSeat - 1 + i) % 3 + 1);
    return order;
}

int NextSeatState(int turnState, int firstSeat) {
    const int base = turnState >= 11 ? 10 : 0;
    const int seat = turnState - base;
    if (seat < 1 || seat > 3) return turnState;
    const int next = seat % 3 + 1;
    if (next == firstSeat) return base + 4;
    return base + next;
}

int ActingPriority(int seat, int firstSeat) {
    const int distance = ((seat - firstSeat) % 3 + 3) % 3;  // 0 first, 1 second, 2 last
    return 3 - distance;
}

int RingRoleOfPosition(int tournamentPosition) {
    static constexpr int Roles[4] = {1, 2, 3, 1};
    return tournamentPosition >= 1 && tournamentPosition <= 3 ? Roles[tournamentPosition] : 1;
}

int RoleOfSeat(int seat, int role) {
    if (role < 1 || role > 3) role = 1;
    if (seat == 3) return role;
    if (seat == 1) return NextRole(role);
    return PreviousRole(role);
}

int SeatOfRole(int otherRole, int role) {
    if (role < 1 || role > 3) role = 1;
    if (otherRole == role) return 3;
    if (otherRole == NextRole(role)) return 1;
    return 2;
}

int OpeningPairOf(int seat, int role, int tournamentPosition) {
    if (tournamentPosition != 0) role = RingRoleOfPosition(tournamentPosition);
    // The seat's role in the reference numbering is the server's seat number of that
    // human: role 1 -> seat 3, role 2 -> seat 1, role 3 -> seat 2; its pair is that seat.
    return SeatOfRole(RoleOfSeat(seat, role), 1);
}

}  // namespace pelko
