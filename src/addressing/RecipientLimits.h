#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/HostType.h"

namespace addressing {

// How many recipients a mail may have on a host program and what its member
// IDs look like: held to whenever an ID is added to the recipient dialog's
// destination box from the ID list or by typing, and by OK for a box that
// groups filled.
struct RecipientLimits {
    int maxIds = 0;            // 0: no limit; 1: a single recipient
    bool exactlyEight = false; // NIFTY-Serve IDs are exactly 8 bytes, others 1 to 8
    std::string boxFull;       // told when the box holds maxIds already

    bool Single() const { return maxIds == 1; }
    // Whether the box, holding count IDs, takes no more.
    bool Full(int count) const { return maxIds > 0 && count >= maxIds; }
    // Whether count IDs are more than a mail may have.
    bool Over(int count) const { return maxIds > 0 && count > maxIds; }
};

// The limits of a host; BIG-Model with broadcast mail off (groupMail other
// than 1) takes a single recipient.
RecipientLimits LimitsOf(app::HostType host, int groupMail);

// A member ID is 1 to 8 CP932 bytes without a blank.
bool IsMemberId(const std::string& id);

// One step of an add: an ID that goes into the box, or a message that is
// told (and the ID, if any, stays out).
struct AddStep {
    enum class Kind { Add, BoxFull, Duplicate, NotValid, Empty, TooLong, NotEight };
    Kind kind;
    std::string id;

    // The message box text of a refusal ("" for Add).
    std::string Message(const RecipientLimits& limits) const;
};

// The IDs selected in the ID list, in list order, offered to a box holding
// box. Single-recipient hosts take the current entry alone (and only into
// an empty box); the others each selected ID until the box is full, which
// is told once and ends the add.
std::vector<AddStep> PlanListedAdd(const RecipientLimits& limits, const std::vector<std::string>& box,
                                   const std::vector<std::string>& selected, const std::optional<std::string>& current);

// A broadcast group's member lines offered to a box holding box: a member
// in the box already is passed over without a word, one that is no member
// ID of the host (NIFTY-Serve: not 8 bytes) is told (NotValid) and the
// rest still come. With heldToCount the box takes no more than the host's
// count: the first member left out for it is told (BoxFull) and ends the
// add; without, the count is held to by OK.
std::vector<AddStep> PlanGroupAdd(const RecipientLimits& limits, bool heldToCount, const std::vector<std::string>& box,
                                  const std::vector<std::string>& members);

// A typed ID offered to a box holding box: the first test that fails ends
// it (box full, empty, length, blank, duplicate).
AddStep PlanTypedAdd(const RecipientLimits& limits, const std::vector<std::string>& box, const std::string& typed);

// A typed key upper-cased: ASCII and full-width Latin letters.
char32_t UpperKey(char32_t key);

} // namespace addressing
