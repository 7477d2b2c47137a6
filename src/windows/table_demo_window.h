// A dealt table for reviewing the look at a window size, without a game.
#pragma once

namespace pelko {

// Opens the review table at window size 1..5 and runs until it is closed.
int RunTableDemo(int windowSize);

}  // namespace pelko
