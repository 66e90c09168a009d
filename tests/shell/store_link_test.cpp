// Which store link the device is handed: the store's own link where it has a handler for
// it, else the same page as a web address with the same identifier.
#include "shell/store_link.h"

#include <gtest/gtest.h>

#include "engine/services/app_services.h"

namespace {

TEST(StorePageLink, TheStoreLinkWhereTheDeviceTakesItElseTheSamePageOnTheWeb) {
    eng::RecordingAppServices phone;
    eng::RecordingAppServices desktop;
    desktop.SetOpensOnlyWebLinks(true);
    EXPECT_EQ(sansu::StorePageLinkFor("jp.example.app", phone), "market://details?id=jp.example.app");
    EXPECT_EQ(sansu::StorePageLinkFor("jp.example.app", desktop),
              "https://play.google.com/store/apps/details?id=jp.example.app");
}

} // namespace
