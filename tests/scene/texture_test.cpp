#include <gtest/gtest.h>

#include "scene/composite.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

TEST(TextureTest, TheTextureInEffectIsInheritedThroughNestedGroups) {
  World world;
  auto *outer = new Composite;
  auto *inner = new Composite;
  auto *ball = new test::TestBall;
  world.Link(outer);
  outer->Link(inner);
  inner->Link(ball);

  EXPECT_EQ(ball->TextureInEffect(), "shiny_red");
  outer->SetTexture("gold");
  EXPECT_EQ(ball->TextureInEffect(), "gold");
  ball->SetTexture("glass");
  EXPECT_EQ(ball->TextureInEffect(), "glass");
  ball->SetTexture("");
  EXPECT_EQ(inner->TextureInEffect(), "gold");

  // The export passes the inherited name down the tree.
  EXPECT_EQ(ball->EffectiveTexture(inner->EffectiveTexture(
                outer->EffectiveTexture(world.EffectiveTexture("")))),
            "gold");
  EXPECT_EQ(ball->EffectiveTexture("chrome"), "chrome");
}

} // namespace
} // namespace tav
