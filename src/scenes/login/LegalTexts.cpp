/*
 * Holds the three texts that the player can read around the login and fills a scroll view with a
 * text. The body and the link flag are handed over separately, so showScrollingText also serves
 * strings that are no LegalText.
 */
#include "scenes/login/LegalTexts.h"

#include "app/GameConfig.h"
#include "panels/common/RuleText.h"
#include "scenes/login/PlatformManager.h"

// The header's extern declaration has to be included here, because a const object at namespace
// level is otherwise visible in its own source file only. The closing true asks for the SDK link,
// which the other two texts go without.
const LegalText privacyGuide{
    "隐私保护指引",
    "请在开始游戏前阅读本指引。\n\n"
    "一、游戏保存什么\n"
    "账号、角色、关卡进度和道具保存在游戏服务器上。默认的服务器就运行在你的电脑里，这些数据不会离开本机。"
    "声音开关、教程进度和最近登录的账号保存在本机的数据目录中，密码经加密后保存。\n\n"
    "二、游戏发送什么\n"
    "登录时会向所选服务器发送账号信息、游戏版本和设备型号。桌面版不读取真实的设备标识，也不读取位置、通讯录、相机或麦克风。"
    "如果你连接他人运营的服务器，上述数据将由该服务器的运营者保管。\n\n"
    "三、如何删除\n"
    "删除游戏的数据目录，即可删除本机保存的全部数据。\n\n"
    "四、未成年人\n"
    "未成年人请在监护人陪同下阅读本指引并使用本游戏。",
    true};

const LegalText userAgreement{
    "用户协议", "欢迎来到本游戏。继续游戏即表示你同意以下约定。\n\n"
                "一、账号\n"
                "请妥善保管账号和密码，不要使用他人的账号。\n\n"
                "二、虚拟物品\n"
                "金币、钻石和道具只在游戏内有效，没有现实价值。桌面版的充值仅作演示，不会收取任何费用。\n\n"
                "三、行为\n"
                "请不要使用冒犯他人的昵称，也不要干扰他人运营的服务器。\n\n"
                "四、存档\n"
                "游戏按现状提供。存档位于数据目录中，请自行备份。\n\n"
                "五、健康游戏\n"
                "请合理安排时间，注意休息。"};

const LegalText ageNotice{
    "适龄提示",
    "（1）本游戏是一款塔防类游戏，适用于年满 12周岁及以上的用户，建议未成年人在家长监护下使用游戏产品。\n\n"
    "（2）本游戏通过游戏环境内的策略设置不同兵种推进游戏进度。游戏中有基于文字的陌生人社交系统。\n\n"
    "（3）本游戏中有用户实名认证系统，认证为未成年人的用户将接受以下管理：游戏中部分玩法和道具需要付费。未满 8 周岁的用户不能付费；8 周岁以上未满 16 周岁的未成年人用户，单次充值金额不得超过 50 元人民币，每月充值金额累计不得超过 200 元人民币；16 周岁以上的未成年人用户，单次充值金额不得超过 100 元人民币，每月充值金额累计不得超过 400 元人民币。\n\n"
    "未成年人仅允许在周五、周六、周日及法定节假日的20时-21时进行游戏。\n\n"
    "（4）本游戏以架空时间观为主题，游戏有强策略的搭配通关玩法，需要玩家自行搭配不同的角色、互相配合和切磋，有助于培养玩家思维逻辑能力。"};

namespace {

// The space kept free and the link's place both derive from this: a strip 70 high puts the link at
// 35.
constexpr float LinkHeight = 70;

void addSdkListLink(ScrollView* view) {
    auto* link = make<Text>("（请点击查阅《第三方SDK目录》）", GameConfig::SYSTEM_FONT_NAME, GameConfig::FONT_SIZE_M);
    link->setTextColor({65, 154, 242});
    link->setPosition({380, LinkHeight / 2});
    // The platform is looked up at the click, not when the link is made.
    link->onClick([] { PlatformManager::GetCurrentPlatformManager()->openSdkListURL(); });
    view->addChild(link);
}

} // namespace

void showScrollingText(ScrollView* view, const std::string& body, Color color, bool linksSdkList) {
    // This must run first, as it replaces what the view showed and would take an earlier link with
    // it.
    showRuleText(view, body, color, linksSdkList ? LinkHeight : 0);
    if (linksSdkList)
        addSdkListLink(view);
}
