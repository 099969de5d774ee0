#pragma once

#include "engine/core/Ref.h"
#include "engine/http/HttpClient.h"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

/// What a release of the downloadable resources holds, as JSON:
///
///     {"version": "2", "packageUrl": "https://host/files/", "remoteVersionUrl": "...", "remoteManifestUrl": "...",
///      "assets": {"pictures/a.png": {"sha256": "..."}}}
struct Manifest {
    std::string version;
    std::string packageUrl;
    /// Optional: a manifest with no assets, which is cheaper to ask for.
    std::string remoteVersionUrl;
    std::string remoteManifestUrl;
    /// The hexadecimal SHA-256 digest of each file, by its path.
    std::map<std::string, std::string> assets;

    /// Nothing for a text with no version, an asset with no digest, or a path that could leave the storage folder.
    static std::optional<Manifest> parse(const std::string& text);
};

/// Brings the files in a storage folder up to the release that a server offers. A file is written only when it has
/// the digest that the manifest gives, and the manifest only when all its files are there.
class AssetsManager : public Ref {
public:
    static constexpr char VersionId[] = "@version";
    static constexpr char ManifestId[] = "@manifest";

    enum class EventCode {
        NoLocalManifest,
        ManifestDownloadFailed,
        ManifestUnreadable,
        NewVersionFound,
        AlreadyUpToDate,
        Progress,
        AssetUpdated,
        AssetFailed,
        UpdateFinished,
        UpdateFailed,
    };

    struct Event {
        EventCode code;
        std::string assetId;
        float percent = 0;
    };

    /// The local manifest is the one that an earlier update stored, or else the named resource.
    AssetsManager(const std::string& manifestName, std::filesystem::path storageFolder);

    bool isLocalManifestLoaded() const { return local.has_value(); }
    /// The listener is called for as long as its owner lives.
    void setListener(Ref* owner, std::function<void(const Event&)> function);
    void update();
    /// After UpdateFailed: tries the files that are still missing again.
    void downloadFailedAssets();

private:
    /// Receives the body, or nothing when the download failed.
    using Downloaded = std::function<void(const std::optional<std::string>&)>;

    void download(const std::string& url, Downloaded then);
    void onVersion(const std::optional<std::string>& text);
    void downloadManifest();
    void onManifest(const std::optional<std::string>& text);
    void onAsset(const std::string& path, const std::optional<std::string>& bytes);
    void finish();
    bool store(const std::string& path, std::string_view bytes) const;
    void raise(EventCode code, const std::string& assetId = {}, float percent = 0);

    std::filesystem::path storage;
    std::optional<Manifest> local;
    std::optional<Manifest> remote;
    std::string remoteText;
    std::vector<std::string> missing;
    std::size_t assetsToUpdate = 0;
    std::size_t downloadsUnderWay = 0;
    Weak<Ref> listenerOwner;
    std::function<void(const Event&)> listener;
};

} // namespace engine
