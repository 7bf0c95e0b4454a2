// What a document keeps of a record, and what is refused as damage.
#include <gtest/gtest.h>

#include "service/document_store/db_document.h"
#include "service/document_store/loose_text.h"
#include "service/local/store_error.h"

namespace quarn {
namespace {

// Trimming takes the ideographic space U+3000 as well as the ASCII one, but leaves the quote and
// the line break inside the name. A text that is blank after trimming is left out, as loginToken
// is here, while a zero number is still written. The score of -40 becomes 0.
TEST(Document, KeepsARecordTrimmedAndWithoutANegativeScore) {
    Player player;
    player.id = "p";
    player.profileName = "\u3000K\"m\n가 ";
    player.loginToken = "  ";
    player.arenaScore = -40;

    const std::string json = DbPlayer(player).ToJson();
    EXPECT_EQ(json, R"({"_id":"p","ProfileName":"K\"m\n가","Exp":0,"MainCharacterExp":0,"ArenaScore":0,)"
                    R"("HighestArenaRank":0,"HighestArenaRankCurrentSeason":0})");

    // JsonOf has to give the same text as the route through DbPlayer, both for a record that needs
    // changes and for one that needs none.
    EXPECT_EQ(DbPlayer::JsonOf(player), json);
    player.profileName = "Kim";
    player.arenaScore = 3;
    EXPECT_EQ(DbPlayer::JsonOf(player), DbPlayer(player).ToJson());

    // Reading applies the lower bound too, so a stored -1 comes back as 0.
    const auto players = DbPlayer::CloneList({DbPlayer::FromJson(json), DbPlayer::FromJson(R"({"ArenaScore":-1})")});
    EXPECT_EQ(players.at(0)->id, "p");
    EXPECT_EQ(players.at(0)->profileName, "K\"m\n가");
    EXPECT_EQ(players.at(1)->arenaScore, 0);
}

TEST(Document, ReadsAMissingFieldAsNothingAndRefusesAStrangeOne) {
    // A null and an absent field both leave the default value.
    EXPECT_EQ(DbPlayerItem::FromJson(R"({"_id":"i","DataId":null})").Members().amount, 0);

    // Keys are matched by exact case, numbers are not converted from text, fractions or booleans,
    // and nothing may follow the first object.
    for (const char* json : {"", "5", "[]", R"({"Amoumt":1})", R"({"amount":1})", R"({"":1})", R"({"Amount":"1"})",
                             R"({"Amount":1.5})", R"({"Amount":true})", R"({"DataId":{}})", R"({"_id":7})", "{} {}"})
        EXPECT_THROW(DbPlayerItem::FromJson(json), StoreError) << json;
}

TEST(LooseText, ComparesWithoutMakingTheFormsAsTheFormsCompare) {
    // The pairs differ in case, accents, outer spaces, a dash, a line break or a byte that is not
    // valid UTF-8.
    const std::string texts[] = {"",     "kim",  "KIM",  "Kim ", " KIM\u3000", "Kím",    "Café",
                                 "CAFE", "cafe", "ab-C", "ab-c", "ab-c\xff",   "ab-c\n", "0f1e-AB"};
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            std::string trimmed = a;
            TrimForStoring(trimmed);
            EXPECT_EQ(ComparedText(trimmed), ComparedText(a)) << a;
            // Equality of the two full forms is the reference; both shortcuts must agree with it
            // for each pair.
            const bool isSame = ComparedText(a) == ComparedText(b);
            EXPECT_EQ(IsComparedAs(a, ComparedText(b)), isSame) << a << " / " << b;
            EXPECT_EQ(AreComparedAlike(a, b), isSame) << a << " / " << b;
        }
}

}  // namespace
}  // namespace quarn
