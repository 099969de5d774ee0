/*
 * Keeps the remembered accounts as two joined lists, names in the settings and passwords in the
 * credential store, matched by position. Loading splits both lists and fills the registry if they
 * have the same length. Remembering takes the current account from the player's model, checks that
 * its fields can be joined, and writes the lists anew.
 */
#include "scenes/login/SavedAccounts.h"

#include "app/VU5Global.h"
#include "model/player/VU5PlayerInfo.h"
#include "util/GameDataUtils.h"

namespace {

using Account = VU5Global::SavedAccount;

constexpr char NamesKey[] = "account1";
constexpr char PasswordsKey[] = "password1";
constexpr char Separator[] = "|";

/// Null for an account that the stored lists cannot hold: one bad field would make all of them unreadable.
std::optional<Account> storableCurrentAccount() {
    // With two accounts, a password such as "a|b" would split into two fields and give three
    // passwords for two names, which loadSavedAccounts rejects as a whole.
    const auto fits = [](const std::string& field) { return !field.empty() && field.find(Separator) == field.npos; };
    const Account account{playerInfo().loginName, playerInfo().password};
    return fits(account.name) && fits(account.password) ? std::optional{account} : std::nullopt;
}

void store(const std::vector<Account>& accounts) {
    std::vector<std::string> names, passwords;
    for (const Account& account : accounts) {
        names.push_back(account.name);
        passwords.push_back(account.password);
    }
    // The names follow only once the passwords are stored. New names beside old passwords would
    // pair the wrong ones.
    if (credentials().set(PasswordsKey, GameDataUtils::join(passwords, Separator)))
        GameDataUtils::setValueVectorForKey(names, NamesKey);
    storedSettings().remove(PasswordsKey);
}

/// Earlier versions kept the passwords in the clear among the settings; they are moved when first read.
std::string readPasswords() {
    if (auto sealed = credentials().get(PasswordsKey))
        return *sealed;
    const std::string clear = storedSettings().getString(PasswordsKey);
    // The clear copy goes only after the credential store has taken the list, so a refusal loses
    // nothing and the next read tries again.
    if (!clear.empty() && credentials().set(PasswordsKey, clear))
        storedSettings().remove(PasswordsKey);
    return clear;
}

/// None at all when a field is empty.
std::vector<std::string> fieldsOf(const std::string& list) {
    std::vector<std::string> fields = split(list, Separator);
    // Joining the fields again reveals one that split left out: if "a||b" splits into a and b, it
    // comes back as "a|b", which differs, and the list is refused.
    return GameDataUtils::join(fields, Separator) == list ? fields : std::vector<std::string>{};
}

void forget(const std::string& name) {
    std::erase_if(global().savedAccounts, [&](const Account& account) { return account.name == name; });
}

} // namespace

bool loadSavedAccounts() {
    const auto names = fieldsOf(storedSettings().getString(NamesKey));
    const auto passwords = fieldsOf(readPasswords());
    if (names.empty() || names.size() != passwords.size())
        return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Dropping an entry of the same name first keeps a repeated load from doubling accounts.
        forget(names[i]);
        global().savedAccounts.push_back({names[i], passwords[i]});
    }
    return true;
}

void rememberCurrentAccount() {
    const auto account = storableCurrentAccount();
    if (!account)
        return;
    auto& accounts = global().savedAccounts;
    // An account that is known already moves to the front with its present password instead of
    // appearing twice.
    forget(account->name);
    accounts.insert(accounts.begin(), *account);
    store(accounts);
}

void storeOnlyCurrentAccount() {
    if (const auto account = storableCurrentAccount())
        store({*account});
}
