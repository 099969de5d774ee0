// Accounts with a name and a password.

#include "server/Database.h"
#include "server/Features.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Sessions.h"

namespace server {
namespace {

namespace refusal = error::account;

// Lengths are counted in bytes, so one character of three UTF-8 bytes already meets the shortest
// name.
constexpr std::size_t ShortestName = 3, LongestName = 32;
constexpr std::size_t ShortestPassword = 6, LongestPassword = 64;
constexpr std::size_t LongestMail = 254;

struct Account {
    int id = 0;
    std::string name;
    std::string passwordHash;
    std::string mail;
};

// Reads columns by position, so every query passed here must select id, name, hash and mail in
// this order.
std::optional<Account> firstAccount(const std::vector<Database::Row>& rows) {
    if (rows.empty())
        return std::nullopt;
    return Account{std::stoi(rows[0][0]), rows[0][1], rows[0][2], rows[0][3]};
}

Database& database(const Call& call) {
    return call.world.setting.database;
}

std::optional<Account> accountNamed(const Call& call, const std::string& name) {
    return firstAccount(
        database(call).run("SELECT id, login_name, password_hash, mail FROM accounts WHERE login_name = ?", {name}));
}

Account ownAccount(const Call& call) {
    const auto rows = database(call).run("SELECT id, login_name, password_hash, mail FROM accounts WHERE id = ?",
                                         {call.session().account});
    // The session's account is expected to exist; without its row, value() throws
    // std::bad_optional_access, not a Refusal.
    return firstAccount(rows).value();
}

bool hasBlankOrControl(std::string_view text) {
    // The unsigned type matters: where char is signed, bytes of UTF-8 text above 127 would be
    // negative and count as control characters.
    return std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; });
}

/// The client stores its saved accounts as a list, so a name may hold no separator.
bool isGoodName(std::string_view name) {
    return ShortestName <= name.size() && name.size() <= LongestName && !hasBlankOrControl(name) &&
           name.find_first_of(",|") == std::string_view::npos;
}

bool isGoodPassword(std::string_view password) {
    return ShortestPassword <= password.size() && password.size() <= LongestPassword;
}

bool isGoodMail(std::string_view mail) {
    const auto halves = split(mail, '@');
    if (halves.size() != 2 || halves[0].empty() || mail.size() > LongestMail || hasBlankOrControl(mail))
        return false;
    const auto labels = split(halves[1], '.');
    return labels.size() > 1 && std::ranges::count(labels, "") == 0;
}

// The common end of registration and login. Each call opens a session and returns its token;
// mail_status becomes "1" or "0".
Json signIn(const Call& call, const Account& account) {
    return {{"id", account.id},
            {"login_name", account.name},
            {"token", openSession(database(call), account.id)},
            {"mail_status", !account.mail.empty()},
            {"mail", account.mail}};
}

Json createAccount(const Call& call, const std::string& name, const std::string& password) {
    database(call).run("INSERT INTO accounts (login_name, password_hash) VALUES (?, ?)",
                       {name, hashPassword(password)});
    // Reads the new row back to learn the id that the database gave it.
    return signIn(call, accountNamed(call, name).value());
}

// Missing fields become empty texts, so they fail the length checks with the error for a bad name
// or password rather than a general bad request. The name is checked before it is looked up.
Json registerAccount(Call& call) {
    const std::string name = call.text("login_name", "");
    const std::string password = call.text("login_pass", "");
    require(isGoodName(name), refusal::BadName);
    require(isGoodPassword(password), refusal::BadPassword);
    require(!accountNamed(call, name), refusal::NameTaken);
    return createAccount(call, name, password);
}

Json registerGuest(Call& call) {
    std::string name;
    // Draws again until the name is free, from 900,000 possible ones.
    do
        name = "guest" + std::to_string(call.world.roll(100'000, 999'999));
    while (accountNamed(call, name));
    const std::string password = randomHex(5);
    Json reply = createAccount(call, name, password);
    // Only the hash is stored, so this reply is where the client learns the generated password.
    reply["login_pass"] = password;
    return reply;
}

Json login(Call& call) {
    const auto account = accountNamed(call, call.text("login_name", ""));
    // An unknown name and a wrong password give the same error. The account is tested first
    // because its hash can be read only if it exists.
    require(account && passwordMatches(call.text("login_pass", ""), account->passwordHash), refusal::WrongCredentials);
    return signIn(call, *account);
}

/// This server sends no mail and knows no password, so all it can do is to say whom to ask.
Json findPassword(Call& call) {
    const auto account = accountNamed(call, call.text("login_name", ""));
    require(account.has_value(), refusal::NoSuchAccount);
    require(!account->mail.empty(), refusal::NoMailBound);
    return {{"msg", "请使用绑定的邮箱联系客服重置密码"}};
}

// The checks run in a fixed order: the current password must match before the new one is judged
// for length and then for being different. A request that fails several gets the error of the
// first.
Json changePassword(Call& call) {
    const Account account = ownAccount(call);
    const std::string current = call.text("nowpass", "");
    const std::string wanted = call.text("newpass", "");
    require(passwordMatches(current, account.passwordHash), refusal::WrongPassword);
    require(isGoodPassword(wanted), refusal::BadPassword);
    require(wanted != current, refusal::SamePassword);
    database(call).run("UPDATE accounts SET password_hash = ? WHERE id = ?", {hashPassword(wanted), account.id});
    return {{"login_pass", wanted}};
}

Json bindMail(Call& call) {
    const Account account = ownAccount(call);
    const std::string mail = call.text("mail", "");
    require(isGoodMail(mail), refusal::BadMail);
    // A bound address cannot be replaced through this action, even by the same address; the
    // account's own mail is tested before the search among all accounts.
    require(account.mail.empty(), refusal::MailAlreadyBound);
    require(database(call).run("SELECT 1 FROM accounts WHERE mail = ?", {mail}).empty(), refusal::MailTaken);
    database(call).run("UPDATE accounts SET mail = ? WHERE id = ?", {mail, account.id});
    return {{"msg", "邮箱绑定成功"}};
}

} // namespace

// The last two are registered like the others, but their handlers begin with ownAccount() and so
// depend on the call's session.
void addAccountActions(ActionTable& actions) {
    actions.addOpen(api::reg, registerAccount);
    actions.addOpen(api::regano, registerGuest);
    actions.addOpen(api::login, login);
    actions.addOpen(api::fpass, findPassword);
    actions.addOpen(api::cpass, changePassword);
    actions.addOpen(api::bmail, bindMail);
}

} // namespace server
