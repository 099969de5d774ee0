#pragma once

#include <string>

/// The server that was chosen last, as it is kept from one run to the next.
struct RememberedServer {
    static RememberedServer load();
    void store() const;

    bool isComplete() const { return !name.empty() && !address.empty() && !numberText.empty(); }
    bool isBlank() const { return name.empty() && address.empty() && numberText.empty() && chatName.empty(); }

    std::string name;
    std::string address;
    std::string numberText;
    std::string chatName;
    std::string number;
};
