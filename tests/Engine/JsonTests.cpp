/*
 * Checks that records survive the way to JSON text and back, and what reading does with odd input.
 * Ledger covers the kinds of field in use, including a list of itself, and FromJson returns a
 * Result that holds either the record or a reason. Bad text has to end in such a failed Result,
 * while merely incomplete or oversized values are accepted.
 */
#include <gtest/gtest.h>

#include "Engine/Json/JsonFields.h"

namespace zorvan {
namespace {

enum class Suit { Hearts, Spades };

struct Ledger {
    // This default and the 7 below differ from empty and zero, so a test can tell a field left
    // alone from one that was cleared.
    std::string name = "none";
    std::int64_t big = 0;
    int small = 7;
    float ratio = 0;
    Suit suit = Suit::Hearts;
    std::vector<Ledger> below;

    // The order of these calls is the order of the members in the written text, which the round
    // trip compares character by character.
    void Fields(JsonFields& field) {
        field("name", name);
        field("big", big);
        field("small", small);
        field("ratio", ratio);
        field("suit", suit);
        field("below", below);
    }
};

TEST(JsonRecords, KeepTheirOrderAndEveryBitOfANumber) {
    const std::string text =
        R"({"name":"\"猫\"\n","big":-9223372036854775807,"small":-1,"ratio":0.1,"suit":1,"below":[)"
        R"({"name":"","big":9007199254740993,"small":0,"ratio":0,"suit":0,"below":[]}]})";
    Result<Ledger> ledger = FromJson<Ledger>(text);
    ASSERT_TRUE(ledger) << ledger.Reason();
    EXPECT_EQ(ledger->below.at(0).big, 9007199254740993);
    EXPECT_EQ(ToJson(*ledger), text);
}

TEST(JsonRecords, IgnoreUnknownMembersAndKeepAbsentOnes) {
    // A null counts as absent and keeps the default. An enum may be given by name, though it is
    // written as a number.
    const Result<Ledger> ledger = FromJson<Ledger>(R"({"new":{"a":[1]},"name":null,"suit":"Spades"})");
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->name, "none");
    EXPECT_EQ(ledger->small, 7);
    EXPECT_EQ(ledger->suit, Suit::Spades);
}

TEST(JsonRecords, HoldNumbersThatAreTooLargeAtTheirLimits) {
    // 1e300 still fits a double and is held at the float limit, whereas 1e999 fits neither and is
    // refused in the next test.
    const Result<Ledger> ledger = FromJson<Ledger>(R"({"big":18446744073709551615,"small":-1e30,"ratio":1e300})");
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->big, INT64_MAX);
    EXPECT_EQ(ledger->small, INT32_MIN);
    EXPECT_EQ(ledger->ratio, std::numeric_limits<float>::max());
}

TEST(JsonRecords, RefuseHostileText) {
    std::string deep;
    // Moving the string lets it grow in place instead of being copied 50,000 times. The nesting
    // must be refused before it exhausts the stack.
    for (int i = 0; i < 50'000; ++i) deep = std::move(deep) + R"({"below":[)";
    for (int i = 0; i < 50'000; ++i) deep += "]}";
    const std::string texts[]{"",
                              "[]",
                              "null",
                              R"({"name":"cut)",
                              R"({"name":5})",
                              R"({"small":"5"})",
                              R"({"suit":"Cups"})",
                              R"({"below":{}})",
                              R"({"below":[null]})",
                              R"({"ratio":1e999})",
                              "{\"name\":\"\xff\"}",
                              "{} {}",
                              deep};
    for (const std::string& text : texts) EXPECT_FALSE(FromJson<Ledger>(text)) << text.substr(0, 40);
}

TEST(JsonRecords, WhatCannotBeWrittenAsItIsStillReadsBack) {
    Ledger ledger{.name = "a\xff", .ratio = std::numeric_limits<float>::quiet_NaN()};
    const Result<Ledger> read = FromJson<Ledger>(ToJson(ledger));
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(read->name, "a\uFFFD");
    EXPECT_EQ(read->ratio, 0);
}

}  // namespace
}  // namespace zorvan
