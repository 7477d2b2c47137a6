/*
 * Keeps a process-wide list of window relabelers with their roles and replays it role by role. A
 * Relabeler's destructor removes it, so the list holds only live objects.
 */
#include "lang_relabel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelko {
namespace {

std::vector<std::pair<Relabeler*, RelabelRole>>& Registered() {
    static std::vector<std::pair<Relabeler*, RelabelRole>> list;
    return list;
}

bool StillRegistered(Relabeler* r) {
    const auto& list = Registered();
    return std::any_of(list.begin(), list.end(), [r](const auto& e) { return e.first == r; });
}

}  // namespace

Relabeler::~Relabeler() { UnregisterRelabeler(this); }

// A second registration of the same pointer only updates its role and keeps its place in the list.
void RegisterRelabeler(Relabeler* relabeler, RelabelRole role) {
    if (!relabeler) return;
    auto& list = Registered();
    for (auto& e : list) {
        if (e.first == relabeler) {
            e.second = role;
            return;
        }
    }
    list.emplace_back(relabeler, role);
}

void UnregisterRelabeler(Relabeler* relabeler) {
    auto& list = Registered();
    list.erase(std::remove_if(list.begin(), list.end(), [relabeler](const auto& e) { return e.first == relabeler; }),
               list.end());
}

// Passes run Options, Main, Other, each in registration order. Entries removed mid-pass are
// skipped through StillRegistered, and ones added mid-pass wait for the next Relabel.
void Relabel(bool optionsToo) {
    // Work on a copy: a relabel may open or close windows, which changes the list.
    const auto snapshot = Registered();
    for (RelabelRole role : {RelabelRole::Options, RelabelRole::Main, RelabelRole::Other}) {
        if (role == RelabelRole::Options && !optionsToo) continue;
        for (const auto& [who, whoRole] : snapshot) {
            if (whoRole == role && StillRegistered(who)) who->Relabel();
        }
    }
}

}  // namespace pelko
