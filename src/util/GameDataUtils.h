#pragma once

#include "app/Engine.h"
#include "net/RequestPair.h"

#include <string>
#include <string_view>
#include <vector>

/// The small conversions and helpers that the whole game uses. None keeps state or reports a failure.
class GameDataUtils {
public:
    // Requests and their errors

    /// The text of a request: the action, the pairs that have a value, and the client's frame.
    static std::string serverParameterList(std::string_view action, const RequestPairs& pairs = {});
    /// Warns of a game server's error number. An unknown number shows nothing.
    static void networkGameAlert(const std::string& errorNumber);
    /// The same for the errors of the login phase.
    static void networkAlert(const std::string& errorNumber);
    /// Warns with the server's own message.
    static void networkGameErrorAlert(const std::string& errorNumber, const std::string& message);
    /// The two encodings of a number in the check fields of a result.
    static std::string getEncData(long long value);
    static std::string getEncData2(long long value);

    // Numbers and texts

    static std::string int2String(int number) { return std::to_string(number); }
    /// The number that a text begins with, after any blanks; 0 when there is none.
    static int string2Int(std::string_view text);
    static float string2Float(std::string_view text);
    /// A large number in short: 1.5K, 2.0M, 20.0E. Empty below 1, except for 0.
    static std::string processNumbers(float number) { return processDouble(number); }
    static std::string processDouble(double number);
    /// The numeral of 0 to 20; otherwise empty.
    static std::string numbersChange2Chinese(int number);
    /// Whether a random number modulo `sides` comes up as `face`. Face 0 never does.
    static bool dice(int face, int sides);

    /// Replaces every occurrence, never looking at what it inserted.
    static void stringReplace(std::string& text, std::string_view pattern, std::string_view replacement);
    /// The pieces between the separators, empty ones included. An empty text has none.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// The reverse of `split`.
    static std::string join(const std::vector<std::string>& pieces, std::string_view separator);
    /// The number of characters in a UTF-8 text.
    static int getStringLength(std::string_view text);
    /// The first `count` characters of a UTF-8 text.
    static std::string_view firstCharacters(std::string_view text, int count);
    /// Whether a name is not empty and free of ASCII punctuation.
    static bool checkTextChineseOrNumberOrLetter(std::string_view text);

    // URLs

    /// The value of a key in name=value&name=value; empty when it is not there.
    static std::string GetStringByKeyInCString(std::string_view query, std::string_view key);
    static int GetIntByKeyInCString(std::string_view query, std::string_view key);
    static unsigned char ToHex(unsigned char nibble);
    static unsigned char FromHex(unsigned char digit);
    static std::string UrlEncode(std::string_view text);
    static std::string UrlDecode(std::string_view text);

    // Durations, given in seconds

    /// 25:00:00
    static std::string serverTime2HSH(int seconds);
    /// The three largest units: 1天01小时01分, or 0小时00分59秒.
    static std::string serverTime2DSD(int seconds);
    /// The same with the numbers marked for `setLabelRich`.
    static std::string serverTime2DSDLabel(int seconds);
    /// The largest unit only: 2天.
    static std::string serverTime2DSD2(int seconds);

    // Moments, given in Unix time and shown in the servers' zone, UTC+8

    /// [08:00  01-01]
    static std::string chatTime2HSH(long long time);
    /// 24年12月31日
    static std::string serverTime2LoginTime(long long time);
    /// 2024-12-31
    static std::string serverTime2GameTime(long long time);
    /// 2024年12月31日23时59分, without the minutes on the hour.
    static std::string serverTime2DefineGameTime(long long time);

    // Widgets

    /// Colours a name by its item's quality. Common items are white, or brown with `highlight`.
    static void setTextColorByQuality(Text* text, int quality, bool highlight = false);
    static void setLabelColorByQuality(Label* label, int quality, bool highlight = false);
    /// Shows a text in which pairs of "#2C" enclose the runs that take the marked colour.
    static void setLabelRich(Label* label, std::string_view text, Color marked, Color plain);
    /// The action, not yet run, with which a reward icon appears and flies along an arc while it spins.
    static Action* itemMoveWithParabola(Point start, Point end, float angle, float duration);
    /// A widget's rectangle for the tutorial's mask: on the screen, or in the space of `target`.
    static Rect getGuideNodeRect(const Node* widget, const Node* target = nullptr);
    /// Moves a node under another parent, keeping its position, z-order and name.
    static void changeParent(Node* node, Node* newParent);
    /// Calls a member of the target once, after a delay, whether or not the target is on stage.
    template <class Target, class Member>
    static void delayCall(float delay, Target* target, Member member) {
        scheduler().scheduleOnce(target, member, delay);
    }

    // Stored settings

    /// Stores a list joined by "|". An empty list leaves what was stored. Never for passwords.
    static void setValueVectorForKey(const std::vector<std::string>& values, const std::string& key);
    static std::vector<std::string> getValueVectorByKey(const std::string& key);
};
