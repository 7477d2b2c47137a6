// The relabel operation: every window that shows captions from the word tables registers
// a Relabeler while it exists, and Relabel() sets all captions again in the current
// language. With optionsToo set the Options window is relabelled first; the main window
// comes next in both cases, then any other open window.
//
// Called with optionsToo cleared once at start-up (first paint of the main window), and
// with it set when the Options window is shown and whenever the language changes there.
#pragma once

namespace pelko {

enum class RelabelRole { Options, Main, Other };

class Relabeler {
public:
    virtual ~Relabeler();
    virtual void Relabel() = 0;
};

// Registers `relabeler` (not owned) until it is unregistered; registering twice only
// changes its role.
void RegisterRelabeler(Relabeler* relabeler, RelabelRole role);
void UnregisterRelabeler(Relabeler* relabeler);

// Relabels the registered windows in the order Options (only when optionsToo), Main,
// Other. A window that closes while others are relabelled is skipped safely.
void Relabel(bool optionsToo);

// Registers for the lifetime of the object: a window holds one as a member.
class RelabelRegistration {
public:
    RelabelRegistration(Relabeler* relabeler, RelabelRole role) : Who(relabeler) { RegisterRelabeler(Who, role); }
    ~RelabelRegistration() { UnregisterRelabeler(Who); }
    RelabelRegistration(const RelabelRegistration&) = delete;
    RelabelRegistration& operator=(const RelabelRegistration&) = delete;

private:
    Relabeler* Who;
};

}  // namespace pelko
