#pragma once

/// The player's currencies and daily counters, as the server last reported them.
class Wallet {
public:
    int getGold() const { return gold; }
    void setGold(int value) { gold = value; }
    int getDiamond() const { return diamond; }
    void setDiamond(int value) { diamond = value; }
    int getFlask() const { return flask; }
    void setFlask(int value) { flask = value; }
    int getHonor() const { return honor; }
    void setHonor(int value) { honor = value; }
    /// Action points, which pay for battles.
    int getFood() const { return food; }
    void setFood(int value) { food = value; }
    int getPvpCoin() const { return pvpCoin; }
    void setPvpCoin(int value) { pvpCoin = value; }
    /// The coin of the running festival, and the number of its picture.
    int getShopCoin() const { return shopCoin; }
    void setShopCoin(int value) { shopCoin = value; }
    int getEcoinIcon() const { return ecoinIcon; }
    void setEcoinIcon(int value) { ecoinIcon = value; }
    /// Player experience and the heroes' pool of experience.
    int getpExp() const { return pExp; }
    void setpExp(int value) { pExp = value; }
    int gethExp() const { return hExp; }
    void sethExp(int value) { hExp = value; }
    /// Keys for chests.
    int getKey() const { return key; }
    void setKey(int value) { key = value; }
    /// Lost pages, which raise cards.
    int getPage() const { return page; }
    void setPage(int value) { page = value; }
    /// Chips for the lucky wheel.
    int getTableCoin() const { return tableCoin; }
    void setTableCoin(int value) { tableCoin = value; }
    /// The coin of the world boss.
    int getWorldCoin() const { return worldCoin; }
    void setWorldCoin(int value) { worldCoin = value; }
    /// Technology points are kept by the technology model.
    int getTechPoint() const;
    void setTechPoint(int value);

    /// Purchases of action points and of gold that are left today.
    int getTechBuyApNum() const { return techBuyAPNum; }
    void setTechBuyAPNum(int value) { techBuyAPNum = value; }
    int getTechBuyGoldNum() const { return techBuyGoldNum; }
    void setTechBuyGoldNum(int value) { techBuyGoldNum = value; }
    int getMonthCardDays() const { return monthCardDays; }
    void setMonthCardDays(int value) { monthCardDays = value; }
    /// How many days of the daily-prize cycle are claimed.
    int get7DaysSign() const { return weekDaysSign; }
    void set7DaysSign(int value) { weekDaysSign = value; }

private:
    int gold = 0;
    int diamond = 0;
    int flask = 0;
    int honor = 0;
    int food = 0;
    int pvpCoin = 0;
    int shopCoin = 0;
    int ecoinIcon = 1;
    int pExp = 0;
    int hExp = 0;
    int key = 0;
    int page = 0;
    int tableCoin = 0;
    int worldCoin = 0;
    int techBuyAPNum = 0;
    int techBuyGoldNum = 0;
    int monthCardDays = 0;
    int weekDaysSign = 0;
};
