/*
 * Compares a local manifest with one from a server, downloads the files whose digests differ and
 * stores the new manifest last. update() starts a chain of downloads in which each answer triggers
 * the next request, directly or after the optional version check. The list of missing files
 * carries over between rounds, so a retry asks only for what failed. Results reach the caller as
 * events.
 */
#include "engine/http/AssetsManager.h"

#include "engine/io/Digest.h"
#include "engine/io/Files.h"

#include <rapidjson/document.h>

#include <cctype>

namespace engine {
namespace {

constexpr char StoredManifest[] = "project.manifest";
constexpr int HttpOk = 200;

// A missing key, a value that is no string and a parent that is no object all read as empty, so
// callers test only for that.
std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject())
        return {};
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

/// Digests are compared as the hexadecimal that this side writes, in small letters.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Refuses "/a", "a/../b" and "a/", which names no file.
bool staysInsideFolder(const std::filesystem::path& path) {
    const auto isDots = [](const std::filesystem::path& part) { return part == ".." || part == "."; };
    return path.is_relative() && path.has_filename() && std::ranges::none_of(path, isDots);
}

} // namespace

std::optional<Manifest> Manifest::parse(const std::string& text) {
    rapidjson::Document document;
    // Iterative parsing keeps deep nesting off the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    Manifest manifest{textOf(document, "version"), textOf(document, "packageUrl"), textOf(document, "remoteVersionUrl"),
                      textOf(document, "remoteManifestUrl")};
    // Text that fails to parse ends here too, as its version reads as empty. Past this point the
    // document is known to be an object, which FindMember() requires.
    if (manifest.version.empty())
        return std::nullopt;

    const auto assets = document.FindMember("assets");
    if (assets == document.MemberEnd())
        return manifest;
    if (!assets->value.IsObject())
        return std::nullopt;
    for (const auto& asset : assets->value.GetObject()) {
        const std::string path = asset.name.GetString();
        const std::string digest = lowerCase(textOf(asset.value, "sha256"));
        // An asset with the manifest's own name would be overwritten when finish() stores the
        // manifest.
        if (digest.empty() || path == StoredManifest || !staysInsideFolder(path))
            return std::nullopt;
        manifest.assets[path] = digest;
    }
    return manifest;
}

// `storage` has to be declared before `local`, whose initialiser reads it. If neither manifest can
// be read, `local` stays empty and update() reports it.
AssetsManager::AssetsManager(const std::string& manifestName, std::filesystem::path storageFolder)
    : storage{std::move(storageFolder)}, local{Manifest::parse(readFile(storage / StoredManifest).value_or(""))} {
    if (!local)
        local = Manifest::parse(files().read(manifestName).value_or(""));
}

void AssetsManager::setListener(Ref* owner, std::function<void(const Event&)> function) {
    listenerOwner = owner;
    listener = std::move(function);
}

void AssetsManager::update() {
    if (!local)
        raise(EventCode::NoLocalManifest);
    else if (local->remoteVersionUrl.empty())
        downloadManifest();
    else
        download(local->remoteVersionUrl, std::bind_front(&AssetsManager::onVersion, this));
}

// `then` is bound to a raw `this`, so the weak link has to be tested before it is called. Any
// status but 200 counts as a failed download.
void AssetsManager::download(const std::string& url, Downloaded then) {
    httpClient().send({.url = url}, [self = Weak{this}, then = std::move(then)](const HttpResponse& response) {
        if (self)
            then(response.statusCode == HttpOk ? std::optional{response.body} : std::nullopt);
    });
}

// A failed or unreadable version check is not the end: the full manifest is asked for instead.
void AssetsManager::onVersion(const std::optional<std::string>& text) {
    const auto offered = Manifest::parse(text.value_or(""));
    if (offered)
        raise(EventCode::Progress, VersionId, 100);
    if (offered && offered->version == local->version)
        raise(EventCode::AlreadyUpToDate);
    else
        downloadManifest();
}

void AssetsManager::downloadManifest() {
    download(local->remoteManifestUrl, std::bind_front(&AssetsManager::onManifest, this));
}

void AssetsManager::onManifest(const std::optional<std::string>& text) {
    if (!text)
        return raise(EventCode::ManifestDownloadFailed);
    raise(EventCode::Progress, ManifestId, 100);
    remote = Manifest::parse(*text);
    if (!remote)
        return raise(EventCode::ManifestUnreadable);
    // Versions are only tested for equality, so an offered "1" also replaces a local "2".
    if (remote->version == local->version)
        return raise(EventCode::AlreadyUpToDate);

    raise(EventCode::NewVersionFound);
    remoteText = *text;
    missing.clear();
    for (const auto& [path, digest] : remote->assets)
        if (const auto held = local->assets.find(path); held == local->assets.end() || held->second != digest)
            missing.push_back(path);
    assetsToUpdate = missing.size();
    downloadFailedAssets();
}

void AssetsManager::downloadFailedAssets() {
    if (!remote || downloadsUnderWay > 0)
        return;
    if (missing.empty())
        return finish();
    // onAsset() erases from `missing`, so this loop relies on no answer arriving while it runs.
    downloadsUnderWay = missing.size();
    for (const std::string& path : missing)
        download(remote->packageUrl + path, std::bind_front(&AssetsManager::onAsset, this, path));
}

void AssetsManager::onAsset(const std::string& path, const std::optional<std::string>& bytes) {
    // Bytes with the wrong digest never reach the disk, and a failed write leaves the path in
    // `missing` for the next round.
    if (bytes && toHex(sha256(*bytes)) == remote->assets.at(path) && store(path, *bytes)) {
        std::erase(missing, path);
        // With 4 assets to update and 3 still missing this is 25. The total stays the same in a
        // retry, so progress goes on from where it was.
        raise(EventCode::Progress, path, 100.0f * float(assetsToUpdate - missing.size()) / float(assetsToUpdate));
        raise(EventCode::AssetUpdated, path);
    } else {
        raise(EventCode::AssetFailed, path);
    }
    // Lowered after the events, so a retry requested from within AssetFailed does nothing; one
    // requested from UpdateFailed works.
    if (--downloadsUnderWay == 0)
        finish();
}

void AssetsManager::finish() {
    // Until this write succeeds the old manifest stays in force, and an interrupted update is
    // compared against it again.
    if (!missing.empty() || !store(StoredManifest, remoteText))
        return raise(EventCode::UpdateFailed);
    local = std::exchange(remote, std::nullopt);
    files().addSearchPath(storage.string(), true);
    raise(EventCode::UpdateFinished);
}

bool AssetsManager::store(const std::string& path, std::string_view bytes) const {
    std::error_code failure;
    // The return value is false for a folder that already exists, so only the error code tells of
    // a failure.
    std::filesystem::create_directories((storage / path).parent_path(), failure);
    return !failure && writeFileAtomically(storage / path, bytes);
}

void AssetsManager::raise(EventCode code, const std::string& assetId, float percent) {
    if (listenerOwner)
        listener({code, assetId, percent});
}

} // namespace engine
