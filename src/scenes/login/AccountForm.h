#pragma once

#include "framework/BaseLayer.h"
#include "net/Reply.h"

class BaseEditBox;

/// The base of the screens on which the player signs in with a name and a password.
class AccountForm : public BaseLayer {
public:
    bool init(Ref* data) override;

protected:
    static constexpr int NoAccountText = 835;
    static constexpr int NoPasswordText = 836;

    /// Builds the screen.
    virtual void initData() = 0;
    void onFirstEnter() override;

    /// Puts the layout of a form over the title picture.
    Layout* showForm(const std::string& file);
    /// Makes `accountBox` and `passwordBox` out of the form's fields.
    void addCredentialBoxes();
    BaseEditBox* makeBox(std::string_view field, const std::string& hint, bool masked);
    /// Hides the form, which the channel's own login takes the place of.
    void yieldToChannel();
    /// Warns with a text row when a box is empty.
    static bool isFilled(const BaseEditBox* box, int warningText);

    /// Signs in with a name and a password; the answer goes to HTTP_RECEIVE_Load.
    void sendLogin(const std::string& name, const std::string& password);
    /// Takes the session, remembers the account and shows the credentials.
    virtual void HTTP_RECEIVE_Load(const Document& document, const std::string&);

    /// Takes account id and token from a reply's data, which ends the session that was open before.
    static void beginSession(ReplyValue data);
    /// Takes the session from a reply, with `typedPassword` unless it names one. False when the server has refused.
    static bool acceptSession(const Reply& reply, const std::string& typedPassword);
    /// Asks the player to note name and password, and then goes on to the choice of server.
    void showCredentials(bool revealPassword = false);
    void onTryAGConfirm(int button);

    Weak<BaseEditBox> accountBox;
    Weak<BaseEditBox> passwordBox;
    /// The password of the login under way.
    std::string sentPassword;
};
