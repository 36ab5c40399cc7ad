/*
 * Decides, for each host program, how many recipients a mail may take and what a member ID looks
 * like. It turns each kind of add (from the ID list, from a group's member lines, or typed) into
 * AddStep values without changing any box. The list planners work on a copy of the box, so IDs
 * already planned count toward fullness and duplicates. The caller carries out the steps in order,
 * adding each ID or telling its Message.
 */
#include "addressing/RecipientLimits.h"

#include <algorithm>

#include "app/Sjis.h"
#include "network/IdList.h"

namespace addressing {

namespace {

const char* const kBigModelSingle =
    "【同報メール】機能がないネットのときは、複数ＩＤを宛先にすることはできません。【対象"
    "ネットワークの設定】を確認してください。";

bool InBox(const std::vector<std::string>& box, const std::string& id)
{
    return std::find(box.begin(), box.end(), id) != box.end();
}

// Whether an ID is a member ID of the length its host asks for.
bool FitsHost(const RecipientLimits& limits, const std::string& id)
{
    // With exactlyEight, a three-byte ID such as "ABC" fails here even though IsMemberId accepts
    // it.
    return IsMemberId(id) && (!limits.exactlyEight || app::SjisLength(id) == network::kIdBytes);
}

} // namespace

RecipientLimits LimitsOf(app::HostType host, int groupMail)
{
    using app::HostType;
    switch (host) {
    // BIG-Model with groupMail 1 gets the defaults: maxIds 0 (no limit) and an empty boxFull text.
    case HostType::BigModel: return groupMail == 1 ? RecipientLimits{} : RecipientLimits{1, false, kBigModelSingle};
    case HostType::Pidius: return {};
    case HostType::Ktbbs: return {16, false, "同報メールは、最大１６人までです。(KTBBSの仕様)"};
    case HostType::Rtbbs: return {1, false, "【RTBBS】は、【同報メール】機能がありません。"};
    case HostType::Vs: return {};
    case HostType::Nifty: return {10, true, "同報メールは、最大１０人までです。(NIFTY-Serveの仕様)"};
    case HostType::Mash: return {1, false, "現バージョンにおいて【MASH】での、【同報メール】機能は制限しています。"};
    case HostType::ErikaK:
        return {1, false, "現バージョンにおいて【絵理香Ｋ版】での、【同報メール】機能は制限しています。"};
    }
    // A host value outside the switch also gets no limit.
    return {};
}

bool IsMemberId(const std::string& id)
{
    const int bytes = app::SjisLength(id);
    // Bytes are counted, so eight half-width characters pass, and so do four double-byte ones.
    return bytes >= 1 && bytes <= network::kIdBytes && id.find(' ') == std::string::npos;
}

std::string AddStep::Message(const RecipientLimits& limits) const
{
    switch (kind) {
    case Kind::Add: return {};
    case Kind::BoxFull: return limits.boxFull;
    case Kind::Duplicate: return "そのＩＤ【" + id + "】は、すでに【宛先ＢＯＸ】にあります。";
    case Kind::NotValid: return "そのＩＤ【" + id + "】は、正しいＩＤではありません。";
    case Kind::Empty: return "【ＩＤ】を入力してください。";
    case Kind::TooLong:
        return "ＩＤは、半角８文字までです。【" + std::to_string(app::SjisLength(id)) + "】文字ありました。";
    case Kind::NotEight: return "ＩＤは、半角８文字です。正しいＩＤを入力して下さい。";
    }
    return {};
}

std::vector<AddStep> PlanListedAdd(const RecipientLimits& limits, const std::vector<std::string>& box,
                                   const std::vector<std::string>& selected, const std::optional<std::string>& current)
{
    using Kind = AddStep::Kind;
    std::vector<AddStep> steps;
    // Single-recipient hosts ignore the selection and take only the current entry. A box holding
    // any ID, even that same one, gives BoxFull.
    if (limits.Single()) {
        if (!box.empty()) steps.push_back({Kind::BoxFull, {}});
        else if (current) steps.push_back({FitsHost(limits, *current) ? Kind::Add : Kind::NotValid, *current});
        return steps;
    }
    std::vector<std::string> after = box;
    // Already full: a single BoxFull step, so KTBBS with 16 in the box tells its message once and
    // plans nothing else.
    if (limits.Full(static_cast<int>(after.size()))) return {{Kind::BoxFull, {}}};
    for (const std::string& id : selected) {
        // Checked before each ID. With maxIds 16, 15 in the box and three selected, the first goes
        // in and the second gives BoxFull. The third is neither tried nor told.
        if (limits.Full(static_cast<int>(after.size()))) {
            steps.push_back({Kind::BoxFull, {}});
            break;
        }
        if (InBox(after, id)) {
            steps.push_back({Kind::Duplicate, id});
        } else if (!FitsHost(limits, id)) {
            steps.push_back({Kind::NotValid, id});
        } else {
            steps.push_back({Kind::Add, id});
            after.push_back(id);
        }
    }
    return steps;
}

std::vector<AddStep> PlanGroupAdd(const RecipientLimits& limits, bool heldToCount, const std::vector<std::string>& box,
                                  const std::vector<std::string>& members)
{
    using Kind = AddStep::Kind;
    std::vector<AddStep> steps;
    std::vector<std::string> after = box;
    for (const std::string& line : members) {
        // The copy grows with each Add, so a line repeated within the member file is also skipped
        // without a word.
        if (InBox(after, line)) continue;
        if (!FitsHost(limits, line)) {
            steps.push_back({Kind::NotValid, line});
            continue;
        }
        // Without heldToCount the box may pass maxIds. KTBBS with 15 in the box and three new
        // members plans three Adds.
        if (heldToCount && limits.Full(static_cast<int>(after.size()))) {
            steps.push_back({Kind::BoxFull, line});
            break;
        }
        steps.push_back({Kind::Add, line});
        after.push_back(line);
    }
    return steps;
}

AddStep PlanTypedAdd(const RecipientLimits& limits, const std::vector<std::string>& box, const std::string& typed)
{
    using Kind = AddStep::Kind;
    const int bytes = app::SjisLength(typed);
    // Fullness is tested before the text, so a full box refuses even empty input.
    if (limits.Single() ? !box.empty() : limits.Full(static_cast<int>(box.size()))) return {Kind::BoxFull, typed};
    if (bytes == 0) return {Kind::Empty, typed};
    // This test comes first, so a ten-byte ID on NIFTY-Serve gives NotEight, not TooLong.
    if (limits.exactlyEight && bytes != network::kIdBytes) return {Kind::NotEight, typed};
    if (bytes > network::kIdBytes) return {Kind::TooLong, typed};
    if (!IsMemberId(typed)) return {Kind::NotValid, typed};
    if (InBox(box, typed)) return {Kind::Duplicate, typed};
    return {Kind::Add, typed};
}

char32_t UpperKey(char32_t key)
{
    // ａ to ｚ and Ａ to Ｚ are each contiguous in Unicode, so the same offset maps one onto the
    // other.
    if (key >= U'a' && key <= U'z') return key - U'a' + U'A';
    if (key >= U'ａ' && key <= U'ｚ') return key - U'ａ' + U'Ａ';
    return key;
}

} // namespace addressing
