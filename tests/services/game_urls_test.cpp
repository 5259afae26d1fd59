// The promotion list's wire format: what reads as a list and what does not.
#include "services/game_urls.h"

#include <gtest/gtest.h>

namespace {

TEST(GameUrls, AListReadsItsEntriesWithMissingMembersEmptyAndOthersIgnored)
{
    std::string error;
    // The second entry has a member the reader does not know and a null "sub", which reads as
    // empty text. The third is an empty object and still counts, hence three entries. The
    // "version" beside the list is passed over as well.
    std::optional<GameUrls> list = GameUrls::Parse(R"({"urls":[
        {"title":"Jelly Run","sub":"Run!","android_url":"https://store/jelly","ios_url":"https://ios/jelly","ad_url":"https://cdn/jelly.mp4"},
        {"title":"Tiny","extra":5,"sub":null},
        {}],
        "version": 3})",
                                                   error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->urls.size(), 3u);
    const GameUrl& full = list->urls[0];
    EXPECT_EQ(full.title, "Jelly Run");
    EXPECT_EQ(full.sub, "Run!");
    EXPECT_EQ(full.android_url, "https://store/jelly");
    EXPECT_EQ(full.ios_url, "https://ios/jelly");
    EXPECT_EQ(full.ad_url, "https://cdn/jelly.mp4");
    EXPECT_EQ(list->urls[1].title, "Tiny");
    EXPECT_EQ(list->urls[1].sub, "");
    EXPECT_EQ(list->urls[2].ad_url, "");

    // An empty array, no "urls" at all and a null "urls" each give a list without entries. That is
    // not the same as no list: the optional holds a value here and is empty in the test below.
    for (const char* empty : {R"({"urls":[]})", "{}", R"({"urls":null})"}) {
        std::optional<GameUrls> none = GameUrls::Parse(empty, error);
        ASSERT_TRUE(none) << empty;
        EXPECT_TRUE(none->urls.empty()) << empty;
    }
}

TEST(GameUrls, WhatIsNotTheWireFormatIsNoListAndSaysWhy)
{
    struct Case {
        const char* body;
        const char* error;
    };
    // The cases go from the outside in: text that does not parse, a wrong top level, a wrong
    // "urls", then a bad entry. Entries are counted from 1 in the message, so the bare "x" at
    // index 1 is promotion 2. That case also shows that one bad entry refuses the whole list,
    // although the first is good.
    for (const Case& test : {
             Case{"<!doctype html><html><body>502 Bad Gateway</body></html>", "it is no JSON"},
             Case{R"({"urls":[{"title":"Jel)", "it is no JSON"},
             Case{"", "it is no JSON"},
             Case{R"([{"title":"x"}])", "it is no JSON object"},
             Case{R"({"urls":"https://cdn/x.mp4"})", "its \"urls\" is no array"},
             Case{R"({"urls":{"title":"x"}})", "its \"urls\" is no array"},
             Case{R"({"urls":[{"title":"ok"}, "x"]})", "promotion 2 is no JSON object"},
             Case{R"({"urls":[{"title":7}]})", "promotion 1 has a \"title\" that is no text"},
             Case{R"({"urls":[{"ad_url":["a"]}]})", "promotion 1 has a \"ad_url\" that is no text"},
         }) {
        std::string error;
        EXPECT_FALSE(GameUrls::Parse(test.body, error)) << test.body;
        EXPECT_EQ(error, test.error) << test.body;
    }
}

TEST(GameUrls, AWrittenListReadsBackTheSame)
{
    GameUrls list;
    list.urls.push_back({"Jelly \"Run\"", "Ünïcode ✓", "https://a", "https://b", "https://c"});
    // An entry with every member empty is still written out, so two entries come back and not one.
    list.urls.push_back({});
    const std::string written = list.ToJson();
    EXPECT_NE(written.find('\n'), std::string::npos);  // indented
    std::string error;
    std::optional<GameUrls> read = GameUrls::Parse(written, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->urls.size(), 2u);
    EXPECT_EQ(read->urls[0].title, "Jelly \"Run\"");
    EXPECT_EQ(read->urls[0].sub, "Ünïcode ✓");
    EXPECT_EQ(read->urls[0].ad_url, "https://c");
    EXPECT_EQ(read->urls[1].title, "");
}

}  // namespace
