// The choice of a role and the request for the chat token. Both end in the camp.

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/VU5GameLoad.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

struct Role {
    int hero;
    int avatar;
    /// How the figure shows off when it is chosen.
    bool charges = false;
};

// The order has to match roleImages and roleUnits, which chooseRoleEvent pairs with this table by
// index: place 1 is the HolyKnight in all three, and its figure charges where the others attack.
constexpr Role roles[] = {{unit::LightBlade, 0}, {unit::HolyKnight, 2, true}, {unit::WindWalker, 1}};

void pose(VU5UnitLayer& figure, const Role& role, bool chosen) {
    if (!chosen)
        figure.idleAnimate();
    else if (role.charges)
        figure.chargeAnimate();
    else
        figure.attackAnimate();
}

} // namespace

void VU5GameLoad::chooseRoleEvent(Widget* sender) {
    VU5Sound::playOtherEffect(sound::Button);
    // A sender from outside the row has to stop here. The loop would otherwise turn all pictures
    // and figures to unchosen while chosenRole kept its old value.
    if (std::ranges::none_of(roleImages, [&](const ImageView* image) { return image == sender; }))
        return;
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        const bool chosen = roleImages[i] == sender;
        if (chosen)
            chosenRole = roles[i].hero;
        // Pictures and figures are weak references laid out elsewhere, so one may be absent; the
        // choice is recorded all the same.
        if (roleImages[i])
            roleImages[i]->loadTexture(chosen ? "choose_role_icon2.png" : "choose_role_icon3.png");
        if (roleUnits[i])
            pose(*roleUnits[i], roles[i], chosen);
    }
}

void VU5GameLoad::confirmRoleEvent() {
    constexpr int ChooseRoleText = 616;
    VU5Sound::playOtherEffect(sound::Button);
    // Tests whether a choice was made, not its value, so a hero id of 0 would count as chosen too.
    if (chosenRole)
        HTTP_SEND_SetRole();
    else
        warn(ChooseRoleText);
}

// Needs a chosen role, because it dereferences the optional; confirmRoleEvent checks that before
// calling.
void VU5GameLoad::HTTP_SEND_SetRole() {
    VU5LoadNetwork::getInstance()->setRoleAvatar(
        GameDataUtils::serverParameterList(api::u_setrole, {{"role", *chosenRole}}), this,
        &VU5GameLoad::HTTP_RECEIVE_SetRole);
}

void VU5GameLoad::HTTP_RECEIVE_SetRole(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert() || !reply.data())
        return;
    reply.data()["role"].readInto(playerInfo().role);
    const ReplyValue hero = reply.data()["hero"];
    const int heroType = hero["hero_id"].toInt(-1);
    towerInfo().setTowerLevel(heroType, hero["lev"].toInt(1));
    // The server's answer, not the tapped picture, decides the avatar. A hero that is not in the
    // table leaves the avatar as it was, and the camp opens either way.
    if (const Role* role = std::ranges::find(roles, heroType, &Role::hero); role != std::end(roles))
        playerInfo().avatar = role->avatar;
    enterCamp();
}

void VU5GameLoad::HTTP_SEND_GetKey() {
    VU5LoadNetwork::getInstance()->getRYKey(GameDataUtils::serverParameterList(api::u_chattoken), this,
                                            &VU5GameLoad::HTTP_RECEIVE_GetKey);
}

void VU5GameLoad::HTTP_RECEIVE_GetKey(const Document& document, const std::string&) {
    constexpr int MostResends = 3;
    const Reply reply{document};
    if (reply.succeeded()) {
        reply.data()["token"].readInto(playerInfo().chatToken);
        // A refusal that carries a status is answered by asking again. Refusals 1, 2 and 3 resend
        // and the 4th does not, so a run of refusals ends after four requests. A reply without a
        // status is not counted, as the test before the increment fails.
        enterCamp();
    } else if (reply.has("status") && ++chatKeyRefusals <= MostResends) {
        HTTP_SEND_GetKey();
    }
}
