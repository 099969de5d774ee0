/*
 * Checks how accounts are made and entered on the server: by name and password, as a guest, and
 * through the sign-in of a channel. A client sends requests to a server started for each test and
 * compares the error number or the data that comes back. Calls within a test build on each other,
 * since accounts, passwords and bound addresses stay on the server until the test ends.
 */
#include "net/wire/ChannelToken.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using server::Json;
namespace refusal = error::account;

namespace {

RequestPairs credentials(const std::string& name, const std::string& password) {
    return {{"login_name", name}, {"login_pass", password}};
}

class Accounts : public testing::Test {
protected:
    // Declared before the client, which is constructed with it and destroyed first.
    TestServer server;
    TestClient client{server};
};

} // namespace

TEST_F(Accounts, RegistrationAndLoginCheckNameAndPassword) {
    const std::string id = client.signIn(api::reg, credentials("o'brien", "secret1"))["id"].text();
    // The name with an apostrophe is valid, the one with a comma is not. "bob" was refused for his
    // password, so no such account exists, and his login must give the same error as a wrong
    // password does.
    const struct {
        const char *action, *name, *password, *errorNumber;
    } cases[] = {
        {api::reg, "o'brien", "secret2", refusal::NameTaken},
        {api::reg, "a,b", "secret2", refusal::BadName},
        {api::reg, "", "secret2", refusal::BadName},
        {api::reg, "bob", "short", refusal::BadPassword},
        {api::login, "o'brien", "secret2", refusal::WrongCredentials},
        {api::login, "o'brien", "", refusal::WrongCredentials},
        {api::login, "bob", "short", refusal::WrongCredentials},
    };
    for (const auto& [action, name, password, errorNumber] : cases)
        EXPECT_EQ(client.errorOf(action, credentials(name, password)), errorNumber) << action << " " << name;
    // The refused attempts must have left the first account as it was, with the same id and
    // password.
    EXPECT_EQ(client.signIn(api::login, credentials("o'brien", "secret1"))["id"].text(), id);
}

TEST_F(Accounts, AGuestCanChangeTheGeneratedPasswordAndBindAMailAddress) {
    // Asked before any sign-in, so the client has no token to show yet.
    EXPECT_EQ(client.errorOf(api::bmail, {{"mail", "a@b.cn"}}), error::WrongToken);
    Json guest = client.signIn(api::regano);
    const std::string name = guest["login_name"].text(), password = guest["login_pass"].text();

    // A change needs the present password. Once it is made, the generated one must stop working at
    // once.
    EXPECT_EQ(client.errorOf(api::cpass, {{"nowpass", "wrong"}, {"newpass", "secret1"}}), refusal::WrongPassword);
    EXPECT_EQ(client.ask(api::cpass, {{"nowpass", password}, {"newpass", "secret1"}})["login_pass"].text(), "secret1");
    EXPECT_EQ(client.errorOf(api::login, credentials(name, password)), refusal::WrongCredentials);

    EXPECT_EQ(client.errorOf(api::fpass, {{"login_name", "nobody"}}), refusal::NoSuchAccount);
    EXPECT_EQ(client.errorOf(api::fpass, {{"login_name", name}}), refusal::NoMailBound);
    EXPECT_EQ(client.errorOf(api::bmail, {{"mail", "a@b."}}), refusal::BadMail);
    client.ask(api::bmail, {{"mail", "a@b.cn"}});
    EXPECT_EQ(client.errorOf(api::bmail, {{"mail", "c@b.cn"}}), refusal::MailAlreadyBound);
    EXPECT_TRUE(client.ask(api::fpass, {{"login_name", name}}).has("msg"));
    EXPECT_EQ(client.signIn(api::login, credentials(name, "secret1"))["mail"].text(), "a@b.cn");
}

TEST_F(Accounts, ChannelsMustVouchForTheirUsersWhoKeepOneRoleEach) {
    const std::string voucher = wire::channelToken("u:1", wire::DefaultFixedKey);
    // The voucher is made for "u:1", so it must not pass for "u:2". A bare user id in place of a
    // login text is refused too.
    EXPECT_EQ(client.errorOf(api::quicksdklogin, {{"uid", "u:2"}, {"token", voucher}}), error::ChannelCheckFailed);
    EXPECT_EQ(client.errorOf(api::pztchk, {{"userID", "u:1"}, {"token", "guess"}}), error::ChannelCheckFailed);
    EXPECT_EQ(client.errorOf(api::vrmsdklogin, {{"loginstr", "u:1"}}), error::ChannelCheckFailed);

    const std::string loginText =
        client.ask(api::vrmchk, {{"uid", "u:1"}, {"sessionid", voucher}})["logintoken"].text();
    const std::pair<const char*, RequestPairs> logins[] = {
        {api::quicksdklogin, {{"uid", "u:1"}, {"token", voucher}, {"channel", 1}}},
        {api::vrmsdklogin, {{"loginstr", loginText}}},
        {api::pztsdklogin, {{"loginstr", loginText}}},
    };
    std::set<int> roles;
    // The first round makes the roles and the second finds them again. Six sign-ins of the same
    // user "u:1" must give three role ids: one for each way of signing in, and the same one on
    // return.
    for (const bool returning : {false, true})
        for (const auto& [action, pairs] : logins) {
            Json data = client.signIn(action, pairs);
            EXPECT_EQ(data["olduser"].toBool(), returning);
            EXPECT_EQ(data["serverls"].elements().front()["url"].text(), server->url());
            EXPECT_EQ(client.loadGame()["olduser"].toBool(), returning);
            roles.insert(client.roleId);
        }
    EXPECT_EQ(roles.size(), std::size(logins));
}
