#pragma once

#include <chrono>
#include <string>

#include "platform/handoverprotocol.h"

namespace quorl {

// Taken; refused; busy with other second starts for all of the wait; the conversation broken off
// after a file was taken, so that it does not open; or no answer at all.
enum class HandoverOutcome { Taken, Refused, Busy, BrokenOff, NoAnswer };

struct HandoverResult {
    HandoverOutcome outcome;
    std::string message;  // the running editor's reason for a refusal
};

// Hands the request to the editor listening at socketPath and waits for its answer, for at most
// `patience` in all. An editor that holds the lock may still be starting, so a socket that is not
// there yet is tried again until then, and so is an editor busy with other second starts. An
// editor of another user gets nothing. The request goes with the end of that wait, so that an
// editor that reads it later leaves the file alone; and the editor opens a file it took only once
// this side has confirmed the answer reached it, and answers that confirmation in turn: refused
// where it can no longer open the file. A confirmation sent is followed through however late the
// editor reads it; an editor that ends the conversation without answering it opens nothing.
HandoverResult handOver(const std::string& socketPath, const HandoverRequest& request,
                        std::chrono::milliseconds patience);

}  // namespace quorl
