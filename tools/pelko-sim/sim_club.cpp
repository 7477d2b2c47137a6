#include "sim_club.h"

#include "text_columns.h"

namespace pelko::sim {

std::optional<std::string> SimClub::MemberLine(int place, bool) {
    if (place != 1) return std::nullopt;
    return Line;
}

void SimClub::StoreClubLine(const ClubLineStep& step) {
    std::string line = step.Line;
    if (step.CycleEnded) {
        // The cycle's total goes to the best cycles; the member's total restarts at 0.
        LastBestCycleLine = Utf8Mid(line, 0, 20) + Utf8Mid(line, 38, 6);
        line = Utf8Mid(line, 0, 38) + "     0" + Utf8Mid(line, 44, 15);
    }
    Line = line;
}

}  // namespace pelko::sim
