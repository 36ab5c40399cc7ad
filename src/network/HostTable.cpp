/*
 * Holds the per-host defaults and feature switches in tables indexed by the host's number. Each
 * lookup goes through Row, which checks the value against HostFromNumber first. A value outside
 * the eight hosts gets an empty name or marker, or all features off, instead of reading past a
 * table. Header defaults come in only two sets: ピディウス's, and BIG-Model's for every other host.
 */
#include "network/HostTable.h"

#include <optional>

namespace network {

namespace hosts {

namespace {

// Returned by reference for unknown hosts, so it must outlive every caller; a namespace-scope
// constant does.
const std::string kNone;

// Every table is indexed by app::HostNumber, so its rows must follow the HostType order.
const std::array<std::string, app::kHostCount> kChoiceNames = {
    "BIG-Model", "ピディウス", "KTBBS", "RTBBS", "ＶＳ", "NIFTY-Serve", "MASH", "絵理香K版",
};

const std::array<std::string, app::kHostCount> kStatusNames = {
    "BIG-Model", "ﾋﾟﾃﾞｨｳｽ", "KTBBS", "RTBBS", "VS", "NIFTY-Serve", "MASH", "絵理香K版",
};

// Compared as whole lines of the host's log; each entry must stay byte for byte as written.
const std::array<std::string, app::kHostCount> kEndOfReadMarkers = {
    "| [A] 自動ダウンロード     [#] アンケート           [T] 電報             |",
    "*** 検索終了 ***",
    "BOARD/MAIL -------------  INFORMATION ------------  OTHERS -----------------",
    "BOARD NEWS :検索が終了しました。",
    "読み終わりました",
    "　ご利用誠にありがとうございました。",
    "-- SCAN COMPLETED --",
    "MAIN>",
};

// clang-format off
const ListHeaders kBigModelHeaders = {
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -CONTENTS-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-          -CONTENTS-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -MAIL-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -TELEGRAM-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -TEXT-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-          -TEXT-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -QUESTION-",
    "-NUM-  -R.DATE- -R.TIME- -SENDER-  -ANSWER-",
};
// clang-format on

const ListHeaders kPidiusHeaders = {
    "No.    Sender   Handle Name      Title",
    "No.    Sender   Handle Name      Or/Re   Title",
    "M No.  File Name                Sender   R.Date   R.Time   Size      種別",
    "Task  Sender     Handle Name      Recive Date",
    "No.    File Name              Sender   R.Date   R.Time   Size      参照  種別",
    "No.    File Name                Sender   R.Date   R.Time   Size (ﾀﾞﾐｰ0)",
    "No.    Sender   Handle Name      Title      (ﾀﾞﾐｰ1)ダミー行",
    "No.    Sender   Handle Name      Title      (ﾀﾞﾐｰ2)ダミー行",
};

//                                        mail   read   headers board  groups ucmd   orders check
const std::array<HostFeatures, app::kHostCount> kFeatures = {{
    /* BIG-Model   */ {true, true, true, true, true, true, true, true},
    /* ピディウス  */ {false, false, true, true, true, false, true, false},
    /* KTBBS       */ {false, false, false, true, true, false, true, false},
    /* RTBBS       */ {false, false, false, true, false, false, true, false},
    /* ＶＳ        */ {false, false, false, true, true, false, true, false},
    /* NIFTY-Serve */ {false, false, false, false, false, false, true, false},
    /* MASH        */ {false, false, false, true, false, false, false, false},
    /* 絵理香K版   */ {false, false, false, true, false, false, false, false},
}};

const HostFeatures kNoFeatures = {};

// The host's row of the tables above; nothing for a value outside the
// eight hosts.
std::optional<std::size_t> Row(app::HostType host)
{
    // The number is round-tripped through HostFromNumber, so only numbers it accepts index the
    // tables.
    if (!app::HostFromNumber(app::HostNumber(host))) return std::nullopt;
    return static_cast<std::size_t>(app::HostNumber(host));
}

} // namespace

// Row is evaluated twice, once for the test and once for the index; both give the same result for
// one host.
const std::string& ChoiceName(app::HostType host) { return Row(host) ? kChoiceNames[*Row(host)] : kNone; }

const std::string& StatusName(app::HostType host) { return Row(host) ? kStatusNames[*Row(host)] : kNone; }

const std::string& DefaultEndOfReadMarker(app::HostType host)
{
    return Row(host) ? kEndOfReadMarkers[*Row(host)] : kNone;
}

const ListHeaders& BigModelDefaultHeaders() { return kBigModelHeaders; }

const ListHeaders& PidiusDefaultHeaders() { return kPidiusHeaders; }

const ListHeaders& DefaultHeaders(app::HostType host)
{
    return host == app::HostType::Pidius ? kPidiusHeaders : kBigModelHeaders;
}

int HeaderKinds(app::HostType host)
{
    // Every host other than BIG-Model and ピディウス gets 0, which is what UsesListHeaders tests.
    if (host == app::HostType::BigModel) return 8;
    if (host == app::HostType::Pidius) return 5;
    return 0;
}

bool HeadersAreDefault(app::HostType host, const ListHeaders& headers)
{
    const ListHeaders& defaults = DefaultHeaders(host);
    // For a host with 0 kinds the loop never runs, so any headers count as default. For ピディウス,
    // headers that differ only in kinds 5 to 7 still count as default.
    for (std::size_t k = 0; k < static_cast<std::size_t>(HeaderKinds(host)); ++k)
        if (headers[k] != defaults[k]) return false;
    return true;
}

// kNoFeatures is value-initialised, so all eight flags are false.
const HostFeatures& Features(app::HostType host) { return Row(host) ? kFeatures[*Row(host)] : kNoFeatures; }

} // namespace hosts

} // namespace network
