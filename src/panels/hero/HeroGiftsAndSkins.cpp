// The side panels of gifts, one for each level above the first, and of skins.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/Labels.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Gift.h"
#include "model/unit/VU5Skin.h"
#include "net/VU5TowerHeroNetwork.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "tables/data/Lookup.h"
#include "util/GameDataUtils.h"

// Gives the number under which the current unit's gift texts are looked up. A hero reads the texts
// of the unit MiddleFormOffset numbers below it, while other units use their own number.
// updateGiftPanel and updateUpLevelPanel both go through here, so the two pages show the same
// texts.
int VU5HeroPanel::giftKey() const {
    return VU5UnitModel::isHero(currentRole) ? currentRole - unit::MiddleFormOffset : currentRole;
}

void VU5HeroPanel::updateGiftPanel() {
    constexpr Size Room{442, 0};
    auto* list = ui.get<ListView>("giftList");
    list->removeAllItems();
    // Counts the lit rows. Level 3 gives 2, so gifts 0 and 1 are lit; the FirstOath effect lights
    // one more. A locked unit at level 0 without the effect gets -1 and no lit row.
    const int unlocked = towerInfo().getTowerLevel(currentRole) - (heroUnit->hasEffect(equipEffect::FirstOath) ? 0 : 1);
    for (int gift = 0; gift < VU5UnitModel::getMaxLevel(currentRole) - 1; ++gift) {
        const NodeIndex row = addRow(list, ui.widget("giftLayout"));
        const bool lit = gift < unlocked;
        row.setImage("gift_kuang", lit ? "giftKuangHighLight.png" : "giftBg.png");
        setTextToFit(row.text("title"), VU5Gift::getDescribe1(giftKey(), gift), 22, Room);
        row.text("title")->setTextColor(lit ? Color{253, 233, 68} : Color{244, 187, 33});
        setTextToFit(row.text("gift_introduce"), VU5Gift::getDescribe2(giftKey(), gift), 18, Room);
        row.text("gift_introduce")->setTextColor(lit ? Color::White : Color{245, 213, 128});

        // Gift 0 comes with level 2, so the stars are those of level gift + 2.
        const LevelStars stars = LevelStars::of(gift + 2);
        for (int place = 0; place < stars.count; ++place) {
            auto* star = make<Sprite>(stars.blue ? "heroStarB.png" : "heroDetailStar.png");
            star->setPosition(placeInRow({232, 78}, 26, place, stars.count));
            row.root()->addChild(star);
        }
    }
}

void VU5HeroPanel::updateSkinPanel() {
    const VU5TowerStruct& record = *towerInfo().getTowerStruct(currentRole);
    auto* list = ui.get<ListView>("skinList");
    list->removeAllItems();
    for (const int skin : VU5TowerInfo::getTowerSkinList(currentRole)) {
        // The record and the server know a skin by its place in the unit's list, whereas pictures
        // and texts go by the skin's own number. Keep the two apart.
        const int place = VU5TowerInfo::getSkinIndexOfTower(currentRole, skin);
        const bool worn = record.getNowSkin() == place;
        const NodeIndex row = addRow(list, ui.widget("skinLayout"));
        row.setImage("pic", fmt::format("buttonSkin{}.png", skin));
        row.setText("title", VU5Skin::getTitle(skin));
        row.setText("skin_introduce", VU5Skin::getDescribe2(skin));
        row.setImage("skin_kuang", worn ? "giftKuangHighLight.png" : "giftBg.png");
        // Wearing is offered for an owned skin that is not worn yet. Taking a skin off means
        // wearing place 0.
        row.onTap("wearBtn", [this, place] { wearSkin(place); })->setVisible(!worn && listHas(record.skins, place));
        row.onTap("unWearBtn", [this] { wearSkin(0); })->setVisible(worn);
    }
}

// Sends the request and changes nothing locally; the record follows in HTTP_RECEIVE_updateSkin.
void VU5HeroPanel::wearSkin(int place) {
    VU5TowerHeroNetwork::getInstance()->heroUpdateSkin(
        GameDataUtils::serverParameterList(api::y_updateskin, {{"hero_id", currentRole}, {"skin_id", place}}), this,
        &VU5HeroPanel::HTTP_RECEIVE_updateSkin);
}

void VU5HeroPanel::HTTP_RECEIVE_updateSkin(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // The record is picked by the reply's hero_id, not by currentRole, which may have changed
    // while the request was under way.
    if (VU5TowerStruct* record = towerInfo().getTowerStruct(reply.data()["hero_id"].toInt(-1))) {
        record->setNowSkin(reply.data()["skin_id"].toInt(-1));
        updateSide();
    }
}
