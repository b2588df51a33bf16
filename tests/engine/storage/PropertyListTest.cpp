/*
 * Reads a property list with nested values, then asks it for things it lacks. Such questions yield
 * empty values or the given fallback, without a warning, so callers can chain keys unchecked.
 */
#include "engine/storage/PropertyList.h"

#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

using PropertyLists = AssetTest;

TEST_F(PropertyLists, ReadNestedValuesAndAnswerAnyQuestion) {
    writeFile("texts.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><dict>
            <key>ru</key><dict><key>hello</key><string>Привет &amp; пока</string></dict>
            <key>list</key><array><integer>-3</integer><real>0.5</real><true/><string> </string></array>
            <key>blank</key><array> </array>
        </dict></plist>)");
    start();
    const PropertyList root = PropertyList::load("texts.plist");
    EXPECT_EQ(root["ru"]["hello"].text(), "Привет & пока");
    const PropertyList& list = root["list"];
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list.at(0).number(), -3);
    EXPECT_EQ(list.at(1).number(), 0.5f);
    EXPECT_TRUE(list.at(2).flag());
    // A space inside a string is content, while the one inside the "blank" array counts as no
    // item.
    EXPECT_EQ(list.at(3).text(), " ");

    EXPECT_TRUE(root["blank"].empty());
    // Neither key exists, and index 7 lies outside an empty value.
    EXPECT_TRUE(root["de"]["hello"].at(7).empty());
    EXPECT_EQ(root["ru"]["hello"].number(9), 9);
    expectOneWarningEach({});
}

}  // namespace
}  // namespace engine
