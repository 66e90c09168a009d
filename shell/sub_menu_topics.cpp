#include "shell/sub_menu_topics.h"

namespace sansu {
namespace {

// Full-width digits and dashes where the titles have them; "\r\n" breaks a text in two lines.
// Not the exercise scenes' cover titles: 2_2 is "れんしゅう" here but enters as "なんばんめ",
// and topic 1 is "かずのきまり" here but its scenes leave under "かず の きまり".
const std::vector<SubMenuTopic> kTopics = {
    {1, "かずのきまり", {"せつめい", "すうじ の れんしゅう", "かずの かぞえかた\r\nれんしゅう", "すうじ の あなうめ"}},
    {2, "なんばんめ", {"せつめい", "れんしゅう"}},
    {4, "たしざん１－１", {"せつめい", "あわせて いくつ", "ふえると いくつ"}},
    {5, "たしざん１－２", {"１けた の たしざん", "１けた の むしくい\r\nたしざん"}},
    {6, "ひきざん１－１", {"せつめい", "のこりは いくつ", "ちがいは いくつ"}},
    {7, "ひきざん１－２", {"１けた の ひきざん", "１けた の むしくい\r\nひきざん"}},
    {8, "20まで の かず", {"せつめい", "20まで の たしざん", "20まで の ひきざん"}},
    {9, "なんじ なんぷん", {"せつめい", "とけい の よみかた", "じこく の あらわしかた"}},
    {10, "3つのかずのけいさん", {"3つ の かず の\r\nたしざん", "3つ の かず の\r\nひきざん", "3つ の かず の\r\nけいさん"}},
    {11, "たしざん２", {"せつめい", "くりあがり\r\nたしざん", "さくらんぼ\r\nけいさん"}},
    {12, "ひきざん２", {"せつめい", "くりさがりひきざん\r\n減加法", "くりさがりひきざん\r\n減々法"}},
    {13, "おおきさくらべ", {"ながさ くらべ", "かさ くらべ", "ひろさ くらべ"}},
    {15, "20よりおおきいかず", {"かぞえ かた", "あなうめ", "すう ちょく せん"}},
    {16, "100までのけいさん", {"100までの\r\nたしざん", "100までの\r\nひきざん"}},
};

} // namespace

std::span<const SubMenuTopic> SubMenuTopics() { return kTopics; }

// Compares each row's topic in turn, so callers must handle null: 4 gives the third row, while 3
// matches none.
const SubMenuTopic* FindSubMenuTopic(int topic) {
    for (const SubMenuTopic& row : kTopics)
        if (row.topic == topic) return &row;
    return nullptr;
}

} // namespace sansu
