/*
 * Turns a card index (rank * 4 + suit, 0..35) and a language index into the words espeak-ng
 * speaks. CardName splits the index into rank and suit and fills that language's Pattern from the
 * Namings table. Czech, at index 7, is instead assembled from its own suit stem, ending and rank
 * tables. SpokenLanguages lists the languages in the order of Namings, and CardCodes lists
 * resource codes in the same rank-major order, so one index names the same card everywhere.
 */
#include "card_names.h"

#include <array>

namespace pelko::voice {
namespace {

using Ranks = std::array<const char*, 9>;  // six .. ace
using Suits = std::array<const char*, 4>;  // hearts, diamonds, clubs, spades

struct Naming {
    Ranks Rank;
    Suits Suit;
    // Pattern is filled through QString::arg. For card 5 (rank 1, suit 1), German "%2 %1" gives
    // "Karo Sieben" and English gives "seven of diamonds".
    const char* Pattern;  // %1 = rank, %2 = suit
};

// Czech puts the suit as an adjective before the rank and makes it agree with the
// rank's gender, so its names are listed whole.
const char* const kCzechSuits[] = {"srdcov", "károv", "křížov", "pikov"};
const char* const kCzechRanks[] = {"šestka", "sedmička", "osmička", "devítka", "desítka", "kluk", "dáma", "král", "eso"};
// The ending is picked by rank: card 0 gives "srdcová šestka" and card 35 gives "pikové eso".
const char* const kCzechEndings[] = {"á", "á", "á", "á", "á", "ý", "á", "ý", "é"};

const std::array<Naming, 10>& Namings() {
    static const std::array<Naming, 10> namings = {{
        {{"six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"},
         {"hearts", "diamonds", "clubs", "spades"}, "%1 of %2"},
        {{"шестёрка", "семёрка", "восьмёрка", "девятка", "десятка", "валет", "дама", "король", "туз"},
         {"червей", "бубён", "треф", "пик"}, "%1 %2"},
        {{"Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König", "Ass"},
         {"Herz", "Karo", "Kreuz", "Pik"}, "%2 %1"},
        {{"six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi", "as"},
         {"cœur", "carreau", "trèfle", "pique"}, "%1 de %2"},
        {{"seis", "siete", "ocho", "nueve", "diez", "jota", "reina", "rey", "as"},
         {"corazones", "diamantes", "tréboles", "picas"}, "%1 de %2"},
        // Mandarin in pinyin with tone numbers (红桃六 ... 黑桃尖): the players' names
        // 勾, 圈, 凯, 尖 for jack, queen, king and ace.
        {{"liu4", "qi1", "ba1", "jiu3", "shi2", "gou1", "quan1", "kai3", "jian1"},
         {"hong2 tao2", "fang1 kuai4", "mei2 hua1", "hei1 tao2"}, "%2 %1"},
        {{"sei", "sette", "otto", "nove", "dieci", "fante", "donna", "re", "asso"},
         {"cuori", "quadri", "fiori", "picche"}, "%1 di %2"},
        {{}, {}, ""},  // Czech: see above
        {{"ろく", "なな", "はち", "きゅう", "じゅう", "ジャック", "クイーン", "キング", "エース"},
         {"ハート", "ダイヤ", "クラブ", "スペード"}, "%2の%1"},
        {{"육", "칠", "팔", "구", "십", "잭", "퀸", "킹", "에이스"},
         {"하트", "다이아몬드", "클로버", "스페이드"}, "%2 %1"},
    }};
    return namings;
}

}  // namespace

const QList<SpokenLanguage>& SpokenLanguages() {
    // The order must match Namings and the Czech index 7 that CardName checks.
    static const QList<SpokenLanguage> languages = {
        {"Eng", "en"}, {"Rus", "ru"}, {"Deu", "de"}, {"Fra", "fr"}, {"Spa", "es"},
        {"Chi", "cmn-latn-pinyin"}, {"Ita", "it"}, {"Cze", "cs"}, {"Jap", "ja"}, {"Kor", "ko"},
    };
    return languages;
}

QStringList CardCodes() {
    static const char* const suits[] = {"Ch", "Bu", "Kr", "Pi"};
    static const char* const ranks[] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
    QStringList codes;
    // Rank is outer and suit inner, so code i belongs to card i: 0 is Ch06 and 4 is Ch07.
    for (const char* rank : ranks)
        for (const char* suit : suits) codes << QString::fromLatin1(suit) + QString::fromLatin1(rank);
    return codes;
}

QString CardName(int card, int language) {
    const int rank = card / 4, suit = card % 4;
    // Czech returns here, before the empty index-7 entry in Namings is read.
    if (language == 7)
        return QString::fromUtf8(kCzechSuits[suit]) + QString::fromUtf8(kCzechEndings[rank]) + ' ' +
               QString::fromUtf8(kCzechRanks[rank]);
    const Naming& n = Namings()[size_t(language)];
    return QString::fromUtf8(n.Pattern).arg(QString::fromUtf8(n.Rank[size_t(rank)]), QString::fromUtf8(n.Suit[size_t(suit)]));
}

}  // namespace pelko::voice
