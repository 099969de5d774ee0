#pragma once

#include "framework/BaseLayer.h"
#include "net/Reply.h"

class ServerItemData;
class TileList;
class VU5UnitLayer;
struct LegalText;
struct RememberedServer;

/// The last screen before the game. The player chooses a server and consents; the reply to the enter button then fills
/// every model and opens the camp, the world map or the first battle.
class VU5GameLoad : public BaseLayer {
public:
    bool init(Ref* data) override;

    // Loading the game: GameEntry.cpp
    void HTTP_SEND_Load();
    void HTTP_RECEIVE_Load(const Document& document, const std::string&);

    // Exchanges that no control of the screen starts
    /// Fetches the list of servers anew and shows it.
    void HTTP_SEND_Server();
    /// A tap on one of `roleImages`.
    void chooseRoleEvent(Widget* sender);
    void confirmRoleEvent();
    /// Fetches the token of the chat service and enters the camp.
    void HTTP_SEND_GetKey();

    /// The pictures and figures of the three heroes that a role may be, for whoever lays them out.
    std::array<Weak<ImageView>, 3> roleImages;
    std::array<Weak<VU5UnitLayer>, 3> roleUnits;

private:
    // The screen and its consent row: VU5GameLoad.cpp
    void onFirstEnter() override;
    void initData();
    void showMakeEvent() { ui.setVisible("introducePanel", true); }
    void hideMakeEvent() { ui.setVisible("introducePanel", false); }
    void showNotice();
    void hideNoticeEvent() { ui.setVisible("noticePanel", false); }
    void initConsentRow();
    void checkBoxSelected(bool selected);
    void readAgreeEvent();
    void readUserEvent();
    void readAgeEvent();
    /// `readKey`, if any, is the stored setting that notes the text as read once it is closed.
    void showLegalText(const LegalText& text, const char* readKey = nullptr);
    void loadEvent();

    // The servers: ServerChoice.cpp
    void initServerChoice();
    void useServer(const RememberedServer& server);
    void serverEvent();
    void hideEvent() { ui.setVisible("serverPanel", false); }
    void onShowWindowToVU5GameLoad(ServerItemData* server);
    void HTTP_RECEIVE_Server(const Document& document, const std::string&);

    // Into play: GameEntry.cpp
    void enterPlay();
    static void enterCamp();
    /// Takes the state of the tavern's commissions, proposing new ones while the server asks for them.
    void taskLogic(ReplyValue state);
    void HTTP_SEND_AddTask();
    void HTTP_RECEIVE_AddTask(const Document& document, const std::string&);
    static void refreshTaskList(ReplyValue list);

    // The choice of a role: RoleChoice.cpp
    void HTTP_SEND_SetRole();
    void HTTP_RECEIVE_SetRole(const Document& document, const std::string&);
    void HTTP_RECEIVE_GetKey(const Document& document, const std::string&);

    Weak<TileList> serverGrid;
    std::optional<int> chosenRole;
    int chatKeyRefusals = 0;
};
