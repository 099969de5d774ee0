#pragma once

#include "engine/io/StoredSettings.h"

#include <optional>

namespace engine {

/// Keeps passwords in the writable folder, encrypted under a key that is made once per installation.
/// Only the owner may read either file. A secret that is damaged, or whose key is lost, reads as absent.
class CredentialStore {
public:
    CredentialStore();

    std::optional<std::string> get(std::string_view name) const;
    /// False when the secret could not be encrypted; it is then not kept.
    bool set(std::string_view name, std::string_view secret);
    void remove(std::string_view name) { sealed.remove(name); }

private:
    StoredSettings sealed;
    std::string key;
};

CredentialStore& credentials();

} // namespace engine
