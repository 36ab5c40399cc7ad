#include "writer/KeptCompositions.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>
#include <string_view>

#include "app/Application.h"
#include "app/InterruptedAppends.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"

namespace writer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeptFolder = "WRKKEEP/";
// The folders of the compositions no network takes: "不明", then "不明-2",
// ... A settings-file name that looks like such a folder's name gets a
// folder of its own all the same, set off by kSetOff.
constexpr std::string_view kUnknownFolder = "不明";
constexpr char kSetOff = '~';
// How many folders one network's compositions may take (a second one only
// when a user put a file into the first).
constexpr int kFoldersPerNetwork = 100;
// The longest name of a folder the file systems take (NAME_MAX): a
// settings-file name too long to fit with the longest number after it
// ("-100") is cut to fit.
constexpr std::size_t kLongestFolderName = 255;
constexpr std::size_t kLongestNumber = 4;

constexpr const char* kCopyItText =
    "送る時は、内容を確かめて、送るネットワークの一括アップロード用ファイルに写して下さい。";
constexpr const char* kSetApartLaterText =
    "ネットワークを使い始める時に作成文章ファイルから移せた場合は、別に保管して、その場所をお知らせします。";

const std::string& CompositionFile(const app::Application& app) { return app.shared.compositionFile; }

std::string KeptRoot(const app::Application& app)
{
    return app::textfile::FolderPath(app.ProgramFolder()) + kKeptFolder;
}

std::string CompositionName(const app::Application& app) { return fs::path(CompositionFile(app)).filename().string(); }

std::string NameOf(const CompositionNetwork& network) { return network.name.empty() ? network.netFile : network.name; }

std::string Bracketed(const std::string& text) { return "【" + text + "】"; }

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
    return text;
}

bool IsUnknownPlace(std::string_view folder)
{
    if (!folder.starts_with(kUnknownFolder)) return false;
    const std::string_view number = folder.substr(kUnknownFolder.size());
    return number.empty() ||
           (number.size() > 1 && number[0] == '-' &&
            std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// The name of the folders a network's compositions are kept in (then with
// "-2", ...): its settings-file name, cut at a character's end to fit with
// the longest number after it and marked so, and set off from the names of
// the unknown place. Whose a composition is, its record beside it tells:
// two networks whose names make one folder's take its numbered folders.
std::string KeptFolderName(const std::string& netFile)
{
    std::string name = netFile;
    if (name.size() + kLongestNumber > kLongestFolderName) {
        std::size_t end = kLongestFolderName - kLongestNumber - 1;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
        name = name.substr(0, end) + kSetOff;
    }
    if (IsUnknownPlace(name)) name += kSetOff;
    return name;
}

// How many networks the network list registers, those whose settings file
// cannot be read among them; a list that cannot be read counts as many.
std::size_t RegisteredNetworks(const app::Application& app)
{
    const std::optional<std::vector<std::string>> netFiles = network::RegisteredNetFiles(app.ProgramFolder());
    return netFiles ? netFiles->size() : std::numeric_limits<std::size_t>::max();
}

using Registered = network::Registrations;

Registered RegisteredNow(const app::Application& app) { return network::RegisteredHosts(app.ProgramFolder()); }

// Whether a network of the composition's settings file and host is
// registered: the only one it goes to. A record without a host cannot tell.
// One whose registration cannot be told now (the network list or its
// settings file is there but cannot be read) counts as registered: nothing
// is set apart on that account.
bool Registers(const Registered& registered, const CompositionRecord& record)
{
    const std::optional<CompositionNetwork>& network = record.network;
    if (!network || !network->host) return false;
    return registered.Unknown(network->netFile) ||
           std::any_of(registered.hosts.begin(), registered.hosts.end(), [&](const auto& r) {
               return network::SameFileName(r.netFile, network->netFile) && r.host == *network->host;
           });
}

// Whether the composition is kept in folders of its network's, to come
// back when the network is activated: its network is registered.
bool KeptForItsNetwork(const Registered& registered, const CompositionRecord& record)
{
    return Registers(registered, record);
}

bool OfNetworkInUse(const app::Application& app, const CompositionRecord& record)
{
    const std::optional<CompositionNetwork> inUse = NetworkInUse(app);
    return inUse && record.network && record.network->host && *record.network->host == *inUse->host &&
           network::SameFileName(record.network->netFile, inUse->netFile);
}

// Why a composition goes to no upload file on its own ("...ため").
std::string WhyNoNetworkTakes(const std::optional<CompositionNetwork>& network)
{
    if (!network) return "どのネットワークで作成したものか記録がないため";
    if (!network->host) return "どのホストに送るものか記録がないため";
    return "設定ファイルが" + Bracketed(network->netFile) + "で、ホストが" +
           Bracketed(network::hosts::ChoiceName(*network->host)) + "のネットワークが登録されていないため";
}

// What becomes of a composition kept apart: for its network, it comes
// back; else it goes nowhere on its own.
std::string KeptText(const CompositionRecord& record, bool forItsNetwork)
{
    if (!forItsNetwork)
        return WhyNoNetworkTakes(record.network) + "、どの一括アップロード用ファイルにも追加されません。" + kCopyItText;
    return "ネットワーク" + Bracketed(NameOf(*record.network)) +
           "を使い始める時に作成文章ファイルへ戻り、そのネットワークで次に作成する文章の前に入って、一緒にその"
           "一括アップロード用ファイルへ追加されます。";
}

// A free place for a composition under "WRKKEEP" in *target: in a folder
// of its network's (the settings-file name, then "-2", ...) or of the
// unknown place, one that holds no composition yet (a record alone there
// tells nothing); the folder made, and what a kill left there of an
// earlier write removed. False with the reason when none is free or the
// folder cannot be made.
bool KeepingPlace(const app::Application& app, bool forItsNetwork, const CompositionRecord& record, std::string& target,
                  std::string& error)
{
    const std::string key = forItsNetwork ? KeptFolderName(record.network->netFile) : std::string(kUnknownFolder);
    const std::string name = CompositionName(app);
    for (int n = 1; n <= kFoldersPerNetwork; ++n) {
        const std::string folder = KeptRoot(app) + key + (n == 1 ? "" : "-" + std::to_string(n)) + "/";
        std::error_code ec;
        if (fs::exists(folder + name, ec) || ec) continue;
        target = folder + name;
        if (!app::textfile::MakeDir(folder, &error)) return false;
        app::textfile::RemoveStaleTempFiles(folder);
        return true;
    }
    target = KeptRoot(app);
    error = "保管用のフォルダがいっぱいです。";
    return false;
}

// Renames the composition at from to the free name to, both folders synced;
// false with the reason.
bool Rename(const std::string& from, const std::string& to, std::string& error)
{
    std::error_code ec;
    if (fs::exists(to, ec)) {
        error = app::textfile::SystemErrorText(EEXIST);
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) {
        error = app::textfile::SystemErrorText(ec.value());
        return false;
    }
    app::textfile::SyncFolder(fs::path(to).parent_path().string());
    app::textfile::SyncFolder(fs::path(from).parent_path().string());
    return true;
}

void Step(app::Application& app, const std::string& step)
{
    if (app.writeStep) app.writeStep(step);
}

// Moves the composition at from, with its record, to the free name to: the
// record at the new place first, then the composition, then the record
// left behind removed, and a kept folder left empty with it. False with the
// reason, the composition where it was.
bool MoveWithRecord(app::Application& app, const std::string& from, const std::string& to,
                    const CompositionRecord& record, std::string& error)
{
    if (!WriteCompositionRecord(CompositionEvidencePath(to), record, &error, app.writeStep) || !Rename(from, to, error))
        return false;
    const bool back = to == CompositionFile(app);
    Step(app, (back ? "brought back: " : "kept apart: ") + CompositionName(app));
    // The record left behind speaks of no composition any more.
    RemoveCompositionRecord(CompositionEvidencePath(from));
    if (from != CompositionFile(app)) {
        const std::string folder = fs::path(from).parent_path().string();
        app::textfile::RemoveStaleTempFiles(folder);
        std::error_code ec;
        fs::remove(folder, ec); // only when nothing else is in it
    }
    return true;
}

// What a move told: whether it was made, where the composition stands
// after it, and the text.
struct Told {
    bool moved = false;
    std::string at;
    std::string text;
};

// What is told of the composition file's composition that was not kept
// apart (why, what becomes of it): it stays, and goes to no upload file of
// the network in use. With `writing`, also that the writer's composition is
// not written.
Told Stays(const app::Application& app, const std::string& why, const std::string& after, bool writing)
{
    const std::optional<CompositionNetwork> inUse = NetworkInUse(app);
    const std::string inUseUpload =
        inUse ? "ネットワーク" + Bracketed(NameOf(*inUse)) + "の一括アップロード用ファイル" : std::string();
    std::string text = why + "\n文章は作成文章ファイルに残っています。" +
                       (inUse ? inUseUpload + "には追加しません。" : std::string()) + after;
    if (writing)
        text += "\n\n新しく作成した文章は、作成文章ファイルに書き込みませんでした。残っている文章の後に書き込むと、"
                "その文章も一緒に" +
                (inUse ? inUseUpload : std::string("一括アップロード用ファイル")) +
                "へ追加されてしまうためです。残っている文章を移せるようにしてから、もう一度作成して下さい。";
    return {false, CompositionFile(app), text};
}

// Keeps the composition file's composition apart, for its network when
// that is registered, else in the unknown place. With `writing`, a move
// that failed also says that the writer's composition is not written.
Told KeepApart(app::Application& app, const Registered& registered, const CompositionRecord& record, bool writing)
{
    const std::string& composition = CompositionFile(app);
    const std::optional<CompositionNetwork> inUse = NetworkInUse(app);
    const std::string inUseUpload =
        inUse ? "ネットワーク" + Bracketed(NameOf(*inUse)) + "の一括アップロード用ファイル" : std::string();
    const bool registers = Registers(registered, record);
    const bool forItsNetwork = KeptForItsNetwork(registered, record);
    std::string target;
    std::string error;
    if (!KeepingPlace(app, forItsNetwork, record, target, error) ||
        !MoveWithRecord(app, composition, target, record, error))
        return Stays(app,
                     "作成文章ファイル" + Bracketed(composition) + "に残っている文章を" + Bracketed(target) +
                         "へ移せませんでした。\n" + error,
                     "\n" + (registers ? GoesOutText(record.network) : KeptText(record, false)), writing);
    std::string text;
    if (record.network) {
        text = "作成文章ファイル" + Bracketed(composition) + "に残っていた、ネットワーク" +
               Bracketed(NameOf(*record.network)) + "で作成した文章は、" +
               (inUse ? inUseUpload + "には追加せず、" : "") + Bracketed(target) + "へ移しました。\n";
    } else {
        text = "作成文章ファイル" + Bracketed(composition) + "に残っていた文章は、" + Bracketed(target) +
               "へ移しました。\n";
    }
    return {true, target, text + KeptText(record, forItsNetwork)};
}

// Moves a composition kept for its network, which no registered network
// takes any more, to the unknown place.
Told SetAside(app::Application& app, const KeptComposition& kept)
{
    std::string target;
    std::string error;
    const std::string whose =
        (kept.record.network ? "ネットワーク" + Bracketed(NameOf(*kept.record.network)) + "で作成して"
                             : std::string()) +
        Bracketed(kept.path) + "に残していた文章";
    if (!KeepingPlace(app, false, kept.record, target, error) ||
        !MoveWithRecord(app, kept.path, target, kept.record, error))
        return {false, kept.path,
                whose + "を、" + Bracketed(target) + "へ移せませんでした。\n" + error +
                    "\n文章はそのまま残っています。"};
    return {true, target, whose + "は、" + Bracketed(target) + "へ移しました。\n" + KeptText(kept.record, false)};
}

// Sets apart every composition whose network is not registered (with its
// host): the composition file's, unless a journal left may still retire
// it, and those kept for their networks. What is told of each; where each
// one it speaks of stands goes into `told`, failed is set when a move
// failed.
std::vector<std::string> SetAsideOrphans(app::Application& app, const Registered& registered,
                                         std::set<std::string>& told, bool& failed)
{
    std::vector<std::string> parts;
    const auto tell = [&](const Told& move) {
        parts.push_back(move.text);
        told.insert(move.at);
        failed = failed || !move.moved;
    };
    const std::string& composition = CompositionFile(app);
    if (!composition.empty() && app::textfile::FileExists(composition) && !app::ProgramJournal(app).Exists()) {
        const CompositionRecord record = ReadCompositionRecord(CompositionEvidencePath(composition));
        if (record.network && !Registers(registered, record)) tell(KeepApart(app, registered, record, false));
    }
    for (const KeptComposition& kept : KeptCompositions(app))
        if (!kept.unclaimed && kept.unreadable.empty() && !KeptForItsNetwork(registered, kept.record))
            tell(SetAside(app, kept));
    return parts;
}

// Brings the first composition kept apart for the network in use back
// into the free composition file; a failure is told and leaves it kept.
void BringBack(app::Application& app)
{
    const std::vector<KeptComposition> kept = KeptCompositions(app);
    const auto mine = std::find_if(kept.begin(), kept.end(), [&](const KeptComposition& k) {
        return !k.unclaimed && k.unreadable.empty() && OfNetworkInUse(app, k.record);
    });
    if (mine == kept.end()) return;
    const std::string& composition = CompositionFile(app);
    std::string error;
    if (!MoveWithRecord(app, mine->path, composition, mine->record, error)) {
        app.MsgBox("ネットワーク" + Bracketed(NameOf(*mine->record.network)) + "で作成した文章" +
                       Bracketed(mine->path) + "を、作成文章ファイル" + Bracketed(composition) +
                       "へ戻せませんでした。\n" + error + "\n文章はそのまま残っています。\n" +
                       KeptText(mine->record, true),
                   ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    app.MsgBox("ネットワーク" + Bracketed(NameOf(*mine->record.network)) + "で作成して" + Bracketed(mine->path) +
                   "に残していた文章を、作成文章ファイル" + Bracketed(composition) + "に戻しました。\n" +
                   GoesOutText(mine->record.network),
               ui::kMbInformation, app::kGuidanceTitle);
}

} // namespace

std::vector<KeptComposition> KeptCompositions(app::Application& app)
{
    std::vector<KeptComposition> kept;
    std::error_code ec;
    const std::string name = CompositionName(app);
    for (fs::directory_iterator it(KeptRoot(app), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = app::textfile::FolderPath(it->path().string()) + name;
        KeptComposition k{path, {}, IsUnknownPlace(it->path().filename().string()), {}};
        if (const std::string notFile = app::textfile::NotRegularAt(path, "は、保管した文章として読めません");
            !notFile.empty()) {
            k.unreadable = notFile + "\nそのまま残しています。";
        } else if (app::textfile::FileExists(path)) {
            std::string error;
            k.record = ReadCompositionRecord(CompositionEvidencePath(path), &error);
            if (!error.empty())
                k.unreadable =
                    Bracketed(path) + "に保管した文章は、どのネットワークで作成したものか記録を読めません。\n" + error +
                    "\n記録を読めるようになるまで、どの一括アップロード用ファイルにも追加しません。文章も記録も"
                    "そのまま残しています。";
        } else {
            continue;
        }
        kept.push_back(std::move(k));
    }
    std::sort(kept.begin(), kept.end(),
              [](const KeptComposition& a, const KeptComposition& b) { return a.path < b.path; });
    return kept;
}

std::optional<CompositionNetwork> NetworkInUse(const app::Application& app)
{
    const app::Shared& shared = app.shared;
    if (shared.netActive != 1 || shared.netFile.empty()) return std::nullopt;
    return CompositionNetwork{shared.netFile, app::TrimBlanks(shared.netName), shared.netSettings.hostType};
}

bool GoesWithNetworkInUse(app::Application& app, const CompositionRecord& record)
{
    if (record.network) return OfNetworkInUse(app, record);
    return RegisteredNetworks(app) <= 1;
}

std::string GoesOutText(const std::optional<CompositionNetwork>& network)
{
    if (!network) return "この作成文章は、次に作成する文章の前に入り、一緒に一括アップロード用ファイルへ追加されます。";
    return "この作成文章は、ネットワーク" + Bracketed(NameOf(*network)) +
           "で次に作成する文章の前に入り、一緒にそのネットワークの一括アップロード用ファイルへ追加されます。";
}

bool GatherComposition(app::Application& app, bool writing)
{
    // Nothing is moved while a hand-over left unsettled may still retire
    // the composition file, nor while no network is in use.
    const bool nothingMoves = app::ProgramJournal(app).Exists() || !NetworkInUse(app);
    if (app::textfile::FileExists(CompositionFile(app))) {
        std::string unreadable;
        const CompositionRecord record =
            ReadCompositionRecord(CompositionEvidencePath(CompositionFile(app)), &unreadable);
        if (GoesWithNetworkInUse(app, record)) return true;
        if (nothingMoves) return false;
        // Whose it is cannot be told: it is not moved on that account.
        const Told move = unreadable.empty() ? KeepApart(app, RegisteredNow(app), record, writing)
                                             : Stays(app,
                                                     "作成文章ファイル" + Bracketed(CompositionFile(app)) +
                                                         "に残っている文章は、どのネットワークで作成したものか記録を読"
                                                         "めないため、移しませんでした。\n" +
                                                         unreadable,
                                                     "", writing);
        app.MsgBox(move.text, move.moved ? ui::kMbInformation : ui::kMbExclamation, app::kGuidanceTitle);
        if (!move.moved) return false;
    }
    if (!nothingMoves) BringBack(app);
    return true;
}

void SetAsideCompositionsOfDeletedNetworks(app::Application& app)
{
    std::set<std::string> told;
    bool failed = false;
    const std::vector<std::string> parts = SetAsideOrphans(app, RegisteredNow(app), told, failed);
    if (parts.empty()) return;
    app.MsgBox(Joined(parts), failed ? ui::kMbExclamation : ui::kMbInformation, app::kGuidanceTitle);
}

std::string LeftCompositionsText(app::Application& app, bool named)
{
    std::set<std::string> told;
    bool failed = false;
    const Registered registered = RegisteredNow(app);
    std::vector<std::string> parts = SetAsideOrphans(app, registered, told, failed);
    const std::string& composition = CompositionFile(app);
    if (!composition.empty() && !told.contains(composition) && app::textfile::FileExists(composition)) {
        std::string unreadable;
        const CompositionRecord record = ReadCompositionRecord(CompositionEvidencePath(composition), &unreadable);
        const std::string head = "作成文章ファイル" + Bracketed(composition) +
                                 (named ? std::string("は、") : std::string("が、前回から残っています。\n"));
        if (Registers(registered, record)) {
            parts.push_back(head + "ネットワーク" + Bracketed(NameOf(*record.network)) + "で作成した文章です。\n" +
                            GoesOutText(record.network));
        } else if (record.network) {
            // Not set apart while an interrupted hand-over may retire it.
            parts.push_back(head + "ネットワーク" + Bracketed(NameOf(*record.network)) + "で作成した文章ですが、" +
                            WhyNoNetworkTakes(record.network) + "、どの一括アップロード用ファイルにも追加されません。" +
                            kSetApartLaterText);
        } else if (RegisteredNetworks(app) > 1 && !unreadable.empty()) {
            parts.push_back(
                head + "どのネットワークで作成したものか記録を読めません。\n" + unreadable +
                "\n記録を読めるようになるまで、作成文章ファイルから移さず、どの一括アップロード用ファイルにも"
                "追加しません。");
        } else if (RegisteredNetworks(app) > 1) {
            parts.push_back(head +
                            "どのネットワークで作成したものか記録がありません。\nどの一括アップロード用ファイルにも"
                            "追加されません。" +
                            kSetApartLaterText);
        } else if (!named) {
            parts.push_back(head + GoesOutText(std::nullopt));
        }
    }
    for (const KeptComposition& kept : KeptCompositions(app)) {
        if (told.contains(kept.path)) continue;
        if (!kept.unreadable.empty()) {
            parts.push_back(kept.unreadable);
        } else if (!kept.unclaimed) {
            parts.push_back("ネットワーク" + Bracketed(NameOf(*kept.record.network)) + "で作成した文章が、" +
                            Bracketed(kept.path) + "に残っています。\n" + KeptText(kept.record, true));
        } else if (!kept.record.network) {
            parts.push_back("どのネットワークで作成したものか記録のない文章が、" + Bracketed(kept.path) +
                            "に残っています。\n" + KeptText(kept.record, false));
        } else {
            // Whose it was was told when it was set apart.
            parts.push_back("保管した文章が、" + Bracketed(kept.path) +
                            "に残っています。\nどの一括アップロード用ファイルにも追加されません。" + kCopyItText);
        }
    }
    return Joined(parts);
}

} // namespace writer
