#include "writer/KeptCompositions.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "app/Application.h"
#include "app/InterruptedAppends.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/NetFiles.h"

namespace writer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeptFolder = "WRKKEEP/";
// The folder of compositions of unknown network: no settings-file name is
// this short.
constexpr const char* kUnknownFolder = "不明";
// How many folders one network's compositions may take (a second one only
// when a user put a file into the first).
constexpr int kFoldersPerNetwork = 100;

const std::string& CompositionFile(const app::Application& app) { return app.shared.compositionFile; }

std::string KeptRoot(const app::Application& app)
{
    return app::textfile::FolderPath(app.ProgramFolder()) + kKeptFolder;
}

std::string CompositionName(const app::Application& app) { return fs::path(CompositionFile(app)).filename().string(); }

std::string NameOf(const CompositionNetwork& network) { return network.name.empty() ? network.netFile : network.name; }

std::string Bracketed(const std::string& text) { return "【" + text + "】"; }

// How many networks the network list registers, those whose settings file
// cannot be read among them.
std::size_t RegisteredNetworks(const app::Application& app)
{
    return network::RegisteredNetFiles(app.ProgramFolder()).size();
}

bool OfNetworkInUse(const app::Application& app, const CompositionRecord& record)
{
    const std::optional<CompositionNetwork> inUse = NetworkInUse(app);
    return inUse && record.network && network::SameFileName(record.network->netFile, inUse->netFile);
}

// What becomes of a composition kept apart.
std::string KeptText(const std::optional<CompositionNetwork>& network)
{
    if (!network)
        return "どのネットワークで作成したものか記録がないため、どの一括アップロード用ファイルにも追加されません。"
               "送る時は、内容を確かめて、送るネットワークの一括アップロード用ファイルに写して下さい。";
    return "ネットワーク" + Bracketed(NameOf(*network)) +
           "を使い始める時に作成文章ファイルへ戻り、そのネットワークで次に作成する文章の前に入って、一緒にその"
           "一括アップロード用ファイルへ追加されます。";
}

// The folder a composition of that network is kept in: one of its own
// that holds no composition yet (a record alone there tells nothing).
std::optional<std::string> FreeFolder(const app::Application& app, const std::optional<CompositionNetwork>& network)
{
    const std::string key =
        network && network::BaseOfNetFile(network->netFile) ? network->netFile : std::string(kUnknownFolder);
    const std::string name = CompositionName(app);
    for (int n = 1; n <= kFoldersPerNetwork; ++n) {
        const std::string folder = KeptRoot(app) + key + (n == 1 ? "" : "-" + std::to_string(n)) + "/";
        std::error_code ec;
        if (!fs::exists(folder + name, ec) && !ec) return folder;
    }
    return std::nullopt;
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

// Keeps the composition file's composition apart; false (told) when it
// could not be moved. With `writing`, a move that failed also says that the
// writer's composition is not written.
bool KeepApart(app::Application& app, const CompositionRecord& record, bool writing)
{
    const std::string& composition = CompositionFile(app);
    const std::optional<CompositionNetwork> inUse = NetworkInUse(app);
    const std::string notToInUse =
        inUse ? "ネットワーク" + Bracketed(NameOf(*inUse)) + "の一括アップロード用ファイルには追加" : std::string();
    const std::optional<std::string> folder = FreeFolder(app, record.network);
    const std::string target = folder ? *folder + CompositionName(app) : KeptRoot(app);
    std::string error = "保管用のフォルダがいっぱいです。";
    bool moved = false;
    if (folder && app::textfile::MakeDir(*folder, &error)) {
        // What a kill left of an earlier write there goes first.
        app::textfile::RemoveStaleTempFiles(*folder);
        moved = WriteCompositionRecord(CompositionEvidencePath(target), record, &error, app.writeStep) &&
                Rename(composition, target, error);
    }
    if (!moved) {
        std::string text = "作成文章ファイル" + Bracketed(composition) + "に残っている文章を" + Bracketed(target) +
                           "へ移せませんでした。\n" + error + "\n文章は作成文章ファイルに残っています。" +
                           (inUse ? notToInUse + "しません。" : std::string()) + "\n" +
                           (record.network ? GoesOutText(record.network) : KeptText(std::nullopt));
        if (writing)
            text += "\n\n新しく作成した文章は、作成文章ファイルに書き込みませんでした。残っている文章の後に書き込むと、"
                    "その文章も一緒に" +
                    (inUse ? "ネットワーク" + Bracketed(NameOf(*inUse)) + "の一括アップロード用ファイル"
                           : std::string("一括アップロード用ファイル")) +
                    "へ追加されてしまうためです。残っている文章を移せるようにしてから、もう一度作成して下さい。";
        app.MsgBox(text, ui::kMbExclamation, app::kGuidanceTitle);
        return false;
    }
    Step(app, "kept apart: " + CompositionName(app));
    // The record left behind speaks of no composition any more.
    RemoveCompositionRecord(CompositionEvidencePath(composition));
    std::string text;
    if (record.network) {
        text = "作成文章ファイル" + Bracketed(composition) + "に残っていた、ネットワーク" +
               Bracketed(NameOf(*record.network)) + "で作成した文章は、" + (inUse ? notToInUse + "せず、" : "") +
               Bracketed(target) + "へ移しました。\n";
    } else {
        text = "作成文章ファイル" + Bracketed(composition) + "に残っていた文章は、" + Bracketed(target) +
               "へ移しました。\n";
    }
    app.MsgBox(text + KeptText(record.network), ui::kMbInformation, app::kGuidanceTitle);
    return true;
}

// Brings the first composition kept apart for the network in use back
// into the free composition file; a failure is told and leaves it kept.
void BringBack(app::Application& app)
{
    const std::vector<KeptComposition> kept = KeptCompositions(app);
    const auto mine =
        std::find_if(kept.begin(), kept.end(), [&](const KeptComposition& k) { return OfNetworkInUse(app, k.record); });
    if (mine == kept.end()) return;
    const std::string& composition = CompositionFile(app);
    std::string error;
    if (!WriteCompositionRecord(CompositionEvidencePath(composition), mine->record, &error, app.writeStep) ||
        !Rename(mine->path, composition, error)) {
        app.MsgBox("ネットワーク" + Bracketed(NameOf(*mine->record.network)) + "で作成した文章" +
                       Bracketed(mine->path) + "を、作成文章ファイル" + Bracketed(composition) +
                       "へ戻せませんでした。\n" + error + "\n文章はそのまま残っています。\n" +
                       KeptText(mine->record.network),
                   ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    Step(app, "brought back: " + CompositionName(app));
    const fs::path folder = fs::path(mine->path).parent_path();
    RemoveCompositionRecord(CompositionEvidencePath(mine->path));
    app::textfile::RemoveStaleTempFiles(folder.string());
    std::error_code ec;
    fs::remove(folder, ec); // only when nothing else is in it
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
        if (!app::textfile::FileExists(path)) continue;
        kept.push_back({path, ReadCompositionRecord(CompositionEvidencePath(path))});
    }
    std::sort(kept.begin(), kept.end(),
              [](const KeptComposition& a, const KeptComposition& b) { return a.path < b.path; });
    return kept;
}

std::optional<CompositionNetwork> NetworkInUse(const app::Application& app)
{
    const app::Shared& shared = app.shared;
    if (shared.netActive != 1 || shared.netFile.empty()) return std::nullopt;
    return CompositionNetwork{shared.netFile, app::TrimBlanks(shared.netName)};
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
        const CompositionRecord record = ReadCompositionRecord(CompositionEvidencePath(CompositionFile(app)));
        if (GoesWithNetworkInUse(app, record)) return true;
        if (nothingMoves || !KeepApart(app, record, writing)) return false;
    }
    if (!nothingMoves) BringBack(app);
    return true;
}

std::string LeftCompositionsText(app::Application& app, bool named)
{
    std::vector<std::string> parts;
    const std::string& composition = CompositionFile(app);
    if (!composition.empty() && app::textfile::FileExists(composition)) {
        const CompositionRecord record = ReadCompositionRecord(CompositionEvidencePath(composition));
        const std::string head = "作成文章ファイル" + Bracketed(composition) +
                                 (named ? std::string("は、") : std::string("が、前回から残っています。"));
        if (record.network) {
            parts.push_back(head + (named ? "" : "\n") + "ネットワーク" + Bracketed(NameOf(*record.network)) +
                            "で作成した文章です。\n" + GoesOutText(record.network));
        } else if (RegisteredNetworks(app) > 1) {
            parts.push_back(head + (named ? "" : "\n") +
                            "どのネットワークで作成したものか記録がありません。\nどの一括アップロード用ファイルにも"
                            "追加されません。ネットワークを使い始める時に作成文章ファイルから移せた場合は、別に保管"
                            "して、その場所をお知らせします。");
        } else if (!named) {
            parts.push_back(head + "\n" + GoesOutText(std::nullopt));
        }
    }
    for (const KeptComposition& kept : KeptCompositions(app)) {
        const std::string whose = kept.record.network
                                      ? "ネットワーク" + Bracketed(NameOf(*kept.record.network)) + "で作成した文章"
                                      : std::string("どのネットワークで作成したものか記録のない文章");
        parts.push_back(whose + "が、" + Bracketed(kept.path) + "に残っています。\n" + KeptText(kept.record.network));
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
    return text;
}

} // namespace writer
